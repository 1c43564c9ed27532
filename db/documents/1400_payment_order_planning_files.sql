-- Files the purchase-payment centraliser attaches to the plannings a payment
-- order pays; the order's register lists them with its own files.

create generator GEN_POZAPROVIZPLATAFISIER_ID;

create table POZAPROVIZPLATAFISIER (
    ID integer not null,
    IDDOC integer,
    NUMEFISIER varchar(250),
    EXTENSIE varchar(20),
    DOCUMENT blob sub_type binary,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_POZAPROVIZPLATAFISIER primary key (ID)
);
create index IX_POZAPROVIZPLATAFISIER_IDDOC on POZAPROVIZPLATAFISIER (IDDOC);

set term ^ ;

create trigger POZAPROVIZPLATAFISIER_BI for POZAPROVIZPLATAFISIER active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_POZAPROVIZPLATAFISIER_ID, 1);
end^

set term ; ^
