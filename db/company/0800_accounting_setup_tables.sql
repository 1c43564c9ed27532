-- Accounting setup, second part: default accounts per item and warehouse and
-- per operation, currency opening balances, coefficient-K and exchange-
-- difference accounts, promissory-note and cheque forms, and the tables of
-- later subsystems that these windows read or write (created here with their
-- final keys; their owners add the other columns).

create generator GEN_SOLDURIVALUTA_ID;
create generator GEN_SOLDURIVALUTAPART_ID;
create generator GEN_DESCGESTK_ID;
create generator GEN_DIFVALCONST_ID;
create generator GEN_SERIIBO_ID;

-- posting accounts and note types of the seventeen operations, read by ID
create table CONTARITREZO (
    ID integer not null,
    DENUMIRE varchar(100),
    IDCONTDEBIT integer default 0,
    IDCONTCREDIT integer default 0,
    IDNOTA integer default 0,
    constraint PK_CONTARITREZO primary key (ID)
);

-- currency amounts per account (and partner) and period: the opening rows the
-- user enters (ISSOLDINI 1) and the rows the month re-closing writes
create table SOLDURIVALUTA (
    ID integer not null,
    IDCONT integer not null,
    SOLDID decimal(15,2),
    SOLDIC decimal(15,2),
    RULAJPD decimal(15,2),
    RULAJPC decimal(15,2),
    RULAJCD decimal(15,2),
    RULAJCC decimal(15,2),
    SIMBOLMONEDA varchar(10),
    IDLUNA integer,
    LUNA integer,
    ANUL integer,
    ISSOLDINI integer default 0,
    ISAN_NOU integer default 0,
    UPG varchar(1),
    constraint PK_SOLDURIVALUTA primary key (ID)
);
create index IX_SOLDURIVALUTA_AN on SOLDURIVALUTA (IDCONT, ISSOLDINI, ANUL);

create table SOLDURIVALUTAPART (
    ID integer not null,
    IDCONT integer not null,
    IDPARTENER integer default 0 not null,
    SOLDID decimal(15,2),
    SOLDIC decimal(15,2),
    RULAJPD decimal(15,2),
    RULAJPC decimal(15,2),
    RULAJCD decimal(15,2),
    RULAJCC decimal(15,2),
    SIMBOLMONEDA varchar(10),
    IDLUNA integer,
    LUNA integer,
    ANUL integer,
    ISSOLDINI integer default 0,
    ISAN_NOU integer default 0,
    UPG varchar(1),
    constraint PK_SOLDURIVALUTAPART primary key (ID)
);
create index IX_SOLDURIVALUTAPART_AN on SOLDURIVALUTAPART (IDCONT, ISSOLDINI, ANUL, IDPARTENER);

-- proposed journal lines of a document being prepared, by its temporary key
create table NCTEMP (
    IDDOC varchar(50),
    DEBIT varchar(50),
    CREDIT varchar(50),
    VALOARE decimal(15,2),
    VALINVALUTA decimal(15,2),
    CURSVALUTAR decimal(15,4),
    ISDISTINCT varchar(1),
    NRNOTA integer,
    IDJURNAL integer,
    IDPARTD integer,
    IDPARTC integer,
    TAXTYPE varchar(10),
    TAXCODE varchar(10),
    COTATVA decimal(15,2),
    TAXAMOUNT decimal(15,2),
    TAXDEBITCREDIT varchar(10),
    IDCONTD integer,
    IDCONTC integer,
    DENJURNAL varchar(150),
    IDNOTA integer
);
create index IX_NCTEMP_IDDOC on NCTEMP (IDDOC);

-- coefficient-K discharge templates of retail sales
create table DESCGESTK (
    ID integer not null,
    DENUMIRE varchar(150),
    IDCONTDIF integer,
    IDCONTGEST integer,
    IDCONTVEN integer,
    IDCONTNEEXIG integer,
    IDCONTCHET integer,
    ISACTIV integer default 0,
    constraint PK_DESCGESTK primary key (ID)
);

-- accounts of the favourable and unfavourable exchange differences
create table DIFVALCONST (
    ID integer not null,
    IDCONT integer,
    DENCONT varchar(50),
    TIPCONT varchar(100),
    UNDESEAPLICA varchar(250),
    IDFORMA integer,
    constraint PK_DIFVALCONST primary key (ID)
);

-- the cumulative management journal: accounts by symbol
create table JURNALGESTCUMULAT (
    ID integer not null,
    IDJURNCONT integer,
    DEBIT varchar(50),
    CREDIT varchar(50),
    constraint PK_JURNALGESTCUMULAT primary key (ID)
);
create index IX_JURNALGESTCUMULAT_DEBIT on JURNALGESTCUMULAT (DEBIT);
create index IX_JURNALGESTCUMULAT_CREDIT on JURNALGESTCUMULAT (CREDIT);

-- document headers whose numbers the number centraliser matches
create table DOCIES (
    IDDOC integer not null,
    NRDOC varchar(30),
    IDCLIENT integer,
    CUMPARATOR varchar(150),
    DATA date,
    constraint PK_DOCIES primary key (IDDOC)
);
create index IX_DOCIES_NRDOC on DOCIES (NRDOC);

create table TRANSFERURI (
    IDDOC integer not null,
    NRDOC varchar(30),
    IDGESTD integer,
    CUMPARATOR varchar(150),
    DATA date,
    constraint PK_TRANSFERURI primary key (IDDOC)
);
create index IX_TRANSFERURI_NRDOC on TRANSFERURI (NRDOC);

create table AVIZEDEINSOTIRE (
    IDDOC integer not null,
    NRDOC varchar(30),
    IDPARTENER integer,
    CUMPARATOR varchar(150),
    DATA date,
    constraint PK_AVIZEDEINSOTIRE primary key (IDDOC)
);
create index IX_AVIZEDEINSOTIRE_NRDOC on AVIZEDEINSOTIRE (NRDOC);

create table DISPLIV (
    IDDISP integer not null,
    NRAVIZ varchar(30),
    IDPARTENER integer,
    CUMPARATOR varchar(150),
    DATA date,
    DATAAVIZ date,
    constraint PK_DISPLIV primary key (IDDISP)
);
create index IX_DISPLIV_NRAVIZ on DISPLIV (NRAVIZ);

create index IX_SERIIGENERATENEW_NRSERIE on SERIIGENERATENEW (NRSERIE);

-- promissory-note and cheque forms received from the bank, one row per form
create table SERIIBO (
    ID integer not null,
    SERIA varchar(20),
    NR varchar(20),
    BANCA varchar(150),
    STATUS integer default 0,
    STATUSSEMN varchar(20),
    TIPINSTRUMENT varchar(30),
    BENEFICIAR varchar(150),
    SUMA decimal(15,2),
    NRCEREREELIB varchar(50),
    NRPROCESVERB varchar(50),
    DATAPRED date,
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    constraint PK_SERIIBO primary key (ID)
);

-- the form an instrument used
alter table EFECTE add IDSERIA integer;

set term ^ ;

create trigger SOLDURIVALUTA_BI for SOLDURIVALUTA active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SOLDURIVALUTA_ID, 1);
end^

create trigger SOLDURIVALUTAPART_BI for SOLDURIVALUTAPART active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SOLDURIVALUTAPART_ID, 1);
end^

create trigger DESCGESTK_BI for DESCGESTK active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_DESCGESTK_ID, 1);
end^

create trigger DIFVALCONST_BI for DIFVALCONST active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_DIFVALCONST_ID, 1);
end^

create trigger SERIIBO_BI for SERIIBO active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SERIIBO_ID, 1);
end^

set term ; ^
