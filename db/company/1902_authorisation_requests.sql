-- Requests to modify or delete a posted document, answered by the document
-- authorisation (which grants the document's AUTORIZARE).
create generator GAUTORIZAREDOC;
create table AUTORIZAREDOC (
    ID integer not null,
    IDDOC integer,
    TIPDOC varchar(50),
    NRDOC varchar(30),
    DATADOC date,
    MOTIVATIE varchar(2000),
    OPERATOR varchar(150),
    DATASOL date,
    ORASOL time,
    APROBAT integer default 0,
    OPERATORAPROB varchar(150),
    DATAAPROB date,
    ORAAPROB time,
    constraint PK_AUTORIZAREDOC primary key (ID)
);
create index IX_AUTORIZAREDOC_DOC on AUTORIZAREDOC (TIPDOC, IDDOC);

set term ^ ;
create trigger AUTORIZAREDOC_BI for AUTORIZAREDOC active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GAUTORIZAREDOC, 1);
end^
set term ; ^
