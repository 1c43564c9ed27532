-- Counties are keyed by ID; the letter code stays unique.

alter table JUDETNOU drop constraint PK_JUDETNOU;
alter table JUDETNOU add constraint PK_JUDETNOU primary key (ID);
alter table JUDETNOU add constraint UQ_JUDETNOU_CODJUDET unique (CODJUDET);
