-- Base rows of the item register: the "none" rows that the month tables'
-- foreign keys default to (item "-", partner, management account,
-- classification, cost centre and fixed-asset class 0), unit 0 and a few
-- units of the company's own, the two group-visibility settings, and the
-- columns the item code rename updates by name.

update or insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, ARHIVAT, IDPRODSERIE)
    values ('-', '-', 0, 0, 0, 1, 0, 0) matching (IDPROD);
update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER);
update or insert into CONTGEST (IDCONT, SIMBOL, DENUMIRE) values (0, '-', '-') matching (IDCONT);
update or insert into CONTCLASIFICARE (IDCLASIF, SIMBOLC, CLASIFICARE) values (0, '-', '-') matching (IDCLASIF);
update or insert into CONTGESTIUNI (IDGESTIUNE, SIMBOL, DEN_GEST) values (0, '-', '-') matching (IDGESTIUNE);
update or insert into CLASIFMF (IDCLASIF) values (0) matching (IDCLASIF);

-- unit 0 stands for "no unit" in the lists that join UM; the units window never lists it
update or insert into UM (IDUM, DENUMIRE, CODEFACTURA) values (0, '-', null) matching (IDUM);
insert into UM (DENUMIRE, CODEFACTURA) values ('buc', 'H87');
insert into UM (DENUMIRE, CODEFACTURA) values ('kg', 'KGM');
insert into UM (DENUMIRE, CODEFACTURA) values ('m', 'MTR');
insert into UM (DENUMIRE, CODEFACTURA) values ('mp', 'MTK');
insert into UM (DENUMIRE, CODEFACTURA) values ('l', 'LTR');
insert into UM (DENUMIRE, CODEFACTURA) values ('set', 'SET');
insert into UM (DENUMIRE, CODEFACTURA) values ('ora', 'HUR');

-- "Da": restricted users see items by main group, otherwise by secondary group
insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP)
    select 'Visibilitate achizitii dupa grupa principala', 'Nu', 6 from RDB$DATABASE
    where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('Visibilitate achizitii dupa grupa principala'));
insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP)
    select 'Visibilitate stocuri dupa grupa principala', 'Nu', 6 from RDB$DATABASE
    where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('Visibilitate stocuri dupa grupa principala'));

-- the item card's own rows and the item's link to the item it corresponds to
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('PGRUPA', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('PARAMETRIIPROD', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('CARACCPVPROD', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('CONTARIPRODUSE', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('PRETCATALOG', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('CODURIEXTERNE', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('CODURIEXTERNEC', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('SERVARTICOLE', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('GOOGLE', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA, PROPRII) values ('PRODUSE', 'CODARTICOLCORESPONDENT', 0);
