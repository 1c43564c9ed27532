-- Service lines of sales invoices: the VAT, e-Factura, order and advance
-- columns a service row carries, and the customer-order settlement rows the
-- service lines write.

create generator GREZOLVCOMSERV;

alter table IESSERVICII
    add CODARTICOL varchar(30),
    add CODUMEFACTURA varchar(10),
    add IDJURNCONT integer,
    add IDCONTCLIENT integer default 0,
    add CODBARE varchar(50),
    add IDREZOLVFACT integer,
    add CODTAXA varchar(20),
    add CODEFACTURA varchar(20),
    add MOTIVSCUTIRE varchar(250),
    add CODSAFT varchar(20),
    add TAXTYPE varchar(20),
    add CODINTRASTAT varchar(20),
    add CODCPV varchar(20),
    add IDAVANS integer default 0;

alter table REZOLVCOMSERV
    add DENASERVICIU varchar(200),
    add OBSERVATII varchar(250),
    add NRFACTURA varchar(30),
    add DATAFACT date,
    add IDCLIENT integer,
    add VALINVALUTA decimal(15,2) default 0,
    add MONEDA varchar(10),
    add INCHIDECANT integer default 0;
alter table REZOLVCOMSERV add constraint FK_REZOLVCOMSERV_PARTENERI foreign key (IDCLIENT) references PARTENERI (IDPARTENER);

create index IX_AVANSURICONTABILE_FACT on AVANSURICONTABILE (IDINDEXDINFACTURA);
