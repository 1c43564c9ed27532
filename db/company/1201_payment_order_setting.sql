-- "Da": a new payment order proposes to post its journal lines
insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP)
    select 'Genereaza nota contabila la OP de plata', 'Da', 1 from RDB$DATABASE
    where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('Genereaza nota contabila la OP de plata'));
