-- Quantitative receptions: the header (INDOCTMP) of the receipt lots a
-- reception writes, and the rows of other subsystems its save writes:
-- customer orders, project estimates, stocktaking adjustments, the
-- single-entry journal, reservations, purchase-need work rows, mobile
-- receptions and the justification against purchase needs. Their owners add
-- their other columns later.

create generator iddoc;
create generator nrnir;
create generator ID_JUSTFACTNEW_ID;
create generator GEN_JURNALCONTSIMPLU_ID;
create generator GEN_INVENTARNEW_ID;
create generator GEN_RECEPTIICODBARE_ID;
create generator GEN_GESTTERTIMAT_ID;
create generator GEN_JUSTFACTNEW_ID;

create table INDOCTMP (
    IDDOCTMP integer not null,
    NRDOC varchar(30),
    DATA date,
    DATAR date,
    IDPART integer default 0 not null,
    VALFTVA decimal(15,2) default 0,
    VALTVA decimal(15,2) default 0,
    VALCTVA decimal(15,2) default 0,
    NRNIR varchar(30),
    DELEGAT varchar(150),
    CARTEIDEN varchar(50),
    MIJLTRANS varchar(50),
    NRAUTO varchar(30),
    OBS varchar(500),
    COM1 varchar(150),
    COM2 varchar(150),
    COM3 varchar(150),
    COM4 varchar(150),
    GEST1 varchar(150),
    GEST2 varchar(150),
    GEST3 varchar(150),
    TIPDOC varchar(50),
    INCADRARE varchar(150),
    ISTERTI varchar(1),
    ISRESTRICTIE integer default 0,
    IDCONTRACT integer default 0,
    CURSVAL decimal(15,4) default 1,
    IDGESTIUNE integer,
    IDGESTIONAR integer,
    ISDECONT varchar(1),
    ISJUST varchar(1),
    ISNOTACONTSIMP integer default 0,
    IDJURNCONTSIMPLU integer default 0,
    ISPREL varchar(1),
    DOCVALIDAT integer default 0,
    OPERATORVALIDAT varchar(150),
    DATAOPVALID date,
    ORAOPVALID time,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_INDOCTMP primary key (IDDOCTMP)
);
alter table INDOCTMP add constraint FK_INDOCTMP_PART foreign key (IDPART) references PARTENERI (IDPARTENER);
create index IX_INDOCTMP_NRDOC on INDOCTMP computed by (lower(NRDOC));
create index IX_INART_DOCTMP on INART (IDDOCTMP);

-- customer-order lines: a reception line may serve one
create table COMENZICLIENTI (
    ID integer not null,
    IDCOMANDA integer default 0,
    NRCOMANDA varchar(30),
    NRCOMCLIENT varchar(50),
    IDCLIENT integer default 0 not null,
    IDLUCRARE integer default 0,
    IDPROD varchar(30),
    CANTITATE decimal(15,4) default 0,
    TERMINAT varchar(1),
    DATAFINPROD date,
    INLUCRU varchar(50),
    constraint PK_COMENZICLIENTI primary key (ID)
);
alter table COMENZICLIENTI add constraint FK_COMENZICLIENTI_PART foreign key (IDCLIENT) references PARTENERI (IDPARTENER);
alter table COMENZICLIENTI add constraint FK_COMENZICLIENTI_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_COMENZICLIENTI_COMANDA on COMENZICLIENTI (IDCOMANDA);

-- production orders a reception line may serve
alter table COMENZI add IDLUCRARE integer default 0;

-- project estimate lines that point to a purchase-need line
create table PROIECTDEVIZ (
    ID integer not null,
    IDCLIENT integer default 0 not null,
    IDINDEXFIS integer default 0,
    ISRECEPTIE integer default 0,
    constraint PK_PROIECTDEVIZ primary key (ID)
);
alter table PROIECTDEVIZ add constraint FK_PROIECTDEVIZ_PART foreign key (IDCLIENT) references PARTENERI (IDPARTENER);
create index IX_PROIECTDEVIZ_FIS on PROIECTDEVIZ (IDINDEXFIS);

-- stocktaking adjustments
create table INVENTARNEW (
    ID integer not null,
    IDINVENTAR integer,
    IDPROD varchar(30),
    REGLAT decimal(15,4) default 0,
    IDGESTIUNE integer,
    IDCONTGEST integer,
    PRETUNITAR decimal(15,4) default 0,
    CODBARE varchar(50),
    TIPINVENTAR integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_INVENTARNEW primary key (ID)
);
alter table INVENTARNEW add constraint FK_INVENTARNEW_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_INVENTARNEW_INVENTAR on INVENTARNEW (IDINVENTAR);

-- the single-entry journal; one note's rows share IDDOC
create table JURNALCONTSIMPLU (
    ID integer not null,
    IDDOC integer,
    IDCONT integer,
    SUMADEBIT decimal(15,2) default 0,
    SUMACREDIT decimal(15,2) default 0,
    IDPARTENER integer default 0 not null,
    IDJURNTVA integer default 0,
    NRDOC varchar(30),
    DATA date,
    DATADOC date,
    LUNA integer,
    ANUL integer,
    TIPJURNAL varchar(50),
    OBS varchar(500),
    SOLDINIT decimal(15,2) default 0,
    MONEDA varchar(10),
    CURSVALUTAR decimal(15,4),
    ALTEOBS varchar(500),
    DATASCADENTEI date,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_JURNALCONTSIMPLU primary key (ID)
);
alter table JURNALCONTSIMPLU add constraint FK_JURNALCONTSIMPLU_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
create index IX_JURNALCONTSIMPLU_DOC on JURNALCONTSIMPLU (IDDOC);

-- stock reservations; their issue rows are OUTART rows with IDREZERVARE
create table REZERVARI (
    ID integer not null,
    DATA date,
    TIPREZERVARE varchar(20),
    IDPARTENER integer default 0 not null,
    IDCOMANDA integer default 0,
    IDLUCRARE integer default 0,
    IDCOMCLIENT integer default 0,
    IDOFERTA integer default 0,
    CODUIC varchar(50),
    DATAMAXIMA date,
    OBS varchar(500),
    IDGESTIUNE integer,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_REZERVARI primary key (ID)
);
alter table REZERVARI add constraint FK_REZERVARI_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

-- purchase-need lines taken into an unsaved reception, under its temporary key
create table INTRARITEMP (
    IDDOCGEN integer not null,
    IDPOZUNIC integer not null,
    IDINDEXFIS integer,
    CANTITATE decimal(15,4) default 0,
    constraint PK_INTRARITEMP primary key (IDDOCGEN, IDPOZUNIC)
);

-- receptions captured on handheld scanners by an outside application
create table RECEPTIICODBARE (
    ID integer not null,
    IDPROD varchar(30),
    CANTITATE double precision default 0,
    IDPARTENER integer default 0 not null,
    CODBAREEXTERN varchar(100),
    CODBARELOT varchar(50),
    NRCOMTERTI varchar(50),
    REVIZIE varchar(50),
    SARJA varchar(50),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    ISPRELUAT integer default 0,
    CODOPERATOR varchar(30),
    NRDOCPREL varchar(30),
    IDDOC integer,
    IDINART integer,
    constraint PK_RECEPTIICODBARE primary key (ID)
);
alter table RECEPTIICODBARE add constraint FK_RECEPTIICODBARE_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
alter table RECEPTIICODBARE add constraint FK_RECEPTIICODBARE_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;

-- received lots justified against purchase-need lines
create table JUSTFACTNEW (
    IDJUST integer not null,
    IDJUSTIFICARE integer,
    NRJUSTIFICARE varchar(30),
    NRFACTURA varchar(30),
    DATAINTOCMIRII date,
    POZITIA integer,
    IDPROD varchar(30),
    IDINTRARE integer,
    IDDOCTMP integer,
    IDPARTENER integer default 0 not null,
    CANTITATE decimal(15,4) default 0,
    PRETUNITAR decimal(15,4) default 0,
    IDINDEXFIS integer default 0,
    NRFISA integer,
    NRCENT integer,
    NRCOMANDA integer,
    CANTJUST decimal(15,4) default 0,
    CANTFISA decimal(15,4) default 0,
    PRETFIS decimal(15,4) default 0,
    OBIECTIV varchar(250),
    OBSERVATII varchar(250),
    MOTIVATIEPRET varchar(500),
    MOTIVATIECANT varchar(500),
    NOTAEXPLICATIVA varchar(1000),
    INTOCMIT varchar(150),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_JUSTFACTNEW primary key (IDJUST)
);
alter table JUSTFACTNEW add constraint FK_JUSTFACTNEW_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
alter table JUSTFACTNEW add constraint FK_JUSTFACTNEW_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_JUSTFACTNEW_JUST on JUSTFACTNEW (IDJUSTIFICARE);
create index IX_JUSTFACTNEW_INTRARE on JUSTFACTNEW (IDINTRARE);

-- items bound to a mould or tool (the supplier restriction of receptions)
create table GESTTERTIMAT (
    ID integer not null,
    IDPROD varchar(30),
    constraint PK_GESTTERTIMAT primary key (ID)
);
alter table GESTTERTIMAT add constraint FK_GESTTERTIMAT_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;

set term ^ ;

create trigger JUSTFACTNEW_BI for JUSTFACTNEW active before insert position 0 as
begin
  if (new.IDJUST is null) then new.IDJUST = gen_id(GEN_JUSTFACTNEW_ID, 1);
end^

create trigger JURNALCONTSIMPLU_BI for JURNALCONTSIMPLU active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_JURNALCONTSIMPLU_ID, 1);
end^

create trigger INVENTARNEW_BI for INVENTARNEW active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_INVENTARNEW_ID, 1);
end^

create trigger RECEPTIICODBARE_BI for RECEPTIICODBARE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_RECEPTIICODBARE_ID, 1);
end^

create trigger GESTTERTIMAT_BI for GESTTERTIMAT active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_GESTTERTIMAT_ID, 1);
end^

-- The lots a reception may take back: every receipt lot (positive quantity)
-- with stock left as the calling document sees it, whatever its warehouse.
create procedure STOCSTORNO (IDDOCTMP varchar(30), IDDOC integer)
returns (ID integer, IDPROD varchar(30), DENUMIRE varchar(250), UM varchar(25), CODINTERN varchar(100),
         CALITATEMATERIAL varchar(100), GRUPA varchar(100), CODBARE varchar(50), INTRARI decimal(15,4),
         IESIRI decimal(15,4), RAMAS decimal(15,4), PRETUNITAR decimal(15,4), SOLICITANT varchar(150),
         NRDOC varchar(30), DATA date, DATARECEPTIEI date, DENCONT varchar(50), IDGESTCONT integer,
         GESTIONAR varchar(150), IDGESTIONAR integer, ISGEST varchar(1), DENLUCRARE varchar(250),
         DATAEXPIRARII date, LOCATIA varchar(250), STARE varchar(100), FURNIZOR varchar(250),
         ATRIBUT1 varchar(100), ATRIBUT2 varchar(100), ATRIBUT3 varchar(100), IDOFTEHNICA integer,
         IDCOMCLIENT integer)
as
begin
  for select * from STOCGESTIONAR(0, :IDDOCTMP, :IDDOC)
      into :ID, :IDPROD, :DENUMIRE, :UM, :CODINTERN, :CALITATEMATERIAL, :GRUPA, :CODBARE, :INTRARI,
           :IESIRI, :RAMAS, :PRETUNITAR, :SOLICITANT, :NRDOC, :DATA, :DATARECEPTIEI, :DENCONT, :IDGESTCONT,
           :GESTIONAR, :IDGESTIONAR, :ISGEST, :DENLUCRARE, :DATAEXPIRARII, :LOCATIA, :STARE, :FURNIZOR,
           :ATRIBUT1, :ATRIBUT2, :ATRIBUT3, :IDOFTEHNICA, :IDCOMCLIENT do
    if (INTRARI > 0) then
      suspend;
end^

-- the restriction flag of partner alerts; the alerts' owner may have added it already
execute block as
begin
  if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'ATENTIONAREPARTENERI'
                  and RDB$FIELD_NAME = 'ISRESTRICTIE')) then
    execute statement 'alter table ATENTIONAREPARTENERI add ISRESTRICTIE integer default 0';
end^

set term ; ^
