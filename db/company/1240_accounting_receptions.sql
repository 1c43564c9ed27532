-- Accounting receptions of supplier invoices: the header (INDOC), its services
-- rows, the links to the quantitative receptions loaded into an open window,
-- the extra-EU import VAT registration, and the treasury documents an
-- invoice's immediate payment writes or reads (cash operations, supplier
-- advances, payment instruments) with their remainders. Later areas add their
-- own columns to these tables.

create generator DIDDOC;
create generator G_PSERVICIIFACTNIR;
create generator GEN_AVANSURICONTABILE_ID;

-- the accounting reception header
create table INDOC (
    IDDOC integer not null,
    NRDOC varchar(30),
    FELDOC varchar(5),
    DATA date,
    IDFURN integer default 0 not null,
    IDCONTFURN integer default 0,
    SUMAACHIT decimal(15,2) default 0,
    SUMTMP decimal(15,2) default 0,
    VALFTVA decimal(15,2) default 0,
    VALTVA decimal(15,2) default 0,
    VALCTVA decimal(15,2) default 0,
    DELEGAT varchar(150),
    CARTEIDEN varchar(50),
    MIJLTRANS varchar(50),
    NRAUTO varchar(30),
    IDJURNCONT integer default 0,
    NRNIR varchar(30),
    COM1 varchar(150),
    COM2 varchar(150),
    COM3 varchar(150),
    COM4 varchar(150),
    GEST1 varchar(150),
    GEST2 varchar(150),
    GEST3 varchar(150),
    DATAR date,
    TERMPLATA date,
    VALDISCOUNT decimal(15,2) default 0,
    IDNOTA integer default 0,
    IDGESTIUNE integer default 0,
    DECONT varchar(1),
    IMPORT varchar(1),
    CURSVALUTAR decimal(15,4) default 1,
    VALINVALUTA decimal(15,2) default 0,
    MONEDA varchar(10),
    COTATVA decimal(15,2) default 0,
    INCADRARE varchar(150),
    DATADOC date,
    IDJURNALBAZATVA integer default 0,
    IDJURNALTVA integer default 0,
    IDCONTDEBITTX integer,
    IDCONTCREDITTX integer,
    SUMATAXINV decimal(15,2),
    ISTAXAREINVERSA varchar(1),
    TVALAINCASARE integer default 0,
    IDCONTRACT integer default 0,
    CORECTIEVAL decimal(15,2) default 0,
    TREZORERIE integer default 0,
    TIPTAXAREINVERSA varchar(150),
    IDTIPACHIZITIETAXAREINVERSA integer default 0,
    TIPDOCUMENT varchar(50),
    CORECTIERON decimal(15,2) default 0,
    CODSABLON varchar(50),
    IDLISTA integer,
    CODTAXA varchar(30),
    TIPLISTA varchar(50),
    TIPDOCDECONT varchar(50),
    IDDOCDECONT integer default 0,
    AUTORIZARE integer default 0,
    STATUSAUTORIZARE varchar(50),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_INDOC primary key (IDDOC)
);
alter table INDOC add constraint FK_INDOC_FURN foreign key (IDFURN) references PARTENERI (IDPARTENER);
create index IX_INDOC_DATA on INDOC (DATA);
create index IX_INDOC_JURNCONT on INDOC (IDJURNCONT);
create index IX_INDOC_NRDOC on INDOC computed by (lower(NRDOC));

-- services and other operations billed on a reception's invoice
create table PSERVICIIFACTNIR (
    IDUNIC integer not null,
    IDINDEX integer not null,
    IDPROD varchar(30),
    IDPARTENER integer default 0 not null,
    IDCONTCONSUM integer default 0,
    PRETUNITAR decimal(15,4) default 0,
    CANT decimal(15,4) default 0,
    VALFTVA decimal(15,2) default 0,
    VALTVA decimal(15,2) default 0,
    VALCTVA decimal(15,2) default 0,
    OBS varchar(250),
    SERVICIU varchar(250),
    TVA decimal(15,4) default 0,
    UM varchar(25),
    IDCONTGEST integer default 0,
    IDCLASIF integer default 0,
    IDGEST integer default 0,
    IDPRODGEST varchar(30) default '-',
    IDCOMANDA integer default 0,
    CODBARE varchar(30),
    IDJURNBAZA integer default 0,
    IDJURNTVA integer default 0,
    PRETINVALUTA decimal(15,4) default 0,
    VALINVALUTA decimal(15,2) default 0,
    CURSVAL decimal(15,4) default 1,
    IDAVANS integer default 0,
    VALINCORP integer default 0,
    IDLISTA integer,
    COTATVA integer,
    TIPLISTA varchar(50),
    CODSAFT varchar(20),
    TAXTYPE varchar(10),
    CODTAXA varchar(30),
    CODUMSAFT varchar(20),
    PROCENTPLATA decimal(15,6) default 0,
    ACHITAT decimal(15,2) default 0,
    ACHITATFTVA decimal(15,2) default 0,
    UPG varchar(1),
    constraint PK_PSERVICIIFACTNIR primary key (IDUNIC)
);
alter table PSERVICIIFACTNIR add constraint FK_PSERVICIIFACTNIR_INDOC foreign key (IDINDEX) references INDOC (IDDOC) on delete cascade;
alter table PSERVICIIFACTNIR add constraint FK_PSERVICIIFACTNIR_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
alter table PSERVICIIFACTNIR add constraint FK_PSERVICIIFACTNIR_PRODGEST foreign key (IDPRODGEST)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_PSERVICIIFACTNIR_INDEX on PSERVICIIFACTNIR (IDINDEX);
-- the service's item code may name a service row of the catalogue or nothing
insert into COLOANECODARTICOL (TABELA, COLOANA, PROPRII) values ('PSERVICIIFACTNIR', 'IDPROD', 0);

-- quantitative receptions loaded into an open accounting reception window
-- (IDDOC is the window's temporary key)
create table DOCTEMPPREL (
    IDDOC varchar(30) not null,
    IDDOCTMP integer not null,
    NRDOCTMP varchar(30),
    DATA date,
    PARTENER varchar(150),
    constraint PK_DOCTEMPPREL primary key (IDDOC, IDDOCTMP)
);
alter table DOCTEMPPREL add constraint FK_DOCTEMPPREL_INDOCTMP foreign key (IDDOCTMP) references INDOCTMP (IDDOCTMP) on delete cascade;
create index IX_DOCTEMPPREL_DOCTMP on DOCTEMPPREL (IDDOCTMP);

-- the VAT paid at customs for an extra-EU import, one row per reception
create table INTRARITVADVI (
    IDDOC integer not null,
    NRDOC varchar(30),
    DATA date,
    IDPARTENER integer default 0 not null,
    BAZATVA decimal(15,2) default 0,
    TVA decimal(15,2) default 0,
    IDJURNBAZATVA integer default 0,
    IDJURNTVA integer default 0,
    IDJURNCONT integer default 0,
    constraint PK_INTRARITVADVI primary key (IDDOC)
);
alter table INTRARITVADVI add constraint FK_INTRARITVADVI_INDOC foreign key (IDDOC) references INDOC (IDDOC) on delete cascade;
alter table INTRARITVADVI add constraint FK_INTRARITVADVI_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

-- cash operations and various notes
create table OPERATIUNICASA (
    IDDOC integer not null,
    NRDOC varchar(30),
    SERIA varchar(30),
    TIPOPERATIE varchar(50),
    TIPDOC varchar(20),
    DATA date,
    VALOARE decimal(15,2) default 0,
    VALINVALUTA decimal(15,2) default 0,
    CURSVALUTAR decimal(15,4) default 1,
    SIMBOLMONEDA varchar(10) default 'RON',
    IDCONTD integer default 0,
    IDCONTC integer default 0,
    IDCONTVIRAMENTE integer default 0,
    IDCONTCARD integer default 0,
    ISPLATACARD integer default 0,
    NUMAIRON integer default 0,
    IDPARTENER integer default 0 not null,
    IDPARTENERCREDITOR integer default 0 not null,
    IDNOTA integer default 0,
    IDJURNCONT integer default 0,
    REZOLVAT decimal(15,2) default 0,
    RAMASDEREZOLVAT decimal(15,2) default 0,
    EXPLICATII varchar(250),
    SCOP varchar(250),
    ACTIDENTITATE varchar(100),
    FUNCTIE varchar(100),
    REPARTIZARI varchar(500),
    TIPDOCDECONT varchar(50),
    IDDOCDECONT integer default 0,
    DIVIDEND varchar(1),
    IDACTIONAR integer,
    ACTIONAR varchar(150),
    DIFCURS varchar(1),
    IDDOCFACTURA integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_OPERATIUNICASA primary key (IDDOC)
);
alter table OPERATIUNICASA add constraint FK_OPERATIUNICASA_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
alter table OPERATIUNICASA add constraint FK_OPERATIUNICASA_CREDITOR foreign key (IDPARTENERCREDITOR) references PARTENERI (IDPARTENER);
create index IX_OPERATIUNICASA_DATA on OPERATIUNICASA (DATA);
create index IX_OPERATIUNICASA_JURNCONT on OPERATIUNICASA (IDJURNCONT);

-- advances paid to suppliers or received from clients, and their offsets
create table AVANSURICONTABILE (
    ID integer not null,
    NRDOC varchar(30),
    IDDOC integer default 0,
    IDINDEXDINFACTURA integer default 0,
    TIPDOC varchar(30),
    DATA date,
    IDPARTENER integer default 0 not null,
    EXPLICATII varchar(250),
    IDCONTCONTABIL integer default 0,
    MONEDA varchar(10),
    SUMAAVANS decimal(15,2) default 0,
    CURSVAL decimal(15,4) default 1,
    SUMAAVANSVALUTA decimal(15,2) default 0,
    TIPAVANS varchar(10),
    IDAVANS integer default 0,
    ISSTORNO integer default 0,
    DOCSTORNO varchar(30),
    CANTITATE decimal(15,4) default 0,
    PRETUNITAR decimal(15,4) default 0,
    PRETINVALUTA decimal(15,4) default 0,
    IDLUCRARE integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_AVANSURICONTABILE primary key (ID)
);
alter table AVANSURICONTABILE add constraint FK_AVANSURICONTABILE_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
create index IX_AVANSURICONTABILE_DOC on AVANSURICONTABILE (IDDOC);
create index IX_AVANSURICONTABILE_AVANS on AVANSURICONTABILE (IDAVANS);

-- payment instruments: the columns of the register and entry window
alter table EFECTE
    add SERIA varchar(30),
    add TIPDOC varchar(30),
    add TIPEFECT varchar(30),
    add DATAEMIT date,
    add DATASCAD date,
    add DATASCADENTA2 date,
    add SAPTAMINA integer default 0,
    add VALINVALUTA decimal(15,2) default 0,
    add CURSVALUTAR decimal(15,4) default 1,
    add SIMBOLMONEDA varchar(10) default 'RON',
    add IDPART integer default 0 not null,
    add IDCONTD integer default 0,
    add IDCONTC integer default 0,
    add EXPLICATII varchar(250),
    add OBS varchar(250),
    add IDCONTBANCAR integer default 0,
    add BANCA varchar(100),
    add IDLUCRARE integer default 0,
    add IDCENTRUVENIT integer default 0,
    add IDCONTRACT integer default 0,
    add IDPLANIFICATOR integer default 0,
    add SURSEPROPRII integer default 0,
    add ISNOTECONTABILE integer default 0,
    add ISPLANIFICAT integer default 0,
    add IDJURNALSIMPLU integer default 0,
    add SUMAPARTSIMPLA decimal(15,2) default 0,
    add IDCONTPARTSIMPLU integer default 0,
    add REZOLVAT decimal(15,2) default 0,
    add SUMAFINANTATA decimal(15,2) default 0,
    add EXCLUSDINCASHFLOW integer default 0,
    add ISFISIER varchar(1),
    add IDJURNCONTOPUS integer,
    add ISTMP varchar(1),
    add OPERATOR varchar(150),
    add DATAOP date,
    add ORAOP time,
    add OPERATORMOD varchar(150),
    add DATAOPMOD date,
    add ORAOPMOD time;
alter table EFECTE add constraint FK_EFECTE_PART foreign key (IDPART) references PARTENERI (IDPARTENER);
create index IX_EFECTE_PART on EFECTE (IDPART);
create index IX_INART_IDDOC on INART (IDDOC);

set term ^ ;

-- the reception lots and issue rows carry the reception's posting and VAT
-- classification; another area may have added some of these already
execute block as
declare variable t varchar(63);
declare variable c varchar(63);
declare variable d varchar(100);
begin
  for select t, c, d from (
        select 'INART' t, 'IDCONTFURN' c, 'integer default 0' d from RDB$DATABASE
        union all select 'INART', 'OPERATORCONTAB', 'varchar(150)' from RDB$DATABASE
        union all select 'INART', 'DATAOPCONT', 'date' from RDB$DATABASE
        union all select 'INART', 'ORAOPCONT', 'time' from RDB$DATABASE
        union all select 'INART', 'IDJURNCONT', 'integer default 0' from RDB$DATABASE
        union all select 'INART', 'IDJURNBAZA', 'integer default 0' from RDB$DATABASE
        union all select 'INART', 'IDJURNTVA', 'integer default 0' from RDB$DATABASE
        union all select 'INART', 'PRETVINZFTVAINVALUTA', 'decimal(15,4) default 0' from RDB$DATABASE
        union all select 'INART', 'PRETFTAXE', 'decimal(15,4) default 0' from RDB$DATABASE
        union all select 'INART', 'PRETVALFTAXE', 'decimal(15,4) default 0' from RDB$DATABASE
        union all select 'INART', 'VALVALUTAFTAXE', 'decimal(15,4) default 0' from RDB$DATABASE
        union all select 'INART', 'VALFTAXE', 'decimal(15,4) default 0' from RDB$DATABASE
        union all select 'INART', 'VALTVAFTAXE', 'decimal(15,4) default 0' from RDB$DATABASE
        union all select 'INART', 'VALCTVAFTAXE', 'decimal(15,4) default 0' from RDB$DATABASE
        union all select 'INART', 'IDLISTA', 'integer' from RDB$DATABASE
        union all select 'INART', 'COTATVA', 'integer' from RDB$DATABASE
        union all select 'INART', 'TIPLISTA', 'varchar(50)' from RDB$DATABASE
        union all select 'INART', 'CODSAFT', 'varchar(20)' from RDB$DATABASE
        union all select 'INART', 'TAXTYPE', 'varchar(10)' from RDB$DATABASE
        union all select 'INART', 'CODTAXA', 'varchar(30)' from RDB$DATABASE
        union all select 'INART', 'TAXAREINVERSA', 'varchar(10)' from RDB$DATABASE
        union all select 'OUTART', 'OPERATORCONTAB', 'varchar(150)' from RDB$DATABASE
        union all select 'OUTART', 'DATAOPCONT', 'date' from RDB$DATABASE
        union all select 'OUTART', 'ORAOPCONT', 'time' from RDB$DATABASE
        union all select 'OUTART', 'IDJURNCONT', 'integer default 0' from RDB$DATABASE
        union all select 'OUTART', 'IDJURNBAZA', 'integer default 0' from RDB$DATABASE
        union all select 'OUTART', 'IDJURNTVA', 'integer default 0' from RDB$DATABASE
        union all select 'OUTART', 'IDLISTA', 'integer' from RDB$DATABASE
        union all select 'OUTART', 'COTATVA', 'integer' from RDB$DATABASE
        union all select 'OUTART', 'TIPLISTA', 'varchar(50)' from RDB$DATABASE
        union all select 'OUTART', 'CODSAFT', 'varchar(20)' from RDB$DATABASE
        union all select 'OUTART', 'TAXTYPE', 'varchar(10)' from RDB$DATABASE
        union all select 'OUTART', 'CODTAXA', 'varchar(30)' from RDB$DATABASE
        union all select 'OUTART', 'TAXAREINVERSA', 'varchar(10)' from RDB$DATABASE
        union all select 'OUTART', 'PRETINVALUTA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'CURSVALUTAR', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'VALINVALUTA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'PRETUNITARCTVA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'DISCOUNT', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'PREVINZFTVA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'PRETVINZCTVA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'PRETVINZFTVAINVALUTA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'VALOAREVINZ', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'VALCTVAVINZ', 'decimal(15,4)' from RDB$DATABASE
        union all select 'OUTART', 'CODDESEN', 'varchar(100)' from RDB$DATABASE
        union all select 'INDOCTMP', 'IDDOC', 'integer' from RDB$DATABASE
        union all select 'INDOCTMP', 'IDJURNCONT', 'integer default 0' from RDB$DATABASE
      ) into :t, :c, :d
  do
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :t and RDB$FIELD_NAME = :c)) then
      execute statement 'alter table ' || t || ' add ' || c || ' ' || d;
end^

-- What a supplier advance or client advance has left: per advance of the
-- type, the sums of its offset rows.
create procedure AVANSCONTABILE1 (TIPAVANS varchar(10))
returns (ID integer, INCHISRON decimal(15,2), INCHISVAL decimal(15,2), CANTITATE decimal(15,4), CANTSTORNO decimal(15,4))
as
begin
  for select a.ID, coalesce(a.CANTITATE, 0),
             (select coalesce(sum(s.SUMAAVANS), 0) from AVANSURICONTABILE s where s.IDAVANS = a.ID and s.ISSTORNO = 1),
             (select coalesce(sum(s.SUMAAVANSVALUTA), 0) from AVANSURICONTABILE s where s.IDAVANS = a.ID and s.ISSTORNO = 1),
             (select coalesce(sum(s.CANTITATE), 0) from AVANSURICONTABILE s where s.IDAVANS = a.ID and s.ISSTORNO = 1)
      from AVANSURICONTABILE a
      where a.TIPAVANS = :TIPAVANS and coalesce(a.ISSTORNO, 0) = 0
      into :ID, :CANTITATE, :INCHISRON, :INCHISVAL, :CANTSTORNO
  do
    suspend;
end^

-- A partner's advance of one type still to be offset (the offset rows are negative).
alter procedure SOLDAVANS1 (TIPAVANS varchar(20), IDPARTENER integer)
returns (AVANS decimal(15,2))
as
begin
  select coalesce(sum(coalesce(a.SUMAAVANS, 0)), 0) from AVANSURICONTABILE a
  where a.TIPAVANS = :TIPAVANS and a.IDPARTENER = :IDPARTENER
  into :AVANS;
  suspend;
end^

-- Lots held by a third party (the supplier as warehouse) with stock left as
-- the calling reception sees it.
create procedure INTEROGARESTOCURIGESTIONARI (IDGESTIUNE integer, IDDOCTMP varchar(30), IDDOC integer)
returns (ID integer, IDPROD varchar(30), DENUMIRE varchar(250), CODBARE varchar(50), UM varchar(25),
         STOC decimal(15,4), PRETUNITAR decimal(15,4), STARE varchar(100), DENCONT varchar(50),
         IDGESTCONT integer, NRDOC varchar(30), DATA date)
as
begin
  for select ID, IDPROD, DENUMIRE, CODBARE, UM, RAMAS, PRETUNITAR, STARE, DENCONT, IDGESTCONT, NRDOC, DATA
      from STOCGESTIONAR(:IDGESTIUNE, :IDDOCTMP, :IDDOC)
      where IDGESTIONAR = :IDGESTIUNE and RAMAS > 0
      into :ID, :IDPROD, :DENUMIRE, :CODBARE, :UM, :STOC, :PRETUNITAR, :STARE, :DENCONT, :IDGESTCONT, :NRDOC, :DATA
  do
    suspend;
end^

set term ; ^

-- Per cash operation and per payment instrument: what its settlements
-- matched and what remains; a row for every document, 0 when it settles nothing.
create view CASA_REZ (IDDOC, REZOLVAT, RAMASDEREZOLVAT, REZOLVATVAL, RAMASINVAL) as
select o.IDDOC,
       (select coalesce(sum(p.SUMA), 0) from PTREZORERIE p where p.IDDOCTREZ = o.IDDOC),
       coalesce(o.VALOARE, 0) - (select coalesce(sum(p.SUMA), 0) from PTREZORERIE p where p.IDDOCTREZ = o.IDDOC),
       (select coalesce(sum(p.VALINVALUTA), 0) from PTREZORERIE p where p.IDDOCTREZ = o.IDDOC),
       coalesce(o.VALINVALUTA, 0) - (select coalesce(sum(p.VALINVALUTA), 0) from PTREZORERIE p where p.IDDOCTREZ = o.IDDOC)
from OPERATIUNICASA o;

create view EFECTE_REZ (IDDOC, VALOARE, REZOLVAT, RAMASDEREZOLVAT) as
select e.IDDOC, coalesce(e.VALOARE, 0),
       (select coalesce(sum(p.SUMA), 0) from PTREZORERIE p where p.IDDOCTREZ = e.IDDOC),
       coalesce(e.VALOARE, 0) - (select coalesce(sum(p.SUMA), 0) from PTREZORERIE p where p.IDDOCTREZ = e.IDDOC)
from EFECTE e;
