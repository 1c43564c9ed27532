-- Legal-interest templates: the default flag and the author of a template, and
-- its periods, each with its daily rate; the periods go with their template.

create generator GEN_DOBANZILEGALE_ID;
create generator GEN_DOBANZILEGALE1_ID;

alter table DOBANZILEGALE
    add IMPLICIT integer default 0,
    add OPERATOR varchar(150),
    add DATAOP date,
    add ORAOP time;

create table DOBANZILEGALE1 (
    ID integer not null,
    IDDOBANDA integer not null,
    DATAI date,
    DATAF date,
    DOBANDA double precision,
    constraint PK_DOBANZILEGALE1 primary key (ID),
    constraint FK_DOBANZILEGALE1_DOBANDA foreign key (IDDOBANDA)
        references DOBANZILEGALE (ID) on delete cascade on update cascade
);

set term ^ ;

create trigger DOBANZILEGALE1_BI for DOBANZILEGALE1 active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_DOBANZILEGALE1_ID, 1);
end^

set term ; ^
