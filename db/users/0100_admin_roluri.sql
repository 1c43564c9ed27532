-- A role's RANK is its depth in the role tree (a top role is 0), kept by
-- AMROLURI for the role and every role under it. The role card offers as parents
-- of an existing role only roles whose RANK is not greater than its own, so a role
-- can never be hung under itself or under one of its own descendants.

set term ^ ;

create or alter procedure AMROLURI (PIDROL integer, PIDPARINTE integer, PDENUMIRE varchar(100), PDESCRIERE varchar(100))
as
  declare variable RANGPARINTE integer;
  declare variable IDSUB integer;
  declare variable RANGSUB integer;
begin
  RANGPARINTE = -1;
  select coalesce(RANK, 0) from ROLURI where ID = :PIDPARINTE and ID <> :PIDROL into :RANGPARINTE;

  update ROLURI set IDPARENT = :PIDPARINTE, DENUMIRE = :PDENUMIRE, DESCRIERE = :PDESCRIERE,
      RANK = :RANGPARINTE + 1
    where ID = :PIDROL;
  if (row_count = 0) then
    insert into ROLURI (ID, IDPARENT, DENUMIRE, DESCRIERE, RANK)
      values (:PIDROL, :PIDPARINTE, :PDENUMIRE, :PDESCRIERE, :RANGPARINTE + 1);

  -- the roles under it move with it
  for with recursive SUB (ID, RANGNOU) as (
        select ID, RANK from ROLURI where ID = :PIDROL
        union all
        select r.ID, s.RANGNOU + 1 from ROLURI r join SUB s on r.IDPARENT = s.ID where r.ID <> :PIDROL)
      select ID, RANGNOU from SUB into :IDSUB, :RANGSUB do
    update ROLURI set RANK = :RANGSUB where ID = :IDSUB and RANK is distinct from :RANGSUB;
end^

set term ; ^
