-- Payment batches, payment authorisations, compensations, endorsements and
-- courier/platform remittances, with the views their registers join to show
-- how much of an endorsement or a remittance is justified by settled invoices.

create sequence GEN_BORDEROUPLATI_ID;
create sequence GEN_ORDONANTARINEW_ID;
create sequence GEN_PCOMPENSARI_ID;

-- a batch of payment orders of one currency paid from one bank account
create table BORDEROUPLATI (
    IDBORDEROU integer not null,
    DATABORDEOU date,
    STATUSBORDEOU integer default 0,
    NROP integer default 0,
    MONEDA varchar(10),
    SUMA decimal(15,2) default 0,
    SUMAAPROBATA decimal(15,2) default 0,
    IDCONTBANCAR integer default 0,
    ISTRANSMIS integer,
    APROBAT integer,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_BORDEROUPLATI primary key (IDBORDEROU)
);

-- internal authorisations of a payment
create table ORDONANTARINEW (
    ID integer not null,
    IDPARTENER integer default 0,
    BENEFICIAR varchar(150),
    CODFISCAL varchar(20),
    CONTBANCAR varchar(50),
    BANCA varchar(50),
    REFERATNR varchar(30),
    DATAEMIT date,
    DEPARTAMENT varchar(150),
    NRCONTRACT varchar(50),
    TERMENPLATA date,
    SUMADEPLATA decimal(15,2) default 0,
    NATURACHELT varchar(300),
    LISTADOC varchar(500),
    RESPACHIZITII varchar(150),
    RESPCOMPSPEC varchar(150),
    RESPFINANCIAR varchar(150),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_ORDONANTARINEW primary key (ID)
);
alter table ORDONANTARINEW add constraint FK_ORDONANTARINEW_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

-- compensations of a supplier's payables with a client's receivables
create table COMPENSARI (
    IDDOC integer not null,
    NRDOC varchar(30),
    DATA date,
    SUMA decimal(15,2) default 0,
    IDPARTPLATA integer default 0,
    IDPARTINCASARE integer default 0,
    IDCONTDEBIT integer default 0,
    IDCONTCREDIT integer default 0,
    IDNOTA integer default 0,
    IDJURNCONT integer,
    VALINVALUTA decimal(15,2) default 0,
    CURSVALUTAR decimal(15,4) default 1,
    SIMBOLMONEDA varchar(10),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_COMPENSARI primary key (IDDOC)
);
alter table COMPENSARI add constraint FK_COMPENSARI_PARTPLATA foreign key (IDPARTPLATA) references PARTENERI (IDPARTENER);
alter table COMPENSARI add constraint FK_COMPENSARI_PARTINCASARE foreign key (IDPARTINCASARE) references PARTENERI (IDPARTENER);

create table PCOMPENSARI (
    ID integer not null,
    IDDOC integer,
    IDDOCUMENT integer,
    SUMA decimal(15,2) default 0,
    VALINVALUTA decimal(15,2) default 0,
    CURSVALUTAR decimal(15,4) default 1,
    SIMBOLMONEDA varchar(10),
    constraint PK_PCOMPENSARI primary key (ID)
);
create index IX_PCOMPENSARI_IDDOC on PCOMPENSARI (IDDOC);

-- endorsements of received payment instruments
create table GIRARI (
    IDDOC integer not null,
    NRDOC varchar(30),
    DATA date,
    VALOARE decimal(15,2) default 0,
    IDCONTD integer default 0,
    IDCONTC integer default 0,
    IDEFECT integer default 0,
    IDPARTENER integer default 0,
    IDNOTA integer default 0,
    REZOLVAT decimal(15,2) default 0,
    RAMASDEREZOLVAT decimal(15,2) default 0,
    IDJURNCONT integer,
    EXPLICATII varchar(200),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_GIRARI primary key (IDDOC)
);
alter table GIRARI add constraint FK_GIRARI_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

-- remittances of couriers and online platforms
create table BORDEROUINCASARI (
    ID integer not null,
    NRDOC varchar(30),
    DATA date,
    IDCONTDEBIT integer default 0,
    IDCONTCREDIT integer default 0,
    SUMA decimal(15,2) default 0,
    IDPARTENER integer default 0,
    IDNOTA integer default 0,
    IDCONTBANCAR integer default 0,
    CONTBANCAR varchar(50),
    EXPLICATII varchar(200),
    IDJURNCONT integer,
    IDCATEGORIE integer default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_BORDEROUINCASARI primary key (ID)
);
alter table BORDEROUINCASARI add constraint FK_BORDEROUINCASARI_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

-- one row per endorsement, 0 justified when it settled nothing
create view GIRARI_REZ (IDDOC, REZOLVAT, RAMASDEREZOLVAT) as
select g.IDDOC, coalesce(sum(p.SUMA), 0), g.VALOARE - coalesce(sum(p.SUMA), 0)
from GIRARI g left join PTREZORERIE p on p.IDDOCTREZ = g.IDDOC and p.FELDOC = 'Girare'
group by g.IDDOC, g.VALOARE;

-- one row per remittance, 0 justified when it settled nothing
create view BORDEROU_JUSTIFICATE1 (IDDOC, VALDOC, VALREZ) as
select b.ID, b.SUMA, coalesce(sum(p.SUMA), 0)
from BORDEROUINCASARI b left join PTREZORERIE p on p.IDDOCTREZ = b.ID and p.TIPDOC = 'Borderou incasare'
group by b.ID, b.SUMA;

set term ^ ;

create trigger PCOMPENSARI_BI for PCOMPENSARI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PCOMPENSARI_ID, 1);
end^

set term ; ^
