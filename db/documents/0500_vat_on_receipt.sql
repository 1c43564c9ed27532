-- The tax authority's register of VAT on receipt, as downloaded: the taxpayers
-- and their registration periods, each keyed as published.

create table AGENTI_TAB (
    COD_FISCAL varchar(20) not null,
    DENUMIRE varchar(250),
    constraint PK_AGENTI_TAB primary key (COD_FISCAL)
);

create table ISTORIC_TAB (
    ID integer not null,
    COD_FISCAL varchar(20) not null,
    DATA_INCEPUT date not null,
    DATA_SFARSIT date,
    DATA_PUBLICARE date,
    DATA_PRELUCRARE date,
    TIP_OPERATIE varchar(20),
    constraint PK_ISTORIC_TAB primary key (ID)
);
create index IX_ISTORIC_TAB_COD on ISTORIC_TAB (COD_FISCAL);
