-- Base rows of the journal. The "none" rows stand for a line without note
-- type, partner, management account, classification or cost centre: the
-- journal writes 0 into those columns and the registers join them.
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (0, 0, '-') matching (IDNOTA);
update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER);
update or insert into CONTGEST (IDCONT, SIMBOL, DENUMIRE) values (0, '-', '-') matching (IDCONT);
update or insert into CONTCLASIFICARE (IDCLASIF, SIMBOLC, CLASIFICARE) values (0, '-', '-') matching (IDCLASIF);
update or insert into CONTGESTIUNI (IDGESTIUNE, SIMBOL, DEN_GEST) values (0, '-', '-') matching (IDGESTIUNE);

-- The note types a new company starts with, numbered as their ids. Types 10
-- and 11 are the closing notes of the month-end runs: their names stay.
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (1, 1, 'Registrul de casa') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (2, 2, 'Operatiuni prin banca') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (3, 3, 'Decontari cu furnizorii') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (4, 4, 'Decontari cu clientii') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (5, 5, 'Salarii') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (6, 6, 'Amortizarea imobilizarilor') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (7, 7, 'Miscarea stocurilor') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (8, 8, 'Decontari cu bugetul statului') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (9, 9, 'Operatiuni diverse') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (10, 10, 'Inchiderea conturilor de venituri si cheltuieli') matching (IDNOTA);
update or insert into NOMNOTE (IDNOTA, NRNOTA, DENUMIRE) values (11, 11, 'Inchiderea conturilor de TVA') matching (IDNOTA);
