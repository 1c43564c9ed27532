-- The groups of the demo items with a sales grouping, a few outside services,
-- item types and a classification class with its parameters.


insert into GRUPA (DENUMIRE, VINZARE) values ('Ambalaje', null);
insert into GRUPA (DENUMIRE, VINZARE) values ('Electrice', 'T');
insert into GRUPA (DENUMIRE, VINZARE) values ('Feronerie', 'T');
insert into GRUPA (DENUMIRE, VINZARE) values ('Materii prime', null);
insert into GRUPA (DENUMIRE, VINZARE) values ('Produse finite', 'T');
insert into GRUPA (DENUMIRE, VINZARE) values ('Vopsele si chimice', 'T');

insert into GRUPEMATPRIME (ID, DENUMIRE) values (gen_id(G_GRUPEMATPRIME, 1), 'Ambalaje');
insert into GRUPEMATPRIME (ID, DENUMIRE) values (gen_id(G_GRUPEMATPRIME, 1), 'Aparataj');
insert into GRUPEMATPRIME (ID, DENUMIRE) values (gen_id(G_GRUPEMATPRIME, 1), 'Cabluri');
insert into GRUPEMATPRIME (ID, DENUMIRE) values (gen_id(G_GRUPEMATPRIME, 1), 'Chimice');
insert into GRUPEMATPRIME (ID, DENUMIRE) values (gen_id(G_GRUPEMATPRIME, 1), 'Consumabile sudura');
insert into GRUPEMATPRIME (ID, DENUMIRE) values (gen_id(G_GRUPEMATPRIME, 1), 'Elemente de asamblare');
insert into GRUPEMATPRIME (ID, DENUMIRE) values (gen_id(G_GRUPEMATPRIME, 1), 'Metale');
insert into GRUPEMATPRIME (ID, DENUMIRE) values (gen_id(G_GRUPEMATPRIME, 1), 'Produse finite');

insert into SERVTERTI (ID, DENUMIRE, UM, COST) values (gen_id(G_SERVTERTI, 1), 'Vopsire in camp electrostatic', 'mp', 18.5);
insert into SERVTERTI (ID, DENUMIRE, UM, COST) values (gen_id(G_SERVTERTI, 1), 'Zincare termica', 'kg', 4.2);
insert into SERVTERTI (ID, DENUMIRE, UM, COST) values (gen_id(G_SERVTERTI, 1), 'Debitare laser', 'm', 3.75);

insert into TIPARTICOL (TIPARTICOL, DESCRIERE) values ('Piese de schimb', 'Piese pentru service');
insert into TIPARTICOL (TIPARTICOL, DESCRIERE) values ('Ambalaje returnabile', 'Paleti si lazi');

insert into PARAMETRIICL (ID, DENUMIRE, TIP, TIPSTAS) values (gen_id(GPARAMETRIICL, 1), 'Material', 'D', 'Atribut 2');
insert into DESCPARAM (ID_PARAM, COD, VALOARE, VALOARE1) values ((select ID from PARAMETRIICL where DENUMIRE = 'Material'), 'OL', 'otel', 'steel');
insert into DESCPARAM (ID_PARAM, COD, VALOARE, VALOARE1) values ((select ID from PARAMETRIICL where DENUMIRE = 'Material'), 'IX', 'inox', 'stainless steel');
insert into PARAMETRIICL (ID, DENUMIRE, TIP, TIPSTAS) values (gen_id(GPARAMETRIICL, 1), 'Grosime', 'C', '-');
insert into CLASE (ID, DENUMIRE, DENUMIRE1, COD, ISPRODUS, LUNGIME, CONTOR) values (gen_id(GCLASE, 1), 'Tabla', 'Sheet', 'TB', 'T', 4, 0);
insert into DESCCLASE (ID_CLASA, ID_PARAM, PREFIX, SUFIX, LUNGIME, COMP, COMPDEN)
    values ((select ID from CLASE where COD = 'TB'), (select ID from PARAMETRIICL where DENUMIRE = 'Material'), 'din', '', 0, 'T', 'T');
insert into DESCCLASE (ID_CLASA, ID_PARAM, PREFIX, SUFIX, LUNGIME, COMP, COMPDEN)
    values ((select ID from CLASE where COD = 'TB'), (select ID from PARAMETRIICL where DENUMIRE = 'Grosime'), '', 'mm', 3, 'T', 'T');
