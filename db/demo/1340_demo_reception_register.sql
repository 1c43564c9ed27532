-- A quantitative reception already stored, for the register of receptions:
-- two lots of screws from "Metal Prelucrari SRL" into the central warehouse.
insert into INDOCTMP (IDDOCTMP, NRDOC, DATA, DATAR, IDPART, VALFTVA, VALTVA, VALCTVA, NRNIR, DELEGAT, MIJLTRANS, NRAUTO,
                      COM1, COM2, GEST1, TIPDOC, IDGESTIUNE, IDGESTIONAR, ISTERTI, OPERATOR, DATAOP, ORAOP)
  select gen_id(iddoc, 1), 'MP-2041', date '2026-12-03', date '2026-12-03', IDPARTENER, 223, 42.37, 265.37, '218', 'Ion Vasile',
         'Auto', 'CJ-12-MPR', 'Maria Pop', 'Dan Ilie', 'Ana Rusu', 'Factura', 9001, 9001, 'F', 'Demo', date '2026-12-03',
         time '10:20:00'
  from PARTENERI where DENUMIRE = 'Metal Prelucrari SRL';
insert into INART (ID, IDPROD, IDUM, UM, CODBARE, CANTITATE, CANTDOC, PRETUNITAR, VALOARE, VALTVA, VALCTVA, IDGESTIONAR,
                   IDGESTCONT, IDFURNIZOR, IDDOCTMP, NRDOCTMP, POZITIADOCTEMP, TIPDOCTMP, TIPDOCSIRTMP, DATATMP, DATA,
                   DATARECEPTIEI, BLOCAT, ARHIVAT, OPERATOR, DATAOP, ORAOP)
  select gen_id(INARTGEN, 1), p.IDPROD, p.IDUM, 'buc', 'R2041-1', 400, 400, 0.35, 140, 26.6, 166.6, 9001,
         (select min(IDCONT) from NCONT where DENCONT = '371'), d.IDPART, d.IDDOCTMP, d.NRDOC, 1, 0, 'Factura fiscala',
         d.DATA, d.DATA, d.DATAR, 0, 0, 'Demo', d.DATAOP, d.ORAOP
  from PRODUSE p, INDOCTMP d where p.IDPROD = 'FER-001' and d.NRDOC = 'MP-2041';
insert into INART (ID, IDPROD, IDUM, UM, CODBARE, CANTITATE, CANTDOC, PRETUNITAR, VALOARE, VALTVA, VALCTVA, IDGESTIONAR,
                   IDGESTCONT, IDFURNIZOR, IDDOCTMP, NRDOCTMP, POZITIADOCTEMP, TIPDOCTMP, TIPDOCSIRTMP, DATATMP, DATA,
                   DATARECEPTIEI, BLOCAT, ARHIVAT, OPERATOR, DATAOP, ORAOP)
  select gen_id(INARTGEN, 1), p.IDPROD, p.IDUM, 'buc', 'R2041-2', 150, 150, 0.5533, 83, 15.77, 98.77, 9001,
         (select min(IDCONT) from NCONT where DENCONT = '371'), d.IDPART, d.IDDOCTMP, d.NRDOC, 2, 0, 'Factura fiscala',
         d.DATA, d.DATA, d.DATAR, 0, 0, 'Demo', d.DATAOP, d.ORAOP
  from PRODUSE p, INDOCTMP d where p.IDPROD = 'FER-002' and d.NRDOC = 'MP-2041';
