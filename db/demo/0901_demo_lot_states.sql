-- Lot states of the demo stock: one lot expiring tomorrow, one with partial
-- documentation and an event recorded on the first lot.
update INART set DATAEXPIRARII = dateadd(1 day to current_date) where ID = 2;
update INART set STATUSSTOC = 'Documentatie partiala' where ID = 3;
insert into INARTMOTIV (IDSTOC, MOTIVATIE, RESPONSABIL, DATAOP, ORAOP, OPERATOR)
  values (1, 'Ambalaj verificat la receptie', 'Administrator', date '2026-11-03', time '10:00:00', 'Administrator');
