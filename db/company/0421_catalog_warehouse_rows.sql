-- The rows that stand for "none": warehouse 0, location 0 and CNC operator 0,
-- which lists join to and pickers never offer.

update or insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ISGEST, COD, ARHIVAT) values (0, '-', null, null, 0) matching (IDGESTIONAR);
update or insert into LOCATII (IDLOCATIE, DENLOCATIE, OBS, PARINTE, TIP, AMPRENTA) values (0, '', null, 0, null, '') matching (IDLOCATIE);
update or insert into OPERATORICNC (IDOPERATOR, DENUMIRE, SECTIE) values (0, '', '') matching (IDOPERATOR);
