-- A delivery disposition names the invoice that took it in IDFACT (added here
-- when no earlier step did); the procedure that frees an invoice's
-- dispositions clears that link and the invoiced marks the disposition
-- carries. The columns another step may add are reached by text.

set term ^ ;

execute block as
begin
  if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'DISPLIV' and RDB$FIELD_NAME = 'IDFACT')) then
    execute statement 'alter table DISPLIV add IDFACT integer default 0';
end^

alter procedure UPDATE_DISPOZITIA (IDDOC integer)
as
declare variable coloana varchar(63);
begin
  update DISPLIV set ISFACTURAT = null, IDDOCFACT = 0 where IDDOCFACT = :IDDOC;
  for select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS
      where RDB$RELATION_NAME = 'DISPLIV' and RDB$FIELD_NAME in ('NRFACTURA', 'DATAFACTURA', 'LIVRAT', 'ISFACTURAT')
      into :coloana do
    execute statement ('update DISPLIV set ' || coloana || ' = null where IDFACT = ?') (:IDDOC);
  if (exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'PDISPLIV' and RDB$FIELD_NAME = 'IDFACT')) then
    execute statement ('update PDISPLIV set IDFACT = 0 where IDFACT = ?') (:IDDOC);
  execute statement ('update DISPLIV set IDFACT = 0 where IDFACT = ?') (:IDDOC);
end^

set term ; ^
