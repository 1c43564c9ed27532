-- Demo payment orders: two supplier invoices of the working month still to be
-- paid to Metal Prelucrari SRL, with their journal notes (628 = 401), and the
-- supplier's bank account.

set term ^ ;

execute block as
declare variable sufix varchar(10);
declare variable data date;
declare variable nota integer;
declare variable nrdoc varchar(30);
declare variable valoare decimal(15,2);
declare variable partener integer;
declare variable furnizori integer;
begin
  select first 1 trim(SIMBOL) || trim(ANUL), cast(trim(ANUL) || '-' || trim(SIMBOL) || '-04' as date)
    from IDLUNA order by IDLUNA desc into :sufix, :data;
  -- only a well-formed suffix names a table
  if (sufix is null or sufix not similar to '[0-9]{6}') then exit;
  select first 1 IDPARTENER from PARTENERI where DENUMIRE = 'Metal Prelucrari SRL' into :partener;
  select IDCONT from NCONT where DENCONT = '401' into :furnizori;
  if (partener is null or furnizori is null) then exit;
  insert into PBCONT (IDPART, NRCONT, BANCA, BLOCAT) values (:partener, 'RO66BACX0000001234567890', 'Unicredit Bank', 0);
  for select NRDOC, VALOARE from (
        select 'FA-5501' as NRDOC, cast(2380 as decimal(15,2)) as VALOARE from RDB$DATABASE
        union all select 'FA-5502', 1071.50 from RDB$DATABASE)
      into :nrdoc, :valoare
  do begin
    nota = gen_id(GIDJURNCONT, 1);
    execute statement ('insert into JURNCONT' || sufix || ' (IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, '
        || 'IDCONTARE, IDCONTD, IDCONTC, VALOARE, IDPARTD, IDPARTC, ISDELL, OBSERVATII, IDEFECT, ID, UPG, MONEDA, '
        || 'VALINVALUTA, CURSVAL, OPERATOR, DATAOP, ORAOP, DATADOC, SIMBOLMONEDA, TIPDOCSIR, REFERINTA, TAXTYPE, TAXCODE, '
        || 'COTATVA, TAXAMOUNT, DEBITCREDITINDICATOR) select :nota, 1, 0, 0, :nrdoc, ''FAZ'', :data, 0, '
        || 'd.IDCONT, c.IDCONT, :valoare, :partener, :partener, ''F'', ''Servicii'', 0, gen_id(IDJURNCONT, 1), null, '
        || '''Leul romanesc'', 0, 1, ''Demo'', current_date, current_time, :data, ''RON'', ''Factura achizitie'', '''', '
        || ''''', '''', 0, 0, '''' from NCONT' || sufix || ' d, NCONT' || sufix || ' c '
        || 'where d.DENCONT = ''628'' and c.DENCONT = ''401''')
      (nota := nota, nrdoc := nrdoc, data := data, valoare := valoare, partener := partener);
    insert into DOCUMENTE (IDDOC, NRDOC, DATA, DATASCADENTEI, NRZILE, TOTAL, INCASATPLATIT, FELDOCUMENT, IDJURNCONT,
                           IDPARTENER, OBS, IDDOCFACT, IDCONT, CURSVALUTAR, VALINVALUTA, SIMBOLMONEDA, DATAPROGRAM,
                           TIPDOCUMENT, OPERATOR, DATAOP, ORAOP)
    values (gen_id(IDDOC, 1), :nrdoc, :data, :data + 30, 30, :valoare, 0, 'De plata', :nota, :partener, 'Servicii', 0,
            :furnizori, 1, :valoare, 'RON', :data + 30, 4, 'Demo', current_date, current_time);
  end
end^

set term ; ^
