-- A company being created: its row is written before its databases are built
-- (under temporary names) and replaced by its FIRMENEW and DREPTURIFIRME rows
-- once they are complete and renamed, so an interrupted creation is finished
-- (GATA = 'T': the databases were complete) or cleaned up by the next one.

create table FIRME_IN_CREARE (
    ID integer not null,
    IDUSER integer not null,
    DENUMIRE varchar(150),
    CODSERVER varchar(255),
    SERVERDOC varchar(255),
    CALE varchar(255),
    FOLDER varchar(255),
    LUNACUR varchar(2),
    ANULCUR varchar(4),
    LUNASTR varchar(20),
    GATA varchar(1),
    constraint PK_FIRME_IN_CREARE primary key (ID)
);
