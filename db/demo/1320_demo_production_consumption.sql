-- Two production orders the demo's consumption vouchers went to, and the first
-- order's handover of finished racks, for the consumption summary by order.
insert into COMENZI (IDCOMANDA, CODBARE, IDPROD, IDLUCRARE, DATAL, DESTCOM, CANTPROP, TIPCOMANDA, SECTIA, LANSATOR,
                     RESPONSABIL, PRIMITOR)
  values (1, 'CP 1001', 'PF-500', 0, date '2026-11-10', 'Stoc', 20, 'In lucru', 'Confectii metalice', 'Popescu Ion',
          'Ionescu Maria', 'Magazie produse finite');
insert into COMENZI (IDCOMANDA, CODBARE, IDPROD, IDLUCRARE, DATAL, DESTCOM, CANTPROP, TIPCOMANDA, SECTIA, LANSATOR,
                     RESPONSABIL, PRIMITOR)
  values (2, 'CP 1002', 'PF-501', 0, date '2026-12-01', 'Client', 5, 'Lansata', 'Confectii metalice', 'Popescu Ion',
          'Ionescu Maria', 'Expeditie');
update OUTART set IDCOMANDA = 1 where ID in (1, 2);
update OUTART set IDCOMANDA = 2 where ID = 3;
set generator GIDCOMANDA to 2;
