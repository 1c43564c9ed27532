-- Two issued invoices of December without their notes, for the register's
-- note generation, follow-ups and service profitability: goods from lot L0001
-- and a transport service; a customer order of the client for the same item
-- and a delivery disposition covered by the second invoice.
insert into DOCIES (IDDOC, NRDOC, SERIADOC, DATA, DATADOC, IDCLIENT, IDCONTCLIENT, CURSVAL, MONEDA, COTATVA, VALFTVA, VALTVA,
                    VALCTVA, VALINVALUTA, ISREPARTIZAT, INVIZIBIL, BAZAPRINCIPALA, OBS, OPERATOR, DATAOP)
  select 19800 + n, 'D' || (1979 + n), 'KV', date '2026-12-10', date '2026-12-10', p.IDPARTENER,
         (select min(IDCONT) from NCONT where DENCONT = '4111'), 1, 'RON', 19, 6 + 50 * (n - 1), 1.14 + 9.5 * (n - 1),
         7.14 + 59.5 * (n - 1), 6 + 50 * (n - 1), 0, 0, 1, 'Livrare demo', 'Demo', date '2026-12-10'
  from PARTENERI p cross join (select 1 n from RDB$DATABASE union all select 2 from RDB$DATABASE) x
  where p.DENUMIRE = 'Agro Verde SRL';

insert into OUTART (ID, IDINDEX, TIPIESIRE, IDDOC, NRDOC, TIPDOC, TIPDOCSIR, POZITIA, DATA, IDPROD, IDUM, CODBARE, CANTITATE,
                    PRETUNITAR, VALOARE, VALTVA, VALCTVA, IDGESTIONAR, IDGESTCONT, IDCLIENT, IDCONTCLIENT, PREVINZFTVA,
                    VALOAREVINZ, VALTVAVINZ, VALCTVAVINZ, VALOAREADAOS, VALINVALUTA, COTATVA, IDJURNBAZA, IDJURNTVA, CODSAFT,
                    TAXTYPE, DESTINATIE)
  select d.IDDOC, 1, 1, d.IDDOC, d.NRDOC, 7, 'Factura fiscala', 1, d.DATA, i.IDPROD, i.IDUM, i.CODBARE, 10,
         i.PRETUNITAR, 10 * i.PRETUNITAR, 0.665, 4.165, i.IDGESTIONAR, i.IDGESTCONT, d.IDCLIENT, d.IDCONTCLIENT, 0.6, 6, 1.14,
         7.14, 6 - 10 * i.PRETUNITAR, 6, 19, 4, 5, '310309', '300', 'Vinzare'
  from DOCIES d cross join INART i where d.IDDOC in (19801, 19802) and i.ID = 1;

insert into IESSERVICII (ID, IDDOC, NRDOC, DATA, POZITIA, DENUMIRE, UM, CANTITATE, PRETUNITAR, VALOARE, VALTVA, VALCTVA,
                         VALINVALUTA, CURSVALUTAR, IDCONTCORESP, IDCLIENT, IDCONTCLIENT, COTATVA, IDJURNBAZA, IDJURNTVA, CODSAFT,
                         TAXTYPE, CODARTICOL)
  select 19802, d.IDDOC, d.NRDOC, d.DATA, 1, 'Transport si montaj', 'buc', 1, 50, 50, 9.5, 59.5, 50, 1,
         coalesce((select min(IDCONT) from NCONT where DENCONT = '704'), (select min(IDCONT) from NCONT where DENCONT = '707')),
         d.IDCLIENT, d.IDCONTCLIENT, 19, 4, 5, '310309', '300', 'FER-001'
  from DOCIES d where d.IDDOC = 19802;

-- services sold from their revenue account to the clients
insert into SABLOANE (IDSABLON, CODSABLON, DENUMIRESABLON, SURSA, DEST, TIPOP, TVALAINCASARE)
  values (19801, 'VS', 'Vanzare servicii', '70*', '4111', 'Vinzari', 0);
insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, TAXDEBITCREDIT)
  select 19801, 1, '4111', '70*', 'Valoare fara TVA', min(IDNOTA), 'Credit' from NOMNOTE where IDNOTA > 0;
insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA)
  select 19801, 2, '4111', '4427', 'Valoare TVA', min(IDNOTA) from NOMNOTE where IDNOTA > 0;

insert into COMENZICLIENTI (ID, NRCOMANDA, NRCOMCLIENT, IDCLIENT, IDPROD, CANTITATE, DATALIV, TERMENGARANTIE)
  select 19801, '1980', 'AV-77', IDPARTENER, 'FER-001', 15, date '2026-12-05', 24 from PARTENERI where DENUMIRE = 'Agro Verde SRL';

insert into DISPLIV (IDDISP, NRAVIZ, IDPARTENER, CUMPARATOR, DATA, DATAAVIZ, IDDOCFACT)
  select 19801, 'AV-1980', d.IDCLIENT, 'Agro Verde SRL', d.DATA, d.DATA, d.IDDOC from DOCIES d where d.IDDOC = 19802;
insert into PDISPLIV (ID, IDDISP, IDINDEXOUT, IDPROD, CANTITATE, PRETUNITAR)
  select 19801, 19801, a.ID, a.IDPROD, a.CANTITATE, a.PRETUNITAR from OUTART a where a.ID = 19802;

set term ^ ;
-- the issue rows written here under their own ids: the generator goes past them
execute block as
declare variable m bigint;
begin
  select coalesce(max(ID), 0) from OUTART into :m;
  if (m > gen_id(OUTARTG, 0)) then m = gen_id(OUTARTG, m - gen_id(OUTARTG, 0));
  select coalesce(max(ID), 0) from IESSERVICII into :m;
  if (m > gen_id(GIESSERVICII, 0)) then m = gen_id(GIESSERVICII, m - gen_id(GIESSERVICII, 0));
  if (19802 > gen_id(IDDOC, 0)) then m = gen_id(IDDOC, 19802 - gen_id(IDDOC, 0));
end^
set term ; ^
