-- Demo journal notes in the demo company's working month: cash and bank
-- operations on expense accounts, two notes of two lines each.

set term ^ ;

execute block as
declare variable sufix varchar(10);
declare variable data date;
declare variable nota integer;
declare variable linie integer;
declare variable pozitia integer;
declare variable debit varchar(50);
declare variable credit varchar(50);
declare variable valoare decimal(15,2);
declare variable explicatii varchar(200);
declare variable nrdoc varchar(30);
declare variable idnota integer;
begin
  select first 1 trim(SIMBOL) || trim(ANUL), cast(trim(ANUL) || '-' || trim(SIMBOL) || '-05' as date)
    from IDLUNA order by IDLUNA desc into :sufix, :data;
  -- only a well-formed suffix names a table
  if (sufix is null or sufix not similar to '[0-9]{6}') then exit;
  for select NRDOC, IDNOTA, POZITIA, DEBIT, CREDIT, VALOARE, EXPLICATII from (
        select 'NC-1' as NRDOC, 1 as IDNOTA, 1 as POZITIA, '628' as DEBIT, '5311' as CREDIT,
               cast(350 as decimal(15,2)) as VALOARE, 'Transport marfa furnizor local' as EXPLICATII from RDB$DATABASE
        union all select 'NC-1', 1, 2, '6022', '5311', 120.50, 'Combustibil autoutilitara' from RDB$DATABASE
        union all select 'NC-2', 2, 1, '5311', '5121', 1000, 'Ridicare numerar pentru casierie' from RDB$DATABASE
        union all select 'NC-2', 2, 2, '627', '5121', 15, 'Comision bancar' from RDB$DATABASE)
      order by NRDOC, POZITIA
      into :nrdoc, :idnota, :pozitia, :debit, :credit, :valoare, :explicatii
  do begin
    if (pozitia = 1) then nota = gen_id(GIDJURNCONT, 1);
    linie = gen_id(IDJURNCONT, 1);
    execute statement ('insert into JURNCONT' || sufix || ' (IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, '
        || 'IDCONTARE, IDCONTD, IDCONTC, VALOARE, IDPARTD, IDPARTC, ISDELL, OBSERVATII, IDEFECT, ID, UPG, MONEDA, '
        || 'VALINVALUTA, CURSVAL, OPERATOR, DATAOP, ORAOP, DATADOC, SIMBOLMONEDA, TIPDOCSIR, REFERINTA, TAXTYPE, TAXCODE, '
        || 'COTATVA, TAXAMOUNT, DEBITCREDITINDICATOR) select :nota, :pozitia, :idnota, 0, :nrdoc, ''NCD'', :data, 0, '
        || 'd.IDCONT, c.IDCONT, :valoare, 0, 0, ''T'', :explicatii, 0, :linie, ''T'', ''Leul romanesc'', 0, 1, '
        || '''Administrator'', current_date, current_time, :data, ''RON'', ''Nota contabila'', '''', '''', '''', 0, 0, '''' '
        || 'from NCONT' || sufix || ' d, NCONT' || sufix || ' c where d.DENCONT = :debit and c.DENCONT = :credit')
      (nota := nota, pozitia := pozitia, idnota := idnota, nrdoc := nrdoc, data := data, valoare := valoare,
       explicatii := explicatii, linie := linie, debit := debit, credit := credit);
  end
end^

set term ; ^
