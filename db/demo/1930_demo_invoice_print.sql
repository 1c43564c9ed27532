-- The letterhead texts of the invoice prints and an issued invoice with two
-- service lines to print.
update or insert into RAPORT (ID, DEN_MACHETA, TEXT)
  values (19301, 'Antet general', 'Firma Demo SRL' || ascii_char(13) || 'CUI RO18547290, J22/1000/2005' || ascii_char(13) ||
          'Str. Principala nr. 1, Iasi' || ascii_char(13) || 'IBAN RO49AAAA1B31007593840000, Banca Demo')
  matching (DEN_MACHETA);
update or insert into RAPORT (ID, DEN_MACHETA, TEXT)
  values (19302, 'Antet invoice', 'Firma Demo SRL' || ascii_char(13) || 'VAT RO18547290' || ascii_char(13) ||
          'Str. Principala nr. 1, Iasi, Romania')
  matching (DEN_MACHETA);

set term ^ ;

execute block as
declare variable id integer;
declare variable client integer;
begin
  select first 1 IDPARTENER from PARTENERI where DENUMIRE = 'Agro Verde SRL' into :client;
  if (client is null) then exit;
  id = gen_id(IDDOC, 1);
  insert into DOCIES (IDDOC, NRDOC, SERIADOC, IDCLIENT, CUMPARATOR, DATA, DATADOC, SCADENTA, SEDIU, JUDETUL, CODFISCAL, CONTUL,
                      BANCA, MONEDA, CURSVAL, COTATVA, VALFTVA, VALTVA, VALCTVA, TIPFACTURA, OBS, OPERATOR, DATAOP, ORAOP,
                      MOTIVTRANS, NUMEDELGAT)
    values (:id, '9301', 'DEMO', :client, 'Agro Verde SRL', current_date, current_date, current_date + 15, 'Str. Garii nr. 3, Iasi',
            'Iasi', '300435451', 'RO12BBBB1B31007593840000', 'Banca Transilvania', 'RON', 1, 19, 1500, 285, 1785, 'Factura',
            'Servicii conform contract', 'Demo', current_date, current_time, 'Vanzare', 'Ion Popescu');
  insert into IESSERVICII (ID, IDDOC, NRDOC, DATA, POZITIA, DENUMIRE, UM, CANTITATE, PRETUNITAR, VALOARE, VALTVA, VALCTVA,
                           COTATVA, IDCLIENT, CODUMEFACTURA)
    values (gen_id(GIESSERVICII, 1), :id, '9301', current_date, 1, 'Consultanta tehnica', 'ora', 10, 100, 1000, 190, 1190, 19,
            :client, 'HUR');
  insert into IESSERVICII (ID, IDDOC, NRDOC, DATA, POZITIA, DENUMIRE, UM, CANTITATE, PRETUNITAR, VALOARE, VALTVA, VALCTVA,
                           COTATVA, IDCLIENT, CODUMEFACTURA)
    values (gen_id(GIESSERVICII, 1), :id, '9301', current_date, 2, 'Transport utilaje', 'km', 250, 2, 500, 95, 595, 19, :client,
            'KMT');
end^

set term ; ^
