-- Shell tables of the business database: months, settings, logs, calendar,
-- logos and the temporary-id generator.

create generator GIDLUNA;
create generator gcomtemp;
create generator GEN_CONSTANTE_ID;
create generator GEN_LOGINREGISTRARI_ID;
create generator GEN_LOGURIUSERI_ID;
create generator GEN_ISTORICJURNAL_ID;
create generator GEN_COMENZICLIENTICOMENT_ID;

create table IDLUNA (
    IDLUNA integer not null,
    LUNA varchar(20),
    SIMBOL varchar(2),
    ANUL varchar(4),
    ISPRIMA varchar(1),
    ISINCHIS varchar(1),
    SALARIZARE varchar(1),
    SERIA integer default 20000,
    constraint PK_IDLUNA primary key (IDLUNA),
    constraint UQ_IDLUNA_LUNA unique (ANUL, SIMBOL)
);

create table CONSTANTE (
    ID integer not null,
    DENUMIRE varchar(150) not null,
    VALOARE varchar(1000),
    CONSTTIP integer default 1,
    constraint PK_CONSTANTE primary key (ID)
);
create unique index UQ_CONSTANTE_DENUMIRE on CONSTANTE computed by (lower(DENUMIRE));

create table LOGINREGISTRARI (
    ID integer not null,
    UTILIZATOR varchar(150),
    DATAOP date,
    ORAOP time,
    STATIADELUCRU varchar(100),
    MODUL varchar(150),
    REFERIRE varchar(150),
    DESCRIERE varchar(1000),
    OPERATIE varchar(100),
    constraint PK_LOGINREGISTRARI primary key (ID)
);

create table LOGURIUSERI (
    ID integer not null,
    NUME varchar(150),
    DATAOP date,
    ORAOP time,
    TIPLOG varchar(20),
    constraint PK_LOGURIUSERI primary key (ID)
);

create table COMENZICLIENTICOMENT (
    ID integer not null,
    IDINDEX_COM integer,
    COMENTARIU blob sub_type text,
    REFERINTA varchar(250),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_COMENZICLIENTICOMENT primary key (ID)
);
create index IX_COMENZICLIENTICOMENT_COM on COMENZICLIENTICOMENT (IDINDEX_COM);

create table ZILE_AN (
    DATA date not null,
    ZIUA varchar(10),
    ZI integer,
    LUNA integer,
    AN integer,
    LIBER varchar(1),
    constraint PK_ZILE_AN primary key (DATA)
);
create index IX_ZILE_AN_LUNA on ZILE_AN (AN, LUNA);

create table ZILE_LUCRATOARE (
    NRZILELUCRATOARE integer,
    LUNA integer not null,
    ANUL integer not null,
    NRORE integer,
    constraint PK_ZILE_LUCRATOARE primary key (ANUL, LUNA)
);

create table SIGLA (
    ID integer not null,
    SIGLA blob sub_type 0,
    constraint PK_SIGLA primary key (ID)
);

create table SIGLAFACT (
    ID integer not null,
    DENUMIRE varchar(150),
    SIGLA blob sub_type 0,
    constraint PK_SIGLAFACT primary key (ID)
);

create table ATRIBUTE (
    COLOANA varchar(100) not null,
    MODUL varchar(100) not null,
    VALOARE varchar(250),
    constraint PK_ATRIBUTE primary key (COLOANA, MODUL)
);

create table RAPORT (
    ID integer not null,
    TEXT blob sub_type text,
    DEN_MACHETA varchar(150),
    constraint PK_RAPORT primary key (ID)
);

create table FORMULAREKORVANE (
    ID integer not null,
    COD varchar(50),
    REVIZIE varchar(50),
    constraint PK_FORMULAREKORVANE primary key (ID)
);

set term ^ ;

create trigger CONSTANTE_BI for CONSTANTE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CONSTANTE_ID, 1);
end^

create trigger LOGINREGISTRARI_BI for LOGINREGISTRARI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_LOGINREGISTRARI_ID, 1);
end^

create trigger LOGURIUSERI_BI for LOGURIUSERI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_LOGURIUSERI_ID, 1);
end^

create trigger COMENZICLIENTICOMENT_BI for COMENZICLIENTICOMENT active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_COMENZICLIENTICOMENT_ID, 1);
end^

set term ; ^
