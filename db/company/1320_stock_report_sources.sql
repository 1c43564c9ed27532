-- Sources of the consumption summary by production order, the stocktaking
-- export of the period stock report and its re-pricing from recorded price changes.

-- the order columns the production reports read; the order register adds the rest
alter table COMENZI
    add DATAL date,
    add DESTCOM varchar(250),
    add CANTPROP decimal(15,4) default 0,
    add TIPCOMANDA varchar(50),
    add SECTIA varchar(150),
    add LANSATOR varchar(150),
    add RESPONSABIL varchar(150),
    add PRIMITOR varchar(150);

-- an order's post-calculation header, which carries its finish date
create table POSTCALCUL (
    IDCOMANDA integer not null,
    IDPROD varchar(30),
    CODBARE varchar(30),
    DENUMIRE varchar(250),
    DATAL date,
    DATAF date,
    FARAPREDARE varchar(1),
    CANTITATE decimal(15,4) default 0,
    IDLUCRARE integer default 0,
    constraint PK_POSTCALCUL primary key (IDCOMANDA)
);
alter table POSTCALCUL add constraint FK_POSTCALCUL_COMANDA foreign key (IDCOMANDA)
    references COMENZI (IDCOMANDA) on delete cascade;
alter table POSTCALCUL add constraint FK_POSTCALCUL_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;

-- the book quantity the period stock report writes into a stocktaking
alter table INVENTARNEW add STOCSCRIPTIC decimal(15,4) default 0;

-- price changes recorded for lots
create generator GEN_PRETURIMODIFICATE_ID;
create table PRETURIMODIFICATE (
    ID integer not null,
    IDINDEX integer not null,
    DATA date,
    PRETVECHI decimal(15,4) default 0,
    PRETNOU decimal(15,4) default 0,
    constraint PK_PRETURIMODIFICATE primary key (ID)
);
alter table PRETURIMODIFICATE add constraint FK_PRETURIMODIFICATE_LOT foreign key (IDINDEX)
    references INART (ID) on delete cascade;
create index IX_PRETURIMODIFICATE_DATA on PRETURIMODIFICATE (DATA);

create index IX_INART_COMPRODUCTIE on INART (IDCOMPRODUCTIE);
create index IX_OUTART_COMANDA on OUTART (IDCOMANDA);

set term ^ ;

create trigger PRETURIMODIFICATE_BI for PRETURIMODIFICATE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PRETURIMODIFICATE_ID, 1);
end^

set term ; ^

-- one row per production order with its works, product and launch data
create view INTEROGARE_COMENZI16 (IDCOMANDA, CODBARE, LUCRARE, DENUMIRE, IDPROD, DATAL, DATAF, CANTPROP, TIPCOMANDA,
                                  DESTCOM, SECTIA, LANSATOR, RESPONSABIL, PRIMITOR) as
select c.IDCOMANDA, c.CODBARE, l.DENUMIRE, p.DENUMIRE, c.IDPROD, c.DATAL, k.DATAF, c.CANTPROP, c.TIPCOMANDA,
       c.DESTCOM, c.SECTIA, c.LANSATOR, c.RESPONSABIL, c.PRIMITOR
from COMENZI c
left join LUCRARIPRODUCTIE l on l.IDLUCRARE = c.IDLUCRARE
left join PRODUSE p on p.IDPROD = c.IDPROD
left join POSTCALCUL k on k.IDCOMANDA = c.IDCOMANDA;

-- The materials issued to each order, by year and month of the issue, valued
-- at their lots' cost, beside the date of the order's last handover into stock
-- (the last lot received for the order; empty before the first one).
-- Reservations (issue kind 1) consume nothing.
create view CONSUMDUPAPREDARE (IDCOMANDA, ANUL, LUNA, VALCONSUM, DATAULTIMEIPREDARI) as
select o.IDCOMANDA, extract(year from o.DATA), extract(month from o.DATA), sum(o.CANTITATE * o.PRETUNITAR),
       (select max(i.DATA) from INART i where i.IDCOMPRODUCTIE = o.IDCOMANDA)
from OUTART o
where o.IDCOMANDA <> 0 and coalesce(o.TIPIESIRE, 0) <> 1
group by o.IDCOMANDA, extract(year from o.DATA), extract(month from o.DATA);
