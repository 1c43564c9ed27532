-- The stock of one warehouse per lot, now and over a period, for the
-- warehouse's stock workbook.

set term ^ ;

create or alter procedure STOCGEST1 (IDGESTIUNE integer)
returns (ID integer, INTRARI decimal(18,4), IESIRI decimal(18,4))
as
begin
  for select i.ID, coalesce(i.CANTITATE, 0),
             coalesce((select sum(o.CANTITATE) from OUTART o where o.IDINDEX = i.ID and o.TIPIESIRE is distinct from 1), 0)
      from INART i
      where i.IDGESTIONAR = :IDGESTIUNE
      into :ID, :INTRARI, :IESIRI do
    suspend;
end^

create or alter procedure STOCGESTDATA1 (DATAMIN date, DATAMAX date, IDGESTIUNE integer)
returns (ID integer, STOCINITIAL decimal(18,4), INTRARI decimal(18,4), IESIRI decimal(18,4))
as
begin
  for select s.ID, s.STOCINITIAL, s.INTRARI, s.IESIRI
      from STOCLOTPERIOADE(:DATAMIN, :DATAMAX, :DATAMIN, :DATAMAX, 0) s
      join INART i on i.ID = s.ID
      where i.IDGESTIONAR = :IDGESTIUNE
      into :ID, :STOCINITIAL, :INTRARI, :IESIRI do
    suspend;
end^

set term ; ^
