-- Files attached to stock lots: each stored once, linked to every lot it
-- belongs to (the lots live in the business database, so no key).

create generator G_LEGSTOCURI;

create table LEGSTOCURI (
    ID integer not null,
    EXTENSIE varchar(20),
    NUMEFISIER varchar(250),
    FISIER blob sub_type 0,
    DATAOP date,
    ORAOP time,
    OPERATOR varchar(150),
    constraint PK_LEGSTOCURI primary key (ID)
);

create table LEGSTOCURIP (
    IDFISIER integer not null,
    IDSTOC integer not null,
    constraint PK_LEGSTOCURIP primary key (IDFISIER, IDSTOC)
);
alter table LEGSTOCURIP add constraint FK_LEGSTOCURIP_FISIER foreign key (IDFISIER) references LEGSTOCURI (ID)
    on delete cascade;
create index IX_LEGSTOCURIP_STOC on LEGSTOCURIP (IDSTOC);
