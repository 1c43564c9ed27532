-- The operation kinds of the posting templates, with the amounts each kind's
-- documents recognise (the documents compare these texts as they stand).
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (1, 'Receptie') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (2, 'Transferuri') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (3, 'Consumuri') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (4, 'Bon transfer productie') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (5, 'Vinzari') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (6, 'Incasari') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (7, 'Plati') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (8, 'Mijloace fixe') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (9, 'Efecte de plata') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (10, 'Efecte de incasat') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (11, 'Ordin de plata emis') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (12, 'Ordin de plata de incasat') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (13, 'Marire/Diminuare de pret') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (14, 'Servicii') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (15, 'Decont') matching (ID);
update or insert into TIPURIARTICOLECONTABILE (ID, DENUMIRE) values (16, 'Dispozitie de livrare') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (1, 1, 'Valoare fara TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (2, 1, 'Valoare TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (3, 1, 'Valoare cu TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (4, 1, 'Valoare Adaos') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (5, 1, 'Valoare TVA Neexigibil') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (6, 1, 'Valoare fara TVA la vinzare') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (7, 1, 'Valoare TVA la vinzare') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (8, 1, 'Valoare  cu TVA la vinzare') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (9, 2, 'Valoare fara TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (10, 3, 'Valoare fara TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (11, 4, 'Valoare fara TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (12, 5, 'Valoare fara TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (13, 5, 'Valoare TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (14, 5, 'Valoare cu TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (15, 5, 'Valoare Adaos') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (16, 5, 'Valoare TVA Neexigibil') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (17, 5, 'Valoare fara TVA la vinzare') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (18, 5, 'Valoare TVA la vinzare') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (19, 5, 'Valoare  cu TVA la vinzare') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (20, 9, 'Valoare doc.') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (21, 10, 'Valoare doc.') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (22, 13, 'Valoare dif.') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (23, 14, 'Valoare fara TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (24, 14, 'Valoare TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (25, 14, 'Valoare cu TVA') matching (ID);
update or insert into PCOLOANEARTICOLECONTABILE (ID, IDARTICOLCONTABIL, DENUMIRE) values (26, 16, 'Valoare fara TVA') matching (ID);

-- The month-end work a run locks: the income and expense closing, the VAT
-- closing, and the month's balances (turnovers, currency balances, K discharge).
update or insert into BLOCARE_INCHIDERI (DENUMIRE) values ('INCHIDERE_VENITURI') matching (DENUMIRE);
update or insert into BLOCARE_INCHIDERI (DENUMIRE) values ('INCHIDERE_TVA') matching (DENUMIRE);
update or insert into BLOCARE_INCHIDERI (DENUMIRE) values ('SOLDURI_LUNA') matching (DENUMIRE);
