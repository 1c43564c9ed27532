-- Tables and procedures that the shared routines of the shell read or write
-- and that later subsystems own: VAT journal and posting-template cache,
-- exchange rates, state debts, item-code counters and unit conversions,
-- product structures, technologies and the order pre-calculation. Keys are
-- final; the owners add their other columns by later steps.

create generator GEN_JURNALTVA_ID;
create generator GEN_CACHESABLOANE_ID;
create generator GEN_CREANTESTAT_ID;
create generator GEN_CREANTESTATP_ID;
create generator GEN_DATORIISTAT_ID;
create generator GEN_UMTRANSFORM_ID;
create generator GNORMECONSUM;
create generator GEN_TEHNOLOGII_ID;
create generator GEN_PTEHNOLOGII_ID;
create generator GEN_SECTIITEHN_ID;
create generator GEN_SABLONCALCULATII_ID;
create generator GEN_SABLONGENERALCALCUATII_ID;
create generator GEN_ARB_STRUCTCALC;

-- one row per VAT journal, document, date and rate of a journal entry;
-- rows with DVI other than 0 are written by the customs declarations
create table JURNALTVA (
    ID integer not null,
    NRDOC varchar(30),
    DATAINREG date,
    DATADOC date,
    TIPJURNAL varchar(50),
    IDJURNAL integer,
    VALOARE decimal(15,2) default 0,
    LUNA integer,
    ANUL integer,
    TVALAINCASARE integer default 0,
    IDJURNCONT integer,
    IDDOCDINDOCUMENTE integer,
    IDDOCFACT integer,
    IDPARTENER integer,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    DECLARATIA394 integer default 0,
    REGULARIZARE integer default 0,
    COTA decimal(15,2) default 0,
    TIPACHIZITIE integer,
    TIPDECLARATIE394 varchar(20),
    TIPDOCUMENT varchar(50),
    CODTIPDOCUMENT integer,
    DVI integer default 0,
    constraint PK_JURNALTVA primary key (ID)
);
create index IX_JURNALTVA_JURNCONT on JURNALTVA (IDJURNCONT);

-- the posting template chosen per document (IDDOC is the document's work key)
create table CACHESABLOANE (
    ID integer not null,
    IDDOC varchar(50),
    SURSA varchar(50),
    DEST varchar(50),
    VSURSA varchar(50),
    VDEST varchar(50),
    IDSABLON integer,
    TVALAINCASARE integer default 0,
    TAXAREINVERSA integer default 0,
    CODSABLON varchar(50),
    constraint PK_CACHESABLOANE primary key (ID)
);
create index IX_CACHESABLOANE_IDDOC on CACHESABLOANE (IDDOC);

-- exchange rates per currency and date
create table CURSVALNEW (
    SIMBOL varchar(10) not null,
    DATACURS date not null,
    CURS decimal(15,4),
    DATABNR date,
    DATAINTEROGARII timestamp,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_CURSVALNEW primary key (SIMBOL, DATACURS)
);

-- kinds of amounts due to the state and the accounts that carry them
create table CREANTESTAT (
    ID integer not null,
    DENUMIRE varchar(150),
    constraint PK_CREANTESTAT primary key (ID)
);

create table CREANTESTATP (
    ID integer not null,
    IDCREANTA integer not null,
    IDCONT integer not null,
    DEBIT varchar(20),
    CREDIT varchar(20),
    NEGATIV integer default 0,
    constraint PK_CREANTESTATP primary key (ID)
);
create index IX_CREANTESTATP_CONT on CREANTESTATP (IDCONT);

create table DATORIISTAT (
    ID integer not null,
    IDCREANTA integer,
    NRDOC varchar(30),
    DATA date,
    IDCONT integer,
    DEPLATA decimal(15,2),
    ACHITAT decimal(15,2),
    IDJURNCONT integer,
    TIPCREANTA varchar(50),
    LUNA integer,
    ANUL integer,
    EXPLICATII varchar(200),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    ISSOLDINI integer default 0,
    constraint PK_DATORIISTAT primary key (ID)
);
create index IX_DATORIISTAT_JURNCONT on DATORIISTAT (IDJURNCONT);

-- item-code counters: one per initial letter, "@" for the single sequence
create table ALFABET (
    LITERA varchar(10) not null,
    CONTOR integer default 0 not null,
    LUNGIME integer default 0,
    constraint PK_ALFABET primary key (LITERA)
);

-- unit conversions: a quantity in UM1 times UNIT2 is the quantity in UM2
create table UMTRANSFORM (
    ID integer not null,
    TIP integer default 0,
    UM1 varchar(25),
    UM2 varchar(25),
    UNIT2 decimal(18,9),
    constraint PK_UMTRANSFORM primary key (ID)
);

-- the item register's weight, preset prices and their basis
alter table PRODUSE
    add GREUTATE decimal(15,4) default 0,
    add COSTPRESTABILIT decimal(15,4),
    add COSTPRESTABILITEURO decimal(15,4),
    add PRETPERKG decimal(15,4),
    add PRETPERKGEURO decimal(15,4),
    add FURNIZOR varchar(150),
    add OPERATORPRET varchar(150),
    add DATAPRET date,
    add PRETIMPLICIT varchar(30);

-- product structures: a root row per product (IDPARINTE -1) and its positions
create table NORMECONSUM1 (
    ID integer not null,
    IDPARINTE integer not null,
    IDPROD varchar(30) not null,
    IDPROD_PARINTE varchar(30),
    NORMA decimal(18,6) default 1,
    POZITIA integer,
    TIPARTICOL varchar(20),
    STOC varchar(1),
    constraint PK_NORMECONSUM1 primary key (ID)
);
create index IX_NORMECONSUM1_PARINTE on NORMECONSUM1 (IDPARINTE);
create index IX_NORMECONSUM1_PROD on NORMECONSUM1 (IDPROD);

-- production sections and the calculation templates of their costs
create table SABLONCALCULATII (
    ID integer not null,
    DENUMIRE varchar(150),
    CONTRIBUTII decimal(15,4) default 0,
    CGS decimal(15,4) default 0,
    CIFU decimal(15,4) default 0,
    constraint PK_SABLONCALCULATII primary key (ID)
);

create table SABLONGENERALCALCUATII (
    ID integer not null,
    SABLON varchar(150),
    IMPLICIT varchar(1),
    CGA decimal(15,4) default 0,
    CTA decimal(15,4) default 0,
    CD decimal(15,4) default 0,
    constraint PK_SABLONGENERALCALCUATII primary key (ID)
);

create table SECTIITEHN (
    IDSECTIE integer not null,
    DENUMIRE varchar(150),
    MONOPERAORA decimal(15,4) default 0,
    IDSABLON integer,
    constraint PK_SECTIITEHN primary key (IDSECTIE)
);

create table TEHNOLOGII (
    IDTEHNOLOGIE integer not null,
    IDPROD varchar(30),
    DEFAULTTEH varchar(1),
    BLOCAT varchar(1),
    constraint PK_TEHNOLOGII primary key (IDTEHNOLOGIE)
);
create index IX_TEHNOLOGII_PROD on TEHNOLOGII (IDPROD);

create table PTEHNOLOGII (
    ID integer not null,
    IDTEHNOLOGIE integer not null,
    IDSECTIE integer,
    SECTIA varchar(150),
    TOTAL_TIMP_ORE decimal(15,4) default 0,
    TIMPPREGATIREORE decimal(15,4) default 0,
    constraint PK_PTEHNOLOGII primary key (ID)
);
create index IX_PTEHNOLOGII_TEHN on PTEHNOLOGII (IDTEHNOLOGIE);

-- the cost pre-calculation of an order: one row per structure position
create table ANTECALCSTRUCT1 (
    IDCOMANDA integer not null,
    ID integer not null,
    IDPARINTE integer,
    IDPROD varchar(30),
    CANTLIMIT decimal(18,6),
    NORMAUNIT decimal(18,6),
    ISMT varchar(1),
    STOCABIL varchar(1),
    NIVEL integer,
    CURSVAL decimal(15,4),
    GREUTATE_UNIT decimal(18,4),
    GREUTATE_TOT decimal(18,4),
    GREUTATENETA decimal(18,4),
    IDTEHNLOGIE integer,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    TIPMATERIAL integer,
    PRETINRON decimal(18,4),
    PRETINEURO decimal(18,4),
    RONPERKG decimal(18,4),
    EUROPERKG decimal(18,4),
    BAZAPRET varchar(30),
    FURNIZOR varchar(150),
    OPERATORPRET varchar(150),
    DATAPRET date,
    VALRON decimal(18,4),
    VALEURO decimal(18,4),
    MATERIALE decimal(18,4),
    MATERIALEEURO decimal(18,4),
    TOTALORE decimal(18,4),
    OREPREGATIRE decimal(18,4),
    OREEFECTIVE decimal(18,4),
    MANOPERARON decimal(18,4),
    MANOPERAEURO decimal(18,4),
    CONTRIBUTIIRON decimal(18,4),
    CONTRIBUTIIEURO decimal(18,4),
    TOTMANOPERARON decimal(18,4),
    TOTMANOPERAEURO decimal(18,4),
    CGSRON decimal(18,4),
    CGSEURO decimal(18,4),
    CIFURON decimal(18,4),
    CIFUEURO decimal(18,4),
    COSTSECTIERON decimal(18,4),
    COSTSECTIEEURO decimal(18,4),
    PCGA decimal(15,4),
    PCTA decimal(15,4),
    PCD decimal(15,4),
    CGARON decimal(18,4),
    CGAEURO decimal(18,4),
    COSTUZINARON decimal(18,4),
    COSTUZINAEURO decimal(18,4),
    CDRON decimal(18,4),
    CDEURO decimal(18,4),
    COSTCOMPLETRON decimal(18,4),
    COSTCOMPLETEURO decimal(18,4),
    constraint PK_ANTECALCSTRUCT1 primary key (IDCOMANDA, ID)
);

create table ANTECALCSTRUCT_SECTII1 (
    IDCOMANDA integer not null,
    IDUNIC integer not null,
    IDSECTIE integer not null,
    IDTEHNOLOGIE integer,
    IDPARINTE integer,
    SECTIA varchar(150),
    TOTALORE decimal(18,4),
    OREPREGATIRE decimal(18,4),
    OREUNITARE decimal(18,4),
    TARIFORARINLEI decimal(18,4),
    TARIFORARINEURO decimal(18,4),
    CURSVAL decimal(15,4),
    PCHELTSAL decimal(15,4),
    PCGS decimal(15,4),
    PCIFU decimal(15,4),
    MANDIRECTALEI decimal(18,4),
    MANDIRECTAEURO decimal(18,4),
    CONTRIBUTII_LEI decimal(18,4),
    CONTRIBUTII_EURO decimal(18,4),
    TOTALMANOPERALEI decimal(18,4),
    TOTALMANOPERAEURO decimal(18,4),
    VALCGSLEI decimal(18,4),
    VALCGSEURO decimal(18,4),
    VALCIFULEI decimal(18,4),
    VALCIFUEURO decimal(18,4)
);
create index IX_ANTECALCSECTII_COMANDA on ANTECALCSTRUCT_SECTII1 (IDCOMANDA, IDUNIC);

set term ^ ;

create trigger JURNALTVA_BI for JURNALTVA active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_JURNALTVA_ID, 1);
end^

create trigger CACHESABLOANE_BI for CACHESABLOANE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CACHESABLOANE_ID, 1);
end^

create trigger CREANTESTAT_BI for CREANTESTAT active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CREANTESTAT_ID, 1);
end^

create trigger CREANTESTATP_BI for CREANTESTATP active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CREANTESTATP_ID, 1);
end^

create trigger DATORIISTAT_BI for DATORIISTAT active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_DATORIISTAT_ID, 1);
end^

create trigger UMTRANSFORM_BI for UMTRANSFORM active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_UMTRANSFORM_ID, 1);
end^

create trigger NORMECONSUM1_BI for NORMECONSUM1 active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GNORMECONSUM, 1);
end^

create trigger TEHNOLOGII_BI for TEHNOLOGII active before insert position 0 as
begin
  if (new.IDTEHNOLOGIE is null) then new.IDTEHNOLOGIE = gen_id(GEN_TEHNOLOGII_ID, 1);
end^

create trigger PTEHNOLOGII_BI for PTEHNOLOGII active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PTEHNOLOGII_ID, 1);
end^

create trigger SECTIITEHN_BI for SECTIITEHN active before insert position 0 as
begin
  if (new.IDSECTIE is null) then new.IDSECTIE = gen_id(GEN_SECTIITEHN_ID, 1);
end^

create trigger SABLONCALCULATII_BI for SABLONCALCULATII active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SABLONCALCULATII_ID, 1);
end^

create trigger SABLONGENERALCALCUATII_BI for SABLONGENERALCALCUATII active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_SABLONGENERALCALCUATII_ID, 1);
end^

-- Open amounts of a partner. Nothing is open until the treasury documents
-- exist; the treasury replaces these bodies by its own steps.
create procedure SOLDTREZORERIE1 (DATAMAXIMA date, IDPARTENER integer)
returns (RAMASDEINCASAT decimal(15,2)) as
begin
  RAMASDEINCASAT = 0;
  suspend;
end^

create procedure SOLDTREZORERIECLIENT1 (DATAMAXIMA date, IDPARTENER integer)
returns (RAMASDEINCASAT decimal(15,2)) as
begin
  RAMASDEINCASAT = 0;
  suspend;
end^

create procedure SOLDAVANS1 (TIPAVANS varchar(20), IDPARTENER integer)
returns (AVANS decimal(15,2)) as
begin
  AVANS = 0;
  suspend;
end^

-- One node of a product structure and, below it, the structure of every
-- position whose article has a structure of its own. Labour and machine
-- positions are left out: their cost comes from the technology.
create procedure ARB_STRUCTCALC_NOD (IDPRODNOD varchar(30), CANTNOD decimal(18,6), NORMANOD decimal(18,6),
                                     IDPARINTENOD integer, NIVELNOD integer)
returns (IDPROD varchar(30), NORMAUNIT decimal(18,6), NORMAPARINTE decimal(18,6), ID integer,
         IDPARINTE integer, ISMT varchar(1), STOCABIL varchar(1), NIVEL integer) as
begin
  suspend;
end^

alter procedure ARB_STRUCTCALC_NOD (IDPRODNOD varchar(30), CANTNOD decimal(18,6), NORMANOD decimal(18,6),
                                    IDPARINTENOD integer, NIVELNOD integer)
returns (IDPROD varchar(30), NORMAUNIT decimal(18,6), NORMAPARINTE decimal(18,6), ID integer,
         IDPARINTE integer, ISMT varchar(1), STOCABIL varchar(1), NIVEL integer) as
declare variable IDRAD integer;
declare variable IDNOD integer;
declare variable STOCRAD varchar(1);
declare variable COPIL varchar(30);
declare variable NORMACOPIL decimal(18,6);
declare variable STOCCOPIL varchar(1);
begin
  IDRAD = null;
  STOCRAD = null;
  select first 1 r.ID, nullif(r.STOC, '') from NORMECONSUM1 r
   where r.IDPROD = :IDPRODNOD and r.IDPARINTE = -1
    into :IDRAD, :STOCRAD;
  IDNOD = gen_id(GEN_ARB_STRUCTCALC, 1);
  IDPROD = IDPRODNOD;
  NORMAUNIT = CANTNOD;
  NORMAPARINTE = NORMANOD;
  ID = IDNOD;
  IDPARINTE = IDPARINTENOD;
  NIVEL = NIVELNOD;
  if (IDRAD is null) then
    ISMT = 'T';
  else
  begin
    ISMT = 'F';
    STOCABIL = STOCRAD;
  end
  suspend;
  -- the depth guard stops a structure that contains itself further down
  if (IDRAD is not null and NIVELNOD < 30) then
    for select p.IDPROD, coalesce(p.NORMA, 0), nullif(p.STOC, '') from NORMECONSUM1 p
         where p.IDPARINTE = :IDRAD
           and coalesce(p.TIPARTICOL, '') not in ('Manopera', 'Utilaj')
         order by p.POZITIA, p.ID
          into :COPIL, :NORMACOPIL, :STOCCOPIL do
    begin
      for select IDPROD, NORMAUNIT, NORMAPARINTE, ID, IDPARINTE, ISMT, STOCABIL, NIVEL
            from ARB_STRUCTCALC_NOD(:COPIL, :CANTNOD * :NORMACOPIL, :NORMACOPIL, :IDNOD, :NIVELNOD + 1)
            into :IDPROD, :NORMAUNIT, :NORMAPARINTE, :ID, :IDPARINTE, :ISMT, :STOCABIL, :NIVEL do
      begin
        -- a purchased position is stocked as its structure line says
        if (ISMT = 'T' and NIVEL = NIVELNOD + 1) then STOCABIL = STOCCOPIL;
        suspend;
      end
    end
end^

-- The structure of an item exploded for a quantity: the item itself at
-- level 0, then every position with its quantity for the whole lot.
create procedure ARB_STRUCTCALC1 (IDPRODRAD varchar(30), CANTITATE decimal(18,6))
returns (IDPROD varchar(30), NORMAUNIT decimal(18,6), NORMAPARINTE decimal(18,6), ID integer,
         IDPARINTE integer, ISMT varchar(1), STOCABIL varchar(1), NIVEL integer) as
begin
  for select IDPROD, NORMAUNIT, NORMAPARINTE, ID, IDPARINTE, ISMT, STOCABIL, NIVEL
        from ARB_STRUCTCALC_NOD(:IDPRODRAD, :CANTITATE, 1, 0, 0)
        into :IDPROD, :NORMAUNIT, :NORMAPARINTE, :ID, :IDPARINTE, :ISMT, :STOCABIL, :NIVEL do
    suspend;
end^

set term ; ^
