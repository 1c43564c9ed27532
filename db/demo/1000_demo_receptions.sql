-- Two receptions scanned on the shop floor, waiting to be taken into a
-- quantitative reception from "Metal Prelucrari SRL".
insert into RECEPTIICODBARE (ID, IDPROD, CANTITATE, IDPARTENER, CODBAREEXTERN, CODBARELOT, NRCOMTERTI, OPERATOR, DATAOP,
                             ORAOP, ISPRELUAT)
  select 1, 'FER-001', 250, IDPARTENER, 'MP-8840', 'M-0001', 'CF 12', 'Scanner 1', date '2026-12-01', time '08:15:00', 0
  from PARTENERI where DENUMIRE = 'Metal Prelucrari SRL';
insert into RECEPTIICODBARE (ID, IDPROD, CANTITATE, IDPARTENER, CODBAREEXTERN, CODBARELOT, NRCOMTERTI, OPERATOR, DATAOP,
                             ORAOP, ISPRELUAT)
  select 2, 'FER-002', 120, IDPARTENER, 'MP-8841', 'M-0002', 'CF 12', 'Scanner 1', date '2026-12-01', time '08:17:00', 0
  from PARTENERI where DENUMIRE = 'Metal Prelucrari SRL';
set generator GEN_RECEPTIICODBARE_ID to 2;
