-- The notification templates the notifying windows read by their fixed numbers,
-- and the two company settings the exchange rates and the tax-authority token use.

insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (1, 'Comenzi de la clienti', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (6, 'Proiecte noi si aprobate', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (7, 'Ordine de deplasare', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (8, 'Validare fise tehnologice', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (9, 'Calculatii de pret finalizate / verificate', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (10, 'Calculatii de pret nefinalizate', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (11, 'Calculatie de pret salvata', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (12, 'Preturi la materii prime si materiale', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (13, 'Calculatie de pret salvata (2)', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (14, 'Calculatii de pret verificate de aprovizionare', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (15, 'Parametrii comanda client (1)', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (16, 'Parametrii comanda client (2)', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (17, 'Parametrii comanda client (3)', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (18, 'Centralizator pozitii necesare de achizitii', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (19, 'Obiecte de inventar - aprobare productie', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (20, 'Obiecte de inventar - aprobare logistica', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (21, 'Obiecte de inventar - neaprobare logistica', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (22, 'Pozitii necesare planificate la plata (OP/BO)', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (23, 'Necesar de achizitii (1)', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (24, 'Receptii cantitative', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (25, 'Necesar de achizitii (2)', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (26, 'Evaluari transporturi', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (27, 'Garantii', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (28, 'Cereri de oferte clienti - necesar', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (29, 'Stocuri la zi', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (30, 'Deblocare stocuri', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (31, 'Bon de predare/productie raportata', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (32, 'Fisiere adaugate la comenzi de la clienti', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (33, 'Adaugare obiecte de inventar', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (34, 'Validare structura produs (BOM)', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (35, 'Aprobare suplimentara pozitii necesare de achizitii', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (36, 'Cereri de oferta clienti', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (37, 'Comenzi noi de productie /servicii /lucrari', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (38, 'Facturi proforme incasate', '', '', 0);
insert into SABLONEMAIL (ID, MODUL, ADRESE_EMAIL, MESAJ, AUTOMAT) values (39, 'Facturi proforme salvate', '', '', 0);

insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP) select 'x-api-key', '', 1 from RDB$DATABASE
  where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('x-api-key'));
insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP) select 'Expira Token Anaf', '', 1 from RDB$DATABASE
  where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('Expira Token Anaf'));
