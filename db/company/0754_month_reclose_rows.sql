-- Item codes held by the fixed-asset work table and asset master rows follow
-- a renamed item through the code list; they keep the item from being deleted.
insert into COLOANECODARTICOL (TABELA, COLOANA, PROPRII) values ('MIFIX', 'IDPROD', 0);
insert into COLOANECODARTICOL (TABELA, COLOANA, PROPRII) values ('MIFIX', 'IDPRODGEST', 0);
insert into COLOANECODARTICOL (TABELA, COLOANA, PROPRII) values ('ISTORICMIFIX', 'IDPROD', 0);
insert into COLOANECODARTICOL (TABELA, COLOANA, PROPRII) values ('ISTORICMIFIX', 'IDPRODGEST', 0);
