-- Demo accounts of VAT on collection: purchases' VAT becomes deductible from
-- 4428 when paid, sales' VAT becomes collected into 4427 when collected.
-- Accounts the user already set stay.

merge into CONTARITREZO t
using (select d.IDCONT as DEBIT, c.IDCONT as CREDIT from NCONT d, NCONT c
       where d.DENCONT = '4426' and c.DENCONT = '4428') s
on t.ID = 9
when matched and coalesce(t.IDCONTDEBIT, 0) = 0 and coalesce(t.IDCONTCREDIT, 0) = 0 then
  update set IDCONTDEBIT = s.DEBIT, IDCONTCREDIT = s.CREDIT
when not matched then
  insert (ID, DENUMIRE, IDCONTDEBIT, IDCONTCREDIT, IDNOTA)
  values (9, 'TVA la incasare privind platile', s.DEBIT, s.CREDIT, 0);

merge into CONTARITREZO t
using (select d.IDCONT as DEBIT, c.IDCONT as CREDIT from NCONT d, NCONT c
       where d.DENCONT = '4428' and c.DENCONT = '4427') s
on t.ID = 10
when matched and coalesce(t.IDCONTDEBIT, 0) = 0 and coalesce(t.IDCONTCREDIT, 0) = 0 then
  update set IDCONTDEBIT = s.DEBIT, IDCONTCREDIT = s.CREDIT
when not matched then
  insert (ID, DENUMIRE, IDCONTDEBIT, IDCONTCREDIT, IDNOTA)
  values (10, 'TVA la incasare privind incasarile', s.DEBIT, s.CREDIT, 0);
