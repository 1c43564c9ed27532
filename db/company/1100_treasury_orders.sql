-- Incoming payment orders and what they settle: the open items' columns, the
-- settlement allocations' columns, the category split, the company's bank
-- accounts, the treasury categories, the payment-order table shared with the
-- outgoing orders, and the tables of later areas that an order's save and
-- delete touch (proformas, sales contracts, works, purchase budget, dividend
-- operations). Their owners add their other columns by later steps.

-- "iddoc": every document row's id, shared by all document kinds
create sequence IDDOC;
-- incoming and outgoing payment-order numbers
create sequence NRORDINOP;
create sequence NRORDIN;
create sequence GEN_TREZORERIEPOZ_ID;
create sequence GEN_CATEGORIITREZ_ID;
create sequence GEN_CONTURIBANCARE_ID;
create sequence GEN_BUGETACHIZITII_ID;
create sequence GEN_OPERATIIDIVIDENDE_ID;

alter table DOCUMENTE
    add NRDOC varchar(30),
    add DATA date,
    add DATASCADENTEI date,
    add NRZILE integer default 0,
    add TOTAL decimal(15,2) default 0,
    add INCASATPLATIT decimal(15,2) default 0,
    add FELDOCUMENT varchar(20),
    add IDPARTENER integer default 0,
    add OBS varchar(200),
    add IDDOCFACT integer default 0,
    add IDCONTRACT integer default 0,
    add NRCONTRACT varchar(50),
    add TVALAINCASARE integer default 0,
    add COTATVA decimal(15,2) default 0,
    add IDCONT integer default 0,
    add INCADRARE varchar(100),
    add D394 integer default 0,
    add REGULARIZARE integer default 0,
    add CURSVALUTAR decimal(15,4) default 1,
    add VALINVALUTA decimal(15,2) default 0,
    add SIMBOLMONEDA varchar(10) default 'RON',
    add ISEXTERN varchar(1),
    add DATAPROGRAM date,
    add PROCPENALITATI decimal(15,2) default 0,
    add TIPDOCUMENT integer default 0,
    add AGENTCOMERCIAL varchar(100),
    add IDLUCRARE integer default 0,
    add IDCENTRUVENIT integer default 0,
    add EXCLUSCASHFLOW integer default 0,
    add CONTBANCARFURN varchar(50),
    add PLATACARD integer default 0,
    add DIFCURS integer default 0,
    add INVIZIBIL integer default 0,
    add INVESTITII integer default 0,
    add STATUS varchar(100),
    add DATAREFERINTA date,
    add NRZILEDEPASITE integer,
    add OPERATOR varchar(150),
    add DATAOP date,
    add ORAOP time;
alter table DOCUMENTE add constraint FK_DOCUMENTE_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
create index IX_DOCUMENTE_PARTENER on DOCUMENTE (IDPARTENER, FELDOCUMENT);
create index IX_DOCUMENTE_DOCFACT on DOCUMENTE (IDDOCFACT);

alter table PTREZORERIE
    add IDDOC integer default -1,
    add NRDOC varchar(30),
    add POZITIA integer,
    add IDPARTENER integer default 0,
    add SUMA decimal(15,2) default 0,
    add FELDOC varchar(30),
    add IDJURNCONT integer default -1,
    add ZI integer,
    add LUNA integer,
    add TRIMESTRU integer,
    add AN integer,
    add SAPTAMINA integer,
    add IDDOCTREZ integer,
    add TIPDOC varchar(50),
    add UPG varchar(1),
    add DATA date,
    add TOTALDOC decimal(15,2) default 0,
    add VALINVALUTA decimal(15,2) default 0,
    add CURSVALUTAR decimal(15,4) default 1,
    add SIMBOLMONEDA varchar(10),
    add EXPLICATII varchar(200),
    add CONTCORESP varchar(50),
    add CONTDEBIT varchar(50),
    add CONTCREDIT varchar(50),
    add RETUR varchar(1);
alter table PTREZORERIE add constraint FK_PTREZORERIE_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
create index IX_PTREZORERIE_DOCTREZ on PTREZORERIE (IDDOCTREZ);

-- the category split of treasury documents
create table TREZORERIEPOZ (
    ID integer not null,
    IDDOCTREZ integer,
    NRDOC varchar(30),
    DATADOC date,
    TIPDOC varchar(50),
    TIPOPERATIUNE varchar(20),
    IDCONTDEBIT integer default 0,
    IDCONTCREDIT integer default 0,
    SUMADOC decimal(15,2) default 0,
    SUMADOCVAL decimal(15,2) default 0,
    CURSVAL decimal(15,4) default 1,
    IDPARTD integer default 0,
    IDPARTC integer default 0,
    IDCATEGORIE integer default 0,
    CURENT decimal(15,2) default 0,
    CURENTVAL decimal(15,2) default 0,
    IDJURNCONT integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    EXPLICATII varchar(250),
    INCADRARE varchar(50),
    constraint PK_TREZORERIEPOZ primary key (ID)
);
create index IX_TREZORERIEPOZ_DOCTREZ on TREZORERIEPOZ (IDDOCTREZ);
create index IX_TREZORERIEPOZ_CATEGORIE on TREZORERIEPOZ (IDCATEGORIE);
alter table TREZORERIEPOZ add constraint FK_TREZORERIEPOZ_PARTD foreign key (IDPARTD) references PARTENERI (IDPARTENER);
alter table TREZORERIEPOZ add constraint FK_TREZORERIEPOZ_PARTC foreign key (IDPARTC) references PARTENERI (IDPARTENER);

-- treasury categories of receipts and payments
create table CATEGORIITREZ (
    ID integer not null,
    CODCATEG varchar(30),
    DENCATEG varchar(100),
    APLICABIL varchar(10),
    ARHIVAT integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_CATEGORIITREZ primary key (ID)
);
create index IX_CATEGORIITREZ_COD on CATEGORIITREZ computed by (lower(CODCATEG));

-- the company's own bank accounts
create table CONTURIBANCARE (
    IDCONT integer not null,
    CODBANCA varchar(30),
    CONT varchar(50),
    BANCA varchar(100),
    DESCRIERECONT varchar(200),
    IDCONTCONTABIL integer default 0,
    PLATA varchar(10),
    INCASARE varchar(10),
    IDNOTA integer default 0,
    NRNOTA integer default 0,
    IMPORTANT integer default 0,
    ARHIVAT integer default 0,
    MONEDA varchar(10),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_CONTURIBANCARE primary key (IDCONT)
);
create index IX_CONTURIBANCARE_COD on CONTURIBANCARE computed by (lower(CODBANCA));

-- works and objectives: the id the orders carry
create table LUCRARIPRODUCTIE (
    IDLUCRARE integer not null,
    DENUMIRE varchar(200),
    IDCOMCLIENT integer default 0,
    ARHIVAT integer default 0,
    constraint PK_LUCRARIPRODUCTIE primary key (IDLUCRARE)
);

-- sales contracts: the number an order shows
create table CONTRACTEVANZARI (
    ID integer not null,
    NRCONTRACT varchar(50),
    IDPARTENER integer default 0,
    ARHIVAT integer default 0,
    constraint PK_CONTRACTEVANZARI primary key (ID)
);
alter table CONTRACTEVANZARI add constraint FK_CONTRACTEVANZARI_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

-- proformas: what a receipt marks as collected
create table PROFORME (
    IDDOC integer not null,
    STATUS varchar(50),
    ACHITATA integer default 0,
    NRDOCINCASARE varchar(30),
    IDTEMPOP integer,
    constraint PK_PROFORME primary key (IDDOC)
);
create index IX_PROFORME_TEMPOP on PROFORME (IDTEMPOP);

-- payment orders, incoming and outgoing
create table ORDINEDEPLATA (
    IDDOC integer not null,
    NROP varchar(30),
    TIPORDIN varchar(50),
    DATA date,
    VALOARE decimal(15,2) default 0,
    SUMAINLITERE varchar(250),
    CONTPLATA varchar(50),
    BANCA varchar(100),
    BENEFICIAR varchar(150),
    CONTBENEFICIAR varchar(50),
    BANCABENEFICIAR varchar(150),
    IDCONTD integer default 0,
    IDCONTC integer default 0,
    IDPART integer default 0,
    EXPLICATII varchar(200),
    IDJURNCONT integer default 0,
    SAPTAMINA integer,
    CODFISCAL varchar(20),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    IDCONTBANCAR integer default 0,
    REZOLVAT decimal(15,2) default 0,
    DIVIDEND integer,
    IDACTIONAR integer,
    IDNOTA integer default 0,
    NRNOTA integer default 0,
    IDCONTCOMISION integer default 0,
    COMISION decimal(15,2) default 0,
    COMISIONVAL decimal(15,2) default 0,
    IDLUCRARE integer default 0,
    VALINVALUTA decimal(15,2) default 0,
    CURSVALUTAR decimal(15,4) default 1,
    SIMBOLMONEDA varchar(10),
    IDCONTVIRAMENTE integer default 0,
    IDPLANIFICATOR integer default 0,
    IDCONTGEST integer default 0,
    IDCLASIF integer default 0,
    IDCENTRUCOST integer default 0,
    IDPARTCORESP integer default 0,
    IDCONTRACT integer default 0,
    SURSEPROPRII integer default 0,
    SWIFT varchar(50),
    IDCATEGCOMISION integer default 0,
    ORDONATOR varchar(50),
    PLANIFICARI varchar(200),
    STATUSORDIN varchar(50),
    ISOPERAT integer default 0,
    APROBAT varchar(1),
    OPERATORAPROB varchar(150),
    DATAAPROB date,
    ORAAPROB time,
    VERIFICAT varchar(1) default 'F',
    OPERATORVER varchar(150),
    DATAVER date,
    ORAVER time,
    REPARTIZARI varchar(500),
    constraint PK_ORDINEDEPLATA primary key (IDDOC)
);
create index IX_ORDINEDEPLATA_DATA on ORDINEDEPLATA (TIPORDIN, DATA);
alter table ORDINEDEPLATA add constraint FK_ORDINEDEPLATA_PARTENERI foreign key (IDPART) references PARTENERI (IDPARTENER);
alter table ORDINEDEPLATA add constraint FK_ORDINEDEPLATA_PARTCORESP foreign key (IDPARTCORESP) references PARTENERI (IDPARTENER);

-- purchase and expense budget rows of a document
create table BUGETACHIZITII (
    ID integer not null,
    IDCENTRUCOST integer default 0,
    IDCLASIFICARE integer default 0,
    SUMACHELT decimal(15,2) default 0,
    INCADRARECHELT varchar(50),
    DATA date,
    LUNA integer,
    ANUL integer,
    ALTEEXPLICATII varchar(100),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    TIPDOC varchar(50),
    IDINDEXDOC integer,
    NRDOC varchar(30),
    FURNIZOR varchar(150),
    EXPLICATII varchar(200),
    constraint PK_BUGETACHIZITII primary key (ID)
);
create index IX_BUGETACHIZITII_DOC on BUGETACHIZITII (IDINDEXDOC, TIPDOC);

-- dividend operations of a journal note
create table OPERATIIDIVIDENDE (
    ID integer not null,
    IDJURNCONT integer default 0,
    IDDOCTREZ integer default 0,
    IDACTIONAR integer default 0,
    SUMA decimal(15,2) default 0,
    DATA date,
    constraint PK_OPERATIIDIVIDENDE primary key (ID)
);
create index IX_OPERATIIDIVIDENDE_JURNCONT on OPERATIIDIVIDENDE (IDJURNCONT);
create index IX_OPERATIIDIVIDENDE_DOCTREZ on OPERATIIDIVIDENDE (IDDOCTREZ);

-- cash-flow closings keyed by their treasury document too (the note id is 0
-- for every unposted document)
alter table CLOSEDATORII add IDDOCTREZ integer default 0;
create index IX_CLOSEDATORII_DOCTREZ on CLOSEDATORII (IDDOCTREZ);

-- the payment category a management-account classification proposes
alter table CONTCLASIFICARE add IDCATEGPLATA integer default 0;

set term ^ ;

create trigger TREZORERIEPOZ_BI for TREZORERIEPOZ active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_TREZORERIEPOZ_ID, 1);
end^

create trigger CATEGORIITREZ_BI for CATEGORIITREZ active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CATEGORIITREZ_ID, 1);
end^

create trigger CONTURIBANCARE_BI for CONTURIBANCARE active before insert position 0 as
begin
  if (new.IDCONT is null) then new.IDCONT = gen_id(GEN_CONTURIBANCARE_ID, 1);
end^

create trigger BUGETACHIZITII_BI for BUGETACHIZITII active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_BUGETACHIZITII_ID, 1);
end^

create trigger OPERATIIDIVIDENDE_BI for OPERATIIDIVIDENDE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_OPERATIIDIVIDENDE_ID, 1);
end^

-- Remainders of every open item as of a cut-off date: the allocations dated
-- up to it count.
create procedure INTEROGARE_TREZORERIE1 (DATAMAXIMA date)
returns (IDDOC integer, TOTALDOCUMENT decimal(15,2), TOTALINCASATPLATIT decimal(15,2),
         TOTALDOCVAL decimal(15,2), REZOLVATVAL decimal(15,2))
as
begin
  for select d.IDDOC, coalesce(d.TOTAL, 0), coalesce(d.VALINVALUTA, 0),
             (select coalesce(sum(p.SUMA), 0) from PTREZORERIE p where p.IDDOCFACT = d.IDDOC and p.DATA <= :DATAMAXIMA),
             (select coalesce(sum(p.VALINVALUTA), 0) from PTREZORERIE p where p.IDDOCFACT = d.IDDOC and p.DATA <= :DATAMAXIMA)
      from DOCUMENTE d
      into :IDDOC, :TOTALDOCUMENT, :TOTALDOCVAL, :TOTALINCASATPLATIT, :REZOLVATVAL
  do
    suspend;
end^

-- The same for one partner's open items of one direction only: a picker that
-- lists one payer reads its 200 items, not the whole company's.
create procedure INTEROGARE_TREZORERIE1P (DATAMAXIMA date, IDPARTENER integer, FELDOCUMENT varchar(20))
returns (IDDOC integer, TOTALDOCUMENT decimal(15,2), TOTALINCASATPLATIT decimal(15,2),
         TOTALDOCVAL decimal(15,2), REZOLVATVAL decimal(15,2))
as
begin
  for select d.IDDOC, coalesce(d.TOTAL, 0), coalesce(d.VALINVALUTA, 0),
             (select coalesce(sum(p.SUMA), 0) from PTREZORERIE p where p.IDDOCFACT = d.IDDOC and p.DATA <= :DATAMAXIMA),
             (select coalesce(sum(p.VALINVALUTA), 0) from PTREZORERIE p where p.IDDOCFACT = d.IDDOC and p.DATA <= :DATAMAXIMA)
      from DOCUMENTE d
      where d.IDPARTENER = :IDPARTENER and d.FELDOCUMENT = :FELDOCUMENT
      into :IDDOC, :TOTALDOCUMENT, :TOTALDOCVAL, :TOTALINCASATPLATIT, :REZOLVATVAL
  do
    suspend;
end^

-- Per allocation of one treasury document: what the other treasury documents
-- settled on the same open item, and this one's own amounts.
create procedure INTEROG_POZ_TREZ1 (IDDOCTREZ integer)
returns (ID integer, ALTEOPERATIUNI decimal(15,2), OPERATIUNEACURENTA decimal(15,2),
         ALTEOPERATIUNIVAL decimal(15,2), OPERATIUNEACURENTAVAL decimal(15,2))
as
declare variable IDDOCFACT integer;
begin
  for select p.ID, p.IDDOCFACT, coalesce(p.SUMA, 0), coalesce(p.VALINVALUTA, 0)
      from PTREZORERIE p where p.IDDOCTREZ = :IDDOCTREZ
      into :ID, :IDDOCFACT, :OPERATIUNEACURENTA, :OPERATIUNEACURENTAVAL
  do
  begin
    select coalesce(sum(o.SUMA), 0), coalesce(sum(o.VALINVALUTA), 0) from PTREZORERIE o
    where o.IDDOCFACT = :IDDOCFACT and o.IDDOCTREZ is distinct from :IDDOCTREZ
    into :ALTEOPERATIUNI, :ALTEOPERATIUNIVAL;
    suspend;
  end
end^

-- Per settled open item of an order: its works and the settled value without
-- VAT (the invoices' own lines come with the sales area).
create procedure ORDINE_POZITII (IDOP integer)
returns (OBIECTIV varchar(200), IDLUCRARE integer, VALOAREFTVA decimal(15,2))
as
begin
  for select coalesce(l.DENUMIRE, ''), coalesce(d.IDLUCRARE, 0),
             p.SUMA * 100 / (100 + coalesce(d.COTATVA, 0))
      from PTREZORERIE p
      join DOCUMENTE d on d.IDDOC = p.IDDOCFACT
      left join LUCRARIPRODUCTIE l on l.IDLUCRARE = d.IDLUCRARE
      where p.IDDOCTREZ = :IDOP
      into :OBIECTIV, :IDLUCRARE, :VALOAREFTVA
  do
    suspend;
end^

-- What an order settled, for display: one line per settled open item until
-- the invoices' lines exist.
create procedure ORDINE_POZITIIFACT (ID integer)
returns (NRDOC varchar(30), DATADOC date, IDPROD varchar(30), DENUMIRE varchar(200), UM varchar(20),
         CANTITATE decimal(15,4), PRETUNITAR decimal(15,4), VALOARECUTVA decimal(15,2), PARTENER varchar(150))
as
begin
  for select d.NRDOC, d.DATA, null, d.OBS, null, 1, p.SUMA, p.SUMA, pa.DENUMIRE
      from PTREZORERIE p
      join DOCUMENTE d on d.IDDOC = p.IDDOCFACT
      left join PARTENERI pa on pa.IDPARTENER = d.IDPARTENER
      where p.IDDOCTREZ = :ID
      order by p.POZITIA
      into :NRDOC, :DATADOC, :IDPROD, :DENUMIRE, :UM, :CANTITATE, :PRETUNITAR, :VALOARECUTVA, :PARTENER
  do
    suspend;
end^

set term ; ^

-- Per payment order: what its allocations settled and what remains; a row
-- for every order, 0 when it settles nothing.
create view OP_REZ (IDDOC, REZOLVAT, RAMASDEREZOLVAT, REZOLVATVAL, RAMASINVAL) as
select o.IDDOC,
       (select coalesce(sum(p.SUMA), 0) from PTREZORERIE p where p.IDDOCTREZ = o.IDDOC),
       coalesce(o.VALOARE, 0) - (select coalesce(sum(p.SUMA), 0) from PTREZORERIE p where p.IDDOCTREZ = o.IDDOC),
       (select coalesce(sum(p.VALINVALUTA), 0) from PTREZORERIE p where p.IDDOCTREZ = o.IDDOC),
       coalesce(o.VALINVALUTA, 0) - (select coalesce(sum(p.VALINVALUTA), 0) from PTREZORERIE p where p.IDDOCTREZ = o.IDDOC)
from ORDINEDEPLATA o;
