-- The planning files live in the documents database, next to the payment
-- orders' own files; the empty company copy goes.

drop trigger POZAPROVIZPLATAFISIER_BI;
drop table POZAPROVIZPLATAFISIER;
drop sequence GEN_POZAPROVIZPLATAFISIER_ID;
