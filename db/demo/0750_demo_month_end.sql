-- Demo month-end and template rows: the expense and income accounts close
-- into the profit account and the VAT accounts make a pair, in the chart and
-- in the working month's chart; a journal-note template and a posting
-- template of the sales.

set term ^ ;

execute block as
declare variable sufix varchar(10);
declare variable profit integer;
declare variable tvaDed integer;
declare variable tvaCol integer;
declare variable tvaPlata integer;
declare variable tvaRecup integer;
begin
  select first 1 trim(SIMBOL) || trim(ANUL) from IDLUNA order by IDLUNA desc into :sufix;
  -- only a well-formed suffix names a table
  if (sufix is null or sufix not similar to '[0-9]{6}') then exit;
  select IDCONT from NCONT where DENCONT = '121' into :profit;
  select IDCONT from NCONT where DENCONT = '4426' into :tvaDed;
  select IDCONT from NCONT where DENCONT = '4427' into :tvaCol;
  select IDCONT from NCONT where DENCONT = '4423' into :tvaPlata;
  select IDCONT from NCONT where DENCONT = '4424' into :tvaRecup;
  if (profit is null or tvaDed is null or tvaCol is null or tvaPlata is null or tvaRecup is null) then exit;

  update NCONT set CONTINCHIDSOLD = :profit, RELATIECONT = 0
    where FELCONT = 'F' and (DENCONT starting with '6' or DENCONT starting with '7');
  update NCONT set CONTINCHIDSOLD = :tvaRecup, RELATIECONT = :tvaCol where IDCONT = :tvaDed;
  update NCONT set CONTINCHIDSOLD = :tvaPlata, RELATIECONT = :tvaDed where IDCONT = :tvaCol;
  execute statement 'update NCONT' || sufix || ' m set m.CONTINCHIDSOLD = '
                    || '(select n.CONTINCHIDSOLD from NCONT n where n.IDCONT = m.IDCONT), m.RELATIECONT = '
                    || '(select n.RELATIECONT from NCONT n where n.IDCONT = m.IDCONT)';

  if (not exists (select 1 from SABLONNOTE where DENUMIRE = 'Factura servicii cu TVA')) then
    insert into SABLONNOTE (IDSABNOTE, DENUMIRE, IDNOTA) values (gen_id(GSABLOANE_ID, 1), 'Factura servicii cu TVA', 3);
  insert into PSABLONNOTE (IDSABNOTE, POZITIA, IDCONTD, IDCONTC, FORMULA, OBSERVATII)
    select s.IDSABNOTE, 1, d.IDCONT, c.IDCONT, 'Valoare fara TVA', 'Servicii'
    from SABLONNOTE s, NCONT d, NCONT c
    where s.DENUMIRE = 'Factura servicii cu TVA' and d.DENCONT = '628' and c.DENCONT = '401'
      and not exists (select 1 from PSABLONNOTE p where p.IDSABNOTE = s.IDSABNOTE);
  insert into PSABLONNOTE (IDSABNOTE, POZITIA, IDCONTD, IDCONTC, FORMULA, OBSERVATII)
    select s.IDSABNOTE, 2, d.IDCONT, c.IDCONT, 'Valoare TVA', 'TVA deductibil'
    from SABLONNOTE s, NCONT d, NCONT c
    where s.DENUMIRE = 'Factura servicii cu TVA' and d.DENCONT = '4426' and c.DENCONT = '401'
      and (select count(*) from PSABLONNOTE p where p.IDSABNOTE = s.IDSABNOTE) = 1;

  if (not exists (select 1 from SABLOANE where CODSABLON = 'V1')) then
  begin
    insert into SABLOANE (IDSABLON, CODSABLON, DENUMIRESABLON, SURSA, DEST, TIPOP, IDARTICOL, NRNOTA, IDNOTA,
                          TVALAINCASARE, TAXAREINVERSA, OPERATOR, DATAOP, ORAOP)
      values (gen_id(GSABLOANE_ID, 1), 'V1', 'Vanzare marfa', '371*', '4111*', 'Vinzari', 5, 4, 4, 0, 0,
              'Demo', current_date, current_time);
    insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDFORMULA, IDJURNAL, DENJURNAL, IDNOTA, FARAJURNAL)
      select IDSABLON, 1, '4111*', '707', 'Valoare fara TVA la vinzare', 17, 0, '', 4, 0 from SABLOANE where CODSABLON = 'V1';
    insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDFORMULA, IDJURNAL, DENJURNAL, IDNOTA, FARAJURNAL)
      select IDSABLON, 2, '4111*', '4427', 'Valoare TVA la vinzare', 18, 0, '', 4, 0 from SABLOANE where CODSABLON = 'V1';
    insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDFORMULA, IDJURNAL, DENJURNAL, IDNOTA, FARAJURNAL)
      select IDSABLON, 3, '607', '371*', 'Valoare fara TVA', 12, 0, '', 4, 1 from SABLOANE where CODSABLON = 'V1';
  end
end^

set term ; ^
