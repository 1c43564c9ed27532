-- The commercial catalogue's own columns, and the revision history of its articles.
alter table PRODUSEFINITE
    add PRETVAL decimal(18,4),
    add PRETUNITAR decimal(18,4),
    add MONEDA varchar(10),
    add CARACTERISTICI varchar(2000),
    add DATAREVIZIE date,
    add ARHIVAT integer default 0,
    add OPTIMIZARE integer default 0,
    add IDEMAG integer,
    add IDPRODSITE integer;

-- the card takes codes of up to 50 characters
alter table PRODUSEFINITE alter CODARTICOL type varchar(50);

create generator GEN_ISTORICREVIZIICOM_ID;

create table ISTORICREVIZIICOM (
    ID integer not null,
    IDART integer,
    REVIZIEACT varchar(50),
    REVIZIEANT varchar(50),
    DELADATA date,
    PINALADATA date,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_ISTORICREVIZIICOM primary key (ID)
);
create index IX_ISTORICREVIZIICOM_ART on ISTORICREVIZIICOM (IDART);
create index IX_CORESPARTICOLE_COM on CORESPARTICOLE (IDPRODCOMERCIAL);

set term ^ ;

create trigger ISTORICREVIZIICOM_BI for ISTORICREVIZIICOM active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_ISTORICREVIZIICOM_ID, 1);
end^

set term ; ^
