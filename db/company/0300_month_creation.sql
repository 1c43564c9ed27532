-- A month is created by one user at a time: the creator holds a lock on the
-- row of BLOCARE_LUNA_NOUA for the whole run. LUNI_IN_CREARE holds a row per
-- month whose objects are committed but whose records (IDLUNA) are not yet:
-- it is written in the same transaction as the month's objects and removed in
-- the same one as its records, so the next run knows to finish the month.

create table BLOCARE_LUNA_NOUA (
    ID integer not null,
    SUFIX varchar(6),
    constraint PK_BLOCARE_LUNA_NOUA primary key (ID)
);

create table LUNI_IN_CREARE (
    SUFIX varchar(6) not null,
    IDLUNA integer not null,
    constraint PK_LUNI_IN_CREARE primary key (SUFIX)
);
