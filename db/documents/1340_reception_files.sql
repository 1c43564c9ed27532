-- Files attached to quantitative receptions and the lots each one belongs to
-- (the receptions live in the business database, so no key to them).

create generator GEN_NEWDOCRECEPTII_ID;

create table NEWDOCRECEPTII (
    ID integer not null,
    NUMEFISIER varchar(250),
    EXTENSIE varchar(20),
    DOCUMENT blob sub_type 0,
    OBS varchar(500),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    NRCERTIFICAT varchar(100),
    TIPDOCUMENT varchar(100),
    IDDOC integer,
    VISIBIL integer default 1,
    constraint PK_NEWDOCRECEPTII primary key (ID)
);
create index IX_NEWDOCRECEPTII_DOC on NEWDOCRECEPTII (IDDOC);

create generator GEN_RECEPTIILEGDOC_ID;

create table RECEPTIILEGDOC (
    ID integer not null,
    IDFISIER integer not null,
    ID_INART integer not null,
    NRDOC varchar(30),
    DATADOC date,
    NRNIR varchar(30),
    ANUL integer,
    LUNA integer,
    CANTITATE decimal(15,4),
    IDPROD varchar(30),
    DENUMIREARTICOL varchar(250),
    CODBARE varchar(50),
    PARTENER varchar(250),
    NRCETIFICAT varchar(100),
    IDDOC integer,
    constraint PK_RECEPTIILEGDOC primary key (ID)
);
alter table RECEPTIILEGDOC add constraint FK_RECEPTIILEGDOC_FISIER foreign key (IDFISIER) references NEWDOCRECEPTII (ID)
    on delete cascade;
create index IX_RECEPTIILEGDOC_LOT on RECEPTIILEGDOC (ID_INART);

set term ^ ;
create trigger RECEPTIILEGDOC_BI for RECEPTIILEGDOC active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_RECEPTIILEGDOC_ID, 1);
end^
set term ; ^

-- files attached to the quality-control reports of a reception (IDCOMANDA)
create generator GEN_RAPOARTECTC_ID;
create table RAPOARTECTC (
    ID integer not null,
    NUMEFISIER varchar(250),
    TIPFISIER varchar(20),
    FISIER blob sub_type 0,
    IDPROD varchar(30),
    CODBARE varchar(50),
    DENUMIRE varchar(250),
    CANTITATE decimal(15,4),
    IDCOMANDA integer,
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_RAPOARTECTC primary key (ID)
);
create index IX_RAPOARTECTC_COMANDA on RAPOARTECTC (IDCOMANDA);
