-- Demo warehouses, each the partner of the same id, and a few storage locations.

insert into PARTENERI (IDPARTENER, DENUMIRE) values (9001, 'Depozit central');
insert into PARTENERI (IDPARTENER, DENUMIRE) values (9002, 'Magazin Centru');
insert into PARTENERI (IDPARTENER, DENUMIRE) values (9003, 'Custodie Transilvania Logistic');

insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ISGEST, COD, ARHIVAT) values (9001, 'Depozit central', 'T', 'DC', 0);
insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ISGEST, COD, ARHIVAT) values (9002, 'Magazin Centru', 'T', 'MC', 0);
insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ISGEST, COD, ARHIVAT) values (9003, 'Custodie Transilvania Logistic', null, 'TL', 0);

insert into LOCATII (IDLOCATIE, DENLOCATIE, OBS, PARINTE, TIP, AMPRENTA)
    values (gen_id(GEN_LOCATII_ID, 1), 'DC', 'Depozit central', 0, 'Hala', 'DC');
insert into LOCATII (IDLOCATIE, DENLOCATIE, OBS, PARINTE, TIP, AMPRENTA)
    select gen_id(GEN_LOCATII_ID, 1), 'R1', null, IDLOCATIE, 'Raft', 'DC-R1' from LOCATII where AMPRENTA = 'DC';
insert into LOCATII (IDLOCATIE, DENLOCATIE, OBS, PARINTE, TIP, AMPRENTA)
    select gen_id(GEN_LOCATII_ID, 1), 'R2', null, IDLOCATIE, 'Raft', 'DC-R2' from LOCATII where AMPRENTA = 'DC';
insert into LOCATII (IDLOCATIE, DENLOCATIE, OBS, PARINTE, TIP, AMPRENTA)
    select gen_id(GEN_LOCATII_ID, 1), 'P1', null, IDLOCATIE, 'Polita', 'DC-R1-P1' from LOCATII where AMPRENTA = 'DC-R1';
insert into LOCATII (IDLOCATIE, DENLOCATIE, OBS, PARINTE, TIP, AMPRENTA)
    select gen_id(GEN_LOCATII_ID, 1), 'P2', null, IDLOCATIE, 'Polita', 'DC-R1-P2' from LOCATII where AMPRENTA = 'DC-R1';
insert into LOCATII (IDLOCATIE, DENLOCATIE, OBS, PARINTE, TIP, AMPRENTA)
    values (gen_id(GEN_LOCATII_ID, 1), 'MC', 'Magazin Centru', 0, 'Magazin', 'MC');
insert into LOCATII (IDLOCATIE, DENLOCATIE, OBS, PARINTE, TIP, AMPRENTA)
    select gen_id(GEN_LOCATII_ID, 1), 'Vitrina', null, IDLOCATIE, 'Raft', 'MC-Vitrina' from LOCATII where AMPRENTA = 'MC';
