-- Sales invoices: the invoice header (DOCIES) with all its columns, the sale
-- columns of the issue rows (OUTART, mirrored in OUTARTOLD in the same
-- order), the rows later sales windows own but the invoice's save and modes
-- already touch (service lines, order settlements, guarantees, dispositions),
-- and the lot availability of one item as the invoice's entry reads it.

create generator GREZCOM;
create generator GIESSERVICII;
create generator GGARANTIINEW;

alter table DOCIES
    add SERIADOC varchar(20),
    add DATADOC date,
    add NRZILE integer default 0,
    add SCADENTA date,
    add IDCONTCLIENT integer default 0,
    add NRINMATRICULARE varchar(50),
    add CODFISCAL varchar(50),
    add SEDIU varchar(250),
    add JUDETUL varchar(100),
    add CONTUL varchar(50),
    add BANCA varchar(150),
    add SWIFT varchar(30),
    add NUMEDELGAT varchar(150),
    add SERIA varchar(20),
    add NR varchar(30),
    add ELIBERAT varchar(100),
    add MIJLOCTRANS varchar(100),
    add NRAUTO varchar(30),
    add TELCLIENT varchar(50),
    add EMAILCLIENT varchar(150),
    add LOCCLIENT varchar(100),
    add LOCCLIENTLIV varchar(100),
    add JUDCLIENTLIV varchar(100),
    add CODJUDETLIV varchar(10),
    add CODPOSTALLIV varchar(20),
    add CODTARALIV varchar(10),
    add ADRESALIVRARE varchar(250),
    add AMBALARE varchar(100),
    add MOTIVTRANS varchar(100),
    add TIPLIVRARE varchar(100),
    add NRCOMANDA varchar(50),
    add AVIZPLATA varchar(50),
    add NRCUTII varchar(30),
    add GREUTATE varchar(30),
    add GREUTATENETA varchar(30),
    add DATACOM date,
    add DATALIV date,
    add CURSVAL decimal(15,4) default 1,
    add MONEDA varchar(10),
    add VALFTVA decimal(15,2) default 0,
    add VALTVA decimal(15,2) default 0,
    add VALCTVA decimal(15,2) default 0,
    add VALINVALUTA decimal(15,4) default 0,
    add VALTVAVALUTA decimal(15,2) default 0,
    add CORECTIEVAL decimal(15,2) default 0,
    add CORECTIERON decimal(15,2) default 0,
    add COTATVA decimal(15,2) default 0,
    add VALOAREIN decimal(15,2) default 0,
    add DISCOUNT decimal(15,2) default 0,
    add FACTORING integer default 0,
    add VALINCASATA decimal(15,2) default 0,
    add IDJURNCONT integer,
    add ISOPERAT varchar(1),
    add TAXAINVERSA varchar(1),
    add TIPTAXAREINVERSA varchar(100),
    add EXPORT varchar(1),
    add AVANS varchar(1),
    add TVALAINCASARE integer default 0,
    add EFACTURA integer default 0,
    add ISSGB integer default 0,
    add DATAEXPSGB date,
    add ISCANTCOM integer default 0,
    add BAZAPRINCIPALA integer default 0,
    add ISGARANTIE integer default 0,
    add SUMAGARANTIE decimal(15,2) default 0,
    add IDDOCGARANTIE integer default 0,
    add DATASCADGARANTIE date,
    add IDCONTRACT integer default 0,
    add NRCONTRACT varchar(50),
    add INCADRARE varchar(100),
    add TIPFACTURA varchar(50),
    add CODFACTURA varchar(10),
    add CODINCASARE varchar(10),
    add DESCRINCAS varchar(100),
    add IDLISTA integer default 0,
    add CODTAXA varchar(20),
    add IDJURNALBAZATVA integer default 0,
    add IDJURNALTVA integer default 0,
    add CODSABLON varchar(50),
    add AGENTCOM varchar(150),
    add ZONAVANZARE varchar(150),
    add MONEDACOM varchar(10),
    add IDOPORTUNITATE integer default 0,
    add IDLUCRARE integer default 0,
    add IDCENTRUVENIT integer default 0,
    add OBS varchar(2000),
    add SAPTAMINA integer,
    add LUNA integer,
    add TRIMESTRU integer,
    add ISPORTOFOLIU integer,
    add TIPFORMART varchar(10),
    add INVIZIBIL integer default 0,
    add ISANULAT integer default 0,
    add ISDECLARATIE integer default 0,
    add APROBARE integer default 0,
    add TIPARESTEFACTURA integer default 0,
    add AUTORIZARE integer default 0,
    add STATUSAUTORIZARE varchar(50),
    add ISREPARTIZAT integer default 0,
    add STATUSROFACT integer default 0,
    add INDEXINCARCARE bigint default 0,
    add INDEXDESCARCARE bigint default 0,
    add XMLRASPUNS blob sub_type text,
    add NRBONFISCAL integer default 0,
    add OPERATOR varchar(150),
    add DATAOP date,
    add ORAOP time;
create index IX_DOCIES_SERIE_NR on DOCIES (SERIADOC, NRDOC);
create index IX_DOCIES_CLIENT on DOCIES (IDCLIENT);

create index IX_SERIIGENERATENEW_LIBER on SERIIGENERATENEW (ID_SERIE, ISALOCAT, ISANULAT, ID);
create index IX_OUTART_INDEX on OUTART (IDINDEX);
create index IX_IESTMP_IDDOC_ID on IESTMP (IDDOCTMP, ID);

-- The sale columns of the issue rows, each added where no earlier step did;
-- OUTARTOLD takes the same ones in the same order (it copies "select *").
set term ^ ;

execute block as
declare variable t varchar(63);
declare variable c varchar(63);
declare variable d varchar(100);
begin
  for select r.t, x.c, x.d from (
        select 1 n, 'OPERATORCONTAB' c, 'varchar(150)' d from RDB$DATABASE
        union all select 2, 'DATAOPCONT', 'date' from RDB$DATABASE
        union all select 3, 'ORAOPCONT', 'time' from RDB$DATABASE
        union all select 4, 'IDJURNCONT', 'integer default 0' from RDB$DATABASE
        union all select 5, 'IDJURNBAZA', 'integer default 0' from RDB$DATABASE
        union all select 6, 'IDJURNTVA', 'integer default 0' from RDB$DATABASE
        union all select 7, 'IDLISTA', 'integer' from RDB$DATABASE
        union all select 8, 'COTATVA', 'integer' from RDB$DATABASE
        union all select 9, 'TIPLISTA', 'varchar(50)' from RDB$DATABASE
        union all select 10, 'CODSAFT', 'varchar(20)' from RDB$DATABASE
        union all select 11, 'TAXTYPE', 'varchar(10)' from RDB$DATABASE
        union all select 12, 'CODTAXA', 'varchar(30)' from RDB$DATABASE
        union all select 13, 'TAXAREINVERSA', 'varchar(10)' from RDB$DATABASE
        union all select 14, 'PRETINVALUTA', 'decimal(15,4)' from RDB$DATABASE
        union all select 15, 'CURSVALUTAR', 'decimal(15,4)' from RDB$DATABASE
        union all select 16, 'VALINVALUTA', 'decimal(15,4)' from RDB$DATABASE
        union all select 17, 'PRETUNITARCTVA', 'decimal(15,4)' from RDB$DATABASE
        union all select 18, 'DISCOUNT', 'decimal(15,4)' from RDB$DATABASE
        union all select 19, 'PREVINZFTVA', 'decimal(15,4)' from RDB$DATABASE
        union all select 20, 'PRETVINZCTVA', 'decimal(15,4)' from RDB$DATABASE
        union all select 21, 'PRETVINZFTVAINVALUTA', 'decimal(15,4)' from RDB$DATABASE
        union all select 22, 'VALOAREVINZ', 'decimal(15,4)' from RDB$DATABASE
        union all select 23, 'VALCTVAVINZ', 'decimal(15,4)' from RDB$DATABASE
        union all select 24, 'CODDESEN', 'varchar(100)' from RDB$DATABASE
        union all select 25, 'VALTVAVINZ', 'decimal(15,2) default 0' from RDB$DATABASE
        union all select 26, 'VALOAREADAOS', 'decimal(15,2) default 0' from RDB$DATABASE
        union all select 27, 'VALTVAVALUTA', 'decimal(15,2) default 0' from RDB$DATABASE
        union all select 28, 'UPG', 'varchar(1)' from RDB$DATABASE
        union all select 29, 'IDREZOLVCOM', 'integer' from RDB$DATABASE
        union all select 30, 'SERIA', 'varchar(100)' from RDB$DATABASE
        union all select 31, 'CODEFECTURA', 'varchar(10)' from RDB$DATABASE
        union all select 32, 'MOTIVSCUTIRE', 'varchar(250)' from RDB$DATABASE
      ) x cross join (select 'OUTART' t from RDB$DATABASE union all select 'OUTARTOLD' from RDB$DATABASE) r
      order by r.t, x.n into :t, :c, :d
  do
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :t and RDB$FIELD_NAME = :c)) then
      execute statement 'alter table ' || t || ' add ' || c || ' ' || iif(t = 'OUTART', d, replace(d, ' default 0', ''));
end^

set term ; ^

-- service lines of an invoice
create table IESSERVICII (
    ID integer not null,
    IDDOC integer not null,
    NRDOC varchar(30),
    DATA date,
    POZITIA integer,
    IDSERVICIU integer default 0,
    DENUMIRE varchar(200),
    UM varchar(30),
    CANTITATE decimal(15,4) default 0,
    PRETUNITAR decimal(15,4) default 0,
    VALOARE decimal(15,2) default 0,
    VALTVA decimal(15,2) default 0,
    VALCTVA decimal(15,2) default 0,
    PRETINVALUTA decimal(15,4) default 0,
    VALINVALUTA decimal(15,2) default 0,
    VALTVAVALUTA decimal(15,2) default 0,
    CURSVALUTAR decimal(15,4) default 1,
    IDCONTCORESP integer default 0,
    IDCLIENT integer,
    NRCONTRACT varchar(100),
    AVANS varchar(20),
    IDLISTA integer,
    COTATVA decimal(15,2) default 0,
    IDJURNBAZA integer,
    IDJURNTVA integer,
    IDCOMANDA integer default 0,
    IDINDEXCOMCLIENT integer default 0,
    NRCOMCLIENT integer default 0,
    MARCATSAFT integer default 0,
    UPG varchar(1),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_IESSERVICII primary key (ID)
);
alter table IESSERVICII add constraint FK_IESSERVICII_DOCIES foreign key (IDDOC) references DOCIES (IDDOC) on delete cascade;
alter table IESSERVICII add constraint FK_IESSERVICII_PARTENERI foreign key (IDCLIENT) references PARTENERI (IDPARTENER);

-- settlement of customer-order positions by goods lines and by service lines
create table REZOLVCOM (
    ID integer not null,
    IDDOC integer,
    IDINDEXOUT integer,
    IDINDEXCOMCLIENT integer,
    IDCOMANDA integer,
    IDPROD varchar(30),
    CANTITATE decimal(15,4) default 0,
    VALOARE decimal(15,2) default 0,
    ISDINFACT integer default 0,
    UPG varchar(1),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_REZOLVCOM primary key (ID)
);
alter table REZOLVCOM add constraint FK_REZOLVCOM_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_REZOLVCOM_DOC on REZOLVCOM (IDDOC);

create table REZOLVCOMSERV (
    ID integer not null,
    IDDOC integer,
    IDINDEXSERV integer,
    IDINDEXCOMCLIENT integer,
    IDCOMANDA integer,
    CANTITATE decimal(15,4) default 0,
    VALOARE decimal(15,2) default 0,
    ISDINFACT integer default 0,
    UPG varchar(1),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_REZOLVCOMSERV primary key (ID)
);
create index IX_REZOLVCOMSERV_DOC on REZOLVCOMSERV (IDDOC);

-- good-execution guarantees of invoices; IDDOC is also the guarantee's treasury document
create table GARANTIINEW (
    IDDOC integer not null,
    IDFACTURA integer,
    IDPARTENER integer,
    IDLUCRARE integer default 0,
    FAZA integer,
    PROCENT decimal(15,2) default 0,
    SUMA decimal(15,2) default 0,
    DATA date,
    DATASCADENTA date,
    IDJURNCONT integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_GARANTIINEW primary key (IDDOC)
);
alter table GARANTIINEW add constraint FK_GARANTIINEW_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
create index IX_GARANTIINEW_FACTURA on GARANTIINEW (IDFACTURA);

-- dispositions taken over by an invoice being edited, under its work key
create table DISPTEMPPREL (
    IDDOC varchar(30) not null,
    NRDISP integer not null,
    DATA date,
    PARTENER varchar(250),
    ISPRELUAT varchar(1)
);
create index IX_DISPTEMPPREL_DOC on DISPTEMPPREL (IDDOC);

alter table DISPLIV
    add IDDOCFACT integer default 0,
    add ISFACTURAT varchar(1),
    add IDGESTIONAR integer default 0;

create table PDISPLIV (
    ID integer not null,
    IDDISP integer not null,
    IDINDEXOUT integer,
    IDPROD varchar(30),
    CANTITATE decimal(15,4) default 0,
    PRETUNITAR decimal(15,4) default 0,
    IDREZOLVCOM integer,
    constraint PK_PDISPLIV primary key (ID)
);
alter table PDISPLIV add constraint FK_PDISPLIV_DISPLIV foreign key (IDDISP) references DISPLIV (IDDISP) on delete cascade;
alter table PDISPLIV add constraint FK_PDISPLIV_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;

alter table CONTRACTEVANZARI
    add PROCGARANPIF decimal(15,2) default 0,
    add PROCGARANEXP decimal(15,2) default 0;

set term ^ ;

-- The lots of one item in one warehouse as the invoice sees them: what is
-- left after every issue, the live work rows of other documents and the
-- invoice's own (its saved issues given back), blocked lots left out.
create procedure ONLINESTOCCODIDART1 (CODPRODUS varchar(30), IDGEST integer, IDDOC integer, IDDOCTMP varchar(30))
returns (ID integer, STOC decimal(15,4))
as
begin
  for select s.ID, s.RAMAS from STOCLOTURI(:IDGEST, :IDDOCTMP, :IDDOC, 0) s
      join INART i on i.ID = s.ID
      where i.IDPROD = :CODPRODUS and s.BLOCAT = 0 and s.RAMAS > 0
      into :ID, :STOC do
    suspend;
end^

create procedure ONLINESTOCCODART1 (CODPRODUS varchar(30), IDGESTIUNE integer, IDDOC integer, IDDOCTMP varchar(30))
returns (STOC decimal(15,4))
as
begin
  for select STOC from ONLINESTOCCODIDART1(:CODPRODUS, :IDGESTIUNE, :IDDOC, :IDDOCTMP) into :STOC do
    suspend;
end^

set term ; ^
