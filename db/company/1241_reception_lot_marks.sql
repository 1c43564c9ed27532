-- A lot's position on its accounting reception and the write mark of the
-- issues a modified reception re-synchronises; another area may have added them.
set term ^ ;
execute block as
declare variable t varchar(63);
declare variable c varchar(63);
declare variable d varchar(100);
begin
  for select t, c, d from (
        select 'INART' t, 'POZITIA' c, 'integer' d from RDB$DATABASE
        union all select 'OUTART', 'UPG', 'varchar(1)' from RDB$DATABASE
      ) into :t, :c, :d
  do
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :t and RDB$FIELD_NAME = :c)) then
      execute statement 'alter table ' || t || ' add ' || c || ' ' || d;
end^
set term ; ^
