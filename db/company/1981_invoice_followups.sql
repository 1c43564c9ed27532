-- Follow-ups of issued invoices: goods lines allocated to customer orders,
-- kept in custody or entered in the product-guarantee register, the sales
-- history rebuilt from the invoice lines, and the discharge cost and profit
-- of service lines (with the technical-offer lines it updates).

create generator GCOMENZILIVRATE;
create generator GCUSTODIE;
create generator GGARANTIIPRODUSE;

-- the issue rows' follow-up marks, mirrored in OUTARTOLD in the same order
alter table OUTART
    add CANTREP decimal(15,4) default 0,
    add ISCUSTODIE integer default 0,
    add ISEVIDGARANTIE integer default 0;
alter table OUTARTOLD
    add CANTREP decimal(15,4),
    add ISCUSTODIE integer,
    add ISEVIDGARANTIE integer;

alter table IESSERVICII
    add CALCCOST integer default 0,
    add PRETDESCARCARE decimal(15,4) default 0,
    add VALOAREDESC decimal(15,4) default 0,
    add PROFITBRUT decimal(15,4) default 0;

-- the promised delivery and the guarantee term of a customer order
alter table COMENZICLIENTI
    add DATALIV date,
    add TERMENGARANTIE integer default 0,
    add IDART integer default 0;

-- a customer-order position's item, client and promised delivery
create view COMENZILUCRU (ID, IDPROD, IDCLIENT, DATALIV) as
    select ID, IDPROD, IDCLIENT, DATALIV from COMENZICLIENTI;

-- one invoice line's quantity allocated to one customer-order position
create table COMENZILIVRATE (
    ID integer not null,
    IDCOMLIV integer not null,
    IDPROD varchar(30),
    CANTREZ decimal(15,4) default 0,
    NRDOCLIV varchar(30),
    DATALIV date,
    TIPDOCUMENT varchar(30),
    IDCLIENT integer,
    IDDOC integer,
    IDTIPDOC integer,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_COMENZILIVRATE primary key (ID)
);
alter table COMENZILIVRATE add constraint FK_COMENZILIVRATE_PARTENERI foreign key (IDCLIENT) references PARTENERI (IDPARTENER);
alter table COMENZILIVRATE add constraint FK_COMENZILIVRATE_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_COMENZILIVRATE_DOC on COMENZILIVRATE (IDDOC, IDTIPDOC);
create index IX_COMENZILIVRATE_COMANDA on COMENZILIVRATE (IDCOMLIV);

-- a customer-order position: ordered and delivered (allocated) quantity
create view COMENZICLIRAMAS1 (ID, INTRARI, IESIRI) as
    select c.ID, c.CANTITATE, coalesce((select sum(l.CANTREZ) from COMENZILIVRATE l where l.IDCOMLIV = c.ID), 0)
    from COMENZICLIENTI c;

-- goods invoiced but kept by the company for the client
create table CUSTODIE (
    ID integer not null,
    IDDOCFACT integer,
    NRDOC varchar(30),
    DATADOC date,
    IDCLIENT integer,
    IDPROD varchar(30),
    CANTITATE decimal(15,4) default 0,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    OBSERVATII varchar(2000),
    IDINDEXOUT integer,
    DATAINTRARII date,
    TIPDOC varchar(30),
    STATUSCUSTODIE varchar(30),
    constraint PK_CUSTODIE primary key (ID)
);
alter table CUSTODIE add constraint FK_CUSTODIE_PARTENERI foreign key (IDCLIENT) references PARTENERI (IDPARTENER);
alter table CUSTODIE add constraint FK_CUSTODIE_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_CUSTODIE_OUT on CUSTODIE (IDINDEXOUT);

-- the product-guarantee register: one row per invoiced goods line
create table GARANTIIPRODUSE (
    ID integer not null,
    IDDOC integer,
    IDOUTART integer,
    NRFACT varchar(30),
    SERIEFACT varchar(20),
    PRETVANZARE decimal(15,4) default 0,
    CANTITATE decimal(15,4) default 0,
    VALVANZ decimal(15,2) default 0,
    IDPROD varchar(30),
    CODBARE varchar(50),
    IDCOMANDAPROD integer default 0,
    IDPARTENER integer,
    SERIA varchar(100),
    NRCONTRACT varchar(100),
    IDCONTRACT integer default 0,
    DENUMIREARTICOL varchar(250),
    NRCOMANDACLIENT integer default 0,
    NRCOMEXTERN varchar(50),
    IDINDEXCOMCLIENT integer default 0,
    IDLUCRARE integer default 0,
    TERMENGARANTIE integer default 0,
    DATAIESGARANTIE date,
    DATALIVRARII date,
    IDARTCOMERCIAL integer default 0,
    DENARTCOMERCIAL varchar(250),
    IDGARANTIE integer default 0,
    ISSGB integer default 0,
    DATAEXPSGB date,
    VALPIF decimal(15,2) default 0,
    VALFIN decimal(15,2) default 0,
    DATASCADPIF date,
    DATASCADFIN date,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    DATAFACTURII date,
    ADRESAINSTALARE varchar(250),
    constraint PK_GARANTIIPRODUSE primary key (ID)
);
alter table GARANTIIPRODUSE add constraint FK_GARANTIIPRODUSE_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);
alter table GARANTIIPRODUSE add constraint FK_GARANTIIPRODUSE_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_GARANTIIPRODUSE_OUT on GARANTIIPRODUSE (IDOUTART);

-- technical-offer lines whose cost and profit the service-sale profitability updates
create table PREGISTRUOFTEHNIC (
    ID integer not null,
    MASANETA decimal(15,4) default 0,
    VALOARE decimal(15,2) default 0,
    COSTUNITAR decimal(15,4) default 0,
    VALCOST decimal(15,4) default 0,
    PROFIT decimal(15,4) default 0,
    STATUS integer,
    IDCOMINCARCARE integer,
    constraint PK_PREGISTRUOFTEHNIC primary key (ID)
);

-- the sales history the sales summaries read, rebuilt by month or year
create table ISTORICVANZARIPRODUSE (
    CODBARE varchar(50),
    IDPROD varchar(30),
    CLIENT varchar(250),
    DENUMIRE_PRODUS varchar(250),
    NRDOC varchar(30),
    DATADOC date,
    LUNA integer,
    ANUL integer,
    CANTITATE decimal(15,4) default 0,
    PRETUNITAR decimal(15,4) default 0,
    VALOARE decimal(15,2) default 0,
    DENUMIRECOMERCIALA varchar(250),
    PRETINREGISTRARE decimal(15,4) default 0,
    VALOAREINREG decimal(15,2) default 0,
    GRUPA varchar(100),
    TIPARTICOL varchar(30),
    DENCONT varchar(50),
    CALCCOST integer,
    NRCONTRACT varchar(100),
    PRETINVALUTA decimal(15,4),
    VALINVALUTA decimal(15,4),
    CURSVALUTAR decimal(15,4),
    MONEDA varchar(10),
    TARA varchar(100),
    IDCONTRACT integer,
    IDIESIRE integer
);
create index IX_ISTORICVANZARI_LUNA on ISTORICVANZARIPRODUSE (ANUL, LUNA);
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('ISTORICVANZARIPRODUSE', 'IDPROD');
