-- Posting templates of the accounting receptions: goods received on a
-- supplier's invoice (40* -> 37*) and services billed with them (40* -> 6*),
-- value and VAT, on the note "Decontari cu furnizorii". The open items the
-- demo wrote took document ids: new open items start after them.
set term ^ ;
execute block as
declare variable ultim integer;
begin
  select coalesce(max(IDDOC), 0) from DOCUMENTE into :ultim;
  if (ultim > gen_id(DIDDOC, 0)) then
    execute statement 'set generator DIDDOC to ' || ultim;
  if (not exists (select 1 from SABLOANE where CODSABLON = 'R1')) then
  begin
    insert into SABLOANE (IDSABLON, CODSABLON, DENUMIRESABLON, SURSA, DEST, TIPOP, NRNOTA, IDNOTA, TVALAINCASARE,
                          TAXAREINVERSA, OPERATOR, DATAOP, ORAOP)
      values (gen_id(GSABLOANE_ID, 1), 'R1', 'Receptie marfa', '40*', '37*', 'Receptie', 3, 3, 0, 0,
              'Demo', current_date, current_time);
    insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, FARAJURNAL, TAXDEBITCREDIT)
      select IDSABLON, 1, '37*', '40*', 'Valoare fara TVA', 3, 0, 'Debit' from SABLOANE where CODSABLON = 'R1';
    insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, FARAJURNAL)
      select IDSABLON, 2, '4426', '40*', 'Valoare TVA', 3, 0 from SABLOANE where CODSABLON = 'R1';
  end
  if (not exists (select 1 from SABLOANE where CODSABLON = 'S1')) then
  begin
    insert into SABLOANE (IDSABLON, CODSABLON, DENUMIRESABLON, SURSA, DEST, TIPOP, NRNOTA, IDNOTA, TVALAINCASARE,
                          TAXAREINVERSA, OPERATOR, DATAOP, ORAOP)
      values (gen_id(GSABLOANE_ID, 1), 'S1', 'Servicii furnizori', '40*', '6*', 'Servicii', 3, 3, 0, 0,
              'Demo', current_date, current_time);
    insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, FARAJURNAL, TAXDEBITCREDIT)
      select IDSABLON, 1, '6*', '40*', 'Valoare fara TVA', 3, 0, 'Debit' from SABLOANE where CODSABLON = 'S1';
    insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, FARAJURNAL)
      select IDSABLON, 2, '4426', '40*', 'Valoare TVA', 3, 0 from SABLOANE where CODSABLON = 'S1';
  end
end^
set term ; ^
