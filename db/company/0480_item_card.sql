-- The item card and the dictionaries around it: groups, classification
-- classes and parameters, item parameters and attributes, lot-code sets,
-- services, the reference lists (CPV, Intrastat, D394), commercial groups and
-- item types; the commercial twin and its link, the name and revision history,
-- and the item's own dependent rows. The dependent rows carry the item code
-- without a foreign key: the card moves them under a new code itself.

create generator GEN_GRUPA_ID;
create generator G_GRUPEMATPRIME;
create generator GCLASE;
create generator GPARAMETRIICL;
create generator GEN_DESCCLASE_ID;
create generator GEN_DESCPARAM_ID;
create generator GEN_PARAMETRII_ID;
create generator GEN_ATRIBUTEPROD_ID;
create generator GPRODUCTIE;
create generator GEN_CONFIGCOMENZI_ID;
create generator GSERVICIUFACTURAT;
create generator GEN_SERVICII_ID;
create generator G_SERVTERTI;
create generator GEN_SURSE_ID;
create generator GEN_GRUPAPRODUSE_ID;
create generator GEN_TIPARTICOL_ID;
create generator GEN_PRODUSEFINITE_ID;
create generator GEN_CORESPARTICOLE_ID;
create generator GEN_PRODUSEDENISTORIC_ID;
create generator GEN_ISTORICREVIZII_ID;
create generator GEN_PGRUPA_ID;
create generator GEN_PARAMETRIIPROD_ID;
create generator GEN_CARACCPVPROD_ID;
create generator GEN_CONTARIPRODUSE_ID;
create generator GEN_PRETCATALOG_ID;
create generator GEN_CODURIEXTERNE_ID;
create generator GEN_CODURIEXTERNEC_ID;
create generator GEN_SERVARTICOLE_ID;
create generator GEN_GOOGLE_ID;

create table GRUPA (
    IDGRUPA integer not null,
    DENUMIRE varchar(100),
    VINZARE varchar(1),
    constraint PK_GRUPA primary key (IDGRUPA)
);

create table GRUPEMATPRIME (
    ID integer not null,
    DENUMIRE varchar(200),
    constraint PK_GRUPEMATPRIME primary key (ID)
);

create table CLASE (
    ID integer not null,
    DENUMIRE varchar(150),
    DENUMIRE1 varchar(150),
    COD varchar(30),
    ISPRODUS varchar(1),
    LUNGIME integer default 0,
    CONTOR integer default 0 not null,
    constraint PK_CLASE primary key (ID)
);

create table PARAMETRIICL (
    ID integer not null,
    DENUMIRE varchar(150),
    TIP varchar(1),
    TIPSTAS varchar(20),
    constraint PK_PARAMETRIICL primary key (ID)
);

create table DESCCLASE (
    ID integer not null,
    ID_CLASA integer not null,
    ID_PARAM integer not null,
    PREFIX varchar(50),
    SUFIX varchar(50),
    LUNGIME integer default 0,
    COMP varchar(1),
    COMPDEN varchar(1),
    constraint PK_DESCCLASE primary key (ID)
);
create index IX_DESCCLASE_CLASA on DESCCLASE (ID_CLASA);
create index IX_DESCCLASE_PARAM on DESCCLASE (ID_PARAM);

create table DESCPARAM (
    ID integer not null,
    ID_PARAM integer not null,
    COD varchar(30),
    VALOARE varchar(150),
    VALOARE1 varchar(150),
    constraint PK_DESCPARAM primary key (ID)
);
create index IX_DESCPARAM_PARAM on DESCPARAM (ID_PARAM);

create table PARAMETRII (
    IDPARAMETRU integer not null,
    DENUMIRE varchar(150),
    constraint PK_PARAMETRII primary key (IDPARAMETRU)
);

create table ATRIBUTEPROD (
    ID integer not null,
    ATRIBUT varchar(100),
    TIPATRIBUT integer default 0,
    constraint PK_ATRIBUTEPROD primary key (ID)
);

-- production lot-code sets; row 0 is the default set
create table CONFIGCOMENZI (
    ID integer not null,
    PREFIX varchar(50),
    NUMAR integer default 0,
    SUFIX varchar(50),
    DESCRIERE varchar(250),
    MARCAT integer default 0,
    constraint PK_CONFIGCOMENZI primary key (ID)
);

create table SERVICIIFACTURATE (
    ID integer not null,
    CODSERVICIU varchar(30),
    DENUMIRE varchar(250),
    UM varchar(25),
    CODUMEFACTURA varchar(10),
    COST double precision default 0,
    IDCONTSERV integer default 0,
    TVA decimal(15,2),
    DECONT varchar(1),
    ISDECONT integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_SERVICIIFACTURATE primary key (ID)
);

create table SERVICII (
    ID integer not null,
    DENUMIRE varchar(150),
    COST double precision default 0,
    constraint PK_SERVICII primary key (ID)
);

create table SERVTERTI (
    ID integer not null,
    DENUMIRE varchar(150),
    UM varchar(25),
    COST double precision default 0,
    constraint PK_SERVTERTI primary key (ID)
);

create table SURSE (
    ID integer not null,
    CODSURSA varchar(30),
    DENSURSA varchar(150),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_SURSE primary key (ID)
);

-- reference lists that come with the database; no window writes them
create table CODURICPV (
    ID integer not null,
    COD varchar(20),
    DENRO varchar(400),
    DENENG varchar(400),
    constraint PK_CODURICPV primary key (ID)
);
create index IX_CODURICPV_COD on CODURICPV (COD);

create table CARACCPV (
    ID integer not null,
    COD varchar(20),
    DENRO varchar(400),
    DENENG varchar(400),
    constraint PK_CARACCPV primary key (ID)
);

create table INTRASTAT_NC (
    ID integer not null,
    COD varchar(20),
    DENUMIRE varchar(1000),
    DENENG varchar(1000),
    UM varchar(20),
    constraint PK_INTRASTAT_NC primary key (ID)
);
create index IX_INTRASTAT_NC_COD on INTRASTAT_NC (COD);
create index IX_INTRASTAT_NC_LCOD on INTRASTAT_NC computed by (lower(COD));

create table D394NOM_2016 (
    ID integer not null,
    COD varchar(10),
    DENUMIRE varchar(250),
    TIPPART1 integer default 0,
    constraint PK_D394NOM_2016 primary key (ID)
);

create table GRUPAPRODUSE (
    IDGRUPA integer not null,
    DENUMIRE varchar(100),
    constraint PK_GRUPAPRODUSE primary key (IDGRUPA)
);

create table TIPARTICOL (
    ID integer not null,
    TIPARTICOL varchar(100),
    DESCRIERE varchar(250),
    constraint PK_TIPARTICOL primary key (ID)
);

-- the commercial catalogue; its owner adds its other columns
create table PRODUSEFINITE (
    IDART integer not null,
    DENUMIRE varchar(250),
    GRUPA varchar(100),
    UM varchar(25),
    UMLIV varchar(25),
    CODARTICOL varchar(30),
    CODINTERN varchar(100),
    CALITATEMATERIAL varchar(100),
    REVIZIE varchar(50),
    ISREVIZIE integer default 0,
    CODARTFURN varchar(100),
    OBSERVATII varchar(500),
    LUNGIME decimal(15,4),
    LATIME decimal(15,4),
    INALTIME decimal(15,4),
    DIAMETRU decimal(15,4),
    DIAMETRU_INT decimal(15,4),
    GROSIME decimal(15,4),
    MASANETA decimal(15,4),
    MASANETA_LUNG decimal(15,4),
    VOLUM decimal(15,4),
    SUPRAFATA decimal(15,4),
    UMLUNGIME varchar(10),
    UMLATIME varchar(10),
    UMINALTIME varchar(10),
    UMDIAMETRU varchar(10),
    UMDIAMETRU_I varchar(10),
    UMGROSIME varchar(10),
    UMMSNETA varchar(10),
    UMMSNETAKG varchar(10),
    UMMSNETALG varchar(10),
    UMVOLUM varchar(10),
    UMSUPRAFATA varchar(10),
    CODIMPORT varchar(100),
    ARTCOMPUS integer default 0,
    TIPARTICOL varchar(100),
    CODINTRASTAT varchar(20),
    CATEGORIE varchar(100),
    PACHET varchar(100),
    constraint PK_PRODUSEFINITE primary key (IDART)
);

create table CORESPARTICOLE (
    ID integer not null,
    IDPROD varchar(30) not null,
    IDPRODCOMERCIAL integer not null,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_CORESPARTICOLE primary key (ID),
    constraint UQ_CORESPARTICOLE unique (IDPROD, IDPRODCOMERCIAL)
);

create table PRODUSEDENISTORIC (
    ID integer not null,
    IDPROD varchar(30),
    DENUMIRE varchar(250),
    DENVECHE varchar(250),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_PRODUSEDENISTORIC primary key (ID)
);
create index IX_PRODUSEDENISTORIC_PROD on PRODUSEDENISTORIC (IDPROD);

create table ISTORICREVIZII (
    ID integer not null,
    IDPROD varchar(30),
    REVIZIEACT varchar(50),
    REVIZIEANT varchar(50),
    DELADATA date,
    PINALADATA date,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_ISTORICREVIZII primary key (ID)
);
create index IX_ISTORICREVIZII_PROD on ISTORICREVIZII (IDPROD);

create table PGRUPA (
    ID integer not null,
    IDGRUPA integer,
    IDPROD varchar(30),
    constraint PK_PGRUPA primary key (ID)
);
create index IX_PGRUPA_PROD on PGRUPA (IDPROD);

create table PARAMETRIIPROD (
    ID integer not null,
    IDPROD varchar(30),
    DENUMIRE varchar(150),
    VALOARE varchar(250),
    POZITIA integer,
    constraint PK_PARAMETRIIPROD primary key (ID)
);
create index IX_PARAMETRIIPROD_PROD on PARAMETRIIPROD (IDPROD);

create table CARACCPVPROD (
    ID integer not null,
    IDPROD varchar(30),
    IDCOD integer,
    constraint PK_CARACCPVPROD primary key (ID)
);
create index IX_CARACCPVPROD_PROD on CARACCPVPROD (IDPROD);

-- default accounts per item and warehouse; item "-" holds the company's defaults
create table CONTARIPRODUSE (
    ID integer not null,
    IDPROD varchar(30) not null,
    IDGESTIUNE integer default 0 not null,
    CONTRECEPTIE integer,
    CONTCONSUM integer,
    CONTTRANSFER integer,
    CONTVENIT integer,
    CONTPRODUCTIE integer,
    CONTGESTPROD integer,
    CONTCLASIFICARE integer,
    CENTRUCOST integer,
    constraint PK_CONTARIPRODUSE primary key (ID),
    constraint UQ_CONTARIPRODUSE unique (IDPROD, IDGESTIUNE)
);

-- supplier prices; the supplier price catalogue owns its further columns
create table PRETCATALOG (
    IDPRETCATALOG integer not null,
    IDPARTENER integer,
    IDPROD varchar(30),
    PRETINLEI decimal(18,4),
    EURO decimal(18,4),
    PRETPERKGRON decimal(18,4),
    PRETPERKGEURO decimal(18,4),
    BAZAPRET varchar(30),
    NRZILELIV integer,
    CANTMIN decimal(15,4),
    CANTMAX decimal(15,4),
    IMPLICIT varchar(1),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    UPG varchar(1),
    constraint PK_PRETCATALOG primary key (IDPRETCATALOG)
);
create index IX_PRETCATALOG_PROD on PRETCATALOG (IDPROD);

-- the item's codes at suppliers and at customers; owned by the partner item-code import
create table CODURIEXTERNE (
    ID integer not null,
    IDPROD varchar(30),
    POZITIA integer,
    IDPARTENER integer,
    CODBARE varchar(50),
    CODEXTERN varchar(100),
    IDUM integer,
    PARITATE decimal(15,4),
    CANTITATE decimal(15,4),
    DENPROD varchar(250),
    constraint PK_CODURIEXTERNE primary key (ID)
);
create index IX_CODURIEXTERNE_PROD on CODURIEXTERNE (IDPROD);

create table CODURIEXTERNEC (
    ID integer not null,
    IDPROD varchar(30),
    POZITIA integer,
    IDPARTENER integer,
    CODBARE varchar(50),
    CODEXTERN varchar(100),
    IDUM integer,
    PARITATE decimal(15,4),
    CANTITATE decimal(15,4),
    DENPROD varchar(250),
    constraint PK_CODURIEXTERNEC primary key (ID)
);
create index IX_CODURIEXTERNEC_PROD on CODURIEXTERNEC (IDPROD);

create table SERVARTICOLE (
    ID integer not null,
    IDSERV integer,
    IDPROD varchar(30),
    VALOARE decimal(15,2),
    constraint PK_SERVARTICOLE primary key (ID)
);
create index IX_SERVARTICOLE_PROD on SERVARTICOLE (IDPROD);
create index IX_SERVARTICOLE_SERV on SERVARTICOLE (IDSERV);

-- the class-parameter rows of an item coded from a class
create table GOOGLE (
    ID integer not null,
    DENUMIRE varchar(150),
    CODCLASA varchar(30),
    IDCLASA integer,
    IDPROD varchar(30),
    PARAMETRU varchar(150),
    IDPARAM integer,
    VALOARE varchar(150),
    CODPROPUS varchar(50),
    PREFIX varchar(50),
    SUFIX varchar(50),
    LUNGIME integer,
    TIP varchar(1),
    COMP varchar(1),
    COMPDEN varchar(1),
    REVIZIE integer,
    constraint PK_GOOGLE primary key (ID)
);
create index IX_GOOGLE_PROD on GOOGLE (IDPROD);

set term ^ ;

create trigger GRUPA_BI for GRUPA active before insert position 0 as
begin
  if (new.IDGRUPA is null) then new.IDGRUPA = gen_id(GEN_GRUPA_ID, 1);
end^

create trigger DESCCLASE_BI for DESCCLASE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_DESCCLASE_ID, 1);
end^

create trigger DESCPARAM_BI for DESCPARAM active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_DESCPARAM_ID, 1);
end^

create trigger PARAMETRII_BI for PARAMETRII active before insert position 0 as
begin
  if (new.IDPARAMETRU is null) then new.IDPARAMETRU = gen_id(GEN_PARAMETRII_ID, 1);
end^

create trigger ATRIBUTEPROD_BI for ATRIBUTEPROD active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_ATRIBUTEPROD_ID, 1);
end^

-- a new set never takes the key 0 of the default set
create trigger CONFIGCOMENZI_BI for CONFIGCOMENZI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CONFIGCOMENZI_ID, 1);
  if (new.MARCAT is null) then new.MARCAT = 0;
end^

create trigger SERVICII_BI for SERVICII active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SERVICII_ID, 1);
end^

create trigger SURSE_BI for SURSE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SURSE_ID, 1);
end^

create trigger GRUPAPRODUSE_BI for GRUPAPRODUSE active before insert position 0 as
begin
  if (new.IDGRUPA is null) then new.IDGRUPA = gen_id(GEN_GRUPAPRODUSE_ID, 1);
end^

create trigger TIPARTICOL_BI for TIPARTICOL active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_TIPARTICOL_ID, 1);
end^

create trigger CORESPARTICOLE_BI for CORESPARTICOLE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CORESPARTICOLE_ID, 1);
end^

create trigger PRODUSEDENISTORIC_BI for PRODUSEDENISTORIC active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PRODUSEDENISTORIC_ID, 1);
end^

create trigger ISTORICREVIZII_BI for ISTORICREVIZII active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_ISTORICREVIZII_ID, 1);
end^

create trigger PGRUPA_BI for PGRUPA active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PGRUPA_ID, 1);
end^

create trigger PARAMETRIIPROD_BI for PARAMETRIIPROD active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PARAMETRIIPROD_ID, 1);
end^

create trigger CARACCPVPROD_BI for CARACCPVPROD active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CARACCPVPROD_ID, 1);
end^

create trigger CONTARIPRODUSE_BI for CONTARIPRODUSE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CONTARIPRODUSE_ID, 1);
end^

create trigger PRETCATALOG_BI for PRETCATALOG active before insert position 0 as
begin
  if (new.IDPRETCATALOG is null) then new.IDPRETCATALOG = gen_id(GEN_PRETCATALOG_ID, 1);
end^

create trigger CODURIEXTERNE_BI for CODURIEXTERNE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CODURIEXTERNE_ID, 1);
end^

create trigger CODURIEXTERNEC_BI for CODURIEXTERNEC active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CODURIEXTERNEC_ID, 1);
end^

create trigger SERVARTICOLE_BI for SERVARTICOLE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SERVARTICOLE_ID, 1);
end^

create trigger GOOGLE_BI for GOOGLE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_GOOGLE_ID, 1);
end^

set term ; ^
