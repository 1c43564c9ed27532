-- The lots' issue totals as they stand when the totals start to be kept.

insert into IESIRILOT (ID, IDINDEX, IESIT, REZERVAT)
  select gen_id(GEN_IESIRILOT, 1), IDINDEX, IESIT, REZERVAT from (
    select IDINDEX, sum(iif(TIPIESIRE = 1, 0, coalesce(CANTITATE, 0))) as IESIT,
           sum(iif(TIPIESIRE = 1, coalesce(CANTITATE, 0), 0)) as REZERVAT
    from OUTART group by IDINDEX);

set term ^ ;

-- the rows just made are one per lot already
execute block as
declare variable n bigint;
begin
  n = gen_id(GEN_IESIRILOT_PLIAT, gen_id(GEN_IESIRILOT, 0));
end^

set term ; ^
