-- Stock reports: the lot-period procedures, the work tables of the stock
-- against the trial balance and of the stock ages, the minimum and safety
-- stock sources, and the lock rows that keep one run of each work table at a time.

-- One row per stock account and name. The stock and balance figures start at
-- 0, so a balance without stock shows as a difference; a month's difference
-- stays empty until that month's balance side is processed.
create generator GEN_STOCVSBALANTA_ID;
create table STOCVSBALANTA (
    ID integer not null,
    DENCONT varchar(50),
    IDCONT integer,
    DESCONT varchar(150),
    IANSI decimal(18,2) default 0,
    IANIN decimal(18,2) default 0,
    IANIES decimal(18,2) default 0,
    IANSF decimal(18,2) default 0,
    IANSIB decimal(18,2) default 0,
    IANINB decimal(18,2) default 0,
    IANIESB decimal(18,2) default 0,
    IANSFB decimal(18,2) default 0,
    IANDIF decimal(18,2),
    FEBSI decimal(18,2) default 0,
    FEBIN decimal(18,2) default 0,
    FEBIES decimal(18,2) default 0,
    FEBSF decimal(18,2) default 0,
    FEBSIB decimal(18,2) default 0,
    FEBINB decimal(18,2) default 0,
    FEBIESB decimal(18,2) default 0,
    FEBSFB decimal(18,2) default 0,
    FEBDIF decimal(18,2),
    MARSI decimal(18,2) default 0,
    MARIN decimal(18,2) default 0,
    MARIES decimal(18,2) default 0,
    MARSF decimal(18,2) default 0,
    MARSIB decimal(18,2) default 0,
    MARINB decimal(18,2) default 0,
    MARIESB decimal(18,2) default 0,
    MARSFB decimal(18,2) default 0,
    MARDIF decimal(18,2),
    APRSI decimal(18,2) default 0,
    APRIN decimal(18,2) default 0,
    APRIES decimal(18,2) default 0,
    APRSF decimal(18,2) default 0,
    APRSIB decimal(18,2) default 0,
    APRINB decimal(18,2) default 0,
    APRIESB decimal(18,2) default 0,
    APRSFB decimal(18,2) default 0,
    APRDIF decimal(18,2),
    MAISI decimal(18,2) default 0,
    MAIIN decimal(18,2) default 0,
    MAIIES decimal(18,2) default 0,
    MAISF decimal(18,2) default 0,
    MAISIB decimal(18,2) default 0,
    MAIINB decimal(18,2) default 0,
    MAIIESB decimal(18,2) default 0,
    MAISFB decimal(18,2) default 0,
    MAIDIF decimal(18,2),
    IUNSI decimal(18,2) default 0,
    IUNIN decimal(18,2) default 0,
    IUNIES decimal(18,2) default 0,
    IUNSF decimal(18,2) default 0,
    IUNSIB decimal(18,2) default 0,
    IUNINB decimal(18,2) default 0,
    IUNIESB decimal(18,2) default 0,
    IUNSFB decimal(18,2) default 0,
    IUNDIF decimal(18,2),
    IULSI decimal(18,2) default 0,
    IULIN decimal(18,2) default 0,
    IULIES decimal(18,2) default 0,
    IULSF decimal(18,2) default 0,
    IULSIB decimal(18,2) default 0,
    IULINB decimal(18,2) default 0,
    IULIESB decimal(18,2) default 0,
    IULSFB decimal(18,2) default 0,
    IULDIF decimal(18,2),
    AUGSI decimal(18,2) default 0,
    AUGIN decimal(18,2) default 0,
    AUGIES decimal(18,2) default 0,
    AUGSF decimal(18,2) default 0,
    AUGSIB decimal(18,2) default 0,
    AUGINB decimal(18,2) default 0,
    AUGIESB decimal(18,2) default 0,
    AUGSFB decimal(18,2) default 0,
    AUGDIF decimal(18,2),
    SEPSI decimal(18,2) default 0,
    SEPIN decimal(18,2) default 0,
    SEPIES decimal(18,2) default 0,
    SEPSF decimal(18,2) default 0,
    SEPSIB decimal(18,2) default 0,
    SEPINB decimal(18,2) default 0,
    SEPIESB decimal(18,2) default 0,
    SEPSFB decimal(18,2) default 0,
    SEPDIF decimal(18,2),
    OCTSI decimal(18,2) default 0,
    OCTIN decimal(18,2) default 0,
    OCTIES decimal(18,2) default 0,
    OCTSF decimal(18,2) default 0,
    OCTSIB decimal(18,2) default 0,
    OCTINB decimal(18,2) default 0,
    OCTIESB decimal(18,2) default 0,
    OCTSFB decimal(18,2) default 0,
    OCTDIF decimal(18,2),
    NOVSI decimal(18,2) default 0,
    NOVIN decimal(18,2) default 0,
    NOVIES decimal(18,2) default 0,
    NOVSF decimal(18,2) default 0,
    NOVSIB decimal(18,2) default 0,
    NOVINB decimal(18,2) default 0,
    NOVIESB decimal(18,2) default 0,
    NOVSFB decimal(18,2) default 0,
    NOVDIF decimal(18,2),
    DECSI decimal(18,2) default 0,
    DECIN decimal(18,2) default 0,
    DECIES decimal(18,2) default 0,
    DECSF decimal(18,2) default 0,
    DECSIB decimal(18,2) default 0,
    DECINB decimal(18,2) default 0,
    DECIESB decimal(18,2) default 0,
    DECSFB decimal(18,2) default 0,
    DECDIF decimal(18,2),
    TOTDIF decimal(18,2),
    constraint PK_STOCVSBALANTA primary key (ID)
);
create index IX_STOCVSBALANTA_CONT on STOCVSBALANTA (IDCONT);

-- each lot's remaining stock and whole months of age at a date
create table STOCPEVECHIMITEMP (
    ID integer,
    NRLUNA integer,
    STOC decimal(18,4),
    VALSTOC decimal(18,4)
);

create table STOCPEVECHIMILADATA (
    IDPROD varchar(30),
    GESTIONAR varchar(150),
    LUCRARE varchar(250),
    VECHIME integer,
    GESTCONT varchar(50),
    STOC1 decimal(18,4),
    VALSTOC1 decimal(18,4),
    STOC2 decimal(18,4),
    VALSTOC2 decimal(18,4),
    STOC3 decimal(18,4),
    VALSTOC3 decimal(18,4),
    STOC4 decimal(18,4),
    VALSTOC4 decimal(18,4),
    STOC5 decimal(18,4),
    VALSTOC5 decimal(18,4),
    STOC6 decimal(18,4),
    VALSTOC6 decimal(18,4),
    STOC7 decimal(18,4),
    VALSTOC7 decimal(18,4)
);

create table STOCPEVECHIMILADATALUNI (
    IDPROD varchar(30),
    GESTIONAR varchar(150),
    LUCRARE varchar(250),
    VECHIME integer,
    GESTCONT varchar(50),
    STOC1 decimal(18,4),
    VALSTOC1 decimal(18,4),
    STOC2 decimal(18,4),
    VALSTOC2 decimal(18,4),
    STOC3 decimal(18,4),
    VALSTOC3 decimal(18,4),
    STOC4 decimal(18,4),
    VALSTOC4 decimal(18,4),
    STOC5 decimal(18,4),
    VALSTOC5 decimal(18,4),
    STOC6 decimal(18,4),
    VALSTOC6 decimal(18,4),
    STOC7 decimal(18,4),
    VALSTOC7 decimal(18,4),
    STOC8 decimal(18,4),
    VALSTOC8 decimal(18,4),
    STOC9 decimal(18,4),
    VALSTOC9 decimal(18,4),
    STOC10 decimal(18,4),
    VALSTOC10 decimal(18,4),
    STOC11 decimal(18,4),
    VALSTOC11 decimal(18,4),
    STOC12 decimal(18,4),
    VALSTOC12 decimal(18,4),
    STOC13 decimal(18,4),
    VALSTOC13 decimal(18,4),
    STOC14 decimal(18,4),
    VALSTOC14 decimal(18,4)
);

create table STOCPEVECHIMI (
    IDPROD varchar(30),
    GESTIONAR varchar(150),
    LUCRARE varchar(250),
    VECHIME integer,
    GESTCONT varchar(50),
    STOC1 decimal(18,4),
    VALSTOC1 decimal(18,4),
    STOC2 decimal(18,4),
    VALSTOC2 decimal(18,4),
    STOC3 decimal(18,4),
    VALSTOC3 decimal(18,4),
    STOC4 decimal(18,4),
    VALSTOC4 decimal(18,4),
    STOC5 decimal(18,4),
    VALSTOC5 decimal(18,4),
    STOC6 decimal(18,4),
    VALSTOC6 decimal(18,4),
    STOC7 decimal(18,4),
    VALSTOC7 decimal(18,4)
);

-- The value (and, detailed by item, the quantity) still in stock of the lots
-- received for a works, by the year of the lots' date.
create table STOCPEOBIECTIV (
    IDLUCRARE integer,
    IDCONTRACT integer,
    ANUL integer,
    VALSTOC decimal(18,4)
);

create table STOCPEOBIECTIV1 (
    IDLUCRARE integer,
    IDCONTRACT integer,
    ANUL integer,
    IDPROD varchar(30),
    VALSTOC decimal(18,4),
    CANTITATE decimal(18,4)
);

-- Works and sales contracts as the stock reports read them; their owners add
-- their other columns later.
create table CONTRACTEVANZARI (
    ID integer not null,
    NRCONTRACT varchar(50),
    constraint PK_CONTRACTEVANZARI primary key (ID)
);

create table LUCRARIPRODUCTIE (
    IDLUCRARE integer not null,
    DENUMIRE varchar(250),
    IDCONTRACT integer default 0,
    IDCOMCLIENT integer default 0,
    ARHIVAT integer default 0,
    constraint PK_LUCRARIPRODUCTIE primary key (IDLUCRARE)
);

-- A run over a shared work table updates its row here in a transaction held
-- for the whole run: a second run meets the lock at once and is refused.
create table STOCRAPOARTEBLOCARE (
    DENUMIRE varchar(30) not null,
    OPERATOR varchar(150),
    constraint PK_STOCRAPOARTEBLOCARE primary key (DENUMIRE)
);

create index IX_OUTART_INDEX_DATA on OUTART (IDINDEX, DATA);

set term ^ ;

create trigger STOCVSBALANTA_BI for STOCVSBALANTA active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_STOCVSBALANTA_ID, 1);
end^

-- Per lot, two windows: what it received when dated within [ENTRIES FROM, ENTRIES
-- TO], its stock when ENTRIES FROM came (received before it, less the issues
-- before ISSUES FROM), and what was issued from it within [ISSUES FROM, ISSUES
-- TO]. Reservations (issue kind 1) move nothing; with DUPARECEPTIE = 1 a lot is
-- dated by its reception date (its document date when it has none). Lots with
-- no figure are left out. Each row carries its lot's item and unit cost too.
create procedure STOCLOTPERIOADE (INTRARIDE date, INTRARIPANA date, IESIRIDE date, IESIRIPANA date,
                                 DUPARECEPTIE integer)
returns (ID integer, STOCINITIAL decimal(18,4), INTRARI decimal(18,4), IESIRI decimal(18,4), IDPROD varchar(30),
         PRETUNITAR decimal(15,4))
as
declare variable cant decimal(18,4);
declare variable data date;
declare variable datareceptiei date;
declare variable inainte decimal(18,4);
begin
  for select i.ID, coalesce(i.CANTITATE, 0), i.DATA, i.DATARECEPTIEI, coalesce(o.INAINTE, 0), coalesce(o.IESIRI, 0),
             i.IDPROD, coalesce(i.PRETUNITAR, 0)
      from INART i
      left join (select IDINDEX, sum(iif(DATA < :IESIRIDE, CANTITATE, 0)) as INAINTE,
                        sum(iif(DATA >= :IESIRIDE, CANTITATE, 0)) as IESIRI
                 from OUTART where DATA <= :IESIRIPANA and coalesce(TIPIESIRE, 0) <> 1
                 group by IDINDEX) o on o.IDINDEX = i.ID
      where iif(:DUPARECEPTIE = 1, coalesce(i.DATARECEPTIEI, i.DATA), i.DATA) <= maxvalue(:INTRARIPANA, :IESIRIPANA)
      into :ID, :cant, :data, :datareceptiei, :inainte, :IESIRI, :IDPROD, :PRETUNITAR do
  begin
    if (DUPARECEPTIE = 1) then
      data = coalesce(datareceptiei, data);
    STOCINITIAL = iif(data < INTRARIDE, cant, 0) - inainte;
    INTRARI = iif(data >= INTRARIDE and data <= INTRARIPANA, cant, 0);
    if (STOCINITIAL <> 0 or INTRARI <> 0 or IESIRI <> 0) then
      suspend;
  end
end^

-- Per lot over a period, by the lot's document date: the stock at the first
-- date, what it received and what was issued from it within the period.
create procedure INTEROGARESTOCURILUNACURENTA1 (DATAMIN date, DATAMAX date)
returns (ID integer, STOCINITIAL decimal(18,4), INTRARI decimal(18,4), IESIRI decimal(18,4))
as
begin
  for select ID, STOCINITIAL, INTRARI, IESIRI from STOCLOTPERIOADE(:DATAMIN, :DATAMAX, :DATAMIN, :DATAMAX, 0)
      into :ID, :STOCINITIAL, :INTRARI, :IESIRI do
    suspend;
end^

-- The same with the lots dated by their reception date (the document date
-- when the lot has none).
create procedure INTEROGARESTOCURILUNACURDATA1 (DATAMIN date, DATAMAX date)
returns (ID integer, STOCINITIAL decimal(18,4), INTRARI decimal(18,4), IESIRI decimal(18,4))
as
begin
  for select ID, STOCINITIAL, INTRARI, IESIRI from STOCLOTPERIOADE(:DATAMIN, :DATAMAX, :DATAMIN, :DATAMAX, 1)
      into :ID, :STOCINITIAL, :INTRARI, :IESIRI do
    suspend;
end^

-- The period figures of the lots whose stock account symbol, in lower case,
-- is like GESTNAME.
create procedure STOCURILUNACURENTAGEST1 (DATAMIN date, DATAMAX date, GESTNAME varchar(60))
returns (ID integer, STOCINITIAL decimal(18,4), INTRARI decimal(18,4), IESIRI decimal(18,4))
as
begin
  for select s.ID, s.STOCINITIAL, s.INTRARI, s.IESIRI
      from INTEROGARESTOCURILUNACURENTA1(:DATAMIN, :DATAMAX) s
      join INART i on i.ID = s.ID
      join NCONT c on c.IDCONT = i.IDGESTCONT
      where lower(c.DENCONT) like lower(:GESTNAME)
      into :ID, :STOCINITIAL, :INTRARI, :IESIRI do
    suspend;
end^

-- Each lot's stock left at DATA (issues dated up to DATA) and its age there
-- in whole months; lots without stock at that date are left out.
create procedure STOCPEVECHIMEUPDATE (DATA date)
as
begin
  insert into STOCPEVECHIMITEMP (ID, NRLUNA, STOC, VALSTOC)
  select i.ID,
         datediff(month from i.DATA to :DATA) - iif(extract(day from :DATA) < extract(day from i.DATA), 1, 0),
         coalesce(i.CANTITATE, 0) - coalesce(o.Q, 0),
         (coalesce(i.CANTITATE, 0) - coalesce(o.Q, 0)) * coalesce(i.PRETUNITAR, 0)
  from INART i
  left join (select IDINDEX, sum(CANTITATE) as Q from OUTART
             where DATA <= :DATA and coalesce(TIPIESIRE, 0) <> 1 group by IDINDEX) o on o.IDINDEX = i.ID
  where i.DATA <= :DATA and coalesce(i.CANTITATE, 0) - coalesce(o.Q, 0) <> 0;
end^

-- Per lot: received, issued, reserved, the first and the last issue date.
-- ISNEGATIV = 0 keeps the lots with stock left.
create procedure INTEROGARESTOCURIANALIZA1 (ISNEGATIV integer)
returns (ID integer, INTRARI decimal(18,4), IESIRI decimal(18,4), REZERVAT decimal(18,4),
         DATAMINIMA date, DATAMAXIMA date)
as
begin
  for select i.ID, coalesce(i.CANTITATE, 0),
             coalesce(sum(iif(coalesce(o.TIPIESIRE, 0) <> 1, o.CANTITATE, 0)), 0),
             coalesce(sum(iif(o.TIPIESIRE = 1, o.CANTITATE, 0)), 0),
             min(iif(coalesce(o.TIPIESIRE, 0) <> 1, o.DATA, null)),
             max(iif(coalesce(o.TIPIESIRE, 0) <> 1, o.DATA, null))
      from INART i left join OUTART o on o.IDINDEX = i.ID
      group by i.ID, i.CANTITATE
      into :ID, :INTRARI, :IESIRI, :REZERVAT, :DATAMINIMA, :DATAMAXIMA do
  begin
    if (coalesce(ISNEGATIV, 1) <> 0 or INTRARI - IESIRI > 0) then
      suspend;
  end
end^

-- (INTEROGARESTOCURI, per lot received and issued, is the current-stock view)

-- Per item with a level set (NIVEL 0: minimum, 1: safety): the stock left
-- with and without the reservations. Nothing is counted as in purchase or in
-- production until those documents exist.
create procedure STOCNIVELURI (NIVEL integer)
returns (IDPROD varchar(30), RAMASCUREZERVARE decimal(18,4), RAMASFARAREZERVARE decimal(18,4),
         REZERVAT decimal(18,4), INACHIZITIE decimal(18,4), INPRODUCTIE decimal(18,4),
         STOCMINIMVAL decimal(18,4), STOCSIGURANTA decimal(18,4))
as
begin
  for select p.IDPROD, p.STOCMINIM, p.STOCSIGURANTA,
             coalesce((select sum(i.CANTITATE) from INART i where i.IDPROD = p.IDPROD), 0)
               - coalesce((select sum(o.CANTITATE) from OUTART o join INART i on i.ID = o.IDINDEX
                           where i.IDPROD = p.IDPROD and coalesce(o.TIPIESIRE, 0) <> 1), 0),
             coalesce((select sum(o.CANTITATE) from OUTART o join INART i on i.ID = o.IDINDEX
                       where i.IDPROD = p.IDPROD and o.TIPIESIRE = 1), 0)
      from PRODUSE p
      where iif(:NIVEL = 0, p.STOCMINIM, p.STOCSIGURANTA) > 0
      into :IDPROD, :STOCMINIMVAL, :STOCSIGURANTA, :RAMASFARAREZERVARE, :REZERVAT do
  begin
    RAMASCUREZERVARE = RAMASFARAREZERVARE - REZERVAT;
    INACHIZITIE = 0;
    INPRODUCTIE = 0;
    suspend;
  end
end^

create procedure STOCMINIMNEW1
returns (IDPROD varchar(30), STOCMINIMVAL decimal(18,4), RAMASCUREZERVARE decimal(18,4),
         RAMASFARAREZERVARE decimal(18,4), REZERVAT decimal(18,4), INACHIZITIE decimal(18,4),
         INPRODUCTIE decimal(18,4))
as
begin
  for select IDPROD, STOCMINIMVAL, RAMASCUREZERVARE, RAMASFARAREZERVARE, REZERVAT, INACHIZITIE, INPRODUCTIE
      from STOCNIVELURI(0)
      into :IDPROD, :STOCMINIMVAL, :RAMASCUREZERVARE, :RAMASFARAREZERVARE, :REZERVAT, :INACHIZITIE, :INPRODUCTIE do
    suspend;
end^

create procedure STOCMSIGURANTA1
returns (IDPROD varchar(30), RAMASCUREZERVARE decimal(18,4), RAMASFARAREZERVARE decimal(18,4),
         REZERVAT decimal(18,4), INACHIZITIE decimal(18,4), INPRODUCTIE decimal(18,4),
         STOCMINIMVAL decimal(18,4), STOCSIGURANTA decimal(18,4))
as
begin
  for select IDPROD, RAMASCUREZERVARE, RAMASFARAREZERVARE, REZERVAT, INACHIZITIE, INPRODUCTIE,
             STOCMINIMVAL, STOCSIGURANTA
      from STOCNIVELURI(1)
      into :IDPROD, :RAMASCUREZERVARE, :RAMASFARAREZERVARE, :REZERVAT, :INACHIZITIE, :INPRODUCTIE,
           :STOCMINIMVAL, :STOCSIGURANTA do
    suspend;
end^

create procedure STOCINOUTDATE1 (INTRARIDE date, INTRARIPANA date, IESIRIDE date, IESIRIPANA date)
returns (ID integer, STOCINITIAL decimal(18,4), INTRARI decimal(18,4), IESIRI decimal(18,4))
as
begin
  for select ID, STOCINITIAL, INTRARI, IESIRI from STOCLOTPERIOADE(:INTRARIDE, :INTRARIPANA, :IESIRIDE, :IESIRIPANA, 0)
      into :ID, :STOCINITIAL, :INTRARI, :IESIRI do
    suspend;
end^

-- Every lot received up to INTRARIPANA, with what was issued from it within the issue window.
create procedure STOCINOUTDATE3 (INTRARIPANA date, IESIRIDE date, IESIRIPANA date)
returns (ID integer, INTRARI decimal(18,4), IESIRI decimal(18,4))
as
declare variable stocinit decimal(18,4);
begin
  for select ID, STOCINITIAL, INTRARI, IESIRI from STOCLOTPERIOADE('1900-01-01', :INTRARIPANA, :IESIRIDE, :IESIRIPANA, 0)
      into :ID, :stocinit, :INTRARI, :IESIRI do
    if (INTRARI <> 0 or IESIRI <> 0) then
      suspend;
end^

-- The lots received within the entry window, with what was issued from them within the issue window.
create procedure INTEROGARESTOCURILADATAINTRARII (INTRARIDE date, INTRARIPANA date, IESIRIDE date, IESIRIPANA date)
returns (ID integer, INTRARI decimal(18,4), IESIRI decimal(18,4))
as
declare variable stocinit decimal(18,4);
begin
  for select ID, STOCINITIAL, INTRARI, IESIRI from STOCLOTPERIOADE(:INTRARIDE, :INTRARIPANA, :IESIRIDE, :IESIRIPANA, 0)
      into :ID, :stocinit, :INTRARI, :IESIRI do
    if (INTRARI <> 0) then
      suspend;
end^

set term ; ^

-- Per item, the lot of its last reception or initial stock (the latest date, then the latest lot).
create view LASTPRICESTOC (IDINTRARE) as
select (select first 1 j.ID from INART j
        where j.IDPROD = p.IDPROD and coalesce(j.TIPDOC, 0) in (0, -1) and j.CANTITATE > 0
        order by j.DATA desc, j.ID desc)
from PRODUSE p
where exists (select 1 from INART k where k.IDPROD = p.IDPROD and coalesce(k.TIPDOC, 0) in (0, -1) and k.CANTITATE > 0);
