-- the lock row of the money flow's month computation
update or insert into BLOCARE_INCHIDERI (DENUMIRE) values ('FLUX_BANI') matching (DENUMIRE);
