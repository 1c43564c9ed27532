-- Base rows of the item card's dictionaries: the default lot-code set, the
-- default purchase type, the hidden source 0, the rows 0 of the reference
-- lists.

update or insert into CONFIGCOMENZI (ID, PREFIX, NUMAR, SUFIX, DESCRIERE, MARCAT)
    values (0, null, 0, null, 'Cod lot implicit', 0) matching (ID);
update or insert into SERVICII (ID, DENUMIRE, COST) values (0, 'Achizitie marfa', 0) matching (ID);
update or insert into SURSE (ID, CODSURSA, DENSURSA) values (0, '-', '-') matching (ID);
update or insert into CODURICPV (ID, COD, DENRO, DENENG) values (0, '-', '-', '-') matching (ID);
update or insert into CARACCPV (ID, COD, DENRO, DENENG) values (0, '-', '-', '-') matching (ID);
update or insert into INTRASTAT_NC (ID, COD, DENUMIRE, DENENG) values (0, '-', '-', '-') matching (ID);
update or insert into D394NOM_2016 (ID, COD, DENUMIRE, TIPPART1) values (0, '-', '-', 0) matching (ID);


-- the item register's code rename carries these along
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('CORESPARTICOLE', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('PRODUSEDENISTORIC', 'IDPROD');
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('ISTORICREVIZII', 'IDPROD');
