-- Demo cash register: the accounts its quick entries propose (bank commission,
-- treasury advances, internal transfers).
insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP)
    select 'Cont comision bancar', '627', 1 from RDB$DATABASE
    where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('Cont comision bancar'));
insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP)
    select 'Cont avans trezorerie', '542', 1 from RDB$DATABASE
    where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('Cont avans trezorerie'));
insert into CONSTANTE (DENUMIRE, VALOARE, CONSTTIP)
    select 'Cont viramente interne', '581', 1 from RDB$DATABASE
    where not exists (select 1 from CONSTANTE where lower(DENUMIRE) = lower('Cont viramente interne'));
