-- The journal's tables: note types, the note-id generator, the cumulated
-- journal, the history's neighbours, and the tables of other areas that a
-- journal note writes or reads (payment instruments, production orders, open
-- items and their settlements, planned debts, post-calculation amounts, SAF-T
-- tax codes). Their owners add their other columns by later steps; the keys
-- are final.

-- one value per journal note or document posting
create sequence GIDJURNCONT;
-- note types added in the window; the base rows keep their own ids below it
create sequence GEN_NOMNOTE_ID start with 100;
create sequence GEN_POSTCALCULSUMEN_ID;
create sequence GEN_CLOSEDATORII_ID;
create sequence GEN_PTREZORERIE_ID;
create sequence GIDCOMANDA;

alter table NOMNOTE add DENUMIRE varchar(100);
create unique index UQ_NOMNOTE_NRNOTA on NOMNOTE (NRNOTA);

-- payment instruments: what a journal note settles
alter table EFECTE
    add VALOARE decimal(15,2) default 0,
    add IDJURNCONT integer default 0,
    add ISFINAL varchar(1),
    add DATADECONTARII date,
    add STATUSEFECT varchar(50),
    add OPERATORDECONTARE varchar(150),
    add DATAOPDECONT date,
    add ORAOPDECONT time,
    add NRDOCDECONT varchar(30);

-- production orders, found by their barcode whatever its case
create table COMENZI (
    IDCOMANDA integer not null,
    CODBARE varchar(30),
    IDPROD varchar(30),
    constraint PK_COMENZI primary key (IDCOMANDA)
);
create index IX_COMENZI_CODBARE on COMENZI computed by (lower(CODBARE));
-- an order's item follows a rename of the item's code
alter table COMENZI add constraint FK_COMENZI_PRODUSE foreign key (IDPROD) references PRODUSE (IDPROD) on update cascade;

-- SAF-T tax types and withholding-tax codes
create table TAXESAFT (
    ID integer not null,
    CODBUGETAR varchar(5),
    DENROM varchar(250),
    DENENGLEZA varchar(250),
    DENBUGET varchar(100),
    CATEGBUGET varchar(100),
    constraint PK_TAXESAFT primary key (ID)
);
create index IX_TAXESAFT_COD on TAXESAFT (CODBUGETAR);

create table TAXEWHTSAFT (
    ID integer not null,
    CODTAXA varchar(10),
    CODBUGETAR varchar(5),
    DESCRIERE varchar(250),
    COTA decimal(15,2) default 0,
    TIP varchar(50),
    constraint PK_TAXEWHTSAFT primary key (ID)
);
create index IX_TAXEWHTSAFT_COD on TAXEWHTSAFT (CODTAXA);

-- open items and their settlements by treasury documents
create table DOCUMENTE (
    IDDOC integer not null,
    IDJURNCONT integer default 0,
    constraint PK_DOCUMENTE primary key (IDDOC)
);
create index IX_DOCUMENTE_JURNCONT on DOCUMENTE (IDJURNCONT);

create table PTREZORERIE (
    ID integer not null,
    IDDOCFACT integer,
    IDJURNCONTNEW integer default 0,
    constraint PK_PTREZORERIE primary key (ID)
);
create index IX_PTREZORERIE_DOCFACT on PTREZORERIE (IDDOCFACT);
create index IX_PTREZORERIE_JURNCONTNEW on PTREZORERIE (IDJURNCONTNEW);

-- amounts of production orders recorded outside their calculation
create table POSTCALCULSUMEN (
    ID integer not null,
    IDCOMANDA integer,
    NRDOC varchar(30),
    DATA date,
    EXPLICATII varchar(200),
    SUMAREPARTIZATA decimal(15,2) default 0,
    ANUL integer,
    LUNA integer,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    IDJURNCONT integer default 0,
    IDCONTCHELTNEINCLUSE integer default 0,
    constraint PK_POSTCALCULSUMEN primary key (ID)
);
create index IX_POSTCALCULSUMEN_JURNCONT on POSTCALCULSUMEN (IDJURNCONT);

-- cash-flow plans, their positions and the positions' settlements by notes
create table BUGETCHELT (
    ID integer not null,
    DATORIE varchar(150),
    constraint PK_BUGETCHELT primary key (ID)
);

create table PBUGETCHELT (
    ID integer not null,
    IDBUGET integer,
    SUMARON decimal(15,2) default 0,
    MONEDA varchar(10),
    GRUPARE varchar(100),
    DATA date,
    constraint PK_PBUGETCHELT primary key (ID)
);

create table CLOSEDATORII (
    IDINDEX integer not null,
    IDBUGET integer,
    IDJURNCONT integer,
    IDBUGETINDEX integer,
    SUMA double precision default 0,
    DATA date,
    NRDOC varchar(30),
    DESCRIERE varchar(200),
    ZI integer,
    LUNA integer,
    ANUL integer,
    SAPTAMINA integer,
    TRIMESTRU integer,
    constraint PK_CLOSEDATORII primary key (IDINDEX)
);
create index IX_CLOSEDATORII_JURNCONT on CLOSEDATORII (IDJURNCONT);
create index IX_CLOSEDATORII_INDEX on CLOSEDATORII (IDBUGETINDEX);

-- per plan position: what is due and what the notes have settled so far
create view DATORIIBUGET1 (ID1, TOTALDEPLATA1, REZOLVAT1) as
select p.ID, p.SUMARON,
       coalesce((select sum(c.SUMA) from CLOSEDATORII c where c.IDBUGETINDEX = p.ID), 0)
from PBUGETCHELT p;

-- cash-flow groupings offered by the cumulated journal
create table GRUPACASHFLOW (
    ID integer not null,
    DENUMIRE varchar(150),
    ISDEFAULT integer default 0,
    constraint PK_GRUPACASHFLOW primary key (ID)
);

-- every month's journal lines, copied month by month; the columns are those
-- of the month journal, in its order (a test compares them)
create table JURNCONTCUMULAT (
    IDJURNCONT               INTEGER NOT NULL,
    POZITIA                  INTEGER NOT NULL,
    IDNOTA                   INTEGER NOT NULL,
    IDJURNAL                 INTEGER,
    NRDOC                    VARCHAR(30) NOT NULL,
    TIPDOC                   VARCHAR(3) NOT NULL,
    DATA                     DATE NOT NULL,
    IDCONTARE                INTEGER,
    IDCONTD                  INTEGER NOT NULL,
    IDCONTC                  INTEGER NOT NULL,
    VALOARE                  DECIMAL(15,2) DEFAULT 0 NOT NULL,
    IDPARTD                  INTEGER NOT NULL,
    IDPARTC                  INTEGER NOT NULL,
    ISDELL                   VARCHAR(1) NOT NULL,
    OBSERVATII               VARCHAR(200),
    IDEFECT                  INTEGER,
    IDCENTRUCOST             INTEGER,
    DECLARATIE               VARCHAR(1),
    VALD                     DECIMAL(15,2) DEFAULT 0,
    VALC                     DECIMAL(15,2) DEFAULT 0,
    IDCONT                   INTEGER DEFAULT 0,
    IDPART                   INTEGER DEFAULT 0,
    ID                       INTEGER NOT NULL,
    UPG                      VARCHAR(1),
    MONEDA                   VARCHAR(100),
    VALINVALUTA              DECIMAL(15,4) DEFAULT 0,
    CURSVAL                  DECIMAL(15,4) DEFAULT 0,
    OPERATOR                 VARCHAR(50),
    DATAOP                   DATE,
    ORAOP                    TIME,
    OPERATORM                VARCHAR(50),
    DATAOPM                  DATE,
    ORAOPM                   TIME,
    DATADOC                  DATE,
    SIMBOLMONEDA             VARCHAR(10),
    TIPDOCSIR                VARCHAR(50),
    REFERINTA                VARCHAR(100),
    IDDOC                    INTEGER DEFAULT 0,
    TAXTYPE                  VARCHAR(5),
    TAXCODE                  VARCHAR(10),
    COTATVA                  DECIMAL(15,2) DEFAULT 0,
    TAXAMOUNT                DECIMAL(15,2) DEFAULT 0,
    DEBITCREDITINDICATOR     VARCHAR(15)
);
create index IX_JURNCONTCUMULAT_DATA on JURNCONTCUMULAT (DATA);

-- the cumulated journal as its register lists it: symbols and names resolved
create view JURNALCUMULAT (ANUL, LUNA, NRDOC, DATA, NRNOTA, OBSERVATII, DEBIT, CREDIT, VALOARE, NRJURNAL,
                           IDJURNCONT, TIPDOCSIR, OPERATOR, DATAOP, ORAOP, OPERATORM, DATAOPM, ORAOPM,
                           PARTD, PARTC, NREFECT, REFERINTA, TAXTYPE, TAXCODE, COTATVA, TAXAMOUNT,
                           DEBITCREDITINDICATOR) as
select extract(year from a.DATA), extract(month from a.DATA), a.NRDOC, a.DATA, n.NRNOTA, a.OBSERVATII,
       d.DENCONT, c.DENCONT, a.VALOARE, j.NRJURNAL, a.IDJURNCONT, a.TIPDOCSIR, a.OPERATOR, a.DATAOP, a.ORAOP,
       a.OPERATORM, a.DATAOPM, a.ORAOPM, pd.DENUMIRE, pc.DENUMIRE, e.NRDOC, a.REFERINTA, a.TAXTYPE, a.TAXCODE,
       a.COTATVA, a.TAXAMOUNT, a.DEBITCREDITINDICATOR
from JURNCONTCUMULAT a
left join NOMNOTE n on n.IDNOTA = a.IDNOTA
left join NCONT d on d.IDCONT = a.IDCONTD
left join NCONT c on c.IDCONT = a.IDCONTC
left join NOMJURNALE j on j.IDJURNAL = a.IDJURNAL
left join PARTENERI pd on pd.IDPARTENER = a.IDPARTD
left join PARTENERI pc on pc.IDPARTENER = a.IDPARTC
left join EFECTE e on e.IDDOC = a.IDEFECT and a.IDEFECT <> 0;

set term ^ ;

create trigger NOMNOTE_BI for NOMNOTE active before insert position 0 as
begin
  if (new.IDNOTA is null) then new.IDNOTA = gen_id(GEN_NOMNOTE_ID, 1);
end^

create trigger POSTCALCULSUMEN_BI for POSTCALCULSUMEN active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_POSTCALCULSUMEN_ID, 1);
end^

create trigger CLOSEDATORII_BI for CLOSEDATORII active before insert position 0 as
begin
  if (new.IDINDEX is null) then new.IDINDEX = gen_id(GEN_CLOSEDATORII_ID, 1);
end^

create trigger PTREZORERIE_BI for PTREZORERIE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PTREZORERIE_ID, 1);
end^

-- the number of a payment instrument, empty when there is none
create procedure RETURNEAZA_EFECTUL (IDEFECT integer)
returns (NRDOC varchar(30))
as
begin
  NRDOC = null;
  select NRDOC from EFECTE where IDDOC = :IDEFECT into :NRDOC;
  suspend;
end^

-- the cumulated journal of the years up to the given one (later years, which
-- exist while an earlier month is worked in, left out)
create procedure JURNALCUMULAT1 (ANULCUR integer)
returns (ANUL integer, LUNA integer, NRDOC varchar(30), DATA date, NRNOTA integer, OBSERVATII varchar(200),
         DEBIT varchar(50), CREDIT varchar(50), VALOARE decimal(15,2), NRJURNAL integer, IDJURNCONT integer,
         TIPDOCSIR varchar(50), OPERATOR varchar(50), DATAOP date, ORAOP time, OPERATORM varchar(50),
         DATAOPM date, ORAOPM time, PARTD varchar(150), PARTC varchar(150), NREFECT varchar(30),
         REFERINTA varchar(100), TAXTYPE varchar(5), TAXCODE varchar(10), COTATVA decimal(15,2),
         TAXAMOUNT decimal(15,2), DEBITCREDITINDICATOR varchar(15))
as
begin
  for select ANUL, LUNA, NRDOC, DATA, NRNOTA, OBSERVATII, DEBIT, CREDIT, VALOARE, NRJURNAL, IDJURNCONT,
             TIPDOCSIR, OPERATOR, DATAOP, ORAOP, OPERATORM, DATAOPM, ORAOPM, PARTD, PARTC, NREFECT,
             REFERINTA, TAXTYPE, TAXCODE, COTATVA, TAXAMOUNT, DEBITCREDITINDICATOR
      from JURNALCUMULAT where ANUL <= :ANULCUR order by DATA
      into :ANUL, :LUNA, :NRDOC, :DATA, :NRNOTA, :OBSERVATII, :DEBIT, :CREDIT, :VALOARE, :NRJURNAL, :IDJURNCONT,
           :TIPDOCSIR, :OPERATOR, :DATAOP, :ORAOP, :OPERATORM, :DATAOPM, :ORAOPM, :PARTD, :PARTC, :NREFECT,
           :REFERINTA, :TAXTYPE, :TAXCODE, :COTATVA, :TAXAMOUNT, :DEBITCREDITINDICATOR
  do
    suspend;
end^

-- the cumulated journal of the given year
create procedure JURNALCUMULAT2 (ANULCUR integer)
returns (ANUL integer, LUNA integer, NRDOC varchar(30), DATA date, NRNOTA integer, OBSERVATII varchar(200),
         DEBIT varchar(50), CREDIT varchar(50), VALOARE decimal(15,2), NRJURNAL integer, IDJURNCONT integer,
         TIPDOCSIR varchar(50), OPERATOR varchar(50), DATAOP date, ORAOP time, OPERATORM varchar(50),
         DATAOPM date, ORAOPM time, PARTD varchar(150), PARTC varchar(150), NREFECT varchar(30),
         REFERINTA varchar(100), TAXTYPE varchar(5), TAXCODE varchar(10), COTATVA decimal(15,2),
         TAXAMOUNT decimal(15,2), DEBITCREDITINDICATOR varchar(15))
as
begin
  for select ANUL, LUNA, NRDOC, DATA, NRNOTA, OBSERVATII, DEBIT, CREDIT, VALOARE, NRJURNAL, IDJURNCONT,
             TIPDOCSIR, OPERATOR, DATAOP, ORAOP, OPERATORM, DATAOPM, ORAOPM, PARTD, PARTC, NREFECT,
             REFERINTA, TAXTYPE, TAXCODE, COTATVA, TAXAMOUNT, DEBITCREDITINDICATOR
      from JURNALCUMULAT where DATA between cast(:ANULCUR || '-01-01' as date) and cast(:ANULCUR || '-12-31' as date)
      order by DATA
      into :ANUL, :LUNA, :NRDOC, :DATA, :NRNOTA, :OBSERVATII, :DEBIT, :CREDIT, :VALOARE, :NRJURNAL, :IDJURNCONT,
           :TIPDOCSIR, :OPERATOR, :DATAOP, :ORAOP, :OPERATORM, :DATAOPM, :ORAOPM, :PARTD, :PARTC, :NREFECT,
           :REFERINTA, :TAXTYPE, :TAXCODE, :COTATVA, :TAXAMOUNT, :DEBITCREDITINDICATOR
  do
    suspend;
end^

set term ; ^
