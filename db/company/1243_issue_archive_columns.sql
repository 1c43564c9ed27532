-- The deleted-issue archive keeps the columns of the issues, in their order
-- ("select * from OUTART" fills it): the issue columns of the accounting
-- receptions go there too, where they are not already.
set term ^ ;
execute block as
declare variable c varchar(63);
declare variable d varchar(100);
begin
  for select c, d from (
        select 'OPERATORCONTAB' c, 'varchar(150)' d from RDB$DATABASE
        union all select 'DATAOPCONT', 'date' from RDB$DATABASE
        union all select 'ORAOPCONT', 'time' from RDB$DATABASE
        union all select 'IDJURNCONT', 'integer' from RDB$DATABASE
        union all select 'IDJURNBAZA', 'integer' from RDB$DATABASE
        union all select 'IDJURNTVA', 'integer' from RDB$DATABASE
        union all select 'IDLISTA', 'integer' from RDB$DATABASE
        union all select 'COTATVA', 'integer' from RDB$DATABASE
        union all select 'TIPLISTA', 'varchar(50)' from RDB$DATABASE
        union all select 'CODSAFT', 'varchar(20)' from RDB$DATABASE
        union all select 'TAXTYPE', 'varchar(10)' from RDB$DATABASE
        union all select 'CODTAXA', 'varchar(30)' from RDB$DATABASE
        union all select 'TAXAREINVERSA', 'varchar(10)' from RDB$DATABASE
        union all select 'PRETINVALUTA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'CURSVALUTAR', 'decimal(15,4)' from RDB$DATABASE
        union all select 'VALINVALUTA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'PRETUNITARCTVA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'DISCOUNT', 'decimal(15,4)' from RDB$DATABASE
        union all select 'PREVINZFTVA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'PRETVINZCTVA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'PRETVINZFTVAINVALUTA', 'decimal(15,4)' from RDB$DATABASE
        union all select 'VALOAREVINZ', 'decimal(15,4)' from RDB$DATABASE
        union all select 'VALCTVAVINZ', 'decimal(15,4)' from RDB$DATABASE
        union all select 'CODDESEN', 'varchar(100)' from RDB$DATABASE
        union all select 'UPG', 'varchar(1)' from RDB$DATABASE
      ) into :c, :d
  do
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'OUTARTOLD' and RDB$FIELD_NAME = :c)) then
      execute statement 'alter table OUTARTOLD add ' || c || ' ' || d;
end^
set term ; ^
