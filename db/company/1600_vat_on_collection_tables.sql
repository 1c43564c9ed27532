-- VAT made exigible by payments (supplier invoices) and collections
-- (customer invoices) under VAT on collection, one row per invoice, payment
-- and VAT rate; the month-end runs rebuild a month's rows.

create sequence GEN_PLATITVAINCASARE_ID;
create sequence GEN_INCASARITVAINCASARE_ID;

create table PLATITVAINCASARE (
    ID integer not null,
    NRDOC varchar(30),
    DATADOC date,
    LUNA integer,
    ANUL integer,
    VALDOC double precision,
    BAZATVA double precision,
    TVACALC double precision,
    NRFACTURA varchar(30),
    DATAFACTURII date,
    TOTALDOCUMENT double precision,
    IDJURNCONTTREZ integer,
    IDJURNCONTFACT integer,
    COTATVA double precision,
    TIPPLATA varchar(50),
    IDJURNCONT integer,
    IDDOCDINDOCUMENTE integer,
    IDPARTENER integer,
    -- 1: added apart from the runs (reversals), kept when a month is rerun
    NOTDELETE integer default 0 not null,
    constraint PK_PLATITVAINCASARE primary key (ID),
    constraint FK_PLATITVAINCASARE_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER)
);
create index IX_PLATITVAINCASARE_LUNA on PLATITVAINCASARE (ANUL, LUNA);

create table INCASARITVAINCASARE (
    ID integer not null,
    NRDOC varchar(30),
    DATADOC date,
    LUNA integer,
    ANUL integer,
    VALDOC double precision,
    BAZATVA double precision,
    TVACALC double precision,
    NRFACTURA varchar(30),
    DATAFACTURII date,
    TOTALDOCUMENT double precision,
    IDJURNCONTTREZ integer,
    IDJURNCONTFACT integer,
    COTATVA double precision,
    TIPINCASARE varchar(50),
    IDJURNCONT integer,
    IDDOCDINDOCUMENTE integer,
    IDPARTENER integer,
    constraint PK_INCASARITVAINCASARE primary key (ID),
    constraint FK_INCASARITVAINCASARE_PART foreign key (IDPARTENER) references PARTENERI (IDPARTENER)
);
create index IX_INCASARITVAINCASARE_LUNA on INCASARITVAINCASARE (ANUL, LUNA);

create index IX_PTREZORERIE_DATA on PTREZORERIE (DATA);

set term ^ ;
create trigger PLATITVAINCASARE_BI for PLATITVAINCASARE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PLATITVAINCASARE_ID, 1);
end^
create trigger INCASARITVAINCASARE_BI for INCASARITVAINCASARE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_INCASARITVAINCASARE_ID, 1);
end^
set term ; ^

update or insert into BLOCARE_INCHIDERI (DENUMIRE) values ('TVA_INCASARE_PLATI') matching (DENUMIRE);
update or insert into BLOCARE_INCHIDERI (DENUMIRE) values ('TVA_INCASARE_INCASARI') matching (DENUMIRE);
