-- Sales invoices: the default delivery VAT code, the sale template from the
-- goods accounts to the clients, and an invoice series with free numbers.
update or insert into CONSTANTE (ID, DENUMIRE, VALOARE)
  values (15001, 'Lista implicita TVA livrari', 'L9') matching (DENUMIRE);

insert into SABLOANE (IDSABLON, CODSABLON, DENUMIRESABLON, SURSA, DEST, TIPOP, TVALAINCASARE)
  values (15001, 'VM', 'Vanzare marfuri', '37*', '4111', 'Vinzari', 0);
insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, TAXDEBITCREDIT)
  select 15001, 1, '4111', '707', 'Valoare fara TVA la vinzare', min(IDNOTA), 'Credit' from NOMNOTE where IDNOTA > 0;
insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA)
  select 15001, 2, '4111', '4427', 'Valoare TVA la vinzare', min(IDNOTA) from NOMNOTE where IDNOTA > 0;
insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA)
  select 15001, 3, '607', '37*', 'Valoare fara TVA', min(IDNOTA) from NOMNOTE where IDNOTA > 0;

insert into SERIIDOCUMENTENEW (ID, SERIA, DELA, PINALA, NRDELA, NRPINALA, NRCURENT, TIPDOCUMENT, IDUSER, ARHIVAT)
  values (15001, 'KV', '1001', '1020', 1001, 1020, 1000, 'Factura', 0, 0);
set term ^ ;

execute block as
declare variable n integer = 1001;
begin
  while (n <= 1020) do
  begin
    insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, TIPDOCUMENT, IDUSER)
      values (:n + 14000, 15001, 'KV', :n, 'Factura', 0);
    n = n + 1;
  end
end^

-- the open items and issues the demo wrote under their own ids: the generators go past them
execute block as
declare variable m bigint;
begin
  select coalesce(max(IDDOC), 0) from DOCUMENTE into :m;
  if (m > gen_id(DIDDOC, 0)) then m = gen_id(DIDDOC, m - gen_id(DIDDOC, 0));
  select coalesce(max(ID), 0) from OUTART into :m;
  if (m > gen_id(OUTARTG, 0)) then m = gen_id(OUTARTG, m - gen_id(OUTARTG, 0));
end^

set term ; ^
