-- Base rows: one operation for every number that the main window's commands
-- pass to the rights check. Named after the first command that uses it.

insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (0, 'Initializare generatori', 'Comenzi: Initializare generatori; Transfer date pe alt server', 'Administrare drepturi accces', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1, 'Articol nou', 'Comenzi: Articol nou; Verificare articole/import preturi achizitii - Excel; Dosar Atribut 1; Dosar Atribut 2', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (28, 'Dosar articole', 'Comenzi: Dosar articole; Nomenclator prestari servicii furnizori; Dosar articole - configurari conturi contabile; Centralizator specificatii articole (fisere)', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (29, 'Nomenclator articole preturi furnizori antecalcul/aprovizionare', 'Comenzi: Nomenclator articole preturi furnizori antecalcul/aprovizionare; Nomenclator preturi prestabilite/preturi implicite furnizori articole', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (30, 'Partener nou', 'Comenzi: Partener nou; Import parteneri din Excel; Nomenclator grupe parteneri; Adauga dobanda legala penalitati; Dosar dobanda legala penalitati', 'Parteneri', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (31, 'Dosar parteneri', 'Comenzi: Dosar parteneri; Dosar parteneri - configurari conturi contabile; Nomenclator chestionare evaluari furnizori; Chestionar evaluare furnizori; Centralizator  chestionare evaluari furnizori; Dosar parteneri in functie de grupare/persoane de contact', 'Parteneri', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (44, 'Dosar locatii', 'Comenzi: Dosar locatii', 'Gestiuni / Locatii /Sabloane', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (47, 'Gestiune noua', 'Comenzi: Gestiune noua', 'Gestiuni / Locatii /Sabloane', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (48, 'Dosar gestiuni', 'Comenzi: Dosar gestiuni', 'Gestiuni / Locatii /Sabloane', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (51, 'Adauga clasa', 'Comenzi: Adauga clasa', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (52, 'Adauga parametrii', 'Comenzi: Adauga parametrii', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (53, 'Dosar clase', 'Comenzi: Dosar clase', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (54, 'Dosar parametrii', 'Comenzi: Dosar parametrii', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (61, 'Adauga sablon comenzi', 'Comenzi: Adauga sablon comenzi', 'Gestiuni / Locatii /Sabloane', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (62, 'Dosar sablon comenzi', 'Comenzi: Dosar sablon comenzi', 'Gestiuni / Locatii /Sabloane', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (63, 'Interogare sabloane', 'Comenzi: Interogare sabloane', 'Gestiuni / Locatii /Sabloane', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (67, 'Dosar NIR-uri', 'Comenzi: Dosar NIR-uri', 'Alte nomenclatoare', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (68, 'Nomenclatoare U.M.', 'Comenzi: Nomenclatoare U.M.; Nomenclator UM e-factura / SAF-T', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (78, 'Receptii cantitative', 'Comenzi: Receptii cantitative', 'Receptii in gestiuni', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (86, 'Dosar receptii cantitative', 'Comenzi: Dosar receptii cantitative; Centralizator receptii cantitative; Generator coduri bare receptii; Fisiere atasate la receptii', 'Receptii in gestiuni', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (87, 'Receptii contabile', 'Comenzi: Receptii contabile; Receptie articole prelucrate la terti', 'Receptii in gestiuni', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (88, 'Dosar  receptii contabile', 'Comenzi: Dosar  receptii contabile; Centralizator receptii contabile', 'Receptii in gestiuni', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (96, 'Transfer gestiuni', 'Comenzi: Transfer gestiuni', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (97, 'Adauga aviz de insotire nou', 'Comenzi: Adauga aviz de insotire nou', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (98, 'Bonuri de consum', 'Comenzi: Bonuri de consum', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (99, 'Retur la consum (din iesiri precedente neprinse in baza de date curenta)', 'Comenzi: Retur la consum (din iesiri precedente neprinse in baza de date curenta)', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (100, 'Bonuri de predare', 'Comenzi: Bonuri de predare; Bonuri de predare fara comanda de productie', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (101, 'Dispozitie livrare', 'Comenzi: Dispozitie livrare', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (102, 'Dosar transferuri - avize de insotire terti', 'Comenzi: Dosar transferuri - avize de insotire terti', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (103, 'Dosar avize de insotire (fara afectarea stocului)', 'Comenzi: Dosar avize de insotire (fara afectarea stocului)', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (104, 'Dosar bonuri consum', 'Comenzi: Dosar bonuri consum; Dezmenbrare /Transformare noua; Dosar dezmembrari /transformare produs stoc', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (105, 'Dosar bonuri predare', 'Comenzi: Dosar bonuri predare', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (106, 'Dosar dispozitii  livrare - avize de insotire privind livrarea', 'Comenzi: Dosar dispozitii  livrare - avize de insotire privind livrarea; Centralizator pozitii dispozitii de livrare; Centralizator documente cantar transport', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (107, 'Adauga vanzari', 'Comenzi: Adauga vanzari; Adauga comanda de incarcare; Adauga packing list', 'Vanzari', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (108, 'Dosar vanzari', 'Comenzi: Dosar vanzari; Istoric vanzari raportart la costuri sectie/complet/pret de achizitie; Centralizator pozitii livrate fara corespondenta in comercial; Centralizator pozitii servicii/avansuri fara corespondenta in comercial; Dosar comenzi de incarcare; Dosar packing list; Centralizator custodii; RO E-Factura; Nomenclator produse listate pe eMAG; Nomenclator produse listate site online WooComerce; Comenzi clienti  eMAG/Site online; Adauga AWB - PostisGate; Centralizator AWB - PostisGate; Istoric vanzari; Dosar facturari /alte iesiri', 'Vanzari', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (109, 'Centralizator pozitii servicii vanzari', 'Comenzi: Centralizator pozitii servicii vanzari', 'Vanzari', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (110, 'Centralizator pozitii produse vanzari', 'Comenzi: Centralizator pozitii produse vanzari', 'Vanzari', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (111, 'Adauga obiecte de inventar initiale', 'Comenzi: Adauga obiecte de inventar initiale', 'Obiecte de inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (112, 'Repartizarea obiectelor de inventar', 'Comenzi: Repartizarea obiectelor de inventar', 'Obiecte de inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (113, 'Returnarea obiectelor de inventar', 'Comenzi: Returnarea obiectelor de inventar', 'Obiecte de inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (114, 'Casarea obiectelor de inventar', 'Comenzi: Casarea obiectelor de inventar', 'Obiecte de inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (115, 'Dosarul obiectelor de inventar date in folosinta', 'Comenzi: Dosarul obiectelor de inventar date in folosinta', 'Obiecte de inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (116, 'Dosarul obiectelor repartizate (fisa de inventar)', 'Comenzi: Dosarul obiectelor repartizate (fisa de inventar); Obiecte de inventar - revizii si reparatii', 'Obiecte de inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (117, 'Dosarul casarilor obiectelor de inventar', 'Comenzi: Dosarul casarilor obiectelor de inventar; Centralizator fisiere casari', 'Obiecte de inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (118, 'Istoricul obiectelor de inventar', 'Comenzi: Istoricul obiectelor de inventar; Centralizator transferuri obiecte de inventar', 'Obiecte de inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (119, 'Diverse situatii ale obiectelor de inventar', 'Comenzi: Diverse situatii ale obiectelor de inventar', 'Obiecte de inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (120, 'Alocare coduri de bare pentru stocuri initiale', 'Comenzi: Alocare coduri de bare pentru stocuri initiale', 'Stocuri initiale', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (121, 'Dosar coduri de bare alocate pentru stocuri initiale', 'Comenzi: Dosar coduri de bare alocate pentru stocuri initiale', 'Stocuri initiale', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (122, 'Intrari stocuri initiale', 'Comenzi: Intrari stocuri initiale', 'Stocuri initiale', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (123, 'Dosar stocuri initiale', 'Comenzi: Dosar stocuri initiale; Import stocuri initiale  din excel', 'Stocuri initiale', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (124, 'Dosar serii documente', 'Comenzi: Dosar serii documente', 'Serii documente', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (125, 'Centralizator nr. documente', 'Comenzi: Centralizator nr. documente', 'Serii documente', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (126, 'Serii produse finite', 'Comenzi: Serii produse finite', 'Gestiune', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (127, 'Marire / diminuare de pret la articole din gestiune', 'Comenzi: Marire / diminuare de pret la articole din gestiune', 'Mariri/diminuari preturi', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (128, 'Dosar mariri / diminuari de pret la articole din gestiune', 'Comenzi: Dosar mariri / diminuari de pret la articole din gestiune', 'Mariri/diminuari preturi', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (129, 'Gestiunea amortizarilor SDV/Matrite', 'Comenzi: Gestiunea amortizarilor SDV/Matrite', 'Amortizari SDV/Matrite', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (130, 'Amortizarea SDV-urilor/Matrite', 'Comenzi: Amortizarea SDV-urilor/Matrite', 'Amortizari SDV/Matrite', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (131, 'Nomenclator tipuri registru documente', 'Comenzi: Nomenclator tipuri registru documente; Registru secretariat; Pontaj tichete de masa', 'Alte nomenclatoare', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (132, 'Adauga contract pentru furnizori', 'Comenzi: Adauga contract pentru furnizori; Situatie contracte furnizori', 'Contracte furnizori', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (133, 'Dosar contracte furnizori', 'Comenzi: Dosar contracte furnizori', 'Contracte furnizori', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (134, 'Facturi furnizori servicii - Alte documente', 'Comenzi: Facturi furnizori servicii - Alte documente; Adauga facturi-deconturi / alte documente', 'Furnizori servicii', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (135, 'Dosar Facturi furnizori servicii - Alte documente', 'Comenzi: Dosar Facturi furnizori servicii - Alte documente; Centralizator pozitii Facturi furnizori servicii - Alte documente; Dosar facturi-deconturi / alte documente; Centralizator pozitii  facturi-deconturi / alte documente; Centralizator cheltuieli', 'Furnizori servicii', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (136, 'Ordin de deplasare', 'Comenzi: Ordin de deplasare', 'Ordine de deplasare', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (137, 'Dosar ordine de deplasare', 'Comenzi: Dosar ordine de deplasare', 'Ordine de deplasare', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (138, 'Decont de cheltuieli', 'Comenzi: Decont de cheltuieli', 'Decont cheltuieli', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (139, 'Dosar deconturi de cheltuieli', 'Comenzi: Dosar deconturi de cheltuieli', 'Decont cheltuieli', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (140, 'Dosar auto/ utilaje', 'Comenzi: Dosar auto/ utilaje; Registru asigurari', 'Registru auto / Parc auto', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (141, 'Adauga decizie interna', 'Comenzi: Adauga decizie interna', 'Decizii interne', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (142, 'Dosar decizii interne', 'Comenzi: Dosar decizii interne; Necesar de instruire', 'Decizii interne', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (143, 'Centralizator pozitii decizii interne', 'Comenzi: Centralizator pozitii decizii interne', 'Decizii interne', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (144, 'Necesar de achizitii materii prime/marfuri', 'Comenzi: Necesar de achizitii materii prime/marfuri; Necesar de aprovizionare materii prime/marfuri', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (145, 'Dosar necesare de achizitii materii prime/marfuri', 'Comenzi: Dosar necesare de achizitii materii prime/marfuri; Dosar precomenzi interne; Dosar necesare de aprovizionare materii prime/marfuri', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (146, 'Generare comenzi  a necesarelor de achizitii aprobate', 'Comenzi: Generare comenzi  a necesarelor de achizitii aprobate; Generare comenzi  a necesarelor de aprovizionare aprobate', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (147, 'Pozitii necesare aprobate centralizate', 'Comenzi: Pozitii necesare aprobate centralizate; Centralizator comenzi', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (148, 'Centralizator pozitii necesare de achizitii', 'Comenzi: Centralizator pozitii necesare de achizitii; Centralizator necesare prelucrari la terti ...; Centralizator pozitii necesare de achizitii care necesita aprobari suplimentare; Situatie lucrari/obiective; Analiza cost materii prime vs pret vanzare; Indicatori; Centralizator pozitii necesare de aprovizionare', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (150, 'Comanda catre furnizori', 'Comenzi: Comanda catre furnizori; Comanda catre terti ...', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (151, 'Dosar comenzi care furnizori', 'Comenzi: Dosar comenzi care furnizori; Dosar comenzi catre terti...', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (152, 'Justifica factura de materii prime/marfuri', 'Comenzi: Justifica factura de materii prime/marfuri', 'Justificare intrari materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (153, 'Dosar justificari materii prime marfuri', 'Comenzi: Dosar justificari materii prime marfuri; Dosar justificari prestari servicii', 'Justificare intrari materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (154, 'Adauga cerere de oferta furnizori', 'Comenzi: Adauga cerere de oferta furnizori', 'Ofertare/Preturi achizitii', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (155, 'Dosar cereri de oferte achizitii', 'Comenzi: Dosar cereri de oferte achizitii', 'Ofertare/Preturi achizitii', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (157, 'Centralizator pozitii din cereri de oferte achizitii', 'Comenzi: Centralizator pozitii din cereri de oferte achizitii', 'Ofertare/Preturi achizitii', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (158, 'Nomenclator categorii costuri', 'Comenzi: Nomenclator categorii costuri; Adauga cerere de oferta clienti; Verificare cerere de oferta - Korvane', 'Nomenclatoare diverse', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (159, 'Dosar cereri de oferte clienti', 'Comenzi: Dosar cereri de oferte clienti; Nomenclator desene ofertare; Calendar plafon/livrari; Pipeline -adauga; Centralizator pipeline; Centralizator Egipt; Pipeline - Nomenclator tip proiect; Pipeline - Nomenclator Sursa oportunitate; Sablon cotatie pret; Cotatie pret oferta', 'Registru cereri de oferta', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (160, 'Centralizator cereri de oferte clienti', 'Comenzi: Centralizator cereri de oferte clienti; Centralizator oferte tehnice; Centralizator oferte tehnice raportate la predari si consumuri; Centralizator task-uri cereri de oferte clienti; Constante ofertare; Cerere de oferta', 'Registru cereri de oferta', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (163, 'Generator coduri de bare packing list', 'Comenzi: Generator coduri de bare packing list; Comenzi de la clienti; Situatii lucrari/obiective /cheltuieli/ buget / indicatori; Adauga comenzi clienti; Adauga PIF; Dosar PIF; Oportunitate noua; Centralizator oportunitati; Nomenclator grupuri tinta; Activitate noua; Centralizator activitati; Nomenclator status activitati', 'Vanzari', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (164, 'Dosar comenzi de la clienti', 'Comenzi: Dosar comenzi de la clienti; Estimare timpi comenzi clienti; Bugetare comenzi clienti (materii prime,manopere,etc); Termenele de realizare a comenzilor de la clienti; Dosar comenzi clienti; Istoric comenzi clienti  Comenzi productie; Comenzi clienti; Comenzi de livrat; Comenzi de la clienti', 'Comenzi clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (165, 'Grupare portofoliu', 'Comenzi: Grupare portofoliu', 'Comenzi clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (167, 'Analiza comenzi', 'Comenzi: Analiza comenzi', 'Comenzi clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (168, 'Analiza comenzi raportate la livrari', 'Comenzi: Analiza comenzi raportate la livrari', 'Comenzi clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (169, 'Analiza comenzi livrate  /intirzieri', 'Comenzi: Analiza comenzi livrate  /intirzieri', 'Comenzi clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (170, 'Portofoliu comenzi /Grafice portofoliu', 'Comenzi: Portofoliu comenzi /Grafice portofoliu; Portofoliu comenzi detaliate; Raport portofoliu comenzi; Portofoliu comenzi dupa grupare; Portofoliu comenzi (anterior)', 'Comenzi clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (172, 'Factura proforma', 'Comenzi: Factura proforma', 'Facturi proforme', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (173, 'Dosar facturi proforme', 'Comenzi: Dosar facturi proforme', 'Facturi proforme', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (174, 'Adauga contract nou de vanzari', 'Comenzi: Adauga contract nou de vanzari', 'Contracte clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (175, 'Dosar contracte vanzari', 'Comenzi: Dosar contracte vanzari; Situatie contracte vanzari; Situatie contracte detaliate dupa bugetul pe categorii; Situatii achizitii pe obiectiv si contracte; Situatie contracte/facturi/incasari; Analiza contracte vanzari / costuri pe an', 'Contracte clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (176, 'Sablon fisa de analiza', 'Comenzi: Sablon fisa de analiza', 'Sabloane fise  de analiza client', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (177, 'Dosar sabloane fise de analiza', 'Comenzi: Dosar sabloane fise de analiza', 'Sabloane fise  de analiza client', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (178, 'Volumul vinzarilor in functie de produs', 'Comenzi: Volumul vinzarilor in functie de produs; Situatie vanzari  Euro/Kg.', 'Situatii vanzari', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (179, 'Volumul vinzarilor in functie de partener', 'Comenzi: Volumul vinzarilor in functie de partener', 'Situatii vanzari', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (180, 'Volumul vinzarilor lunare raportat la cantitatea vinduta', 'Comenzi: Volumul vinzarilor lunare raportat la cantitatea vinduta', 'Situatii vanzari', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (183, 'Volumul vinzarilor valoric', 'Comenzi: Volumul vinzarilor valoric', 'Situatii vanzari', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (184, 'Centralizatorul pozitiilor din vinzari', 'Comenzi: Centralizatorul pozitiilor din vinzari', 'Situatii vanzari', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (185, 'Situatie vanzari raportate la cost sectie /cost complet', 'Comenzi: Situatie vanzari raportate la cost sectie /cost complet', 'Vanzari', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (186, 'Administrare gama produse', 'Comenzi: Administrare gama produse', 'Situatii vanzari', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (187, 'Administrare preturi', 'Comenzi: Administrare preturi', 'Situatii vanzari', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (188, 'Adauga structura /norme de consum', 'Comenzi: Adauga structura /norme de consum', 'Structuri/Norme de consum', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (189, 'Structuri  Lucrari/Obiective', 'Comenzi: Structuri  Lucrari/Obiective; Devize / Bugete structura lucrari/obiective; Import devize; Dosar structuri /norme consum', 'Devize/ Structuri lucrari', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (190, 'Centralizator pozitii structuri', 'Comenzi: Centralizator pozitii structuri', 'Structuri/Norme de consum', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (191, 'Istoric structuri produs / norme de consum', 'Comenzi: Istoric structuri produs / norme de consum', 'Structuri/Norme de consum', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (193, 'Adauga - Fisa  Tehnologica noua/Norme  de timp', 'Comenzi: Adauga - Fisa  Tehnologica noua/Norme  de timp', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (194, 'Dosar sectii / celule de lucru', 'Comenzi: Dosar sectii / celule de lucru', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (196, 'Dosar fise tehnologice/Norme de timp', 'Comenzi: Dosar fise tehnologice/Norme de timp; Traseu tehnologic', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (197, 'Centralizator pozitii fise tehnologice', 'Comenzi: Centralizator pozitii fise tehnologice', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (198, 'Nomenclator operatii tehnologice', 'Comenzi: Nomenclator operatii tehnologice', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (199, 'Nomenclator utilaje / masini / centre de productie', 'Comenzi: Nomenclator utilaje / masini / centre de productie', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (200, 'Nomenclator meserii', 'Comenzi: Nomenclator meserii', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (201, 'Nomenclator scule', 'Comenzi: Nomenclator scule', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (202, 'Nomenclator dispozitive', 'Comenzi: Nomenclator dispozitive', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (203, 'Nomenclator verificatoare', 'Comenzi: Nomenclator verificatoare; Nomenclator categorii; Nomenclator echipe de lucru', 'Fise tehnologice / nomenclatoare', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (204, 'Configurator coduri loturi pentru productie', 'Comenzi: Configurator coduri loturi pentru productie; Adauga comanda noua de productie /servicii /lucrari', 'Alte nomenclatoare', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (205, 'Service produse', 'Comenzi: Service produse; Deviz  nou; Dosar devize', 'Service', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (206, 'Adauga nota de debitare', 'Comenzi: Adauga nota de debitare', 'Sectia CNC', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (207, 'Dosar note de debitare', 'Comenzi: Dosar note de debitare', 'Sectia CNC', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (208, 'Dosar comenzi de productie /servicii/lucrari', 'Comenzi: Dosar comenzi de productie /servicii/lucrari; Dosar comenzi productie / norme lucru / alte detalii; Centralizator raportari productie; Programare productie in calendar; Dosar corespondenta comenzi productie comenzi clienti; Detaliere arbore comenzi productie; Centralizator norme lucru aferente comenzilor lansate; Centralizator fisiere aferente comenzilor de productie; Centralizator Probleme / Note comanda - comenzi productie; Planificare comenzi productie; Centralizator planificari productie; Raportare productie; Raportari planificari productie comenzi; Centralizator comenzi productie planificate grupate dupa sectii; Centralizator consumuri automate; Calendar predefinit productie; Dosar comenzi lansate de productie', 'Comenzi productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (209, 'Centralizator comenzi productie', 'Comenzi: Centralizator comenzi productie', 'Comenzi productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (210, 'Dosar service', 'Comenzi: Dosar service', 'Service', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (211, 'Dosar lucrari/obiective cu detalii', 'Comenzi: Dosar lucrari/obiective cu detalii; Dosar lucrari/obiective; Repartizare sablon PMO pe lucrari/obiective', 'Situatii lucrari/indicatori', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (212, 'Situatie centralizatoare grupat dupa obiectiv', 'Comenzi: Situatie centralizatoare grupat dupa obiectiv', 'Comenzi productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (213, 'Adauga manopera pe comenzi', 'Comenzi: Adauga manopera pe comenzi', 'Comenzi productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (214, 'Centralizator manopere pe comenzi', 'Comenzi: Centralizator manopere pe comenzi', 'Comenzi productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (217, 'Centralizator materii prime si materiale aferente comenzilor in lucru', 'Comenzi: Centralizator materii prime si materiale aferente comenzilor in lucru; Centralizator materiii prime pe comenzi raportat la consum /in achizitii/stoc', 'Comenzi productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (226, 'Analiza productie raportata (norme timp postcalcul)', 'Comenzi: Analiza productie raportata (norme timp postcalcul)', 'Comenzi productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (227, 'Adauga sablon de urmarire si planificare a productiei', 'Comenzi: Adauga sablon de urmarire si planificare a productiei', 'Alte nomenclatoare', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (228, 'Dosar sabloane de urmarire si planificare a productiei', 'Comenzi: Dosar sabloane de urmarire si planificare a productiei', 'Alte nomenclatoare', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (242, 'Evidenta garantii produse', 'Comenzi: Evidenta garantii produse', 'Comenzi clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (243, 'Centralizator rapoarte RNC', 'Comenzi: Centralizator rapoarte RNC; Documente sistem si certificate; Sabloane documente cu parametrii (.docx); Sabloane cartea constructiei; Cartea constructiei produse/lucrari', 'CTC  Metrologie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (245, 'Metrologie', 'Comenzi: Metrologie; Fisiere atasate la metrologie', 'CTC  Metrologie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (246, 'Analiza CTC', 'Comenzi: Analiza CTC', 'CTC  Metrologie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (247, 'Nomenclator neconformitati', 'Comenzi: Nomenclator neconformitati; Nomenclator cauze neconformitati', 'CTC  Metrologie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (248, 'Centralizator fisiere neconformitati', 'Comenzi: Centralizator fisiere neconformitati', 'CTC  Metrologie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (249, 'Zone de lucru CTC', 'Comenzi: Zone de lucru CTC', 'CTC  Metrologie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (250, 'Codificare formulare', 'Comenzi: Codificare formulare', 'CTC  Metrologie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (251, 'Estimare necesar de produse pentru productie', 'Comenzi: Estimare necesar de produse pentru productie', 'Estimari necesare', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (252, 'Dosar estimari de necesare produse pentru productie', 'Comenzi: Dosar estimari de necesare produse pentru productie', 'Estimari necesare', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (253, 'Utilaje CNC', 'Comenzi: Utilaje CNC; Stare masini; Indicator scule CNC', 'Planificare productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (255, 'Situatii prelucrari CNC', 'Comenzi: Situatii prelucrari CNC', 'Sectia CNC', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (257, 'Rapoarte CNC', 'Comenzi: Rapoarte CNC', 'Sectia CNC', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (258, 'Incarcare masini', 'Comenzi: Incarcare masini', 'Sectia CNC', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (259, 'Coeficienti aplicati la manopera pentru calculatia de pret', 'Comenzi: Coeficienti aplicati la manopera pentru calculatia de pret', 'Calculatii  de pret', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (260, 'Coeficient generali pentru calculatie de pret', 'Comenzi: Coeficient generali pentru calculatie de pret', 'Calculatii  de pret', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (263, 'Antecalculatii de pret', 'Comenzi: Antecalculatii de pret', 'Calculatii  de pret', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (264, 'Dosar antecalculatii de pret', 'Comenzi: Dosar antecalculatii de pret; Centralizator achizitii antecalculatii', 'Calculatii  de pret', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (265, 'Dosar coeficienti postcalcul productie/servicii', 'Comenzi: Dosar coeficienti postcalcul productie/servicii', 'Calculatii  de pret', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (266, 'Dosar tarif orar sectii postcalcul productie/servicii', 'Comenzi: Dosar tarif orar sectii postcalcul productie/servicii', 'Calculatii  de pret', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (267, 'Postcalcul lunar productie/servicii', 'Comenzi: Postcalcul lunar productie/servicii; Postcalcul cumulat comenzi productie/servicii; Postcalcul lunar productie/servicii detaliat pe luni; Centralizator ore manopere postcalcul; Postcalcul cumulat din luna  - productie neterminta; Postcalcul lunar vs cumulat; Alte situatii privind poscalcul productie; Situatie costuri detaliat pe ani; Centralizator cheltuieli repartizate pe comezi neincluse; Centralizator corectie cost pe comenzi in postcalcul ...; Arbore postcalcul productie/servicii; Situatii postcalcul/antecalcul materii prime', 'Calculatii  de pret', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (268, 'Dosar conturi de gestiune', 'Comenzi: Dosar conturi de gestiune', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (269, 'Dosar clasificari conturi de gestiune', 'Comenzi: Dosar clasificari conturi de gestiune', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (270, 'Dosar centre de cost', 'Comenzi: Dosar centre de cost; Dosar centre de venit', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (271, 'Adauga nota contabila centru de cost', 'Comenzi: Adauga nota contabila centru de cost', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (272, 'Registru jurnal a contabilitatii de productie', 'Comenzi: Registru jurnal a contabilitatii de productie', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (273, 'Registru jurnal a contabilitatii de productie cumulat', 'Comenzi: Registru jurnal a contabilitatii de productie cumulat', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (274, 'Analiza registru jurnal cumulat', 'Comenzi: Analiza registru jurnal cumulat; Analiza chelt. registru productie; Analiza cheltuieli grupate pe ani', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (275, 'Jurnal operatii centre de cost', 'Comenzi: Jurnal operatii centre de cost', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (276, 'Sabloane pentru generarea notei contabile sintetice', 'Comenzi: Sabloane pentru generarea notei contabile sintetice', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (277, 'Note contabile sintetice de productie', 'Comenzi: Note contabile sintetice de productie', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (278, 'Balanta de verificare a conturilor de productie', 'Comenzi: Balanta de verificare a conturilor de productie', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (279, 'Diferente de pret dintre cost prestabilit si cost efectiv la descarcarea de gestiune', 'Comenzi: Diferente de pret dintre cost prestabilit si cost efectiv la descarcarea de gestiune; Diferente de pret intre cost prestabilit si cost efectiv; Diferente pret pe comenzi sold 348; Centralizator diferente pret; Centralizator calcul diferente  raportat la stoc/cost complet/cost prestabilit', 'Contabilitatea de productie', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (289, 'Salariat nou', 'Comenzi: Salariat nou; Import salariati din Excel', 'Salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (290, 'Dosar salariati', 'Comenzi: Dosar salariati; Centralizator salariati /contributii sociale; Centralizator salariati /baza calcul spor; Centralizator salariati grupat dupa banca', 'Salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (291, 'Centralizator persoane in intretinere', 'Comenzi: Centralizator persoane in intretinere', 'Salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (292, 'Note contabile aferente salariilor', 'Comenzi: Note contabile aferente salariilor', 'Salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (293, 'Istoric salariati', 'Comenzi: Istoric salariati', 'Salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (294, 'Concedii medicale', 'Comenzi: Concedii medicale', 'Salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (295, 'Adauga concediu de odihna colectiv', 'Comenzi: Adauga concediu de odihna colectiv', 'Concedii de odihna', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (296, 'Dosar concedii odihna', 'Comenzi: Dosar concedii odihna', 'Concedii de odihna', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (297, 'Calcul concedii de odihna', 'Comenzi: Calcul concedii de odihna', 'Concedii de odihna', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (298, 'Centralizator concedii de odihna', 'Comenzi: Centralizator concedii de odihna', 'Concedii de odihna', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (299, 'Pontaj ore lucrate', 'Comenzi: Pontaj ore lucrate; Pontaj electronic; Pontaj sporuri; Pontaj global; Pontaje importate; Evidenta ore suplimentare; Evidenta ore recuperate; Situatii ore suplimentare/ore recuperate; Repartizare salariati pe obiective; Pontaj pe obiective; Centralizator pontaje ore lucrate/sporuri/obiective; Analiza pontaj pe obiective', 'Pontaje', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (300, 'Zile nepontate', 'Comenzi: Zile nepontate', 'Pontaje', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (301, 'Adauga pontaj ore acord /ore regie', 'Comenzi: Adauga pontaj ore acord /ore regie', 'Pontaje', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (302, 'Dosar pontaje ore acord /ore regie', 'Comenzi: Dosar pontaje ore acord /ore regie', 'Pontaje', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (303, 'Zile intreruperi', 'Comenzi: Zile intreruperi', 'Pontaje', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (304, 'Dosar compartimente /sectii /formatii', 'Comenzi: Dosar compartimente /sectii /formatii', 'Compartimente functii profesii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (305, 'Nomenclator obiective pentru pontaje', 'Comenzi: Nomenclator obiective pentru pontaje; Dosar functii', 'Pontaje', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (306, 'Dosar profesii', 'Comenzi: Dosar profesii', 'Compartimente functii profesii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (307, 'Dosar schimburi de lucru', 'Comenzi: Dosar schimburi de lucru; Nomenclator  ocupatii; Nomenclator ocupatii COR 6', 'Compartimente functii profesii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (310, 'Retineri efectuate la salariati', 'Comenzi: Retineri efectuate la salariati', 'Retineri Penalizari Sporuri Ajutoare', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (311, 'Centralizator retineri efectuate la salariati', 'Comenzi: Centralizator retineri efectuate la salariati', 'Retineri Penalizari Sporuri Ajutoare', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (312, 'Centralizator  retineri permanente', 'Comenzi: Centralizator  retineri permanente', 'Retineri Penalizari Sporuri Ajutoare', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (313, 'Penalizari /Alte retineri din venitul brut', 'Comenzi: Penalizari /Alte retineri din venitul brut', 'Retineri Penalizari Sporuri Ajutoare', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (314, 'Dosar penalizari/Alte retineri din venitul brut', 'Comenzi: Dosar penalizari/Alte retineri din venitul brut; Adauga ajutor deces; Centralizator ajutoare deces', 'Retineri Penalizari Sporuri Ajutoare', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (315, 'Nomeclator sporuri definite in Korvane', 'Comenzi: Nomeclator sporuri definite in Korvane', 'Retineri Penalizari Sporuri Ajutoare', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (316, 'Dosar sporuri  acordate salariatilor', 'Comenzi: Dosar sporuri  acordate salariatilor; Centralizator sporuri  acordate salariatilor', 'Retineri Penalizari Sporuri Ajutoare', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (317, 'Adauga premii /indemnizatii / diurne impozabile', 'Comenzi: Adauga premii /indemnizatii / diurne impozabile; Adauga sume neimpozitate; Dosar sume neimpozitate; Adauga venituri asimilate neimpozabile; Dosar venituri asimilate neimpozabile; Centralizator venituri asimilate neimpozabile; Nomenclator compensatii / indemnizatii; Adauga indemnizatie speciala noua; Dosar  indemnizatii speciale; Adauga asigurare salariati; Dosar asigurari salariati', 'Premii / Diurne / Tichete de masa', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (318, 'Dosar premii/indemnizatii/diurne impozabile', 'Comenzi: Dosar premii/indemnizatii/diurne impozabile', 'Premii / Diurne / Tichete de masa', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (319, 'Centralizator premii/indemnizatii/diurne impozabile', 'Comenzi: Centralizator premii/indemnizatii/diurne impozabile', 'Premii / Diurne / Tichete de masa', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (320, 'Adauga diurne', 'Comenzi: Adauga diurne', 'Premii / Diurne / Tichete de masa', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (321, 'Dosar diurne', 'Comenzi: Dosar diurne', 'Premii / Diurne / Tichete de masa', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (322, 'Centralizator plati diurne', 'Comenzi: Centralizator plati diurne', 'Premii / Diurne / Tichete de masa', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (323, 'Adauga tichete de masa', 'Comenzi: Adauga tichete de masa', 'Premii / Diurne / Tichete de masa', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (324, 'Dosar tichete de masa', 'Comenzi: Dosar tichete de masa; Gestiune meniuri salariati', 'Premii / Diurne / Tichete de masa', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (325, 'Dosar contributii angajat / angajator', 'Comenzi: Dosar contributii angajat / angajator', 'Contributii Indemnizatii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (326, 'Dosar indemnizatii', 'Comenzi: Dosar indemnizatii', 'Contributii Indemnizatii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (327, 'Zile lucratoare', 'Comenzi: Zile lucratoare', 'Constante salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (328, 'Constante Korvane', 'Comenzi: Constante Korvane', 'Nomenclatoare', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (331, 'Constante baza de calcul ore', 'Comenzi: Constante baza de calcul ore', 'Constante salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (332, 'Calcul avans salariati', 'Comenzi: Calcul avans salariati', 'Avans salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (333, 'Plata avans salariati', 'Comenzi: Plata avans salariati', 'Avans salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (334, 'Centralizator plati avansuri', 'Comenzi: Centralizator plati avansuri', 'Avans salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (335, 'Adauga avansuri', 'Comenzi: Adauga avansuri', 'Avans salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (336, 'Centralizator avansuri', 'Comenzi: Centralizator avansuri', 'Avans salariati', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (338, 'Detaliere salariu pe angajat', 'Comenzi: Detaliere salariu pe angajat', 'Calcul salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (339, 'Calculator venit brut', 'Comenzi: Calculator venit brut', 'Calcul salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (340, 'Centralizator state de plata', 'Comenzi: Centralizator state de plata', 'Calcul salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (341, 'Analiza salarizare', 'Comenzi: Analiza salarizare; Situatii statistice privind salarizarea', 'Calcul salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (342, 'Coeficienti ore pontaj', 'Comenzi: Coeficienti ore pontaj; Salariu minim/mediu pe economie; Situatii privind sporurile acordate; Centralizator avansuri/lichidari detaliat pe luni; Analiza pivot centralizator avans/lichidari detaliate pe luni; Prelucrare salarii; Situatii salarii raportat la venitul net; Calcul nr. mediu salariati; Centralizator calcul concedii medicale', 'Pontaje', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (343, 'Plata salarii', 'Comenzi: Plata salarii', 'Calcul salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (344, 'Centralizator plati salarii', 'Comenzi: Centralizator plati salarii', 'Calcul salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (345, 'Generare note contabile privind salarizarea', 'Comenzi: Generare note contabile privind salarizarea', 'Calcul salarii', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (346, 'Declaratia unica 112', 'Comenzi: Declaratia unica 112; Declaratia anuala 205', 'Export date ...', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (352, 'Adauga CV', 'Comenzi: Adauga CV', 'C.V.', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (353, 'Dosar CV-uri', 'Comenzi: Dosar CV-uri', 'C.V.', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (356, 'Generare documente', 'Comenzi: Generare documente', 'Resurse umane', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (357, 'Organigrama firma', 'Comenzi: Organigrama firma', 'Resurse umane', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (358, 'Sablon', 'Comenzi: Sablon; Sabloane Word resurse umane', 'Resurse umane', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (359, 'Datorii/Creante-solduri initiale', 'Comenzi: Datorii/Creante-solduri initiale', 'Solduri initiale', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (360, 'Dosar Datorii/Creante-solduri initiale', 'Comenzi: Dosar Datorii/Creante-solduri initiale; Import facturi din Excel', 'Solduri initiale', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (361, 'Serii Bilete la ordin/Cec-uri', 'Comenzi: Serii Bilete la ordin/Cec-uri; Efecte de plata; Efecte de  incasat', 'Serii documente', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (362, 'Dosar efecte de plata', 'Comenzi: Dosar efecte de plata; Dosar efecte de incasat; Dosar decontari efecte de plata/incasat; Situatii efecte emise aferente produselor; Dosar efecte (bilete de ordin / Cec -uri)', 'Efecte de plata incasare', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (364, 'Adauga ordine de plata', 'Comenzi: Adauga ordine de plata; Adauga factoring; Adauga inchidere factoring; Adauga credit / leasing /alt imprumut nou; Dosar credite /leasing-uri / alte forme de imprumut; Raport credite ...; Plata rata/dobanzi/altele; Dosar plati rate/dobanzi/comisioane/alte costuri; Centralizator plati rate /dobanzi/comisioane/alte costuri; Raport credite', 'Ordine de plata', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (365, 'Dosar ordine de plata - plati', 'Comenzi: Dosar ordine de plata - plati; Adauga finantare/linii credit; Dosare finantari/linii de credit; Adauga tragere din linii credit; Dosare  trageri din liniii credit; Adauga restituiri finantare-linie de credit; Dosar restituiri finantare; Centralizator trageri/restituiri; Centralizator scadentare trageri; Scadentar trageri linii credit; Dosar factoring; Centralizator factoring; Dosar inchideri factoring; Centralizator inchideri factoring; Dosar ordine de plata', 'Ordine de plata', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (366, 'Adauga compensare in RON', 'Comenzi: Adauga compensare in RON; Adauga compensare in valuta', 'Compensari /Girari/Borderou', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (367, 'Dosar compensari', 'Comenzi: Dosar compensari', 'Compensari /Girari/Borderou', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (368, 'Adauga operatiuni prin casa/ diverse note - incasari', 'Comenzi: Adauga operatiuni prin casa/ diverse note - incasari; Adauga operatiuni prin casa/ diverse note - plati', 'Operatiuni casa/diverse', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (369, 'Dosar operatiuni casa /diverse note', 'Comenzi: Dosar operatiuni casa /diverse note; Adauga garantii contractuale; Dosar garantii contractuale; Adauga restituire garantie; Dosar restituiri garantii', 'Operatiuni casa/diverse', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (371, 'Operatiuni dividende', 'Comenzi: Operatiuni dividende', 'Operatiuni casa/diverse', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (372, 'Creditare firma', 'Comenzi: Creditare firma', 'Operatiuni casa/diverse', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (373, 'Adauga girare', 'Comenzi: Adauga girare', 'Compensari /Girari/Borderou', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (374, 'Dosar girari', 'Comenzi: Dosar girari', 'Compensari /Girari/Borderou', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (375, 'Flux bani conturi bancare', 'Comenzi: Flux bani conturi bancare', 'Flux trezorerie', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (376, 'Conturi bancare cu corespondenta contabila', 'Comenzi: Conturi bancare cu corespondenta contabila', 'Flux trezorerie', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (377, 'Centralizator incasari-plati-compensari-girari-storno', 'Comenzi: Centralizator incasari-plati-compensari-girari-storno', 'Flux trezorerie', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (378, 'Adauga planificari plati/incasari cash flow', 'Comenzi: Adauga planificari plati/incasari cash flow', 'Flux trezorerie', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (379, 'Dosar planificari plati/incasari cash flow', 'Comenzi: Dosar planificari plati/incasari cash flow; Centralizator pozitii planificari plati/incasari cash flow', 'Flux trezorerie', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (380, 'Adauga pozitii buget cheltuieli', 'Comenzi: Adauga pozitii buget cheltuieli; Adauga cheltuieli buget in curs de achizitii', 'Buget cheltuieli / datorii buget stat', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (381, 'Centralizator pozitii buget', 'Comenzi: Centralizator pozitii buget; Centralizator buget detaliat pe luni; Centralizator buget in curs de achizitii si servicii prestate; Centralizator pozitii planificari plati/incasari cash flow', 'Buget cheltuieli / datorii buget stat', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (382, 'Buget de cheltuieli planificat/realizat', 'Comenzi: Buget de cheltuieli planificat/realizat; Configurare datorii buget stat; Centralizator datorii/plati buget stat; Situatie datorii buget stat', 'Buget cheltuieli / datorii buget stat', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (384, 'Cash flow', 'Comenzi: Cash flow; Grupari predefinite; Dosar grupe estimari flux trezorerie; Estimari situatie flux trezorerie; Situatii flux trezorerie; Sablon situatie profit/pierdere', 'Flux trezorerie', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (385, 'Clienti de incasat', 'Comenzi: Clienti de incasat; Clienti de incasat in valuta; Situatie clienti in functie de o perioada selectata; Situatii facturi de incasat in functie de scadente', 'Clienti de incasat', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (386, 'Lista clientilor de incasat sintetica', 'Comenzi: Lista clientilor de incasat sintetica; Lista clientilor de incasat sintetica grupat dupa cont; Calcul penalitati  clienti; Calcul penalitati in functie de dobanda legala la clienti', 'Clienti de incasat', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (387, 'Furnizori de achitat', 'Comenzi: Furnizori de achitat; Furnizori de achitat in valuta; Situatie plati detaliate pe pozitii / obiective; Situatie furnizori de achitat in functie mai multe perioade; Situatie furnizori in functie de o perioada selectata; Lista furnizorilor de plata sintetica cu scadente pe luni; Situatii facturi de achitat in functie de scadente; Calcul penalitati furnizori; Calcul penalitati in functie de dobanda legala la furnizori', 'Furnizori de achitat', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (388, 'Lista furnizorilor de plata sintetica', 'Comenzi: Lista furnizorilor de plata sintetica; Lista furnizorilor de plata sintetica grupat dupa cont', 'Furnizori de achitat', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (389, 'Categorii predefinite pentru plati/incasari', 'Comenzi: Categorii predefinite pentru plati/incasari; Registru banca/casa (RON); Registru banca/casa  (valuta); Incasari / Plati grupate dupa categorii predefinite; Registru de casa /banca', 'Flux trezorerie', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (391, 'Dosar coduri de  clasificari', 'Comenzi: Dosar coduri de  clasificari', 'Istoric mijloace fixe/Clafisicari MF', 'Mijloace fixe', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (392, 'Import mijloace fixe din Excel', 'Comenzi: Import mijloace fixe din Excel; Adauga mijloc fix', 'Istoric mijloace fixe/Clafisicari MF', 'Mijloace fixe', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (393, 'Mijloace Fixe intrate nepreluate', 'Comenzi: Mijloace Fixe intrate nepreluate', 'Mijloace fixe', 'Mijloace fixe', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (394, 'Adauga mijloc fix', 'Comenzi: Adauga mijloc fix; Dosar mijloace fixe', 'Istoric mijloace fixe/Clafisicari MF', 'Mijloace fixe', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (395, 'Dosar mariri/diminuari mijloace fixe', 'Comenzi: Dosar mariri/diminuari mijloace fixe; Reevaluari mijloace fixe; Solduri initiale reeval. mijloace fixe; Rezerve din reevaluari', 'Mijloace fixe', 'Mijloace fixe', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (396, 'Prelucrare amortizari pentru luna curenta', 'Comenzi: Prelucrare amortizari pentru luna curenta; Centralizator amortizari MF', 'Mijloace fixe', 'Mijloace fixe', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (397, 'Istoric Mijloace Fixe', 'Comenzi: Istoric Mijloace Fixe', 'Istoric mijloace fixe/Clafisicari MF', 'Mijloace fixe', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (398, 'Sabloane parametrizare contabilitate', 'Comenzi: Sabloane parametrizare contabilitate; Sablon descarcare de gestiune coeficient K (vanzari cu amanuntul); Fisa contului din luna curenta; Diferente de curs valutar', 'Nomenclatoare diverse', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (399, 'Fisa contului cumulata pe luni', 'Comenzi: Fisa contului cumulata pe luni; Fisa contului in valuta', 'Fisa contului', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (400, 'Incasari pe baza bonurilor fiscale (monetare)', 'Comenzi: Incasari pe baza bonurilor fiscale (monetare); Adauga note contabile; Genereaza note contabile privind descarcarea de gestiune a marfurilor (coeficient K); Constituire provizioane; Dosar provizioane constituite; Adauga provizioane anulate; Dosar provizioane anulate', 'Fisa contului', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (401, 'Adauga nota contabile pe baza de sablon', 'Comenzi: Adauga nota contabile pe baza de sablon', 'Fisa contului', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (402, 'Inchide conturile de venituri si cheltuieli', 'Comenzi: Inchide conturile de venituri si cheltuieli; Prelucrare  TVA exigibil pentru facturile de la furnizori cu tva la incasare; Prelucrare  TVA exigibil pentru facturile de la clienti incasate pentru care se aplica tva la incasare', 'Inchideri luna / Tva la incasare', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (403, 'Inchide conturile de TVA', 'Comenzi: Inchide conturile de TVA', 'Inchideri luna / Tva la incasare', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (404, 'Cont contabil nou', 'Comenzi: Cont contabil nou; Reconstructie plan conturi', 'Planul de conturi', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (405, 'Planul de conturi', 'Comenzi: Planul de conturi', 'Planul de conturi', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (406, 'Dosar note contabile', 'Comenzi: Dosar note contabile', 'Sabloane contabile', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (407, 'Nomclatoare jurnale de TVA', 'Comenzi: Nomclatoare jurnale de TVA; Nomenclator coduri TVA pentru livrari SAF-T / E-Factura; Nomenclator coduri TVA pentru achizitii SAF-T', 'Sabloane contabile', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (408, 'Adauga  sablon nou', 'Comenzi: Adauga  sablon nou', 'Sabloane contabile', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (409, 'Dosar sabloane contabile', 'Comenzi: Dosar sabloane contabile', 'Sabloane contabile', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (410, 'Adauga sablon nota contabila', 'Comenzi: Adauga sablon nota contabila', 'Sabloane contabile', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (411, 'Dosar sabloane note contabile', 'Comenzi: Dosar sabloane note contabile', 'Sabloane contabile', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (412, 'Compartimente si activitati predefinite pentru pontaj activitati', 'Comenzi: Compartimente si activitati predefinite pentru pontaj activitati; Nomenclator plafonuri SGB; Dosar SGB; Drepturi acces centre de cost in jurnal productie; Balanta de verificare in luna curenta; Balanta analitica in valuta; Balanta verificare - perioada selectata; Balanta analitica parteneri - perioada selectata; Solduri si rulaje detaliata pe ani; Balanta verificare detaliata rulaje si perioada selectata; Raport management; Balanta de verificare consolidata; Sabloane Bilant / Cont profit pierdere; Calcul cont profit / pierdere; Centralizator raportari cont profit/pierdere; Situatii comparari cont profit/pierdere; Calcul bilant F10; Centralizator bilanturi; Adauga nota contabila; Fisa contului; Registru jurnal; Lista solduri si rulaje conturi contabile in partida simpla; Lista solduri si rulaje conturi contabile in partida simpla pe parteneri; Autentificare ANAF; Tablou de bord; Balanta de verificare din luna curenta', 'Alte nomenclatoare', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (413, 'Balanta analitica parteneri', 'Comenzi: Balanta analitica parteneri', 'Balante de verificare', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (414, 'Balanta de verificare cumulata', 'Comenzi: Balanta de verificare cumulata', 'Balante de verificare', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (415, 'Constante raport management', 'Comenzi: Constante raport management', 'Balante de verificare', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (416, 'Verificare solduri balanta parteneri/Trezorerie', 'Comenzi: Verificare solduri balanta parteneri/Trezorerie', 'Balante de verificare', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (417, 'Sablon nou situatii financiare', 'Comenzi: Sablon nou situatii financiare', 'Balante de verificare', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (418, 'Dosar sabloane situatii financiare', 'Comenzi: Dosar sabloane situatii financiare', 'Balante de verificare', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (419, 'Situatii financiare (bilant,flux..etc..)', 'Comenzi: Situatii financiare (bilant,flux..etc..); Situatii financiare (bilant flux) - istoric', 'Balante de verificare', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (420, 'Registru jurnal general', 'Comenzi: Registru jurnal general; Registrul jurnal general in valuta; Registru jurnal general cumulat; Rulaje detaliate pe luni /CA /Principali clienti/furnizori; Istoric jurnal', 'Registru jurnal Note contabile', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (422, 'Note contabile', 'Comenzi: Note contabile', 'Registru jurnal Note contabile', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (423, 'Jurnal cumparari', 'Comenzi: Jurnal cumparari; Regularizari D394; Registrul nontrasferurilor de bunuri', 'Jurnal vinzari cumparari', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (424, 'Adauga operatiuni in registru jurnal de cumparari', 'Comenzi: Adauga operatiuni in registru jurnal de cumparari; Dosar operatiuni pentru jurnalul de cumparari; Jurnal vanzari; Adauga operatiuni in registru jurnal de vanzari; Dosar operatiuni pentru jurnalul de  vanzari; Inregistrari din registru jurnal care nu se regasesc in jurnalele de vanzari si cumparari', 'Jurnal vinzari cumparari', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (425, 'Cartea mare', 'Comenzi: Cartea mare', 'Carte mare Fisa sah', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (426, 'Fisa Sah', 'Comenzi: Fisa Sah', 'Carte mare Fisa sah', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (427, 'Declaratia D394', 'Comenzi: Declaratia D394; Declaratia 300 TVA; e-TVA Decont; Declaratia 390 VIES; D406 SAF-T noua; D406 SAF-T existenta; Nomenclator impozite; Nomenclator impozite WHT', 'Declaratii ANAF', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (428, 'Adauga inventar', 'Comenzi: Adauga inventar; Dosar inventare; Centralizator pozitii inventar stoc; Stocuri la zi; Rapoarte stocuri; Stocuri pe vechimi raportat la o data; Situatia stocurilor  pe lucrari/obiective sintetic; Situatia stocurilor  pe lucrari/obiective detaliat pe articole; Ultimul pret de achizitie / prestabilit stocuri; Volum achizitii/productie perioada selectata; Dosar evenimente inventar stocuri; Adauga stoc faptic inventar; Centralizator pozitii din stoc scriptic / faptic; Inventar scriptic/faptic; Stocuri', 'Inventar', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (429, 'Fisa de magazie a articolului ...', 'Comenzi: Fisa de magazie a articolului ...; Fisa de magazie', 'Stocuri si alte situatii privind stocurile', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (430, 'Stocuri raportate la o perioada', 'Comenzi: Stocuri raportate la o perioada; Situatia stocurilor raportat la o perioada', 'Stocuri si alte situatii privind stocurile', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (431, 'Situatia stocurilor fara miscare ...', 'Comenzi: Situatia stocurilor fara miscare ...', 'Alte rapoarte', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (433, 'Situatie stoc minim', 'Comenzi: Situatie stoc minim; Situatie stoc siguranta', 'Stoc minim si siguranta', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (434, 'Nr. de intrari in stoc raportat la cantitate a produselor ...', 'Comenzi: Nr. de intrari in stoc raportat la cantitate a produselor ...', 'Alte rapoarte', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (435, 'Corelatii stocuri vs balanta', 'Comenzi: Corelatii stocuri vs balanta; Speciale stocuri - verificare preturi, gestiuni', 'Alte rapoarte', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (436, 'Analiza stocuri', 'Comenzi: Analiza stocuri; Analiza stocuri raportat la data', 'Alte rapoarte', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (437, 'Analiza intrari', 'Comenzi: Analiza intrari', 'Alte rapoarte', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (438, 'Analiza iesiri', 'Comenzi: Analiza iesiri', 'Alte rapoarte', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (440, 'Centralizator intrari', 'Comenzi: Centralizator intrari', 'Centralizatoare miscari stocuri', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (441, 'Centralizator transferuri', 'Comenzi: Centralizator transferuri', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (442, 'Centralizator consumuri', 'Comenzi: Centralizator consumuri', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (443, 'Centralizator bonuri de predare', 'Comenzi: Centralizator bonuri de predare', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (444, 'Centralizator vinzari', 'Comenzi: Centralizator vinzari; Centralizator iesiri', 'Centralizatoare miscari stocuri', 'Rapoate stocuri', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (450, 'Creare luna noua', 'Comenzi: Creare luna noua', 'Utile entitate comerciala', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (454, 'Reinchide luna de lucru', 'Comenzi: Reinchide luna de lucru', 'Utile entitate comerciala', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (455, 'Date entitate comerciala', 'Comenzi: Date entitate comerciala', 'Utile entitate comerciala', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (457, 'Societate noua', 'Comenzi: Societate noua', 'Utile entitate comerciala', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (458, 'Setari server e-mag/postis gate /site companie', 'Comenzi: Setari server e-mag/postis gate /site companie; Constante server e-mail', 'E-comerce', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (459, 'Trimite e-mail', 'Comenzi: Trimite e-mail; Setari server SMS; Trimite SMS; Centralizator notificari SMS', 'Setari e-mail/SMS', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (460, 'Sablon e-mail-uri', 'Comenzi: Sablon e-mail-uri', 'Setari e-mail/SMS', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (461, 'Contor coduri articole', 'Comenzi: Contor coduri articole; Cote TVA; Sigle / Antet societate; Configurari constante nr. documente principale; Administrare utilizatori; Administrare operatii/profil/rol/utilizatori; Vizualizare acces; Configurare meniu acces', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (462, 'Administrare firme', 'Comenzi: Administrare firme', 'Administrare drepturi accces', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (463, 'Drepturi firme alocate pe useri', 'Comenzi: Drepturi firme alocate pe useri', 'Administrare drepturi accces', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (465, 'Adauga profile', 'Comenzi: Adauga profile', 'Administrare drepturi accces', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (466, 'Dosar profile', 'Comenzi: Dosar profile', 'Administrare drepturi accces', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (467, 'Dosar roluri', 'Comenzi: Dosar roluri', 'Administrare drepturi accces', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (891, 'Situatie penalitati comenzi clienti', 'Comenzi: Situatie penalitati comenzi clienti', 'Comenzi clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1029, 'Generare Nr. NIR', 'Comenzi: Generare Nr. NIR; Dividende', 'Serii documente', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1030, 'Grafice/Rapoarte indicatori', 'Comenzi: Grafice/Rapoarte indicatori', 'Comenzi clienti', 'Comercial', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1033, 'Solduri initiale si rulaje precedente plan conturi', 'Comenzi: Solduri initiale si rulaje precedente plan conturi; Solduri initiale in valuta; Solduri initiale si rulaje precedente parteneri in valuta; Import solduri initiale conturi din Excel; Import solduri initiale detaliate pe parteneri din Excel', 'Planul de conturi', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1034, 'Solduri initiale si rulaje precedente parteneri', 'Comenzi: Solduri initiale si rulaje precedente parteneri', 'Planul de conturi', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1036, 'Adauga proiect nou', 'Comenzi: Adauga proiect nou', 'Proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1041, 'Dosar proiecte', 'Comenzi: Dosar proiecte', 'Proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1068, 'Raportare pe proiecte', 'Comenzi: Raportare pe proiecte', 'Raportari proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1069, 'Status  resurse (ore) alocate proiect', 'Comenzi: Status  resurse (ore) alocate proiect', 'Proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1070, 'Programare termene(date)', 'Comenzi: Programare termene(date)', 'Proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1071, 'Centralizator raportari', 'Comenzi: Centralizator raportari', 'Raportari proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1074, 'Situatie proiecte', 'Comenzi: Situatie proiecte', 'Proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1075, 'Situatie pe participanti', 'Comenzi: Situatie pe participanti', 'Proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1076, 'Grafice /Rapoarte', 'Comenzi: Grafice /Rapoarte', 'Proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1078, 'Proiecte in lucru', 'Comenzi: Proiecte in lucru', 'Alte rapoarte proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1079, 'Istoric raportari', 'Comenzi: Istoric raportari', 'Alte rapoarte proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1080, 'Grupare proiecte dupa participanti si manageri de proiect', 'Comenzi: Grupare proiecte dupa participanti si manageri de proiect; Alte rapoarte', 'Alte rapoarte proiecte', 'Proiecte', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1084, 'Centralizator concedii/Invoiri/Delegatii', 'Comenzi: Centralizator concedii/Invoiri/Delegatii', 'Generale', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1089, 'Nomenclator grupare contracte furnizori', 'Comenzi: Nomenclator grupare contracte furnizori', 'Contracte furnizori', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1093, 'Nomenclator grupe principale articole ...', 'Comenzi: Nomenclator grupe principale articole ...; Nomenclator  grupe secundare', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1101, 'Dosar rezervari', 'Comenzi: Dosar rezervari; Centralizator rezervari', 'Rezervari stocuri', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1102, 'Rezervare noua', 'Comenzi: Rezervare noua; Centralizator rezervari', 'Rezervari stocuri', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1108, 'Certificari / \r\nAutorizari', 'Comenzi: Certificari / \r\nAutorizari', 'Certificari Pontaje', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1133, 'Lista antecalculatii', 'Comenzi: Lista antecalculatii', 'Calculatii  de pret', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1136, 'Normare comenzi lansate', 'Comenzi: Normare comenzi lansate', 'Normare / FUP', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1137, 'Centralizator comenzi normate/realizari', 'Comenzi: Centralizator comenzi normate/realizari', 'Normare / FUP', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1138, 'Planificare norme comenzi - FUP', 'Comenzi: Planificare norme comenzi - FUP', 'Normare / FUP', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1139, 'Adauga  realizari comenzi  productie', 'Comenzi: Adauga  realizari comenzi  productie', 'Normare / FUP', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1140, 'Centralizator realizari productie', 'Comenzi: Centralizator realizari productie', 'Normare / FUP', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1141, 'Situatie ore pontate/ore realizate', 'Comenzi: Situatie ore pontate/ore realizate; Situatii realizari norme productie', 'Normare / FUP', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1151, 'Normare sudura', 'Comenzi: Normare sudura', 'Normare / FUP', 'Productie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1163, 'Lista pontaj salariati pe zile', 'Comenzi: Lista pontaj salariati pe zile', 'Pontaje', 'Salarii', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1177, 'Evaluare cereri de oferta furnizori materii prime /materiale', 'Comenzi: Evaluare cereri de oferta furnizori materii prime /materiale', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1178, 'Centralizator fisiere evaluare materii prime/materiale', 'Comenzi: Centralizator fisiere evaluare materii prime/materiale', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1179, 'Adauga centralizator materiale transport achizitie/livrari', 'Comenzi: Adauga centralizator materiale transport achizitie/livrari', 'Transporturi achizitii/livrari', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1180, 'Dosar Centralizatoare materiale transport achizitie/livrari', 'Comenzi: Dosar Centralizatoare materiale transport achizitie/livrari', 'Transporturi achizitii/livrari', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1181, 'Adauga evaluare transporturi', 'Comenzi: Adauga evaluare transporturi', 'Transporturi achizitii/livrari', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1182, 'Centralizator evaluare transporturi', 'Comenzi: Centralizator evaluare transporturi', 'Transporturi achizitii/livrari', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1183, 'Planificari la plata (OP/BO)', 'Comenzi: Planificari la plata (OP/BO)', 'Achizitii materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1184, 'Rulaje furnizori', 'Comenzi: Rulaje furnizori; Termen de plata/incasare ...; Sumar centralizator grupat dupa articol; Sumar centralizator grupat dupa furnizori; Sumar centralizator grupat dupa obiectiv/lucrare; Centralizator cu pret de buget; Sumar centralizator grupat dupa furnizori si articole; Situatie receptii vs data aprobarii; Analiza necesare de aprovizionare; Estimare plati furnizori; Plafon zilnic de plati furnizori', 'Alte centralizari de materiale/marfuri', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1185, 'Gestiune flota telefonie', 'Comenzi: Gestiune flota telefonie', 'Alte registre', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1194, 'Bonuri de predare cu  efectuarea  de consumuri automate', 'Comenzi: Bonuri de predare cu  efectuarea  de consumuri automate', 'Miscari interne', 'Gestiune', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1196, 'Liste preturi de vanzare', 'Comenzi: Liste preturi de vanzare', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1218, 'Borderou de plati', 'Comenzi: Borderou de plati', 'Ordine de plata', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1219, 'Centralizator task-uri', 'Comenzi: Centralizator task-uri', 'Generale', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1220, 'Pontaj pe activitati si obiective', 'Comenzi: Pontaj pe activitati si obiective', 'Management', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1221, 'Minuta 1-2-1 new', 'Comenzi: Minuta 1-2-1 new; Centralizator minute 1-2-1; Sedinta noua; Centralizator sedinte', 'Management', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1222, 'Sedinta noua', 'Comenzi: Sedinta noua; Centralizator sedinte', 'Management', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1223, 'Sedinta noua', 'Comenzi: Sedinta noua; Centralizator sedinte', 'Management', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1224, 'Dosar deplasari', 'Comenzi: Dosar deplasari', 'Ordine de deplasare', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1225, 'Initiere ordin deplasare', 'Comenzi: Initiere ordin deplasare', 'Ordine de deplasare', 'Documente interne', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1234, 'Jurnal DB', 'Comenzi: Jurnal DB', 'Utile entitate comerciala', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1235, 'Centralizator Programari / planificari revizii si reparatii', 'Comenzi: Centralizator Programari / planificari revizii si reparatii', 'Registru auto / Parc auto', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1236, 'Dosar foi de parcurs auto', 'Comenzi: Dosar foi de parcurs auto', 'Registru auto / Parc auto', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1237, 'Centralizator ore raportate pe utilaje', 'Comenzi: Centralizator ore raportate pe utilaje', 'Registru auto / Parc auto', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1238, 'Import GPS data', 'Comenzi: Import GPS data', 'Registru auto / Parc auto', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1239, 'Centralizator importuri GPS data', 'Comenzi: Centralizator importuri GPS data', 'Registru auto / Parc auto', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1240, 'Situatii consumuri/cheltuieli', 'Comenzi: Situatii consumuri/cheltuieli', 'Registru auto / Parc auto', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1241, 'Dosar daune auto', 'Comenzi: Dosar daune auto', 'Registru auto / Parc auto', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1242, 'Centralizator rate leasing registru auto', 'Comenzi: Centralizator rate leasing registru auto', 'Registru auto / Parc auto', 'Aprovizionare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1296, 'Dosar  OP- incasari', 'Comenzi: Dosar  OP- incasari', 'Ordine de plata', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1297, 'Adauga  OP - incasari', 'Comenzi: Adauga  OP - incasari', 'Ordine de plata', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1303, 'Categorii de venituri si cheltuieli', 'Comenzi: Categorii de venituri si cheltuieli', 'EBITDA', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1304, 'Conturi contabile grupate dupa categorii de venituri si cheltuieli', 'Comenzi: Conturi contabile grupate dupa categorii de venituri si cheltuieli', 'EBITDA', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1305, 'Rapot EBITDA', 'Comenzi: Rapot EBITDA', 'EBITDA', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1306, 'Sabloane categorii rezultatul din exploatare', 'Comenzi: Sabloane categorii rezultatul din exploatare', 'EBITDA', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1307, 'Raport privind rezultatul din exploatare cu sabloane', 'Comenzi: Raport privind rezultatul din exploatare cu sabloane', 'EBITDA', 'Contabilitate', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1308, 'Acces Operatii', 'Comenzi: Acces Operatii', 'Administrare drepturi accces', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1309, 'Centralizator incasari  borderou curier/platforma online', 'Comenzi: Centralizator incasari  borderou curier/platforma online', 'Compensari /Girari/Borderou', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1310, 'Adauga incasari  borderou curier/platforma online', 'Comenzi: Adauga incasari  borderou curier/platforma online', 'Compensari /Girari/Borderou', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1311, 'Dosar avansuri clienti', 'Comenzi: Dosar avansuri clienti', 'Operatiuni casa/diverse', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1312, 'Dosar avansuri furnizori', 'Comenzi: Dosar avansuri furnizori', 'Operatiuni casa/diverse', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1313, 'Centralizator avansuri furnizori/clienti', 'Comenzi: Centralizator avansuri furnizori/clienti', 'Operatiuni casa/diverse', 'Trezorerie', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1314, 'Import articole din Excel', 'Comenzi: Import articole din Excel', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1315, 'Import coduri articole parteneri din Excel', 'Comenzi: Import coduri articole parteneri din Excel', 'Articole', 'Nomenclatoare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1316, 'Mentenanta Korvane', 'Comenzi: Mentenanta Korvane', 'Mentenanta Korvane', 'Administrare', 'Acces');
insert into OPERATII (ID, DENUMIRE, OBSERVATII, GRUPA, GRUPAPRINCIPALA, TIPOPERATIE)
  values (1317, 'Interogare baza de date', 'Comenzi: Interogare baza de date', 'Mentenanta Korvane', 'Administrare', 'Acces');

set generator G_OPERATII to 1317;
