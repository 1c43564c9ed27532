-- Mail server and notification templates, the SMS register, the tax
-- authority's OAuth values, the user's task allocations and the partner
-- alerts. Keys are final; the owners of the task and partner tables add
-- their other columns by later steps.

create generator GEN_CENTRUSMS_ID;
create generator GEN_TASKKORVANEUSERI_ID;
create generator GEN_ATENTIONAREPARTENERI_ID;

-- the outgoing-mail account: at most one row, replaced whole on every save
create table EMAILNEW (
    ORGANIZATIE varchar(150),
    DOMENIU varchar(150),
    IPSERVER varchar(150),
    PORT integer,
    SENDER varchar(150),
    PAROLA varchar(200),
    ACTIV integer default 0,
    USESASL integer default 1,
    STARTTLS integer default 0,
    USETLS integer default 3
);

create table SABLONEMAIL (
    ID integer not null,
    MODUL varchar(150),
    ADRESE_EMAIL varchar(2000),
    MESAJ varchar(4000),
    AUTOMAT integer default 0,
    constraint PK_SABLONEMAIL primary key (ID)
);

create table CENTRUSMS (
    ID integer not null,
    MESAJID varchar(100),
    MESAJTO varchar(30),
    MESAJFROM varchar(100),
    STATUS varchar(20),
    CODSTATUS varchar(20),
    COSTMESAJ decimal(15,4),
    SERVER varchar(200),
    MESAJ varchar(1600),
    REFERINTA varchar(300),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_CENTRUSMS primary key (ID)
);

create table ANAFCONST (
    NUME varchar(100) not null,
    VALOARE varchar(8000),
    constraint PK_ANAFCONST primary key (NUME)
);

create table TASKKORVANEUSERI (
    ID integer not null,
    IDTASK integer,
    IDSALARIAT integer,
    NUMESIPRENUME varchar(150),
    NUMETASK varchar(300),
    DESCRIERE varchar(1000),
    REFERINTA varchar(300),
    INITIATOR varchar(150),
    DATATASK date,
    ORATASK time,
    TIPTASKSTR varchar(50),
    IMPORTANT integer,
    ALERTAFEREASTRA integer default 0,
    DATAALOCARII date,
    REZOLVAT integer default 0,
    DATAREZOLV date,
    ORAREZOLV time,
    SOLUTIEREZOLV varchar(1000),
    OPERATORREZOLV varchar(150),
    constraint PK_TASKKORVANEUSERI primary key (ID)
);
create index IX_TASKKORVANEUSERI_SAL on TASKKORVANEUSERI (IDSALARIAT, REZOLVAT);

create table ATENTIONAREPARTENERI (
    ID integer not null,
    IDPARTENER integer not null,
    ATENTIONARE varchar(500),
    CODAPLICATIE integer,
    ATENTIONAREACTIVA integer default 1,
    constraint PK_ATENTIONAREPARTENERI primary key (ID)
);
create index IX_ATENTIONAREPARTENERI_PART on ATENTIONAREPARTENERI (IDPARTENER, CODAPLICATIE);

set term ^ ;

create trigger CENTRUSMS_BI for CENTRUSMS active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_CENTRUSMS_ID, 1);
end^

create trigger TASKKORVANEUSERI_BI for TASKKORVANEUSERI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_TASKKORVANEUSERI_ID, 1);
end^

create trigger ATENTIONAREPARTENERI_BI for ATENTIONAREPARTENERI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_ATENTIONAREPARTENERI_ID, 1);
end^

set term ; ^
