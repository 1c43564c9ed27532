-- the cash and bank registers' rows, one set per window (IDDOCGEN)
create table REGCASA (
    IDJURNCONT integer,
    POZITIA integer,
    NRDOC varchar(30),
    TIPDOC varchar(3),
    DATA date,
    IDCONT integer,
    PLATI decimal(15,2) default 0,
    INCASARI decimal(15,2) default 0,
    OBSERVATII varchar(200),
    DENCONT varchar(50),
    DENPART varchar(150),
    NRNOTA integer,
    IDDOCGEN varchar(30),
    REFERINTA varchar(100),
    IDDOC integer,
    TIPDOCSIR varchar(50),
    SOLDP decimal(18,2)
);
create index IX_REGCASA_DOCGEN on REGCASA (IDDOCGEN, DATA);

create table REGCASAVAL (
    IDJURNCONT integer,
    POZITIA integer,
    NRDOC varchar(30),
    TIPDOC varchar(3),
    DATA date,
    IDCONT integer,
    PLATI decimal(15,2) default 0,
    INCASARI decimal(15,2) default 0,
    PLATIVAL decimal(15,4) default 0,
    INCASARIVAL decimal(15,4) default 0,
    CURSVAL decimal(15,4),
    SIMBOLMONEDA varchar(10),
    OBSERVATII varchar(200),
    DENCONT varchar(50),
    DENPART varchar(150),
    NRNOTA integer,
    IDDOCGEN integer,
    REFERINTA varchar(100),
    TIPDOCSIR varchar(50),
    SOLDP decimal(18,2),
    SOLDPVAL decimal(18,4)
);
create index IX_REGCASAVAL_DOCGEN on REGCASAVAL (IDDOCGEN, DATA);

-- the money flow of the bank accounts, per ledger account and day
create generator GEN_FLUXBANI_ID;
create table FLUXBANI (
    ID integer not null,
    IDCONT integer,
    IDCONTBANCAR integer,
    DATA date,
    INCASARI decimal(15,2),
    PLATI decimal(15,2),
    SOLDINITIAL decimal(18,2),
    SOLDFINAL computed by (coalesce(SOLDINITIAL, 0) + coalesce(INCASARI, 0) - coalesce(PLATI, 0)),
    TRIMESTRU integer,
    LUNA integer,
    ANUL integer,
    SAPTAMANA integer,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_FLUXBANI primary key (ID)
);
create index IX_FLUXBANI_CONT_DATA on FLUXBANI (IDCONT, DATA);
create index IX_FLUXBANI_DATA on FLUXBANI (DATA);

set term ^ ;
create trigger FLUXBANI_BI for FLUXBANI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_FLUXBANI_ID, 1);
end^
set term ; ^

-- settlement allocations deleted from the treasury summary
create table PTREZORERIESTERSE (
    IDDOC integer,
    NRDOC varchar(30),
    IDDOCFACT integer,
    IDPARTENER integer default 0,
    SUMA decimal(15,2) default 0,
    FELDOC varchar(30),
    POZITIA integer,
    ID integer,
    UPG varchar(1),
    IDJURNCONT integer,
    ZI integer,
    LUNA integer,
    TRIMESTRU integer,
    AN integer,
    RETUR varchar(1),
    SAPTAMINA integer,
    IDDOCTREZ integer,
    TIPDOC varchar(50),
    IDJURNCONTNEW integer,
    DATA date,
    TOTALDOC decimal(15,2) default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time
);
alter table PTREZORERIESTERSE add constraint FK_PTREZORERIESTERSE_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
