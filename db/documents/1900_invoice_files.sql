-- Files attached to issued sales invoices (the invoices live in the business
-- database, so no key to them).

create generator GEN_FISFACTURI_ID;
create table FISFACTURI (
    ID integer not null,
    IDDOC integer not null,
    NUMEFISIER varchar(250),
    EXTENSIE varchar(20),
    DOCUMENT blob sub_type 0,
    OBS varchar(500),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_FISFACTURI primary key (ID)
);
create index IX_FISFACTURI_DOC on FISFACTURI (IDDOC);

set term ^ ;
create trigger FISFACTURI_BI for FISFACTURI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_FISFACTURI_ID, 1);
end^
set term ; ^
