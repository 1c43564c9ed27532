-- Every document's journal lines are found (and deleted on a new posting) by
-- IDDOC: the months created before the template had this index get it now.

set term ^ ;

execute block as
  declare tabela varchar(63);
begin
  for select trim(RDB$RELATION_NAME) from RDB$RELATIONS
      where trim(RDB$RELATION_NAME) similar to 'JURNCONT[0-9]{6}' and coalesce(RDB$SYSTEM_FLAG, 0) = 0
        and RDB$VIEW_BLR is null
      into :tabela do
    if (not exists (select 1 from RDB$INDICES where RDB$INDEX_NAME = 'IDX_' || :tabela || '_2')) then
      execute statement 'create index IDX_' || tabela || '_2 on ' || tabela || ' (IDDOC)';
end^

set term ; ^
