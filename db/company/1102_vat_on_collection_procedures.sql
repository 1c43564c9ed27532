-- The two procedures the VAT-on-collection runs read: an invoice's VAT rows
-- and the remainders of receivables that turn exigible on their 90th day.

create index IX_DOCUMENTE_TVALAINCASARE on DOCUMENTE (TVALAINCASARE);

set term ^ ;

-- The invoice's VAT rows: the open item carries one rate, so one row whose
-- VAT is the part of the total at that rate.
create procedure JURNALTVADOC1 (IDDOCD integer)
returns (BAZATVA decimal(15,2), TVA decimal(15,2), COTA decimal(15,2))
as
declare variable TOTAL decimal(15,2);
begin
  for select coalesce(TOTAL, 0), coalesce(COTATVA, 0) from DOCUMENTE where IDDOC = :IDDOCD
      into :TOTAL, :COTA
  do
  begin
    TVA = round(TOTAL * COTA / (100 + COTA), 2);
    BAZATVA = TOTAL - TVA;
    suspend;
  end
end^

-- Receivables with VAT on collection whose 90th day falls in the range: the
-- total and what was collected up to that day.
create procedure TVALAVANZ1 (DATAMIN date, DATAMAX date)
returns (IDDOC integer, TOTALDOC decimal(15,2), EXIGIBIL decimal(15,2))
as
begin
  for select d.IDDOC, coalesce(d.TOTAL, 0),
             coalesce((select sum(p.SUMA) from PTREZORERIE p
                       where p.IDDOCFACT = d.IDDOC and p.DATA <= d.DATA + 90), 0)
      from DOCUMENTE d
      where d.TVALAINCASARE = 1 and d.FELDOCUMENT = 'De incasat'
        and d.DATA + 90 between :DATAMIN and :DATAMAX
      into :IDDOC, :TOTALDOC, :EXIGIBIL
  do
    suspend;
end^

set term ; ^
