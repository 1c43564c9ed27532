-- Reversals on the sales invoice: a reversal's work row carries the prices of
-- the sale it gives back and the invoice's client, so that every invoice sees
-- what of that sale is already being reversed. The barcode entry's procedures
-- count a code's lots the way STOCLOTURI counts every lot.

alter table IESTMP
    add PRETVANZAREFTVA decimal(15,4),
    add PRETVANZARECTVA decimal(15,4),
    add PRETINVALUTA decimal(15,4),
    add IDCLIENT integer;
alter table IESTMP add constraint FK_IESTMP_CLIENT foreign key (IDCLIENT) references PARTENERI (IDPARTENER);
create index IX_OUTART_CODBARE on OUTART (CODBARE);

set term ^ ;

-- The work keys other than the caller's whose connection is still there.
create procedure CHEIIESTMPVII (IDDOCTMP varchar(30))
returns (CHEIE varchar(30), IDDOC integer)
as
declare variable ultima bigint;
begin
  select max(MON$ATTACHMENT_ID) from MON$ATTACHMENTS into :ultima;
  for select c.IDDOCTMP, coalesce(c.IDDOC, 0) from IESTMPCHEI c
      where c.IDDOCTMP is distinct from :IDDOCTMP
        and (c.IDCONEXIUNE is null or c.IDCONEXIUNE = current_connection or c.IDCONEXIUNE > :ultima
             or exists (select 1 from MON$ATTACHMENTS a where a.MON$ATTACHMENT_ID = c.IDCONEXIUNE))
      into :CHEIE, :IDDOC do
    suspend;
end^

-- What one lot has left for the calling document (as STOCLOTURI computes it).
create procedure RAMASLOT (ID integer, IDDOCTMP varchar(30), IDDOC integer)
returns (INTRARI decimal(15,4), RAMAS decimal(15,4), BLOCAT integer)
as
declare variable iesiri decimal(15,4);
declare variable rezervat decimal(15,4);
declare variable alelui decimal(15,4);
declare variable proprii decimal(15,4);
declare variable alte decimal(15,4);
begin
  IDDOC = coalesce(IDDOC, 0);
  select coalesce(CANTITATE, 0), coalesce(BLOCAT, 0) from INART where ID = :ID into :INTRARI, :BLOCAT;
  select coalesce(sum(iif(TIPIESIRE = 1, 0, CANTITATE)), 0), coalesce(sum(iif(TIPIESIRE = 1, CANTITATE, 0)), 0),
         coalesce(sum(iif(IDDOC = :IDDOC, CANTITATE, 0)), 0)
    from OUTART where IDINDEX = :ID
    into :iesiri, :rezervat, :alelui;
  if (IDDOC = 0) then
    alelui = 0;
  proprii = 0;
  alte = 0;
  if (exists (select 1 from IESTMP where ID = :ID)) then
    select PROPRII, ALTE from IESTMPLOT(:ID, :IDDOCTMP) into :proprii, :alte;
  RAMAS = INTRARI - iesiri - rezervat + alelui - proprii - alte;
  suspend;
end^

-- The lots of a code in a warehouse with what is left of each for this document.
create procedure RETURNEAZA_CANTITATEA_ID (CODBARE varchar(50), IDGESTIONAR integer, IDDOC integer, IDDOCTMP varchar(30))
returns (ID integer, INTRARI decimal(15,4), IESIRI decimal(15,4))
as
declare variable ramas decimal(15,4);
declare variable blocat integer;
begin
  for select ID from INART where CODBARE = :CODBARE and IDGESTIONAR = :IDGESTIONAR order by ID into :ID do
  begin
    select INTRARI, RAMAS, BLOCAT from RAMASLOT(:ID, :IDDOCTMP, :IDDOC) into :INTRARI, :ramas, :blocat;
    IESIRI = INTRARI - ramas;
    suspend;
  end
end^

create procedure VERIFICA_CANT_CONSUM (CODBARE varchar(50), IDGESTIONAR integer, IDDOC integer, IDDOCTMP varchar(30))
returns (CANT_DISP decimal(15,4))
as
declare variable id integer;
declare variable ramas decimal(15,4);
declare variable blocat integer;
begin
  CANT_DISP = 0;
  for select ID from INART where CODBARE = :CODBARE and IDGESTIONAR = :IDGESTIONAR into :id do
  begin
    select RAMAS, BLOCAT from RAMASLOT(:id, :IDDOCTMP, :IDDOC) into :ramas, :blocat;
    if (blocat <> 1) then
      CANT_DISP = CANT_DISP + ramas;
  end
  suspend;
end^

-- What of a lot's issues carrying a code can still be given back by the calling
-- document: the issues of every other document, less the reversals this
-- document holds in work rows and those other live keys hold beyond their
-- saved ones. The caller's saved issues stand in its work rows.
create procedure RETURNEAZA_CANTITATEA_ID_STORNO (CODBARE varchar(50), IDGESTIONAR integer, IDDOC integer,
                                                  IDDOCTMP varchar(30))
returns (ID integer, INTRARI decimal(15,4), IESIRI decimal(15,4))
as
declare variable q decimal(15,4);
declare variable alt integer;
begin
  IDDOC = coalesce(IDDOC, 0);
  for select distinct i.ID, coalesce(i.CANTITATE, 0) from INART i
      join OUTART o on o.IDINDEX = i.ID and o.CODBARE = :CODBARE
      where i.IDGESTIONAR = :IDGESTIONAR
      order by i.ID
      into :ID, :INTRARI do
  begin
    select coalesce(sum(CANTITATE), 0) from OUTART
      where IDINDEX = :ID and CODBARE = :CODBARE and coalesce(TIPIESIRE, 0) = 0 and (:IDDOC = 0 or IDDOC is distinct from :IDDOC)
      into :IESIRI;
    select coalesce(sum(CANTITATE), 0) from IESTMP where ID = :ID and IDDOCTMP = :IDDOCTMP and CANTITATE < 0 into :q;
    IESIRI = IESIRI + q;
    for select k.IDDOC, sum(e.CANTITATE)
        from CHEIIESTMPVII(:IDDOCTMP) k join IESTMP e on e.IDDOCTMP = k.CHEIE
        where e.ID = :ID
        group by k.CHEIE, k.IDDOC
        into :alt, :q do
    begin
      if (alt <> 0) then
        q = q - coalesce((select sum(CANTITATE) from OUTART where IDINDEX = :ID and IDDOC = :alt), 0);
      IESIRI = IESIRI + minvalue(0, q);
    end
    suspend;
  end
end^

create procedure VERIFICA_CANT_CONSUM_STORNO (CODBARE varchar(50), IDGESTIONAR integer, IDDOC integer,
                                              IDDOCTMP varchar(30))
returns (CANT_DISP decimal(15,4))
as
begin
  select coalesce(sum(IESIRI), 0) from RETURNEAZA_CANTITATEA_ID_STORNO(:CODBARE, :IDGESTIONAR, :IDDOC, :IDDOCTMP)
    into :CANT_DISP;
  suspend;
end^

-- The sales of every lot at each price with what is already being reversed:
-- IESIRI the saved sales less the saved reversals of every other invoice,
-- PROPRII the caller's reversal work rows, ALTE the other live keys'
-- reversal work rows beyond their own invoices' saved reversals.
create procedure STORNARIVANZARI (IDDOC integer, IDDOCTMP varchar(30))
returns (IDINTRARE integer, PRETVANZAREFTVA decimal(15,4), PRETVANZARECTVA decimal(15,4), PRETINVALUTA decimal(15,4),
         CODBARE varchar(50), IDCLIENT integer, IESIRI decimal(15,4), PROPRII decimal(15,4), ALTE decimal(15,4))
as
declare variable alt integer;
begin
  IDDOC = coalesce(IDDOC, 0);
  PROPRII = 0;
  ALTE = 0;
  for select o.IDINDEX, coalesce(o.PREVINZFTVA, 0), coalesce(o.PRETVINZCTVA, 0), coalesce(o.PRETINVALUTA, 0),
             o.CODBARE, o.IDCLIENT, sum(o.CANTITATE)
      from OUTART o join DOCIES d on d.IDDOC = o.IDDOC
      where o.TIPDOC = 7 and coalesce(o.TIPIESIRE, 0) = 0 and (:IDDOC = 0 or o.IDDOC <> :IDDOC)
      group by 1, 2, 3, 4, 5, 6
      into :IDINTRARE, :PRETVANZAREFTVA, :PRETVANZARECTVA, :PRETINVALUTA, :CODBARE, :IDCLIENT, :IESIRI do
    suspend;
  IESIRI = 0;
  for select ID, PRETVANZAREFTVA, coalesce(PRETVANZARECTVA, 0), coalesce(PRETINVALUTA, 0), CODBARE, IDCLIENT,
             sum(CANTITATE)
      from IESTMP where IDDOCTMP = :IDDOCTMP and CANTITATE < 0 and PRETVANZAREFTVA is not null
      group by 1, 2, 3, 4, 5, 6
      into :IDINTRARE, :PRETVANZAREFTVA, :PRETVANZARECTVA, :PRETINVALUTA, :CODBARE, :IDCLIENT, :PROPRII do
    suspend;
  PROPRII = 0;
  for select k.IDDOC, e.ID, e.PRETVANZAREFTVA, coalesce(e.PRETVANZARECTVA, 0),
             coalesce(e.PRETINVALUTA, 0), e.CODBARE, e.IDCLIENT, sum(e.CANTITATE)
      from CHEIIESTMPVII(:IDDOCTMP) k join IESTMP e on e.IDDOCTMP = k.CHEIE
      where e.CANTITATE < 0 and e.PRETVANZAREFTVA is not null
      group by k.CHEIE, 1, 2, 3, 4, 5, 6, 7
      into :alt, :IDINTRARE, :PRETVANZAREFTVA, :PRETVANZARECTVA, :PRETINVALUTA, :CODBARE, :IDCLIENT, :ALTE do
  begin
    -- a reopened invoice's work rows stand in for its saved reversals, which IESIRI counts already
    if (alt <> 0) then
      ALTE = ALTE - coalesce((select sum(CANTITATE) from OUTART
                              where IDDOC = :alt and IDINDEX = :IDINTRARE and CANTITATE < 0 and TIPDOC = 7
                                and coalesce(PREVINZFTVA, 0) = :PRETVANZAREFTVA
                                and coalesce(PRETVINZCTVA, 0) = :PRETVANZARECTVA
                                and coalesce(PRETINVALUTA, 0) = :PRETINVALUTA), 0);
    ALTE = minvalue(0, ALTE);
    suspend;
  end
end^

create procedure RETURNEAZACANTSTORNOVANZARI (IDDOC integer, IDDOCTMP varchar(30))
returns (IDINTRARE integer, IESIRI decimal(15,4), IESIRITMP decimal(15,4), PRETVANZAREFTVA decimal(15,4),
         PRETVANZARECTVA decimal(15,4), PRETINVALUTA decimal(15,4), CODBARE varchar(50), IDCLIENT integer)
as
declare variable proprii decimal(15,4);
declare variable alte decimal(15,4);
begin
  for select IDINTRARE, IESIRI, PROPRII, ALTE, PRETVANZAREFTVA, PRETVANZARECTVA, PRETINVALUTA, CODBARE, IDCLIENT
      from STORNARIVANZARI(:IDDOC, :IDDOCTMP)
      into :IDINTRARE, :IESIRI, :proprii, :alte, :PRETVANZAREFTVA, :PRETVANZARECTVA, :PRETINVALUTA, :CODBARE, :IDCLIENT do
  begin
    IESIRITMP = proprii + alte;
    suspend;
  end
end^

set term ; ^
