-- Files attached to the promissory-note and cheque forms, and the attachments
-- of treasury documents and instruments, which the forms window lists.

create generator GEN_LEG_BOSERII_ID;
create generator GEN_LEG_TREZ_ID;

create table LEG_BOSERII (
    ID integer not null,
    NUMEFISIER varchar(250),
    EXTENSIE varchar(20),
    DOCUMENT blob sub_type binary,
    OBS varchar(250),
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    constraint PK_LEG_BOSERII primary key (ID)
);

create table LEG_TREZ (
    ID integer not null,
    IDDOC integer,
    NUMEFISIER varchar(250),
    EXTENSIE varchar(20),
    DOCUMENT blob sub_type binary,
    OBS varchar(250),
    OPERATOR varchar(100),
    DATAOP date,
    ORAOP time,
    constraint PK_LEG_TREZ primary key (ID)
);
create index IX_LEG_TREZ_IDDOC on LEG_TREZ (IDDOC);

set term ^ ;

create trigger LEG_BOSERII_BI for LEG_BOSERII active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_LEG_BOSERII_ID, 1);
end^

create trigger LEG_TREZ_BI for LEG_TREZ active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_LEG_TREZ_ID, 1);
end^

set term ; ^
