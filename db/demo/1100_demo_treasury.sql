-- Demo treasury: the company's lei account at the bank, receipt and payment
-- categories, and two sales invoices of the working month still to be
-- collected from Agro Verde SRL, with their journal notes (4111 = 707).

insert into CONTURIBANCARE (CODBANCA, CONT, BANCA, DESCRIERECONT, IDCONTCONTABIL, PLATA, INCASARE, IDNOTA, NRNOTA, IMPORTANT, OPERATOR, DATAOP, ORAOP)
    select 'BT', 'RO49BTRL01301202925689XX', 'Banca Transilvania', 'Cont curent in lei', IDCONT, 'Credit', 'Debit', 0, 0, 1,
           'Demo', current_date, current_time
    from NCONT where DENCONT = '5121';
insert into CATEGORIITREZ (CODCATEG, DENCATEG, APLICABIL, OPERATOR, DATAOP, ORAOP) values ('INC-CLI', 'Incasari de la clienti', 'Incasari', 'Demo', current_date, current_time);
insert into CATEGORIITREZ (CODCATEG, DENCATEG, APLICABIL, OPERATOR, DATAOP, ORAOP) values ('COM-BANCA', 'Comisioane bancare', 'Plati', 'Demo', current_date, current_time);

set term ^ ;

execute block as
declare variable sufix varchar(10);
declare variable data date;
declare variable nota integer;
declare variable nrdoc varchar(30);
declare variable valoare decimal(15,2);
declare variable partener integer;
declare variable client integer;
begin
  select first 1 trim(SIMBOL) || trim(ANUL), cast(trim(ANUL) || '-' || trim(SIMBOL) || '-03' as date)
    from IDLUNA order by IDLUNA desc into :sufix, :data;
  -- only a well-formed suffix names a table
  if (sufix is null or sufix not similar to '[0-9]{6}') then exit;
  select first 1 IDPARTENER from PARTENERI where DENUMIRE = 'Agro Verde SRL' into :partener;
  select IDCONT from NCONT where DENCONT = '4111' into :client;
  if (partener is null or client is null) then exit;
  for select NRDOC, VALOARE from (
        select 'FV-101' as NRDOC, cast(1190 as decimal(15,2)) as VALOARE from RDB$DATABASE
        union all select 'FV-102', 595 from RDB$DATABASE)
      into :nrdoc, :valoare
  do begin
    nota = gen_id(GIDJURNCONT, 1);
    execute statement ('insert into JURNCONT' || sufix || ' (IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, '
        || 'IDCONTARE, IDCONTD, IDCONTC, VALOARE, IDPARTD, IDPARTC, ISDELL, OBSERVATII, IDEFECT, ID, UPG, MONEDA, '
        || 'VALINVALUTA, CURSVAL, OPERATOR, DATAOP, ORAOP, DATADOC, SIMBOLMONEDA, TIPDOCSIR, REFERINTA, TAXTYPE, TAXCODE, '
        || 'COTATVA, TAXAMOUNT, DEBITCREDITINDICATOR) select :nota, 1, 0, 0, :nrdoc, ''FVZ'', :data, 0, '
        || 'd.IDCONT, c.IDCONT, :valoare, :partener, :partener, ''F'', ''Vinzari'', 0, gen_id(IDJURNCONT, 1), null, '
        || '''Leul romanesc'', 0, 1, ''Demo'', current_date, current_time, :data, ''RON'', ''Factura vanzare'', '''', '
        || ''''', '''', 0, 0, '''' from NCONT' || sufix || ' d, NCONT' || sufix || ' c '
        || 'where d.DENCONT = ''4111'' and c.DENCONT = ''707''')
      (nota := nota, nrdoc := nrdoc, data := data, valoare := valoare, partener := partener);
    insert into DOCUMENTE (IDDOC, NRDOC, DATA, DATASCADENTEI, NRZILE, TOTAL, INCASATPLATIT, FELDOCUMENT, IDJURNCONT,
                           IDPARTENER, OBS, IDDOCFACT, IDCONT, CURSVALUTAR, VALINVALUTA, SIMBOLMONEDA, DATAPROGRAM,
                           TIPDOCUMENT, OPERATOR, DATAOP, ORAOP)
    values (gen_id(IDDOC, 1), :nrdoc, :data, :data + 15, 15, :valoare, 0, 'De incasat', :nota, :partener, 'Vinzari', 0,
            :client, 1, :valoare, 'RON', :data + 15, 4, 'Demo', current_date, current_time);
  end
end^

set term ; ^
