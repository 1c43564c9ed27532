-- What the month re-closing carries beside the balances: the fixed-asset
-- work table and registers, and the payroll lists kept outside the month
-- tables. Their own windows add columns later.

-- work table with the columns of the month's asset register
create table MIFIX (
    IDMIJLFIX                INTEGER NOT NULL,
    IDPROD                   VARCHAR(30),
    NRINVENTAR               VARCHAR(50),
    DATAPINFUNCT             DATE,
    IDCLASIF                 INTEGER DEFAULT 0,
    IDCONTMF                 INTEGER DEFAULT 0,
    IDCONTAMO                INTEGER DEFAULT 0,
    DURATARAM                INTEGER DEFAULT 0,
    NRDOC                    VARCHAR(30),
    DATAIN                   DATE,
    VALOAREINI               DECIMAL(15,2) DEFAULT 0,
    VALAMORTIZ               DECIMAL(15,2) DEFAULT 0,
    AMORTCUR                 DECIMAL(15,2) DEFAULT 0,
    AMORTPREC                DECIMAL(15,2) DEFAULT 0,
    VALRAMASA                DECIMAL(15,2) DEFAULT 0,
    AMORTIZLUN               DECIMAL(15,2) DEFAULT 0,
    RESPONSABIL              VARCHAR(50),
    TIPAMORT                 INTEGER,
    VECHI                    VARCHAR(1),
    IDINDEX                  INTEGER DEFAULT 0,
    ISAMORT                  VARCHAR(1),
    CHECKAMORT               VARCHAR(1),
    NRLUNI                   INTEGER DEFAULT 0,
    CENTRUCOST               INTEGER DEFAULT 0,
    IDCONTGEST               INTEGER DEFAULT 0,
    IDCLASIFGEST             INTEGER DEFAULT 0,
    IDPRODGEST               VARCHAR(30),
    IDCONTCHELT              INTEGER DEFAULT 0,
    VALOAREINIFISC           DECIMAL(15,4) DEFAULT 0,
    VALAMORTIZFISC           DECIMAL(15,4) DEFAULT 0,
    AMORTCURFISC             DECIMAL(15,4) DEFAULT 0,
    AMORTPRECFISC            DECIMAL(15,4) DEFAULT 0,
    VALRAMASAFISC            DECIMAL(15,4) DEFAULT 0,
    AMORTIZLUNFISC           DECIMAL(15,4) DEFAULT 0,
    DURATARAMFISC            INTEGER DEFAULT 0
);

-- rows of the monthly depreciation run
create table AMORTIZARI (
    ID integer not null,
    IDMIJLFIX integer,
    LUNA integer,
    ANUL integer,
    VALOARE decimal(15,2) default 0,
    constraint PK_AMORTIZARI primary key (ID)
);
create index IX_AMORTIZARI_LUNA on AMORTIZARI (ANUL, LUNA);

-- revaluations recorded in a month
create table REEVALMF (
    ID integer not null,
    IDMIJLFIX integer,
    LUNA integer,
    ANUL integer,
    VALINITIALA decimal(15,2) default 0,
    VALREEVALUATA decimal(15,2) default 0,
    AMORTIZLUNEW decimal(15,2) default 0,
    ISAMORTFISC integer default 0,
    VALREEVALUATAFISC decimal(15,4) default 0,
    AMORTIZLUNEWFISC decimal(15,4) default 0,
    constraint PK_REEVALMF primary key (ID)
);
create index IX_REEVALMF_LUNA on REEVALMF (ANUL, LUNA);

-- revaluations to apply from a month
create table REEVALUARIMF (
    ID integer not null,
    IDMIJFIX integer,
    LUNANEX integer,
    ANULNEXT integer,
    ISREEVAL integer default 0,
    METODA varchar(100),
    VALCONTBRUTANEW decimal(15,2) default 0,
    VALCONTNETANEW decimal(15,2) default 0,
    AMORTIZAREANEW decimal(15,4) default 0,
    AMORTPRECREEVAL decimal(15,2) default 0,
    NOUADURATARAM integer default 0,
    constraint PK_REEVALUARIMF primary key (ID)
);
create index IX_REEVALUARIMF_LUNA on REEVALUARIMF (ANULNEXT, LUNANEX);

-- one master row per asset
create table ISTORICMIFIX (
    IDMIJLFIX                INTEGER NOT NULL,
    IDPROD                   VARCHAR(30),
    NRINVENTAR               VARCHAR(50),
    DATAPINFUNCT             DATE,
    IDCLASIF                 INTEGER DEFAULT 0,
    IDCONTMF                 INTEGER DEFAULT 0,
    IDCONTAMO                INTEGER DEFAULT 0,
    DURATARAM                INTEGER DEFAULT 0,
    DATAIN                   DATE,
    VALOAREINI               DECIMAL(15,2) DEFAULT 0,
    VALAMORTIZ               DECIMAL(15,2) DEFAULT 0,
    AMORTCUR                 DECIMAL(15,2) DEFAULT 0,
    AMORTPREC                DECIMAL(15,2) DEFAULT 0,
    VALRAMASA                DECIMAL(15,2) DEFAULT 0,
    AMORTIZLUN               DECIMAL(15,2) DEFAULT 0,
    RESPONSABIL              VARCHAR(50),
    TIPAMORT                 INTEGER,
    VECHI                    VARCHAR(1),
    ISAMORT                  VARCHAR(1),
    CHECKAMORT               VARCHAR(1),
    NRLUNI                   INTEGER DEFAULT 0,
    CENTRUCOST               INTEGER DEFAULT 0,
    IDCONTGEST               INTEGER DEFAULT 0,
    IDCLASIFGEST             INTEGER DEFAULT 0,
    IDPRODGEST               VARCHAR(30),
    CASAT                    INTEGER DEFAULT 0,
    DATAIES                  DATE,
    constraint PK_ISTORICMIFIX primary key (IDMIJLFIX)
);

-- allowances per employee and month
create table NEWSPORSALARIATI (
    ID integer not null,
    IDSPOR integer,
    IDANGAJAT integer,
    POZITIA integer,
    ISORE integer default 0,
    LUNA integer,
    ANUL integer,
    constraint PK_NEWSPORSALARIATI primary key (ID)
);
create index IX_NEWSPORSALARIATI_LUNA on NEWSPORSALARIATI (ANUL, LUNA);

-- insurance amounts per employee and month
create table ASIGSALARIATI (
    ID integer not null,
    IDSALARIAT integer,
    TIPASIGURARE varchar(100),
    SUMAASIG decimal(15,2) default 0,
    LUNA integer,
    ANUL integer,
    IMPOZABIL integer default 0,
    DESCRIERE varchar(200),
    OBS varchar(200),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_ASIGSALARIATI primary key (ID)
);
create index IX_ASIGSALARIATI_LUNA on ASIGSALARIATI (ANUL, LUNA);

-- employment periods of employees who left
create table PERIOADEANGAJARE (
    ID integer not null,
    IDANGAJAT integer,
    DATASTART date,
    DATAINCETARII date,
    constraint PK_PERIOADEANGAJARE primary key (ID)
);

create generator GAMORTIZARI;
create generator GREEVALMF;
create generator GREEVALUARIMF;
create generator GNEWSPORSALARIATI;
create generator GASIGSALARIATI;
create generator GPERIOADEANGAJARE;

set term ^ ;
create trigger TR_NEWSPORSALARIATI_ID for NEWSPORSALARIATI before insert as
begin
  if (new.ID is null) then new.ID = gen_id(GNEWSPORSALARIATI, 1);
end^
create trigger TR_ASIGSALARIATI_ID for ASIGSALARIATI before insert as
begin
  if (new.ID is null) then new.ID = gen_id(GASIGSALARIATI, 1);
end^
create trigger TR_PERIOADEANGAJARE_ID for PERIOADEANGAJARE before insert as
begin
  if (new.ID is null) then new.ID = gen_id(GPERIOADEANGAJARE, 1);
end^
create trigger TR_AMORTIZARI_ID for AMORTIZARI before insert as
begin
  if (new.ID is null) then new.ID = gen_id(GAMORTIZARI, 1);
end^
create trigger TR_REEVALMF_ID for REEVALMF before insert as
begin
  if (new.ID is null) then new.ID = gen_id(GREEVALMF, 1);
end^
create trigger TR_REEVALUARIMF_ID for REEVALUARIMF before insert as
begin
  if (new.ID is null) then new.ID = gen_id(GREEVALUARIMF, 1);
end^

-- every user generator with its value, for the generators window
create procedure VALOAREGENERATOR
returns (GENERATOR_NAME varchar(63), VALOARE bigint)
as
begin
  for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0
      into :GENERATOR_NAME
  do
  begin
    execute statement 'select gen_id("' || replace(GENERATOR_NAME, '"', '""') || '", 0) from RDB$DATABASE'
      into :VALOARE;
    suspend;
  end
end^
set term ; ^
