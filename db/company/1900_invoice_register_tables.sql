-- The issued-invoice register's neighbours: unique serial numbers (released
-- when an invoice goes), bank financings of invoices (they keep an invoice),
-- sales opportunities and revenue centres (names the register shows), the
-- contract columns it lists, the procedure that frees an invoice's delivery
-- dispositions, and the date index the register's year filter ranges over.

create generator GSERIIUNICE;
create table SERIIUNICE (
    ID integer not null,
    SERIA varchar(100),
    CODBARE varchar(50),
    IDPROD varchar(30),
    IDINDEX integer,
    ISDISPUS integer,
    IDDISPLIV integer,
    IDOPERATOR integer,
    POZDOC integer,
    IDDOCGEN varchar(30),
    NRFACTURA varchar(30),
    DATAVINZ date,
    CLIENT varchar(250),
    IDPARTENER integer,
    IDDOCFACT integer,
    ISFACTURAT integer,
    IDCONTRACT integer,
    IDINDEXCOMCLIENT integer,
    IDINDEXOUT integer,
    constraint PK_SERIIUNICE primary key (ID)
);
alter table SERIIUNICE add constraint FK_SERIIUNICE_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
alter table SERIIUNICE add constraint FK_SERIIUNICE_PRODUSE foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete cascade on update cascade;
create index IX_SERIIUNICE_DOCFACT on SERIIUNICE (IDDOCFACT);
create index IX_SERIIUNICE_DISPLIV on SERIIUNICE (IDDISPLIV);
create index IX_SERIIUNICE_SERIA on SERIIUNICE (SERIA);
create index IX_SERIIUNICE_DOCGEN on SERIIUNICE (IDDOCGEN);

create generator GFINANTAREFACT;
create table FINANTAREFACT (
    ID integer not null,
    IDDOCFIN integer,
    TIPFINATARE integer,
    TIPFINATARESIR varchar(20),
    IDDOCFACT integer default 0,
    IDCONTRACT integer default 0,
    SUMA decimal(15,2) default 0,
    constraint PK_FINANTAREFACT primary key (ID)
);
create index IX_FINANTAREFACT_DOCFACT on FINANTAREFACT (IDDOCFACT);
create index IX_FINANTAREFACT_DOCFIN on FINANTAREFACT (IDDOCFIN);

create generator GOPORTUNITATI;
create table OPORTUNITATI (
    ID integer not null,
    DENUMIRE varchar(250),
    IDPARTENER integer,
    constraint PK_OPORTUNITATI primary key (ID)
);
alter table OPORTUNITATI add constraint FK_OPORTUNITATI_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

create generator GCENTRUVENIT;
create table CENTRUVENIT (
    ID integer not null,
    CODCENTRU varchar(50),
    DENUMIRE varchar(250),
    constraint PK_CENTRUVENIT primary key (ID)
);

alter table CONTRACTEVANZARI
    add CESIONAT integer default 0,
    add ALTEOBS varchar(250);

create index IX_DOCIES_DATA on DOCIES (DATA);

set term ^ ;
create trigger SERIIUNICE_BI for SERIIUNICE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GSERIIUNICE, 1);
end^
create trigger FINANTAREFACT_BI for FINANTAREFACT active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GFINANTAREFACT, 1);
end^
create trigger OPORTUNITATI_BI for OPORTUNITATI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GOPORTUNITATI, 1);
end^
create trigger CENTRUVENIT_BI for CENTRUVENIT active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GCENTRUVENIT, 1);
end^

-- An invoice that goes gives its delivery dispositions back: not invoiced.
create procedure UPDATE_DISPOZITIA (IDDOC integer)
as
begin
  update DISPLIV set ISFACTURAT = null, IDDOCFACT = 0 where IDDOCFACT = :IDDOC;
end^
set term ; ^
