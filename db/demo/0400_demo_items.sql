-- Items of the demo company: a few dozen in groups, with units, attributes,
-- weights and a preset price in lei.

insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('FER-001', 'Surub hexagonal M8x40', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DIN 933', '8.8', 'Feronerie', 'Elemente de asamblare', 0.022, 'Pret in RON', 0, 0.45, '5900000004000', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('FER-002', 'Surub hexagonal M10x50', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DIN 933', '8.8', 'Feronerie', 'Elemente de asamblare', 0.041, 'Pret in RON', 0, 0.7, '5900000004001', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('FER-003', 'Surub hexagonal M12x60', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DIN 933', '8.8', 'Feronerie', 'Elemente de asamblare', 0.068, 'Pret in RON', 0, 1.05, '5900000004002', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('FER-010', 'Piulita hexagonala M8', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DIN 934', '8', 'Feronerie', 'Elemente de asamblare', 0.005, 'Pret in RON', 0, 0.12, '5900000004003', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('FER-011', 'Piulita hexagonala M10', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DIN 934', '8', 'Feronerie', 'Elemente de asamblare', 0.011, 'Pret in RON', 0, 0.18, '5900000004004', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('FER-012', 'Piulita hexagonala M12', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DIN 934', '8', 'Feronerie', 'Elemente de asamblare', 0.016, 'Pret in RON', 0, 0.25, '5900000004005', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('FER-020', 'Saiba plata M8', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DIN 125', 'St', 'Feronerie', 'Elemente de asamblare', 0.002, 'Pret in RON', 0, 0.05, '5900000004006', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('FER-021', 'Saiba plata M10', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DIN 125', 'St', 'Feronerie', 'Elemente de asamblare', 0.004, 'Pret in RON', 0, 0.07, '5900000004007', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('FER-030', 'Diblu nylon 8x40', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, null, 'PA6', 'Feronerie', 'Elemente de asamblare', 0.002, 'Pret in RON', 0, 0.09, '5900000004008', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('MET-100', 'Tabla neagra 2 mm', (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), 1, 'EN 10051', 'S235JR', 'Materii prime', 'Metale', 1, 'Pret in RON', 0, 5.2, '5900000004009', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('MET-101', 'Tabla neagra 3 mm', (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), 1, 'EN 10051', 'S235JR', 'Materii prime', 'Metale', 1, 'Pret in RON', 0, 5.1, '5900000004010', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('MET-102', 'Tabla zincata 1 mm', (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), 1, 'EN 10346', 'DX51D', 'Materii prime', 'Metale', 1, 'Pret in RON', 0, 6.4, '5900000004011', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('MET-110', 'Teava rectangulara 40x40x2', (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), 1, 'EN 10219', 'S235JRH', 'Materii prime', 'Metale', 2.31, 'Pret in RON', 0, 14.5, '5900000004012', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('MET-111', 'Teava rotunda 48,3x2,6', (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), 1, 'EN 10255', 'S195T', 'Materii prime', 'Metale', 2.93, 'Pret in RON', 0, 17.8, '5900000004013', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('MET-120', 'Profil cornier 50x50x5', (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), 1, 'EN 10056', 'S235JR', 'Materii prime', 'Metale', 3.77, 'Pret in RON', 0, 19.9, '5900000004014', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('MET-121', 'Profil UNP 80', (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), 1, 'EN 10279', 'S235JR', 'Materii prime', 'Metale', 8.64, 'Pret in RON', 0, 42.0, '5900000004015', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('MET-130', 'Bara rotunda Ø20', (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), 1, 'EN 10060', 'C45', 'Materii prime', 'Metale', 2.47, 'Pret in RON', 0, 16.3, '5900000004016', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('CHI-200', 'Vopsea alchidica gri RAL 7035', (select first 1 IDUM from UM where DENUMIRE = 'l'), (select first 1 IDUM from UM where DENUMIRE = 'l'), (select first 1 IDUM from UM where DENUMIRE = 'l'), 1, 'RAL 7035', null, 'Vopsele si chimice', 'Chimice', 1.3, 'Pret in RON', 0, 38.0, '5900000004017', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('CHI-201', 'Vopsea alchidica alba RAL 9010', (select first 1 IDUM from UM where DENUMIRE = 'l'), (select first 1 IDUM from UM where DENUMIRE = 'l'), (select first 1 IDUM from UM where DENUMIRE = 'l'), 1, 'RAL 9010', null, 'Vopsele si chimice', 'Chimice', 1.3, 'Pret in RON', 0, 38.0, '5900000004018', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('CHI-202', 'Grund anticoroziv rosu', (select first 1 IDUM from UM where DENUMIRE = 'l'), (select first 1 IDUM from UM where DENUMIRE = 'l'), (select first 1 IDUM from UM where DENUMIRE = 'l'), 1, null, null, 'Vopsele si chimice', 'Chimice', 1.4, 'Pret in RON', 0, 29.5, '5900000004019', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('CHI-210', 'Diluant nitro', (select first 1 IDUM from UM where DENUMIRE = 'l'), (select first 1 IDUM from UM where DENUMIRE = 'l'), (select first 1 IDUM from UM where DENUMIRE = 'l'), 1, null, null, 'Vopsele si chimice', 'Chimice', 0.9, 'Pret in RON', 0, 14.0, '5900000004020', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('CHI-220', 'Electrozi rutilici 2,5 mm', (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), 1, 'E6013', null, 'Vopsele si chimice', 'Consumabile sudura', 1, 'Pret in RON', 0, 24.0, '5900000004021', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('CHI-221', 'Sarma sudura 0,8 mm', (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), 1, 'G3Si1', null, 'Vopsele si chimice', 'Consumabile sudura', 1, 'Pret in RON', 0, 11.5, '5900000004022', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('ELE-300', 'Cablu CYY-F 3x1,5', (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), 1, 'CYY-F', 'Cu', 'Electrice', 'Cabluri', 0.12, 'Pret in RON', 0, 3.1, '5900000004023', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('ELE-301', 'Cablu CYY-F 3x2,5', (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), (select first 1 IDUM from UM where DENUMIRE = 'm'), 1, 'CYY-F', 'Cu', 'Electrice', 'Cabluri', 0.17, 'Pret in RON', 0, 4.6, '5900000004024', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('ELE-310', 'Intrerupator simplu', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, null, null, 'Electrice', 'Aparataj', 0.08, 'Pret in RON', 0, 9.9, '5900000004025', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('ELE-311', 'Priza dubla cu impamantare', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, null, null, 'Electrice', 'Aparataj', 0.12, 'Pret in RON', 0, 16.5, '5900000004026', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('ELE-320', 'Siguranta automata 16A', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'C16', null, 'Electrice', 'Aparataj', 0.13, 'Pret in RON', 0, 21.0, '5900000004027', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('AMB-400', 'Palet lemn 1200x800', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'EUR', null, 'Ambalaje', 'Ambalaje', 25, 'Pret in RON', 0, 45.0, '5900000004028', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('AMB-401', 'Cutie carton 400x300x300', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, null, null, 'Ambalaje', 'Ambalaje', 0.45, 'Pret in RON', 0, 4.2, '5900000004029', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('AMB-402', 'Folie stretch 23 microni', (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), (select first 1 IDUM from UM where DENUMIRE = 'kg'), 1, null, null, 'Ambalaje', 'Ambalaje', 1, 'Pret in RON', 0, 12.0, '5900000004030', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('PF-500', 'Rafturi metalice 2000x1000x500', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DES-500', null, 'Produse finite', 'Produse finite', 38.5, 'Pret in RON', 0, 640.0, '5900000004031', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('PF-501', 'Banc de lucru 1500x750', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DES-501', null, 'Produse finite', 'Produse finite', 62, 'Pret in RON', 0, 1150.0, '5900000004032', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('PF-502', 'Suport cabluri 300 mm', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, 'DES-502', null, 'Produse finite', 'Produse finite', 1.8, 'Pret in RON', 0, 48.0, '5900000004033', 'T', 'F', null, 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('SRV-900', 'Manopera sudura', (select first 1 IDUM from UM where DENUMIRE = 'ora'), (select first 1 IDUM from UM where DENUMIRE = 'ora'), (select first 1 IDUM from UM where DENUMIRE = 'ora'), 1, null, null, 'Servicii', 'Servicii', null, 'Pret in RON', 0, 120.0, '5900000004034', 'T', 'F', 'T', 0, 0, 'Demo', '2024-11-01');
insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, IDUMLIV, PARITATE, CODINTERN, CALITATEMATERIAL, GRUPA,
    GRUPAMATPRIME, GREUTATE, PRETIMPLICIT, IDPRETIMPLICIT, COSTPRESTABILIT, CODBARE, ISCODBAREUNIC, CTC, ISSERVICIU,
    ARHIVAT, IDPRODSERIE, OPERATOR, DATAOP)
  values ('SRV-901', 'Transport marfa', (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), (select first 1 IDUM from UM where DENUMIRE = 'buc'), 1, null, null, 'Servicii', 'Servicii', null, 'Pret in RON', 0, 350.0, '5900000004035', 'T', 'F', 'T', 0, 0, 'Demo', '2024-11-01');
