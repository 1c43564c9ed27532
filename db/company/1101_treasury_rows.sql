-- The rows that stand for none, and the switch of the incoming orders' notes.
update or insert into CONTURIBANCARE (IDCONT, CODBANCA, CONT, BANCA, IDCONTCONTABIL, ARHIVAT) values (0, '', '', '', 0, 0) matching (IDCONT);
update or insert into LUCRARIPRODUCTIE (IDLUCRARE, DENUMIRE, IDCOMCLIENT, ARHIVAT) values (0, '', 0, 0) matching (IDLUCRARE);

-- "Da": a new incoming payment order proposes to post its journal lines
insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP)
    select 'Genereaza nota contabila la OP de incasat', 'Da', 1 from RDB$DATABASE
    where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('Genereaza nota contabila la OP de incasat'));
