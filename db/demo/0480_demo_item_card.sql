-- The counters of automatic item codes (one per initial letter and the numeric one),
-- the groups of the demo items with a sales grouping, a few outside services,
-- item types and a classification class with its parameters.

insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('A', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('B', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('C', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('D', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('E', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('F', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('G', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('H', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('I', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('J', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('K', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('L', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('M', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('N', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('O', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('P', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('Q', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('R', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('S', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('T', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('U', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('V', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('W', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('X', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('Y', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('Z', 0, 4);
insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('@', 0, 6);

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
