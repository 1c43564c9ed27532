-- The item register: every column the windows read and write of an item, the
-- indexes of its prefix searches, the group permissions, the links of items
-- to estimate articles, the first stock table, and the two lists its code
-- rename keeps as data.
--
-- Flags keep the encoding each column has ("T"/"F", "T" or null, 1/0): the
-- readers compare against exactly that.

alter table PRODUSE
    add DENUMIRE varchar(250),
    add DENUMIREENGLEZA varchar(250),
    add DENTIPARIBIL varchar(250),
    add IDUM integer default 0,
    add IDUMSEC integer default 0,
    add PARITATE decimal(15,4) default 1,
    add IDUMLIV integer default 0,
    add CODINTERN varchar(100),
    add CALITATEMATERIAL varchar(100),
    add CATEGORIE varchar(100),
    add PACHET varchar(100),
    add CALMATOBL varchar(1),
    add OBSERVATII varchar(500),
    add CODARTFURN varchar(100),
    add CODARTEAN varchar(50),
    add CODINTRASTAT varchar(20),
    add CODIMPORT varchar(100),
    add CODARTICOLCORESPONDENT varchar(30),
    add TIPARTICOL varchar(100),
    add IDCODTAXINVERSA integer,
    add IDCODCPV integer,
    add IDGRUPAP integer,
    add GRUPA varchar(100),
    add GRUPAMATPRIME varchar(200),
    add DESCRIERE blob sub_type text,
    add ISCODBAREUNIC varchar(1),
    add CODBARE varchar(50),
    add CTC varchar(1),
    add MEDIU varchar(1),
    add OFERTARE varchar(1),
    add ISSERVICIU varchar(1),
    add ISREVIZIE integer default 0,
    add REVIZIE varchar(50),
    add DATAREVIZIEI date,
    add ARTCOMPUS integer default 0,
    add STOCMINIM decimal(15,4),
    add STOCSIGURANTA decimal(15,4),
    add STOCMAXIM decimal(15,4),
    add DURATAAPROVIZ integer,
    add MASABRUTA decimal(15,4),
    add MASANETA_LUNG decimal(15,4),
    add AMBALAJ varchar(100),
    add NRBUC integer,
    add GREUTATEABRUTAMBALAJ decimal(15,4),
    add LUNGIME decimal(15,4),
    add LATIME decimal(15,4),
    add INALTIME decimal(15,4),
    add DIAMETRU decimal(15,4),
    add DIAMETRU_INT decimal(15,4),
    add GROSIME decimal(15,4),
    add VOLUM decimal(15,4),
    add SUPRAFATA decimal(15,4),
    add UMMSNETA varchar(10),
    add UMMSBRUTA varchar(10),
    add UMMSAMBALAJ varchar(10),
    add UMLUNGIME varchar(10),
    add UMLATIME varchar(10),
    add UMINALTIME varchar(10),
    add UMDIAMETRU varchar(10),
    add UMDIAMETRU_I varchar(10),
    add UMGROSIME varchar(10),
    add UMVOLUM varchar(10),
    add UMSUPRAFATA varchar(10),
    add UMMSNETAKG varchar(10),
    add UMMSNETALG varchar(10),
    add IDPRETIMPLICIT integer,
    add CURSVALUTAR decimal(15,4),
    add BLOCATPRET varchar(1),
    add COSTMATERII decimal(15,4),
    add COSTSERVICII decimal(15,4),
    add ALTECOSTURI decimal(15,4),
    add COSTMANOPERA decimal(15,4),
    add OREMANOPERA decimal(15,4),
    add REGIISECTIE decimal(15,4),
    add REGIIGENERALE decimal(15,4),
    add COSTPRODUCTIE decimal(15,4),
    add IDCALCULATIE integer,
    add IDSABLONPROD integer,
    add NUMESABLON varchar(150),
    add IDPRODSERIE integer default 0,
    add PRETBUGET decimal(15,4),
    add IDSABLON integer,
    add ARHIVAT integer default 0,
    add TVA decimal(15,2),
    add BLOCATCONSUM varchar(1),
    add STOCABIL varchar(1),
    add SEMIFABRICAT varchar(1),
    add VERIFICAT varchar(1),
    add FOTO blob sub_type 0,
    add OPERATOR varchar(150),
    add DATAOP date,
    add ORAOP time,
    add OPERATORMOD varchar(150),
    add DATAOPMOD date,
    add ORAOPMOD time;

-- prefix searches run "lower(col) starting with", which only these serve
create index IX_PRODUSE_LIDPROD on PRODUSE computed by (lower(IDPROD));
create index IX_PRODUSE_LDENUMIRE on PRODUSE computed by (lower(DENUMIRE));
create index IX_PRODUSE_LCODINTERN on PRODUSE computed by (lower(CODINTERN));
create index IX_PRODUSE_LCODBARE on PRODUSE computed by (lower(CODBARE));

create generator GEN_PERMISIUNIGRUPE_ID;
create generator GEN_PERMISIUNIGRUPEMATPRIME_ID;
create generator GEN_MAPAREARTICOLE_ID;
create generator GEN_REDENUMIRIFISIERE_ID;

-- main groups granted to users (matched on the item's GRUPA by name)
create table PERMISIUNIGRUPE (
    ID integer not null,
    NUMEGRUPA varchar(100),
    IDGRUPA integer,
    IDUSER integer,
    NUMEOPERATOR varchar(150),
    constraint PK_PERMISIUNIGRUPE primary key (ID)
);
create index IX_PERMISIUNIGRUPE_USER on PERMISIUNIGRUPE (IDUSER, NUMEGRUPA);
create index IX_PERMISIUNIGRUPE_GRUPA on PERMISIUNIGRUPE (IDGRUPA);

-- secondary groups granted to users (matched on the item's GRUPAMATPRIME)
create table PERMISIUNIGRUPEMATPRIME (
    ID integer not null,
    NUMEGRUPA varchar(200),
    IDGRUPA integer,
    IDUSER integer,
    NUMEOPERATOR varchar(150),
    constraint PK_PERMISIUNIGRUPEMATPRIME primary key (ID)
);
create index IX_PERMISIUNIGRUPEMP_USER on PERMISIUNIGRUPEMATPRIME (IDUSER, NUMEGRUPA);
create index IX_PERMISIUNIGRUPEMP_GRUPA on PERMISIUNIGRUPEMATPRIME (IDGRUPA);

-- estimate article symbols linked to items
create table MAPAREARTICOLE (
    ID integer not null,
    IDPROD varchar(30),
    CODTIP varchar(50),
    SIMBOLARTICOL varchar(100),
    DESCRIERE varchar(500),
    UM varchar(25),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_MAPAREARTICOLE primary key (ID)
);
create index IX_MAPAREARTICOLE_SIMBOL on MAPAREARTICOLE (SIMBOLARTICOL);

-- stock lots; their owner adds the other columns
create table INART (
    ID integer not null,
    IDPROD varchar(30),
    constraint PK_INART primary key (ID)
);

-- Columns that hold an item code without a foreign key: the item card deletes
-- and re-inserts its own rows under a new code, so a cascade there would
-- double them. The code rename updates these one statement each; a table not
-- created yet is skipped. PROPRII 1: the item's own rows, deleted with it;
-- 0: rows of others that name the item and keep it from being deleted.
-- Document and stock tables take a foreign key with ON UPDATE CASCADE instead.
create table COLOANECODARTICOL (
    TABELA varchar(63) not null,
    COLOANA varchar(63) not null,
    PROPRII integer default 1 not null,
    constraint PK_COLOANECODARTICOL primary key (TABELA, COLOANA)
);

-- Renamed or deleted items whose files in the documents database still carry
-- the old code: written with the rename or delete, removed once the files have
-- followed (CODNOU null: the files go with the item).
create table REDENUMIRIFISIERE (
    ID integer not null,
    CODVECHI varchar(30) not null,
    CODNOU varchar(30),
    constraint PK_REDENUMIRIFISIERE primary key (ID)
);

-- the rename carries the code into these
alter table MAPAREARTICOLE add constraint FK_MAPAREARTICOLE_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
alter table INART add constraint FK_INART_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;

set term ^ ;

create trigger PERMISIUNIGRUPE_BI for PERMISIUNIGRUPE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PERMISIUNIGRUPE_ID, 1);
end^

create trigger PERMISIUNIGRUPEMATPRIME_BI for PERMISIUNIGRUPEMATPRIME active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_PERMISIUNIGRUPEMATPRIME_ID, 1);
end^

create trigger MAPAREARTICOLE_BI for MAPAREARTICOLE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_MAPAREARTICOLE_ID, 1);
end^

create trigger REDENUMIRIFISIERE_BI for REDENUMIRIFISIERE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_REDENUMIRIFISIERE_ID, 1);
end^

set term ; ^
