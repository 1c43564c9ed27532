-- Invoice prints: the printable lines of an invoice come from a statement the
-- register composes from its print options (fixed pieces and the invoice id
-- only), run here; the validation mark of a service line and the contract's
-- print approval that the print checks read; the issue row an order settlement
-- closes and the invoice of a delivery disposition, where no earlier step added them.

alter table IESSERVICII add VALIDAT varchar(1);
alter table CONTRACTEVANZARI add APROBAREFACTURA integer default 0;

set term ^ ;

execute block as
declare variable t varchar(63);
declare variable c varchar(63);
begin
  for select t, c from (select 'REZOLVCOM' t, 'IDOUTART' c from RDB$DATABASE
                        union all select 'DISPLIV', 'IDFACT' from RDB$DATABASE) into :t, :c do
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :t and RDB$FIELD_NAME = :c)) then
      execute statement 'alter table ' || t || ' add ' || c || ' integer';
end^

create procedure POZFACTURA2024 (SQLSTRING varchar(8000))
returns (CANTITATE decimal(18,4), PRETUNITAR decimal(18,4), VALFTVA decimal(18,4), VALTVA decimal(18,4),
         VALCTVA decimal(18,4), DENTIPARIBIL varchar(1000), DENENGLEZA varchar(1000), IDPROD varchar(30),
         UM varchar(30), PRETINVALUTA decimal(18,4), VALINVALUTA decimal(18,4), GREUTATE decimal(18,4),
         VALINVALUTATVA decimal(18,4), OBSFACTURA varchar(2000), OBS varchar(1000), UMEFACT varchar(10))
as
begin
  for execute statement :SQLSTRING
      into :CANTITATE, :PRETUNITAR, :VALFTVA, :VALTVA, :VALCTVA, :DENTIPARIBIL, :DENENGLEZA, :IDPROD, :UM,
           :PRETINVALUTA, :VALINVALUTA, :GREUTATE, :VALINVALUTATVA, :OBSFACTURA, :OBS, :UMEFACT
  do suspend;
end^

set term ; ^
