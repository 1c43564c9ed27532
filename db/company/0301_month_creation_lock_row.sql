-- The one row that month creators lock.
insert into BLOCARE_LUNA_NOUA (ID) values (1);
