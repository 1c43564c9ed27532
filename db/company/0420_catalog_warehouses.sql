-- Warehouses with their per-user grants, storage locations, the small
-- nomenclatures of the item register, the status and production-tracking
-- templates, the machine list of the CNC shop and the handed-out NIR numbers.

create generator GEN_LOCATII_ID;
create generator GEN_GRUPAREDESTINATIE_ID;
create generator GEN_APROVCOMP_ID;
create generator GEN_INCADRARIVANZARI_ID;
create generator GEN_INCADRARIVANZARINEW_ID;
create generator GEN_STATUSFACTURI_ID;
create generator GEN_LOCATIIECHIPAENTE_ID;
create generator GEN_CATEGOFERTARE_ID;
create generator GEN_OPERATORICNC_ID;
create generator GEN_MASINIPREL_ID;
create generator GEN_STARIARTICOLE_ID;
create generator GEN_SABLONSTATUS_ID;
create generator GEN_SABLOANEPRODUCTIE_ID;
create generator GEN_RECEPTII_ID;

-- A warehouse is a partner: its key is the partner's IDPARTENER. Row 0 stands
-- for "no warehouse" and is never listed.
create table GESTIONAR (
    IDGESTIONAR integer not null,
    DENUMIRE varchar(150),
    ISGEST varchar(1),                 -- "T": stock of the company ("Stoc societate"), null otherwise
    COD varchar(30),
    ARHIVAT integer default 0 not null,
    constraint PK_GESTIONAR primary key (IDGESTIONAR)
);
create index IX_GESTIONAR_DENUMIRE on GESTIONAR computed by (lower(DENUMIRE));

-- the warehouses each user of the users database may see and use
create table PERMISIUNI_GESTIUNI (
    IDUSER integer not null,
    IDGESTIUNE integer not null,
    NUMEOPERATOR varchar(100),
    constraint PK_PERMISIUNI_GESTIUNI primary key (IDUSER, IDGESTIUNE),
    constraint FK_PERMISIUNI_GESTIUNI foreign key (IDGESTIUNE) references GESTIONAR (IDGESTIONAR)
        on delete cascade on update cascade
);
create index IX_PERMISIUNI_GESTIUNI_GEST on PERMISIUNI_GESTIUNI (IDGESTIUNE);

-- storage locations as a tree; AMPRENTA is the full code (the parent's code,
-- "-", the location's name). Row 0 stands for "no location".
create table LOCATII (
    IDLOCATIE integer not null,
    DENLOCATIE varchar(100),
    OBS varchar(250),
    PARINTE integer default 0 not null,
    TIP varchar(50),
    AMPRENTA varchar(250),
    constraint PK_LOCATII primary key (IDLOCATIE),
    constraint FK_LOCATII_PARINTE foreign key (PARINTE) references LOCATII (IDLOCATIE)
);
create index IX_LOCATII_AMPRENTA on LOCATII computed by (lower(AMPRENTA));

-- the possible states of an item
create table STARIARTICOLE (
    ID integer not null,
    IDPROD varchar(30) not null,
    DENUMIRE varchar(100),
    POZITIA integer default 0,
    constraint PK_STARIARTICOLE primary key (ID),
    constraint FK_STARIARTICOLE_PRODUSE foreign key (IDPROD) references PRODUSE (IDPROD)
        on delete cascade on update cascade
);

-- important-stock configuration: one row per item
create table CONFIGARTICOLE (
    IDPROD varchar(30) not null,
    DENCLASIFICARE varchar(100),
    ALTEDETALII varchar(250),
    constraint PK_CONFIGARTICOLE primary key (IDPROD),
    constraint FK_CONFIGARTICOLE_PRODUSE foreign key (IDPROD) references PRODUSE (IDPROD)
        on delete cascade on update cascade
);

-- purchase (reception) classifications
create table INCADRARIVANZARI (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_INCADRARIVANZARI primary key (ID)
);

-- sales classifications
create table INCADRARIVANZARINEW (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_INCADRARIVANZARINEW primary key (ID)
);

create table STATUSFACTURI (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_STATUSFACTURI primary key (ID)
);

-- procurement departments
create table APROVCOMP (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_APROVCOMP primary key (ID)
);

-- destinations of customer orders
create table GRUPAREDESTINATIE (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_GRUPAREDESTINATIE primary key (ID)
);

-- locations of IT equipment
create table LOCATIIECHIPAENTE (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_LOCATIIECHIPAENTE primary key (ID)
);

-- cost categories of offers, contracts and procurement
create table CATEGOFERTARE (
    ID integer not null,
    DENCATEGORIE varchar(150),
    GRUPCATEG varchar(50),             -- "Cheltuieli directe", "Manopera", "Cheltuieli indirecte", "Profit"
    ARHIVAT integer default 0 not null,
    constraint PK_CATEGOFERTARE primary key (ID)
);

-- operators of the CNC machines; row 0 stands for "no operator"
create table OPERATORICNC (
    IDOPERATOR integer not null,
    DENUMIRE varchar(100),
    SECTIE varchar(50),
    constraint PK_OPERATORICNC primary key (IDOPERATOR)
);

-- the machines of the CNC shop with their current state
create table MASINIPREL (
    IDMASINA integer not null,
    DENUMIRE varchar(100),
    IDUTILAJ integer default 0,
    OPERATIE varchar(30),
    DATA date,
    ORA time,
    IDPLANNOU integer default 0,
    IDCOMANDA integer default 0,
    NRCOMANDA varchar(50),
    DENLUNGA varchar(500),
    OPERATOR varchar(100),
    IDOPERATOR integer default 0,
    TIMPUNITAR double precision default 0,
    TIMPMASINA double precision default 0,
    IDOPERATIE integer default 0,
    IDPLANIFICARE integer default 0,
    IDSTARE integer default 0,
    IDPRELUCRARE integer default 0,
    constraint PK_MASINIPREL primary key (IDMASINA)
);

-- tracking/status templates of offers and their stages
create table SABLONSTATUS (
    ID integer not null,
    DENSABLON varchar(150),
    APLICATLA varchar(100),
    INDEXAPLICARE integer default 0,
    ARHIVAT integer default 0 not null,
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    constraint PK_SABLONSTATUS primary key (ID)
);

create table SABLONSTATUSP (
    IDSABLON integer not null,
    NRPOZ integer not null,
    ETAPA varchar(150),
    NRZILE integer default 0,
    PROCENT double precision default 0,
    GRUPARE varchar(100),
    RESPONSABIL varchar(150),
    EMAIL varchar(500),
    OBIECTIV varchar(500),
    constraint PK_SABLONSTATUSP primary key (IDSABLON, NRPOZ),
    constraint FK_SABLONSTATUSP foreign key (IDSABLON) references SABLONSTATUS (ID) on delete cascade
);

-- production-tracking templates and their operations
create table SABLOANEPRODUCTIE (
    ID integer not null,
    COD varchar(50),
    DENUMIRE varchar(150),
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    constraint PK_SABLOANEPRODUCTIE primary key (ID)
);

create table SABLONPRODUCTIE (
    IDSABLON integer not null,
    NRPOZ integer not null,
    IDOPERATIE integer default 0,
    OPERATIE varchar(150),
    IDSECTIE integer default 0,
    SECTIA varchar(150),
    IDUTILAJ integer default 0,
    UTILAJ varchar(150),
    constraint PK_SABLONPRODUCTIE primary key (IDSABLON, NRPOZ),
    constraint FK_SABLONPRODUCTIE foreign key (IDSABLON) references SABLOANEPRODUCTIE (ID) on delete cascade
);

-- NIR numbers handed out for supplier documents
create table RECEPTII (
    IDDOC integer not null,
    NRDOC varchar(50),
    NRNIR varchar(20),
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    ANUL integer,
    IDPARTENER integer,
    PARTENER varchar(150),
    constraint PK_RECEPTII primary key (IDDOC)
);
create index IX_RECEPTII_NIR on RECEPTII (NRNIR, ANUL);

set term ^ ;

create trigger LOCATII_BI for LOCATII active before insert position 0 as
begin
  if (new.IDLOCATIE is null) then new.IDLOCATIE = gen_id(GEN_LOCATII_ID, 1);
end^

create trigger STARIARTICOLE_BI for STARIARTICOLE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_STARIARTICOLE_ID, 1);
end^

create trigger MASINIPREL_BI for MASINIPREL active before insert position 0 as
begin
  if (new.IDMASINA is null) then new.IDMASINA = gen_id(GEN_MASINIPREL_ID, 1);
end^

create trigger RECEPTII_BI for RECEPTII active before insert position 0 as
begin
  if (new.IDDOC is null) then new.IDDOC = gen_id(GEN_RECEPTII_ID, 1);
end^

set term ; ^
