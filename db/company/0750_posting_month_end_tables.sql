-- Posting templates and journal-note templates, the month-end runs' work
-- tables and their guard, cash-register Z reports and provisions.

-- posting templates: what a document's lines look the template up by, and
-- what each template line posts
alter table SABLOANE
    add IDARTICOL integer,
    add NRNOTA integer,
    add IDNOTA integer default 0,
    add TVALAINCASARE integer default 0,
    add TAXAREINVERSA integer default 0,
    add OPERATOR varchar(150),
    add DATAOP date,
    add ORAOP time,
    add OPERATORMOD varchar(150),
    add DATAOPMOD date,
    add ORAOPMOD time;
create index IX_SABLOANE_CONTURI on SABLOANE (SURSA, DEST);

-- FARAJURNAL has no default: a cloned line leaves it null
alter table PSABLOANE
    add FORMULA varchar(100),
    add IDFORMULA integer,
    add IDJURNAL integer default 0,
    add DENJURNAL varchar(150),
    add ISDISTINCT varchar(1),
    add NEGATIV varchar(1),
    add OBSERVATII varchar(200),
    add IDNOTA integer default 0,
    add TAXDEBITCREDIT varchar(10),
    add FARAJURNAL integer;

-- a document's lines find their template again by their two accounts
create index IX_CACHESABLOANE_CONTURI on CACHESABLOANE (IDDOC, SURSA, DEST);

-- the operation kinds of the posting templates and the amounts each offers
create table TIPURIARTICOLECONTABILE (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_TIPURIARTICOLECONTABILE primary key (ID)
);

create table PCOLOANEARTICOLECONTABILE (
    ID integer not null,
    IDARTICOLCONTABIL integer not null,
    DENUMIRE varchar(100),
    constraint PK_PCOLOANEARTICOLECONTABILE primary key (ID)
);
create index IX_PCOLOANEART_ARTICOL on PCOLOANEARTICOLECONTABILE (IDARTICOLCONTABIL);

-- journal-note templates (keys from GSABLOANE_ID, like the posting templates)
create table SABLONNOTE (
    IDSABNOTE integer not null,
    DENUMIRE varchar(150),
    IDNOTA integer default 0,
    constraint PK_SABLONNOTE primary key (IDSABNOTE)
);

create table PSABLONNOTE (
    IDSABNOTE integer not null,
    POZITIA integer not null,
    IDCONTD integer default 0,
    IDCONTC integer default 0,
    IDJURNAL integer default 0,
    FORMULA varchar(50),
    OBSERVATII varchar(200),
    RINDURI varchar(50),
    ISRIND varchar(10),
    DIMF varchar(50),
    constraint PK_PSABLONNOTE primary key (IDSABNOTE, POZITIA)
);

-- work tables of the month-end runs, shared by the company's users: a run
-- holds its row of BLOCARE_INCHIDERI while it uses them
create table TMPINCHID (
    IDCONT integer,
    DEBIT decimal(18,2),
    CREDIT decimal(18,2),
    CONTINCHIDSOLD integer,
    TIPCONT varchar(15)
);

create table TMPINCHID1 (
    IDCONTD integer,
    IDCONTC integer,
    VALOARE decimal(18,2),
    TIPCONT varchar(15)
);

create table TMPINCHIDTVA (
    IDCONT integer,
    DEBIT decimal(18,2),
    CREDIT decimal(18,2),
    CONTINCHIDSOLD integer,
    RELATIECONT integer,
    TIPCONT varchar(15)
);

create table TMPINCHIDTVA1 (
    IDCONT integer,
    RELATIECONT integer,
    CONTINCHIDSOLD integer,
    VALOARE decimal(18,2),
    TIPCONT varchar(15),
    VERIFICAT varchar(1)
);

create table NOTADESCGESTTMP (
    IDCONTD integer,
    IDCONTC integer,
    SUMA decimal(18,2),
    OBS varchar(200)
);

create table RULAJECONT (
    IDCONT integer,
    DEBIT decimal(18,4),
    CREDIT decimal(18,4),
    IDPART integer,
    SIMBOLMONEDA varchar(10)
);

-- one row per kind of month-end work; a run keeps its row locked until it ends
create table BLOCARE_INCHIDERI (
    DENUMIRE varchar(30) not null,
    OPERATOR varchar(150),
    constraint PK_BLOCARE_INCHIDERI primary key (DENUMIRE)
);

-- cash-register Z reports
create generator GEN_MONETARE_ID;
create table MONETARE (
    ID integer not null,
    COTATVA integer,
    NRDOC varchar(30),
    DATADOC date,
    NRAMEF varchar(50),
    NRBONURI integer,
    VALCTVA decimal(15,2) default 0,
    VALFTVA decimal(15,2) default 0,
    VALTVA decimal(15,2) default 0,
    IDCONTCASA integer default 0,
    IDCONTVENIT integer default 0,
    IDCONTTVA integer default 0,
    IDJURNBAZA integer default 0,
    IDJURNTVA integer default 0,
    IDNOTA integer default 0,
    IDJURNCONT integer default 0,
    EXPLICATII varchar(200),
    LUNA integer,
    ANUL integer,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    IDLISTA integer default 0,
    CODLISTA varchar(20),
    CODSAFT varchar(10),
    TAXTYPE varchar(10),
    constraint PK_MONETARE primary key (ID)
);

-- provisions and their cancellations
create generator GEN_PROVIZIOANE;
create generator GEN_PROVIZINCHISE_ID;
create table PROVIZIOANE (
    ID integer not null,
    NRDOC varchar(30),
    DATA date,
    SUMA decimal(15,2) default 0,
    IDNOTA integer default 0,
    IDCONTDEBITOR integer default 0,
    IDCONTCREDITOR integer default 0,
    EXPLICATII varchar(200),
    ISOPERAT integer default 0,
    IDJURNCONT integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_PROVIZIOANE primary key (ID)
);

create table PROVIZINCHISE (
    ID integer not null,
    IDPROVIZ integer not null,
    NRDOC varchar(30),
    DATA date,
    SUMA decimal(15,2) default 0,
    IDNOTA integer default 0,
    IDCONTDEBITOR integer default 0,
    IDCONTCREDITOR integer default 0,
    EXPLICATII varchar(200),
    ISOPERAT integer default 0,
    IDJURNCONT integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_PROVIZINCHISE primary key (ID)
);
create index IX_PROVIZINCHISE_PROVIZ on PROVIZINCHISE (IDPROVIZ);

set term ^ ;

-- per provision: its value and what its cancellations dated up to the day closed
create procedure PROVIZ_REZ1 (DATA date)
returns (ID integer, VALPROVIZ decimal(18,2), VALINCHIS decimal(18,2))
as
begin
  for select p.ID, coalesce(p.SUMA, 0),
             coalesce((select sum(i.SUMA) from PROVIZINCHISE i where i.IDPROVIZ = p.ID and i.DATA <= :DATA), 0)
      from PROVIZIOANE p
      into :ID, :VALPROVIZ, :VALINCHIS
  do
    suspend;
end^

-- A final balance by the account's type: "Activ" on the debit side, "Pasiv"
-- on the credit side, any other type on the side it has.
create procedure SOLDFINALDUPATIP (TIPCONT varchar(15), D decimal(18,2), C decimal(18,2))
returns (SOLDFD decimal(18,2), SOLDFC decimal(18,2))
as
begin
  if (TIPCONT = 'Activ') then begin SOLDFD = D - C; SOLDFC = 0; end
  else if (TIPCONT = 'Pasiv') then begin SOLDFC = C - D; SOLDFD = 0; end
  else if (C - D > 0) then begin SOLDFC = C - D; SOLDFD = 0; end
  else begin SOLDFD = D - C; SOLDFC = 0; end
  suspend;
end^

-- The currency balance at the end of a month of the year: the year's opening
-- and new-year rows with the month rows up to it. The currency tables come
-- with the accounting setup's own step, so they are read through statement
-- texts (fixed, with parameters).
create procedure SOLDVALUTAFIN (ANUL integer, IDLUNA integer)
returns (IDCONT integer, SOLDFD decimal(18,2), SOLDFC decimal(18,2))
as
declare variable D decimal(18,2);
declare variable C decimal(18,2);
declare variable TIPCONT varchar(15);
begin
  for execute statement (
        'select s.IDCONT, '
        || ' sum(case when s.ISSOLDINI <> 0 or s.ISAN_NOU <> 0 '
        || '   then coalesce(s.SOLDID, 0) + coalesce(s.RULAJPD, 0) + coalesce(s.RULAJCD, 0) '
        || '   else coalesce(s.RULAJCD, 0) end), '
        || ' sum(case when s.ISSOLDINI <> 0 or s.ISAN_NOU <> 0 '
        || '   then coalesce(s.SOLDIC, 0) + coalesce(s.RULAJPC, 0) + coalesce(s.RULAJCC, 0) '
        || '   else coalesce(s.RULAJCC, 0) end), '
        || ' (select n.TIPCONT from NCONT n where n.IDCONT = s.IDCONT) '
        || 'from SOLDURIVALUTA s '
        || 'where s.ANUL = ? and (s.ISSOLDINI <> 0 or s.ISAN_NOU <> 0 or s.IDLUNA <= ?) '
        || 'group by s.IDCONT')
      (:ANUL, :IDLUNA)
      into :IDCONT, :D, :C, :TIPCONT
  do
  begin
    select SOLDFD, SOLDFC from SOLDFINALDUPATIP(:TIPCONT, :D, :C) into :SOLDFD, :SOLDFC;
    suspend;
  end
end^

-- The same per account, partner and currency.
create procedure SOLDVALUTAFINPART (ANUL integer, IDLUNA integer)
returns (IDCONT integer, IDPART integer, SIMBOLMONEDA varchar(10), SOLDFD decimal(18,2), SOLDFC decimal(18,2))
as
declare variable D decimal(18,2);
declare variable C decimal(18,2);
declare variable TIPCONT varchar(15);
begin
  for execute statement (
        'select s.IDCONT, s.IDPARTENER, s.SIMBOLMONEDA, '
        || ' sum(case when s.ISSOLDINI <> 0 or s.ISAN_NOU <> 0 '
        || '   then coalesce(s.SOLDID, 0) + coalesce(s.RULAJPD, 0) + coalesce(s.RULAJCD, 0) '
        || '   else coalesce(s.RULAJCD, 0) end), '
        || ' sum(case when s.ISSOLDINI <> 0 or s.ISAN_NOU <> 0 '
        || '   then coalesce(s.SOLDIC, 0) + coalesce(s.RULAJPC, 0) + coalesce(s.RULAJCC, 0) '
        || '   else coalesce(s.RULAJCC, 0) end), '
        || ' (select n.TIPCONT from NCONT n where n.IDCONT = s.IDCONT) '
        || 'from SOLDURIVALUTAPART s '
        || 'where s.ANUL = ? and (s.ISSOLDINI <> 0 or s.ISAN_NOU <> 0 or s.IDLUNA <= ?) '
        || 'group by s.IDCONT, s.IDPARTENER, s.SIMBOLMONEDA')
      (:ANUL, :IDLUNA)
      into :IDCONT, :IDPART, :SIMBOLMONEDA, :D, :C, :TIPCONT
  do
  begin
    select SOLDFD, SOLDFC from SOLDFINALDUPATIP(:TIPCONT, :D, :C) into :SOLDFD, :SOLDFC;
    suspend;
  end
end^

set term ; ^
