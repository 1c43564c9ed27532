-- A sales contract of Agro Verde SRL retaining good-execution guarantees (5% and
-- 2.5%) and the works its invoices are issued for.
insert into CONTRACTEVANZARI (ID, NRCONTRACT, IDPARTENER, ARHIVAT, PROCGARANPIF, PROCGARANEXP)
  select 18401, 'CV-2024/7', IDPARTENER, 0, 5, 2.5 from PARTENERI where DENUMIRE = 'Agro Verde SRL';
insert into COMENZICLIENTI (ID, IDCOMANDA, NRCOMANDA, NRCOMCLIENT, IDCLIENT)
  select 18401, 18401, '18401', 'AV-7', IDPARTENER from PARTENERI where DENUMIRE = 'Agro Verde SRL';
insert into LUCRARIPRODUCTIE (IDLUCRARE, DENUMIRE, IDCONTRACT, IDCOMCLIENT, ARHIVAT)
  values (18401, 'Depozit frigorific Agro Verde', 18401, 18401, 0);
