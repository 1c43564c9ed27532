-- Company tables the company choice and the new company need: mail and SMS
-- settings, VAT rates by period, journal-entry history, base contributions
-- and the public reference lists (units, counties, countries, currencies).
-- Owners of the tables add their other columns by later steps.

create generator GEN_SERVERSMS_ID;
create generator GEN_PROCENTETVA_ID;
create generator GEN_EMAIL_ID;
create generator GUM;
create generator GEN_MONEDE_ID;
create generator IDCONT;

-- outgoing-mail server of the company (first row)
create table EMAIL (
    ID integer not null,
    ORGANIZATIE varchar(150),
    DOMENIU varchar(150),
    IPSERVER varchar(150),
    SENDER varchar(150),
    PORT integer,
    constraint PK_EMAIL primary key (ID)
);

create table SERVERSMS (
    ID integer not null,
    NUMEPROVIDER varchar(100),
    NRMOBILSMS varchar(30),
    UTILIZATOR varchar(100),
    PAROLA varchar(200),
    NUMESURSA varchar(100),
    SERVERGATEWAY varchar(500),
    TOKEN varchar(500),
    SECRETKEY varchar(500),
    ISACTIV integer default 0,
    ISTOKEN integer default 0,
    ISPRINCIPAL integer default 0,
    constraint PK_SERVERSMS primary key (ID)
);

create table PROCENTETVA (
    ID integer not null,
    DATAMIN date not null,
    DATAMAX date not null,
    VALTVA decimal(15,2) not null,
    constraint PK_PROCENTETVA primary key (ID)
);

-- payment instruments and VAT journals: keys the journal history reads
create table EFECTE (
    IDDOC integer not null,
    NRDOC varchar(30),
    constraint PK_EFECTE primary key (IDDOC)
);

create table NOMJURNALE (
    IDJURNAL integer not null,
    NRJURNAL integer,
    DENUMIRE varchar(150),
    constraint PK_NOMJURNALE primary key (IDJURNAL)
);

-- one row per line of a journal entry per saved version; ID is the line's
-- own id, so it repeats from one version to the next
create table ISTORICJURNAL (
    ID integer,
    IDJURNCONT integer,
    IDCONTD integer,
    IDCONTC integer,
    IDPARTD integer,
    IDPARTC integer,
    IDDOC integer,
    IDNOTA integer,
    IDEFECT integer,
    REFERINTA varchar(100),
    NREFECT varchar(30),
    TIPDOC varchar(3),
    NRDOC varchar(30),
    VALOARE decimal(15,2),
    VALINVALUTA decimal(15,4),
    SIMBOLMONEDA varchar(10),
    CURSVAL decimal(15,4),
    DATA date,
    OBSERVATII varchar(200),
    TIPDOCSIR varchar(50),
    DEBIT varchar(50),
    CREDIT varchar(50),
    NRNOTA integer,
    NRJURNAL integer,
    DENUMIRE varchar(150),
    OPERATOR varchar(50),
    DATAOP date,
    ORAOP time,
    OPERATORM varchar(50),
    DATAOPM date,
    ORAOPM time,
    PARTD varchar(150),
    PARTC varchar(150),
    TAXTYPE varchar(5),
    TAXCODE varchar(10),
    COTATVA decimal(15,2),
    TAXAMOUNT decimal(15,2),
    DEBITCREDITINDICATOR varchar(15),
    NRVERSIUNE integer
);
create index IX_ISTORICJURNAL_JURNCONT on ISTORICJURNAL (IDJURNCONT);

-- base payroll contributions copied into a company's first month
create table CONTRIBUTII (
    ID integer not null,
    DENUMIRE varchar(100),
    VALOARE decimal(15,4),
    INCADRARE varchar(30),
    PLATITOR varchar(15),
    FORMULA varchar(200),
    DENCOLOANA varchar(50),
    PROCENTCOLOANA varchar(50),
    ISCOLOANA varchar(50),
    DENPROCEDURASTOCATA varchar(50),
    FORMULAPROC varchar(200),
    MEMSIRSTRING varchar(100),
    MEMSIRFORMULA varchar(100),
    IDCONTD integer default 0,
    IDCONTC integer default 0,
    VALOARE1 decimal(15,4),
    VALOARE2 decimal(15,4),
    constraint PK_CONTRIBUTII primary key (ID)
);

create table UM (
    IDUM integer not null,
    DENUMIRE varchar(25),
    CODEFACTURA varchar(10),
    constraint PK_UM primary key (IDUM)
);

-- standard unit codes of e-Factura, e-Transport and SAF-T
create table UMEFACTURA (
    COD varchar(10) not null,
    ROMANA varchar(150),
    ENGLEZA varchar(150),
    IDUM integer default 0,
    DEN varchar(25),
    constraint PK_UMEFACTURA primary key (COD)
);

create table JUDETNOU (
    CODJUDET varchar(2) not null,
    DENJUDET varchar(50),
    CODD394 varchar(2),
    constraint PK_JUDETNOU primary key (CODJUDET)
);

create table TARI (
    COD varchar(2) not null,
    DENUMIRE varchar(100),
    constraint PK_TARI primary key (COD)
);

create table MONEDE (
    IDMONEDA integer not null,
    SIMBOL varchar(10) not null,
    DENUMIRE varchar(100),
    ZECIMALE integer,
    constraint PK_MONEDE primary key (IDMONEDA),
    constraint UQ_MONEDE_SIMBOL unique (SIMBOL)
);

set term ^ ;

create trigger SERVERSMS_BI for SERVERSMS active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SERVERSMS_ID, 1);
end^

create trigger PROCENTETVA_BI for PROCENTETVA active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PROCENTETVA_ID, 1);
end^

create trigger EMAIL_BI for EMAIL active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_EMAIL_ID, 1);
end^

create trigger UM_BI for UM active before insert position 0 as
begin
  if (new.IDUM is null) then new.IDUM = gen_id(GUM, 1);
end^

create trigger MONEDE_BI for MONEDE active before insert position 0 as
begin
  if (new.IDMONEDA is null) then new.IDMONEDA = gen_id(GEN_MONEDE_ID, 1);
end^

set term ; ^
