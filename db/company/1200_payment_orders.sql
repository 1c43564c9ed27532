-- Outgoing payment orders: the status log, the links to the purchase-payment
-- plannings they pay, the plannings and purchase needs they close, the
-- dividend operations' own columns and the shareholders. The procurement,
-- dividend and batch areas add their other columns by later steps.

create sequence GEN_LOGOP_ID;
create sequence GEN_PLANFICPLATITE_ID;
create sequence GEN_APROVIZCOMENT_ID;
create sequence GEN_POZAPROVIZPLATAFISIER_ID;

-- the batch an order belongs to and who raised the needs it pays
alter table ORDINEDEPLATA
    add IDBORDEROU integer default 0,
    add OBSBORDEROU varchar(200),
    add OPERATORINECESARE varchar(500);
create index IX_ORDINEDEPLATA_BORDEROU on ORDINEDEPLATA (IDBORDEROU);

-- status log of an order, in event order
create table LOGOP (
    ID integer not null,
    IDDOC integer,
    STATUS varchar(50),
    BENEFICIAR varchar(150),
    SUMAOP decimal(15,2) default 0,
    MONEDA varchar(10),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    CODBORDEROU integer,
    constraint PK_LOGOP primary key (ID)
);
create index IX_LOGOP_IDDOC on LOGOP (IDDOC);

-- shareholders paid dividends
create table ACTIONAR (
    ID integer not null,
    NUMESIPRENUME varchar(150),
    PROCENT_ACTIUNI decimal(15,4) default 0,
    constraint PK_ACTIONAR primary key (ID)
);

alter table OPERATIIDIVIDENDE
    add NRDOC varchar(30),
    add LUNA integer,
    add ANUL integer,
    add SAPTAMINA integer,
    add IDCONTD integer default 0,
    add IDCONTC integer default 0,
    add SUMENEREPARTIZATE decimal(15,2) default 0,
    add SUMEREPARTIZATE decimal(15,2) default 0,
    add IMPOZIT decimal(15,2) default 0,
    add SUMEINCASATE decimal(15,2) default 0,
    add IDNOTA integer default 0,
    add OPERATOR varchar(150),
    add DATAOP date,
    add ORAOP time,
    add OBS varchar(200);

-- purchase needs (positions) and their comments
create table APROVIZ (
    IDINDEXFIS integer not null,
    APROBAT varchar(1),
    FACTURAPLATITA integer default 0,
    AVANSPLATIT integer default 0,
    LIVRAREPLATIT integer default 0,
    constraint PK_APROVIZ primary key (IDINDEXFIS)
);

create table APROVIZCOMENT (
    ID integer not null,
    IDINDEXFIS integer,
    COMENTARIU varchar(500),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_APROVIZCOMENT primary key (ID)
);
create index IX_APROVIZCOMENT_FIS on APROVIZCOMENT (IDINDEXFIS);

-- purchase-payment plannings, one NRCENT per planning
create table POZAPROVIZPLATA (
    ID integer not null,
    NRCENT integer,
    IDPARTENER integer default 0,
    TIPPLANIFICARE varchar(50),
    DESCRIERE varchar(200),
    SUMA decimal(15,2) default 0,
    ISDECONTAT integer default 0,
    IDDOCPLATA integer default 0,
    TIPDOCINCHIS varchar(50),
    NRDOCPLATA varchar(30),
    DATAPLATII date,
    OPERATORCONTAB varchar(150),
    DATAOPCONTAB date,
    ORAOPCONTAB time,
    constraint PK_POZAPROVIZPLATA primary key (ID)
);
create index IX_POZAPROVIZPLATA_NRCENT on POZAPROVIZPLATA (NRCENT);
alter table POZAPROVIZPLATA add constraint FK_POZAPROVIZPLATA_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

-- which need positions a planning pays
create table POZAPROVIZPLATAP (
    ID integer not null,
    NRCENT integer,
    IDINDEXFIS integer,
    constraint PK_POZAPROVIZPLATAP primary key (ID)
);
create index IX_POZAPROVIZPLATAP_NRCENT on POZAPROVIZPLATAP (NRCENT);

-- files of a planning
create table POZAPROVIZPLATAFISIER (
    ID integer not null,
    NRCENT integer,
    NUMEFISIER varchar(250),
    EXTENSIE varchar(20),
    DOCUMENT blob sub_type binary,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_POZAPROVIZPLATAFISIER primary key (ID)
);
create index IX_POZAPROVIZPLATAFISIER_NRCENT on POZAPROVIZPLATAFISIER (NRCENT);

-- the plannings a paying document paid
create table PLANFICPLATITE (
    ID integer not null,
    IDDOCPLATA integer,
    TIPDOCUMENT varchar(50),
    IDPLANIFICARE integer,
    IDPARTENER integer default 0,
    SUMADOC decimal(15,2) default 0,
    TIPPLANIFICARE varchar(50),
    DESCRIERE varchar(200),
    constraint PK_PLANFICPLATITE primary key (ID)
);
create index IX_PLANFICPLATITE_DOC on PLANFICPLATITE (IDDOCPLATA);
alter table PLANFICPLATITE add constraint FK_PLANFICPLATITE_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

set term ^ ;

create trigger LOGOP_BI for LOGOP active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_LOGOP_ID, 1);
end^

create trigger PLANFICPLATITE_BI for PLANFICPLATITE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PLANFICPLATITE_ID, 1);
end^

create trigger APROVIZCOMENT_BI for APROVIZCOMENT active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_APROVIZCOMENT_ID, 1);
end^

create trigger POZAPROVIZPLATAFISIER_BI for POZAPROVIZPLATAFISIER active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_POZAPROVIZPLATAFISIER_ID, 1);
end^

set term ; ^
