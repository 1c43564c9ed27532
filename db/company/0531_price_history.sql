-- The history of items' standard purchase prices: the values a manual entry replaced.
create generator GEN_ISTORICPRETURI_ID;

create table ISTORICPRETURI (
    ID integer not null,
    IDPROD varchar(30),
    PRETPRESTABILIT varchar(30),
    PRETACHIZITIERON double precision,
    PRETACHIZITIEEURO double precision,
    PRETPREKG double precision,
    PRETPERKGEURO double precision,
    CURSVALUTAR double precision,
    FURNIZOR varchar(150),
    DATAPRET date,
    OPERATORPRET varchar(150),
    constraint PK_ISTORICPRETURI primary key (ID)
);
create index IX_ISTORICPRETURI_PROD on ISTORICPRETURI (IDPROD);

set term ^ ;

create trigger ISTORICPRETURI_BI for ISTORICPRETURI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_ISTORICPRETURI_ID, 1);
end^

set term ; ^

-- a renamed item keeps its history
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('ISTORICPRETURI', 'IDPROD');
