-- The partner row as the partner card and the register write it, its
-- satellites (groupings, contact persons, bank accounts, other premises) and
-- the county key. Satellites go with their partner; documents refer to
-- partners through keys that refuse the delete.

alter table PARTENERI
    add ATRIBUT varchar(10),
    add DEN394 varchar(150),
    add REGISTRUCOMERTULUI varchar(30),
    add ADRESA varchar(200),
    add STRADA varchar(100),
    add NRSTRADA varchar(20),
    add LOCALITATEA varchar(50),
    add JUDET varchar(50),
    add CODJUDET varchar(20),
    add CODJUDETROM varchar(20),
    add CODPOSTAL varchar(20),
    add TARA varchar(50),
    add CODTARA varchar(20),
    add ADRESAWEB varchar(100),
    add ADRESAEMAIL varchar(100),
    add TELFIX varchar(25),
    add FAX varchar(25),
    add MOBIL varchar(25),
    add SMSPHONE varchar(25),
    add PERS1 varchar(100),
    add OBSERVATII blob sub_type text,
    add CODBAREPARTENER varchar(30),
    add TIPPARTENER varchar(50),
    add INCADRARE varchar(30),
    add PERSFIZICA integer default 0,
    add ISEXTERN varchar(1),
    add CODBUN varchar(1),
    add TVA varchar(1),
    add TVALAINCASARE integer default 0,
    add TVASPLIT integer default 0,
    add TIPPARTINT integer,
    add TIPPARTSIR varchar(60),
    add NRZILEPLATA integer default 0,
    add NRZILEINCASARE integer default 0,
    add NRZILEPENALITATI integer default 0,
    add PROCENTPENCONTRACT decimal(15,4) default 0,
    add PROCENTPENDEFAULT decimal(15,4) default 0,
    add IDSABLONDOB integer default 0,
    add INSTRUMENTPLATA varchar(30),
    add CASHFLOW varchar(1),
    add DISCOUNT decimal(15,4) default 0,
    add CONTBANCAR varchar(50),
    add BANCA varchar(100),
    add IDCONTFURNIZOR integer default 0,
    add IDCONTCLIENT integer default 0,
    add IDCONTEFECTPLATA integer default 0,
    add IDCONTEFECTINCASARE integer default 0,
    add IDCONTCASAINCASARE integer default 0,
    add IDCONTCASAPLATA integer default 0,
    add IMPOZITPROFIT varchar(100),
    add IMPOZITMICRO varchar(100),
    add DATAPLATITORTVA varchar(100),
    add STARESOCIETATE varchar(100),
    add RADIATA integer default 0,
    add CONDPLATA integer,
    add CONDITIIPLATA varchar(50),
    add LIMITACREDIT decimal(15,2) default 0,
    add TIPPARTSAFT integer default -1,
    add CODSAFT varchar(50),
    add ISCOMENTARIU varchar(1),
    add OPERATOR varchar(100),
    add DATA date,
    add ORA time;

-- the register searches by a lower-cased prefix of these
create index IX_PARTENERI_DENUMIRE_LOWER on PARTENERI computed by (lower(DENUMIRE));
create index IX_PARTENERI_CODFISC_LOWER on PARTENERI computed by (lower(CODFISC));

create sequence GIDPARTENER;
create sequence GEN_GRUPAREPART_ID;
create sequence GEN_PBCONT_ID;
create sequence GEN_SEDIIPART_ID;
create sequence GEN_JUDETNOU_ID;

create table GRUPAREPART (
    IDGRUPAP integer not null,
    DENUMIRE varchar(100),
    constraint PK_GRUPAREPART primary key (IDGRUPAP)
);

-- a partner may be put twice in one grouping by the card: no key on the pair
create table GRUPAPART (
    IDGRUPAP integer not null,
    IDPARTENER integer not null,
    constraint FK_GRUPAPART_GRUPA foreign key (IDGRUPAP) references GRUPAREPART (IDGRUPAP) on delete cascade,
    constraint FK_GRUPAPART_PARTENER foreign key (IDPARTENER) references PARTENERI (IDPARTENER)
        on delete cascade on update cascade
);

create table PERSCONTACTPART (
    IDPARTENER integer not null,
    POZITIA integer,
    PERSCONTACT varchar(100),
    FUNCTIA varchar(100),
    TELEFON varchar(50),
    ADRESAEMAIL varchar(100),
    ROL varchar(100),
    constraint FK_PERSCONTACTPART_PARTENER foreign key (IDPARTENER) references PARTENERI (IDPARTENER)
        on delete cascade on update cascade
);

create table PBCONT (
    ID integer not null,
    IDPART integer not null,
    NRCONT varchar(50),
    BANCA varchar(50),
    AGENTIA varchar(50),
    LOCALITATEA varchar(50),
    JUDETUL varchar(30),
    SWIFT varchar(11),
    OBS varchar(100),
    BLOCAT integer default 0,
    IDBANCA integer,
    IDLOC integer,
    IDJUDET integer,
    IDMONEDA integer,
    constraint PK_PBCONT primary key (ID),
    constraint FK_PBCONT_PARTENER foreign key (IDPART) references PARTENERI (IDPARTENER)
        on delete cascade on update cascade
);

create table SEDIIPART (
    ID integer not null,
    IDPART integer not null,
    SEDIU varchar(100),
    ADRESA varchar(100),
    TARA varchar(50),
    LOCALITATEA varchar(50),
    JUDETUL varchar(30),
    CODPOSTAL varchar(20),
    TELEFON varchar(30),
    PERSCONTACT varchar(50),
    ADRESALIV varchar(300),
    constraint PK_SEDIIPART primary key (ID),
    constraint FK_SEDIIPART_PARTENER foreign key (IDPART) references PARTENERI (IDPARTENER)
        on delete cascade on update cascade
);

-- legal-interest templates: the register shows a partner's template by name;
-- their owner adds the intervals
create table DOBANZILEGALE (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_DOBANZILEGALE primary key (ID)
);

-- each county its numeric key; existing rows read 0 until the next step numbers them
alter table JUDETNOU add ID integer default 0 not null;

set term ^ ;

create trigger GRUPAREPART_BI for GRUPAREPART active before insert position 0 as
begin
  if (new.IDGRUPAP is null) then new.IDGRUPAP = gen_id(GEN_GRUPAREPART_ID, 1);
end^

create trigger PBCONT_BI for PBCONT active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PBCONT_ID, 1);
end^

create trigger SEDIIPART_BI for SEDIIPART active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SEDIIPART_ID, 1);
end^

create trigger JUDETNOU_BI for JUDETNOU active before insert position 0 as
begin
  if (new.ID is null or new.ID = 0) then new.ID = gen_id(GEN_JUDETNOU_ID, 1);
end^

set term ; ^
