-- The demo's invoice range is an invoice range of the series lists, and a
-- cash-receipt range with its numbers for the immediate receipt.
update SERIIDOCUMENTENEW set IDINDEXDOC = 0 where ID = 15001;
update SERIIGENERATENEW set IDINDEXDOC = 0 where ID_SERIE = 15001;

insert into SERIIDOCUMENTENEW (ID, SERIA, DELA, PINALA, NRDELA, NRPINALA, NRCURENT, TIPDOCUMENT, IDINDEXDOC, IDUSER, ARHIVAT)
  values (17501, 'KC', '1', '50', 1, 50, 0, 'Chitanta', 2, 0, 0);
set term ^ ;

execute block as
declare variable n integer = 1;
begin
  while (n <= 50) do
  begin
    insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE, TIPDOCUMENT, IDINDEXDOC, IDUSER)
      values (:n + 17500, 17501, 'KC', :n, 'Chitanta', 2, 0);
    n = n + 1;
  end
end^

set term ; ^

-- a default sales price list: each item with stock at twice its dearest lot, without VAT
insert into LISTAPRET (ID, DENUMIRE, BAZAPRET, IMPLICITA, ARHIVATA) values (17501, 'Lista standard', 'Pret fara TVA (RON)', 1, 0);
insert into LISTAPRET1 (IDLISTA, ISSERVICIU, IDPROD, PRET, BAZAPRET)
  select 17501, 0, IDPROD, 2 * max(PRETUNITAR), 'Pret fara TVA (RON)' from INART group by IDPROD;
