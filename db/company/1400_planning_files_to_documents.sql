-- The planning files live in the documents database, next to the payment
-- orders' own files; the company copy goes when it is empty (nothing wrote
-- to it, but a file stored there is never dropped with it).

set term ^ ;
execute block as
declare variable randuri integer;
begin
  -- read through a statement of its own, so the table is not held by this block
  execute statement 'select count(*) from POZAPROVIZPLATAFISIER' into :randuri;
  if (randuri = 0) then
  begin
    execute statement 'drop trigger POZAPROVIZPLATAFISIER_BI';
    execute statement 'drop table POZAPROVIZPLATAFISIER';
    execute statement 'drop sequence GEN_POZAPROVIZPLATAFISIER_ID';
  end
end^
set term ; ^
