-- Sales zones (or sales groupings) of the invoices and the customer groupings
-- offered by the commercial windows: one name under a key each.

create generator GEN_ZONEVANZARE_ID;
create generator GEN_GRUPARECLIENT_ID;

create table ZONEVANZARE (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_ZONEVANZARE primary key (ID)
);

create table GRUPARECLIENT (
    ID integer not null,
    DENUMIRE varchar(100),
    constraint PK_GRUPARECLIENT primary key (ID)
);
