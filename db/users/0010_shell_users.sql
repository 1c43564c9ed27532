-- Users, rights and companies: the users database shared by every company.

create generator G_UTILIZATORI;
create generator G_ROLURI;
create generator G_PROFILE;
create generator G_OPERATII;
create generator GFIRMENEW;
create generator GEN_MENIUKORVANE_ID;
create generator GEN_LEG_USER_ROLURI_ID;
create generator GEN_LEG_PROFIL_ROLURI_ID;
create generator GEN_LEG_OPERATII_PROFILE_ID;

create table UTILIZATORI (
    ID integer not null,
    NUMEPREN varchar(150),
    USERNAME varchar(50),
    PAROLA varchar(200),
    ACTIV integer default 1,
    DATALOGARE date,
    LOGAT integer,
    FOTO blob sub_type 0,
    OBSERVATII blob sub_type text,
    IDSALARIAT integer default 0,
    SALARIAT varchar(150),
    EMAIL varchar(150),
    CHANGEPASWD varchar(1),
    CODACCES varchar(20),
    constraint PK_UTILIZATORI primary key (ID)
);
create index IX_UTILIZATORI_USERNAME on UTILIZATORI (USERNAME);

create table ROLURI (
    ID integer not null,
    IDPARENT integer default -1 not null,
    DENUMIRE varchar(100),
    DESCRIERE varchar(100),
    RANK integer default 0,
    constraint PK_ROLURI primary key (ID)
);

create table PROFILE (
    ID integer not null,
    DENUMIRE varchar(100),
    DESCRIERE varchar(250),
    constraint PK_PROFILE primary key (ID)
);

create table OPERATII (
    ID integer not null,
    DENUMIRE varchar(250),
    OBSERVATII blob sub_type text,
    GRUPA varchar(150),
    GRUPAPRINCIPALA varchar(100),
    TIPOPERATIE varchar(100),
    constraint PK_OPERATII primary key (ID)
);

create table LEG_USER_ROLURI (
    ID integer not null,
    IDUSER integer not null,
    IDROLURI integer not null,
    constraint PK_LEG_USER_ROLURI primary key (ID),
    constraint FK_LEG_USER_ROLURI_USER foreign key (IDUSER) references UTILIZATORI (ID),
    constraint FK_LEG_USER_ROLURI_ROL foreign key (IDROLURI) references ROLURI (ID)
);

create table LEG_PROFIL_ROLURI (
    ID integer not null,
    IDROLURI integer not null,
    IDPROFIL integer not null,
    constraint PK_LEG_PROFIL_ROLURI primary key (ID),
    constraint FK_LEG_PROFIL_ROLURI_ROL foreign key (IDROLURI) references ROLURI (ID),
    constraint FK_LEG_PROFIL_ROLURI_PROFIL foreign key (IDPROFIL) references PROFILE (ID)
);

create table LEG_OPERATII_PROFILE (
    ID integer not null,
    IDOPERATIE integer not null,
    IDPROFILE integer not null,
    ACCESS integer default 1,
    constraint PK_LEG_OPERATII_PROFILE primary key (ID),
    constraint FK_LEG_OPERATII_PROFILE_OP foreign key (IDOPERATIE) references OPERATII (ID),
    constraint FK_LEG_OPERATII_PROFILE_PROF foreign key (IDPROFILE) references PROFILE (ID)
);
create index IX_LEG_OPERATII_PROFILE_OP on LEG_OPERATII_PROFILE (IDOPERATIE, IDPROFILE);

create table FIRMENEW (
    ID integer not null,
    DENUMIRE varchar(150),
    CODSERVER varchar(255),
    CALESERVER varchar(255),
    CALEWEB varchar(255),
    SERVERDOC varchar(255),
    SERVERDOCLOCAL varchar(255),
    SERVERDOCWEB varchar(255),
    FOLDER varchar(255),
    LUNACUR varchar(2),
    ANULCUR varchar(4),
    LUNASTR varchar(20),
    BLOCAT varchar(1),
    constraint PK_FIRMENEW primary key (ID)
);

create table DREPTURIFIRME (
    IDFIRMA integer not null,
    IDUSER integer not null,
    POZITIA integer,
    LUNACUR varchar(2),
    ANULCUR varchar(4),
    LUNASTR varchar(20),
    constraint PK_DREPTURIFIRME primary key (IDFIRMA, IDUSER),
    constraint FK_DREPTURIFIRME_FIRMA foreign key (IDFIRMA) references FIRMENEW (ID) on delete cascade
);

create table MENIUKORVANE (
    ID integer not null,
    DESCRIERE varchar(250),
    CATEGORIE varchar(100),
    CUVINTECHEIE varchar(2000),
    constraint PK_MENIUKORVANE primary key (ID)
);

create table DREPTURIPLANCONT (
    IDUSER integer not null,
    DENCONT varchar(20) not null,
    constraint PK_DREPTURIPLANCONT primary key (IDUSER, DENCONT)
);

set term ^ ;

create trigger LEG_USER_ROLURI_BI for LEG_USER_ROLURI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_LEG_USER_ROLURI_ID, 1);
end^

create trigger LEG_PROFIL_ROLURI_BI for LEG_PROFIL_ROLURI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_LEG_PROFIL_ROLURI_ID, 1);
end^

create trigger LEG_OPERATII_PROFILE_BI for LEG_OPERATII_PROFILE active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_LEG_OPERATII_PROFILE_ID, 1);
end^

create trigger FIRMENEW_BI for FIRMENEW active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GFIRMENEW, 1);
end^

-- Creates a role or changes its parent, name and description.
create procedure AMROLURI (PIDROL integer, PIDPARINTE integer, PDENUMIRE varchar(100), PDESCRIERE varchar(100))
as
begin
  update ROLURI set IDPARENT = :PIDPARINTE, DENUMIRE = :PDENUMIRE, DESCRIERE = :PDESCRIERE
    where ID = :PIDROL;
  if (row_count = 0) then
    insert into ROLURI (ID, IDPARENT, DENUMIRE, DESCRIERE, RANK)
      values (:PIDROL, :PIDPARINTE, :PDENUMIRE, :PDESCRIERE, 0);
end^

set term ; ^
