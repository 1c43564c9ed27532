-- Accounting setup: the chart's companion tables, the VAT journals and the
-- delivery and purchase VAT codes, the document series with their numbers, and
-- the posting templates whose account symbols a chart change rewrites. Owners
-- of the tables of other subsystems add their other columns by later steps.

create generator GSERIIDOCUMENTENEW;
create generator GEN_SERIIGENERATENEW_ID;
create generator GEN_TVALIVRARI_ID;
create generator GEN_TVAACHIZITII_ID;
create generator GEN_CATEGVENCHET_ID;
create generator GSABLOANE_ID;
create generator GEN_PSABLOANE_ID;

-- one row per account: its currency
create table CONTURIVALUTA (
    IDCONT integer not null,
    SIMBOLMONEDA varchar(10) default 'RON',
    constraint PK_CONTURIVALUTA primary key (IDCONT)
);

-- accounts whose partner balances the partner statements list
create table EXTRASCONT (
    IDCONT integer not null,
    DENCONT varchar(50),
    constraint PK_EXTRASCONT primary key (IDCONT)
);

-- SAF-T partner type of an account: "Client" 0 or "Furnizor" 1
create table D406SAFTTIPCONT (
    IDCONT integer not null,
    TIPCONT varchar(20),
    TIPINTCONT integer,
    constraint PK_D406SAFTTIPCONT primary key (IDCONT)
);

-- income and expense categories of the operating-profit analysis
create table CATEGVENCHET (
    ID integer not null,
    DENUMIRE varchar(150),
    TIPCATEGORIE varchar(50),
    ISPARINTE integer default 0,
    constraint PK_CATEGVENCHET primary key (ID)
);

create table CORESPCONTVENCHELT (
    IDCONT integer not null,
    IDCATEGVENCHET integer,
    constraint PK_CORESPCONTVENCHELT primary key (IDCONT)
);

-- a second list of account symbols, kept in step with the chart
create table PLANCONT (
    IDCONT integer not null,
    DENCONT varchar(50),
    constraint PK_PLANCONT primary key (IDCONT)
);

-- posting templates: header and lines; accounts named by symbol or pattern
create table SABLOANE (
    IDSABLON integer not null,
    CODSABLON varchar(10),
    DENUMIRESABLON varchar(100),
    SURSA varchar(50),
    DEST varchar(50),
    TIPOP varchar(100),
    constraint PK_SABLOANE primary key (IDSABLON)
);

create table PSABLOANE (
    ID integer not null,
    IDSABLON integer,
    POZITIA integer,
    DEBIT varchar(50),
    CREDIT varchar(50),
    constraint PK_PSABLOANE primary key (ID)
);
create index IX_PSABLOANE_SABLON on PSABLOANE (IDSABLON);

-- the VAT journals are reference rows; ISACTIV null hides a journal
alter table NOMJURNALE
    add TIP varchar(50),
    add FEL integer,
    add TARA varchar(50),
    add ISACTIV integer;

create table TVALIVRARI (
    ID integer not null,
    CODTAXA varchar(20) not null,
    CODSAF varchar(10),
    TAXTYPE varchar(10),
    CODEFACTURA varchar(10),
    MOTIVSCUTIRE varchar(250),
    EXPLICATII varchar(500),
    COTATVA decimal(15,2) default 0,
    IDBAZA integer default 0,
    IDTVA integer default 0,
    RANDDECONT varchar(20),
    ARHIVAT integer default 0,
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    constraint PK_TVALIVRARI primary key (ID)
);
-- two users saving the same code at once: the second save fails here
create unique index UQ_TVALIVRARI_CODTAXA on TVALIVRARI computed by (lower(CODTAXA));

create table TVAACHIZITII (
    ID integer not null,
    CODTAXA varchar(20) not null,
    TAXTYPE varchar(10),
    EXPLICATII varchar(500),
    COTATVA decimal(15,2) default 0,
    IDBAZA integer default 0,
    IDTVA integer default 0,
    RANDDECONT varchar(10),
    TAXCODE varchar(10),
    TAXCODEDED50PR varchar(10),
    TAXCODEDED50PRNOTKNOWN varchar(10),
    TAXCODEDED50 varchar(10),
    TAXCODENEDED100 varchar(10),
    TAXCODEPR varchar(10),
    TAXCODENOTKNOWN varchar(10),
    TAXCODENEDED50 varchar(10),
    ARHIVAT integer default 0,
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    constraint PK_TVAACHIZITII primary key (ID)
);
create unique index UQ_TVAACHIZITII_CODTAXA on TVAACHIZITII computed by (lower(CODTAXA));

-- document series: the ranges and one row per pre-generated number
create table SERIIDOCUMENTENEW (
    ID integer not null,
    SERIA varchar(20),
    DELA varchar(20),
    PINALA varchar(20),
    NRDELA integer,
    NRPINALA integer,
    NRCURENT integer,
    TIPDOCUMENT varchar(50),
    IDINDEXDOC integer,
    IDUSER integer default 0,
    RESPONSABIL varchar(150),
    DECLARATIA394 integer default 0,
    NRDELA394 integer,
    ARHIVAT integer default 0,
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    constraint PK_SERIIDOCUMENTENEW primary key (ID)
);

-- a range's free numbers go with it: left behind, their owner would still take them
create table SERIIGENERATENEW (
    ID integer not null,
    ID_SERIE integer not null,
    SERIE varchar(20),
    NRSERIE varchar(20),
    TIPDOCUMENT varchar(50),
    IDINDEXDOC integer,
    IDUSER integer default 0,
    UTILIZATOR varchar(150),
    ISALOCAT varchar(1),
    ISANULAT integer,
    IDPARTENER integer,
    PARTENER varchar(150),
    DATADOC date,
    TIPDOCUMENTEMIS varchar(50),
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    constraint PK_SERIIGENERATENEW primary key (ID),
    constraint FK_SERIIGENERATENEW_SERIE foreign key (ID_SERIE) references SERIIDOCUMENTENEW (ID) on delete cascade
);
create index IX_SERIIGENERATENEW_USER on SERIIGENERATENEW (IDUSER, IDINDEXDOC);

set term ^ ;

create trigger TVALIVRARI_BI for TVALIVRARI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_TVALIVRARI_ID, 1);
end^

create trigger TVAACHIZITII_BI for TVAACHIZITII active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_TVAACHIZITII_ID, 1);
end^

create trigger SERIIGENERATENEW_BI for SERIIGENERATENEW active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SERIIGENERATENEW_ID, 1);
end^

create trigger CATEGVENCHET_BI for CATEGVENCHET active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CATEGVENCHET_ID, 1);
end^

create trigger PSABLOANE_BI for PSABLOANE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PSABLOANE_ID, 1);
end^

-- The account with the given symbol and every account below it in the master
-- chart, each with its parent's id. A chain that comes back to an account
-- already met ends there.
create procedure GET_SUBTREE_NCONTP (DENCONT varchar(50))
returns (NODE_ID integer, IDPARENT integer)
as
begin
  for with recursive arbore (NODE_ID, IDPARENT, CALE) as (
        select c.IDCONT, c.PARINTE, cast('/' || c.IDCONT || '/' as varchar(4000))
        from NCONT c
        where c.DENCONT = :DENCONT
        union all
        select n.IDCONT, n.PARINTE, cast(a.CALE || n.IDCONT || '/' as varchar(4000))
        from NCONT n
        join arbore a on n.PARINTE = a.NODE_ID
        where position('/' || n.IDCONT || '/' in a.CALE) = 0
      )
      select NODE_ID, IDPARENT from arbore
      into :NODE_ID, :IDPARENT
  do
    suspend;
end^

-- The chart's flags and currencies where they are missing: partner accounts
-- "12", fixed-asset accounts "6", payment-instrument accounts "7" (in that
-- order), every account in "RON"; then each month's chart takes the master's
-- flags. Run after the national chart is loaded and by the database update.
create procedure FILL_CHART_BASE_DATA
as
declare variable sufix varchar(10);
begin
  update NCONT set ALTTIP =
      trim(case when substring(DENCONT from 1 for 3) in ('401', '403', '404', '405', '408', '409', '411', '413',
                                                         '418', '419', '451', '453', '456', '461', '462')
                then '12' else '' end)
      || trim(case when substring(DENCONT from 1 for 2) in ('20', '21', '22', '23', '28') then '6' else '' end)
      || trim(case when substring(DENCONT from 1 for 3) in ('403', '405', '413')
                     or substring(DENCONT from 1 for 4) in ('5112', '5113', '5114')
                then '7' else '' end)
  where ALTTIP is null and IDCONT <> 0;

  insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA)
  select n.IDCONT, 'RON' from NCONT n
  where not exists (select 1 from CONTURIVALUTA c where c.IDCONT = n.IDCONT);

  for select trim(SIMBOL) || trim(ANUL) from IDLUNA order by IDLUNA into :sufix do
  begin
    -- only a well-formed suffix names a table
    if (sufix similar to '[0-9]{6}'
        and exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'NCONT' || :sufix)) then
      execute statement 'update NCONT' || sufix || ' m set m.ALTTIP = '
                        || '(select n.ALTTIP from NCONT n where n.IDCONT = m.IDCONT) where m.ALTTIP is null';
  end
end^

set term ; ^
