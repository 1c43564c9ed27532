-- The agreed sale prices of a customer-order position, in lei and in the
-- currency (the orders' own area may add them first).
set term ^ ;
execute block as
begin
  if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'COMENZICLIENTI' and RDB$FIELD_NAME = 'PRETINLEI')) then
    execute statement 'alter table COMENZICLIENTI add PRETINLEI decimal(15,4) default 0';
  if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'COMENZICLIENTI' and RDB$FIELD_NAME = 'PRETINEURO')) then
    execute statement 'alter table COMENZICLIENTI add PRETINEURO decimal(15,4) default 0';
end^
set term ; ^
