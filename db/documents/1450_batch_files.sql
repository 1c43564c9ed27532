-- Files attached to payment batches (the batches live in the business
-- database, so no key to them).

create sequence GEN_FISBODEROU_ID;

create table FISBODEROU (
    ID integer not null,
    IDBORDEROU integer,
    NUMEFISIER varchar(250),
    EXTENSIE varchar(20),
    DOCUMENT blob sub_type 0,
    OBS varchar(500),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_FISBODEROU primary key (ID)
);
create index IX_FISBODEROU_BORDEROU on FISBODEROU (IDBORDEROU);

set term ^ ;

create trigger FISBODEROU_BI for FISBODEROU active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_FISBODEROU_ID, 1);
end^

set term ; ^
