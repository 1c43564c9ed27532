-- The cash-desk account of fiscal receipts, so the register's "Bon fiscal" can
-- be tried on the demo; the printer's address stays to be set by the user.
insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP)
    select 'Cont casa pentru casa de marcat', '5311', 1 from RDB$DATABASE
    where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('Cont casa pentru casa de marcat'));
