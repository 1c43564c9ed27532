-- Approved purchase needs for screws from "Metal Prelucrari SRL", so the
-- demo reception MP-2041 can be justified: two lines cover the first lot,
-- none the second.
insert into APROVIZ (IDINDEXFIS, APROBAT, IDPROD, IDFURN, TERMENLIV, DATA, NRCENTRALIZ, NRCOMTERTI, NRFISA, CANTAPROV, PRET,
                     SOLICITANT, IDLUCRARE)
  select 9601, 'T', 'FER-001', IDPARTENER, date '2026-11-20', date '2026-11-02', 31, '118', 501, 250, 0.34, 'Dan Ilie', 0
  from PARTENERI where DENUMIRE = 'Metal Prelucrari SRL';
insert into APROVIZ (IDINDEXFIS, APROBAT, IDPROD, IDFURN, TERMENLIV, DATA, NRCENTRALIZ, NRCOMTERTI, NRFISA, CANTAPROV, PRET,
                     SOLICITANT, IDLUCRARE)
  select 9602, 'T', 'FER-001', IDPARTENER, date '2026-12-10', date '2026-11-02', 31, '119', 502, 300, 0.36, 'Dan Ilie', 0
  from PARTENERI where DENUMIRE = 'Metal Prelucrari SRL';
