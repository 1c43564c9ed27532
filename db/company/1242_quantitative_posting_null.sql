-- A quantitative reception counts as posted once IDJURNCONT holds a value:
-- the column keeps no default (another area may have dropped it already).
set term ^ ;
execute block as
begin
  if (exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'INDOCTMP' and RDB$FIELD_NAME = 'IDJURNCONT'
              and RDB$DEFAULT_SOURCE is not null)) then
    execute statement 'alter table INDOCTMP alter column IDJURNCONT drop default';
end^
set term ; ^
