-- Files of an item (drawings, specifications, certificates): production
-- orders take those marked for production and valid, supplier orders attach
-- them to their e-mail.

create generator GEN_FISIEREARTICOLE_ID;

create table FISIEREARTICOLE (
    ID integer not null,
    IDPROD varchar(30) not null,
    TIPFISIER varchar(50),
    NUMEFISIER varchar(250),
    DOCUMENT blob sub_type 0,
    PENTRUPRODUCTIE integer default 0,
    ISVALABIL integer default 1,
    constraint PK_FISIEREARTICOLE primary key (ID)
);
create index IX_FISIEREARTICOLE_PROD on FISIEREARTICOLE (IDPROD);

set term ^ ;

create trigger FISIEREARTICOLE_BI for FISIEREARTICOLE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_FISIEREARTICOLE_ID, 1);
end^

set term ; ^

-- Code renames of the company database (REDENUMIRIFISIERE.ID) already carried
-- into FISIEREARTICOLE, written in the same transaction as the files, so a
-- rename is never carried twice.
create table REDENUMIRIAPLICATE (
    ID integer not null,
    constraint PK_REDENUMIRIAPLICATE primary key (ID)
);
