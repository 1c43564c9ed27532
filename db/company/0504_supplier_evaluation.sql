-- The yearly supplier evaluation: the criteria with their score scales, and
-- one score per supplier, year and criterion. A scale goes with its
-- criterion; scores keep the criterion's id even after it is deleted (the
-- lists join them to the criteria that are left).

create generator GEN_CRITERIIEVALUARE_ID;
create generator GEN_NOTECRITERIU_ID;
create generator GEN_EVALFURNIZORI_ID;

create table CRITERIIEVALUARE (
    ID integer not null,
    COD varchar(50),
    DENCRITERIU varchar(500),
    EVALCRITERIU varchar(500),
    ARHIVAT integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_CRITERIIEVALUARE primary key (ID)
);

create table NOTECRITERIU (
    ID integer not null,
    IDCRITERIU integer not null,
    NOTA integer,
    DESCRIERE varchar(500),
    constraint PK_NOTECRITERIU primary key (ID),
    constraint FK_NOTECRITERIU_CRITERIU foreign key (IDCRITERIU)
        references CRITERIIEVALUARE (ID) on delete cascade on update cascade
);

create table EVALFURNIZORI (
    ID integer not null,
    IDPARTENER integer not null,
    ANUL integer not null,
    IDCRITERIU integer not null,
    NOTA integer,
    DESCRIERENOTA varchar(500),
    DATAEVALUARII date,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_EVALFURNIZORI primary key (ID),
    constraint UQ_EVALFURNIZORI unique (IDPARTENER, ANUL, IDCRITERIU),
    constraint FK_EVALFURNIZORI_PART foreign key (IDPARTENER)
        references PARTENERI (IDPARTENER) on delete cascade on update cascade
);

set term ^ ;

create trigger NOTECRITERIU_BI for NOTECRITERIU active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_NOTECRITERIU_ID, 1);
end^

create trigger EVALFURNIZORI_BI for EVALFURNIZORI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_EVALFURNIZORI_ID, 1);
end^

set term ; ^
