-- The register of quantitative receptions: the reception's journal link and
-- accounting document (only when missing: the accounting reception may have
-- added them), its status columns, the production-stock and non-transfer
-- registers fed from it, the scratch lists of its prints and the Word
-- templates its documents are filled from.

set term ^ ;

execute block as
begin
  if (not exists (select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'INDOCTMP' and RDB$FIELD_NAME = 'IDJURNCONT')) then
    execute statement 'alter table INDOCTMP add IDJURNCONT integer';
  if (not exists (select 1 from RDB$RELATION_FIELDS
                  where RDB$RELATION_NAME = 'INDOCTMP' and RDB$FIELD_NAME = 'IDDOC')) then
    execute statement 'alter table INDOCTMP add IDDOC integer';
  -- NULL until the reception is posted: a default would mark every new one posted
  if (exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'INDOCTMP' and RDB$FIELD_NAME = 'IDJURNCONT'
              and RDB$DEFAULT_SOURCE is not null)) then
    execute statement 'alter table INDOCTMP alter column IDJURNCONT drop default';
end^

set term ; ^

alter table INDOCTMP
    add STATUS varchar(100),
    add STATVERCANT integer default -1,
    add STATVERVALORI integer default -1,
    add ISFISIER varchar(1);

create generator GEN_INTRARISTOC_ID;
create generator GEN_REGISTRUNONTRASFER_ID;
create generator GEN_PRINTETICHETE_ID;
create generator GEN_SABLONRESURSE_ID;

-- entries of the production stock, copied from a reception's lots
create table INTRARISTOC (
    ID integer not null,
    IDDOC integer,
    NRDOC varchar(30),
    DATA date,
    IDPARTENER integer default 0 not null,
    IDPROD varchar(30),
    CODBARE varchar(50),
    CANTITATE decimal(15,4) default 0,
    IDRAPORTARE integer default 0,
    TIPDOCUMENT varchar(50),
    IDGESTIUNE integer default 0,
    TIPARTICOL integer default 1,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_INTRARISTOC primary key (ID)
);
alter table INTRARISTOC add constraint FK_INTRARISTOC_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
alter table INTRARISTOC add constraint FK_INTRARISTOC_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_INTRARISTOC_DOC on INTRARISTOC (IDDOC);

-- goods received without a transfer document
create table REGISTRUNONTRASFER (
    ID integer not null,
    DATAEXPEDIERII date,
    NRDOC varchar(30),
    IDPARTENER integer default 0 not null,
    IDPROD varchar(30),
    CANTITATE decimal(15,4) default 0,
    PRETUNITAR decimal(15,4) default 0,
    VALOARE decimal(15,4) default 0,
    IDDOC integer,
    ISPRIMIT integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_REGISTRUNONTRASFER primary key (ID)
);
alter table REGISTRUNONTRASFER add constraint FK_REGISTRUNONTRASFER_PART foreign key (IDPARTENER)
    references PARTENERI (IDPARTENER);
alter table REGISTRUNONTRASFER add constraint FK_REGISTRUNONTRASFER_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_REGISTRUNONTRASFER_DOC on REGISTRUNONTRASFER (IDDOC);

-- the receptions of one quality report run, under the register's key
create table TMPINDOC (
    IDDOCTMP integer not null,
    IDTMP integer not null
);
create index IX_TMPINDOC_TMP on TMPINDOC (IDTMP);

-- the label buffer of one print
create table PRINTETICHETE (
    IDRAPORT integer not null,
    TEXT1 varchar(1000),
    CODBARE varchar(50)
);
create index IX_PRINTETICHETE_RAPORT on PRINTETICHETE (IDRAPORT);

-- barcode labels to print, kept per user until that user's next print
create table PRINTCODBARE (
    IDOPERATOR integer,
    DENUMIRE varchar(400),
    CODBARE varchar(50),
    POZITIA integer,
    IDDOC integer,
    IDGEN integer
);
create index IX_PRINTCODBARE_OPERATOR on PRINTCODBARE (IDOPERATOR);

-- non-conformity reports of quality control, one per lot of a reception
-- (IDDOC) or per line of a production order (IDCOMADA)
create generator GEN_RAPOARTECTC_ID;
create table RAPOARTECTC (
    ID integer not null,
    IDDOC integer,
    IDCOMADA integer,
    IDINDEX integer,
    IDPROD varchar(30),
    CODBARE varchar(50),
    CANTCOMANDA decimal(15,4) default 0,
    CANTNECONF decimal(15,4) default 0,
    REBUT decimal(15,4) default 0,
    REMEDIERI decimal(15,4) default 0,
    UTILIZATE decimal(15,4) default 0,
    RETURNATELAFURN decimal(15,4) default 0,
    DESCRIERE blob sub_type 1,
    CORECTIE blob sub_type 1,
    CAUZA varchar(500),
    SECTIA varchar(150),
    CODNECONFORMITATE varchar(50),
    CODCAUZANECONFORMITATE varchar(50),
    RNC integer default 0,
    DATARNC date,
    TERMENRETUR timestamp,
    ISRETURNAT integer,
    IDPARTENER integer default 0 not null,
    NRDOC varchar(30),
    DATADOC date,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP varchar(20),
    UPG varchar(1),
    ARHIVAT integer default 0,
    constraint PK_RAPOARTECTC primary key (ID)
);
alter table RAPOARTECTC add constraint FK_RAPOARTECTC_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
alter table RAPOARTECTC add constraint FK_RAPOARTECTC_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_RAPOARTECTC_DOC on RAPOARTECTC (IDDOC);
create index IX_RAPOARTECTC_LOT on RAPOARTECTC (IDINDEX);

-- barcodes generated ahead of receptions for one item; numbers from GPRODUCTIE
create generator GEN_CODURIBAREARTICOLE_ID;
create table CODURIBAREARTICOLE (
    ID integer not null,
    CODBARE varchar(50),
    CODBAREINT bigint,
    IDPROD varchar(30),
    ISALOCAT integer default 0,
    IDPARTENER integer default 0 not null,
    NRDOC varchar(30),
    SARJA varchar(50),
    NRCOMANDA varchar(50),
    CODEXTERNFURN varchar(100),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    ISTIPARIT integer default 0,
    OPTIPARIRE varchar(150),
    DATAOPTIPARIRE date,
    ORAOPTIPARIRE time,
    constraint PK_CODURIBAREARTICOLE primary key (ID)
);
alter table CODURIBAREARTICOLE add constraint FK_CODURIBAREARTICOLE_PART foreign key (IDPARTENER)
    references PARTENERI (IDPARTENER);
alter table CODURIBAREARTICOLE add constraint FK_CODURIBAREARTICOLE_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;

-- scratch rows naming what a print takes, by kind
create table TEMPDOC (
    ID integer,
    TIPDOC varchar(50)
);
create index IX_TEMPDOC_TIP on TEMPDOC (TIPDOC);

-- Word (.docx) templates the documents of a register are filled from
create table SABLONRESURSE (
    ID integer not null,
    DENSABLON varchar(150),
    NUMEFISIER varchar(255),
    EXTENSIE varchar(20),
    DOCUMENT blob sub_type 0,
    MODUL integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_SABLONRESURSE primary key (ID)
);

set term ^ ;

create trigger INTRARISTOC_BI for INTRARISTOC active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_INTRARISTOC_ID, 1);
end^

create trigger REGISTRUNONTRASFER_BI for REGISTRUNONTRASFER active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_REGISTRUNONTRASFER_ID, 1);
end^

create trigger RAPOARTECTC_BI for RAPOARTECTC active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_RAPOARTECTC_ID, 1);
end^

create trigger CODURIBAREARTICOLE_BI for CODURIBAREARTICOLE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CODURIBAREARTICOLE_ID, 1);
end^

create trigger SABLONRESURSE_BI for SABLONRESURSE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SABLONRESURSE_ID, 1);
end^

-- The lines of a reception note: the lots of a reception (its IDDOCTMP) or of
-- the accounting document that processed it (its IDDOC), in position order.
create procedure POZRECEPTII (IDDOC integer)
returns (ID integer, POZITIA integer, IDPROD varchar(30), DENPROD varchar(300), UM varchar(30), CODBARE varchar(50),
         CANTDOC decimal(15,4), CANTITATE decimal(15,4), PRETUNITAR decimal(15,4), VALOARE decimal(15,4),
         VALTVA decimal(15,4), VALCTVA decimal(15,4), DENCONT varchar(60), CERTCALITATE varchar(100))
as
begin
  for select a.ID, a.POZITIADOCTEMP, a.IDPROD, p.DENUMIRE, a.UM, a.CODBARE, a.CANTDOC, a.CANTITATE, a.PRETUNITAR,
             a.VALOARE, a.VALTVA, a.VALCTVA, n.DENCONT, a.CERTCALITATE
      from INART a
      left join PRODUSE p on p.IDPROD = a.IDPROD
      left join NCONT n on n.IDCONT = a.IDGESTCONT
      where a.IDDOCTMP = :IDDOC or a.IDDOC = :IDDOC
      order by a.POZITIADOCTEMP, a.ID
      into :ID, :POZITIA, :IDPROD, :DENPROD, :UM, :CODBARE, :CANTDOC, :CANTITATE, :PRETUNITAR, :VALOARE, :VALTVA,
           :VALCTVA, :DENCONT, :CERTCALITATE do
    suspend;
end^

set term ; ^
