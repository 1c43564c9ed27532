-- What an invoice records outside itself: the customer-order settlement of its
-- goods lines, the delivery dispositions and loading orders it invoices, and its
-- good-execution guarantees (one document per phase).
alter table REZOLVCOM
    add IDINDEX integer,
    add IDOUTART integer,
    add NRFACTURA varchar(30),
    add CODBARE varchar(100),
    add IDCLIENT integer,
    add DATAFACT date,
    add PRETVINZARE decimal(15,4) default 0,
    add PRETVALUTA decimal(15,4) default 0,
    add MONEDA varchar(10);
alter table REZOLVCOM add constraint FK_REZOLVCOM_PARTENERI foreign key (IDCLIENT) references PARTENERI (IDPARTENER);
create index IX_REZOLVCOM_INDEX on REZOLVCOM (IDINDEX);

alter table DISPTEMPPREL add IDCOMINCARCARE integer;

alter table DISPLIV
    add IDCOMINCARCARE integer default 0,
    add LIVRAT varchar(1),
    add NUSEFACTUREAZA integer default 0,
    add NRFACTURA varchar(30),
    add DATAFACTURA date,
    add IDFACT integer default 0;
create index IX_DISPLIV_FACT on DISPLIV (IDFACT);

alter table PDISPLIV
    add POZITIA integer,
    add IDOFTEHNICA integer default 0,
    add IDFACT integer default 0;
create index IX_PDISPLIV_DISP on PDISPLIV (IDDISP, POZITIA);

create table COMANDAINCARCARE (
    ID integer not null,
    ISLIVRAT integer default 0,
    constraint PK_COMANDAINCARCARE primary key (ID)
);

alter table GARANTIINEW
    add NRDOC varchar(30),
    add TIPOPERATIE varchar(50),
    add VALOARE decimal(15,2) default 0,
    add IDCONTD integer default 0,
    add IDCONTC integer default 0,
    add IDNOTA integer default 0,
    add EXPLICATII varchar(500),
    add NRPVPIF varchar(30),
    add NRCONTRACT varchar(50),
    add ISSCRISOARE integer default 0,
    add DATAEXPSGB date,
    add NRZILESCADENTA integer default 0,
    add DATAPIF date,
    add DATASCADENTA1 date,
    add NRZILESCADENTA1 integer default 0,
    add ISINCASAT integer default 0,
    add ISPROVIZION integer default 0,
    add IDNOTAPROVIZION integer default 0,
    add IDCONTDPROVIZ integer default 0,
    add IDCONTCPROVIZ integer default 0,
    add ISNOTACONTABILA integer default 0,
    add VALPROVIZION decimal(15,2) default 0,
    add VALPIF decimal(15,2) default 0,
    add VALFIN decimal(15,2) default 0,
    add VALOAREFACTURI decimal(15,2) default 0,
    add TIPGARANTIE varchar(30),
    add FAZAGARANTIE integer,
    add BAZACALCGARANTIE decimal(15,2) default 0,
    add PROCENTGARANT decimal(15,2) default 0,
    add IDCENTRUVENIT integer default 0;
create index IX_GARANTIINEW_FAZA on GARANTIINEW (IDFACTURA, FAZAGARANTIE);

-- the position number of a customer-order line (the orders' own area may add it first)
set term ^ ;
execute block as
begin
  if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'COMENZICLIENTI' and RDB$FIELD_NAME = 'POZITIA')) then
    execute statement 'alter table COMENZICLIENTI add POZITIA integer';
end^
set term ; ^
