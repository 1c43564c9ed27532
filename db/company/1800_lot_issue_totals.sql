-- What each lot gave out, kept beside OUTART as rows that are only ever
-- inserted: every insert, change or delete of an issue adds the difference it
-- makes to its lot. Two documents issuing from one lot at once each add their
-- own row, so neither waits for the other (a shared per-lot total updated in
-- the save made the second save fail under NOWAIT). PLIERE_IESIRILOT later
-- folds a lot's rows into one, so the stock list reads about one row per lot
-- instead of every issue.

create generator GEN_IESIRILOT;
-- the last row folded: rows above it name the lots worth folding
create generator GEN_IESIRILOT_PLIAT;

create table IESIRILOT (
    ID bigint not null,
    IDINDEX integer not null,
    IESIT decimal(18,4) default 0 not null,      -- issues (TIPIESIRE other than 1)
    REZERVAT decimal(18,4) default 0 not null,   -- reservations (TIPIESIRE 1)
    constraint PK_IESIRILOT primary key (ID)
);
create index IX_IESIRILOT_LOT on IESIRILOT (IDINDEX);

set term ^ ;

create trigger OUTART_IESIRILOT for OUTART active after insert or update or delete position 10 as
begin
  if (updating and new.IDINDEX is not distinct from old.IDINDEX
      and new.CANTITATE is not distinct from old.CANTITATE
      and new.TIPIESIRE is not distinct from old.TIPIESIRE) then
    exit;
  if (not inserting) then
    insert into IESIRILOT (ID, IDINDEX, IESIT, REZERVAT)
      values (gen_id(GEN_IESIRILOT, 1), old.IDINDEX,
              -iif(old.TIPIESIRE = 1, 0, coalesce(old.CANTITATE, 0)), -iif(old.TIPIESIRE = 1, coalesce(old.CANTITATE, 0), 0));
  if (not deleting) then
    insert into IESIRILOT (ID, IDINDEX, IESIT, REZERVAT)
      values (gen_id(GEN_IESIRILOT, 1), new.IDINDEX,
              iif(new.TIPIESIRE = 1, 0, coalesce(new.CANTITATE, 0)), iif(new.TIPIESIRE = 1, coalesce(new.CANTITATE, 0), 0));
end^

-- Folds the rows of every lot that got one since the last fold into a single
-- row (none when they cancel out). Each lot's rows are summed one by one as
-- they are deleted, so a row committed meanwhile is neither lost nor counted
-- twice; a lot another fold holds is left for the next run.
create or alter procedure PLIERE_IESIRILOT
returns (LOTURI integer)
as
declare variable pliat bigint;
declare variable ultim bigint;
declare variable lot integer;
declare variable rand bigint;
declare variable iesit decimal(18,4);
declare variable rezervat decimal(18,4);
declare variable n integer;
declare variable totaliesit decimal(18,4);
declare variable totalrezervat decimal(18,4);
begin
  LOTURI = 0;
  pliat = gen_id(GEN_IESIRILOT_PLIAT, 0);
  ultim = gen_id(GEN_IESIRILOT, 0);
  for select distinct IDINDEX from IESIRILOT where ID > :pliat and ID <= :ultim into :lot do
  begin
    select count(*) from IESIRILOT where IDINDEX = :lot into :n;
    if (n > 1) then
    begin
      totaliesit = 0;
      totalrezervat = 0;
      for select ID, IESIT, REZERVAT from IESIRILOT where IDINDEX = :lot into :rand, :iesit, :rezervat do
      begin
        delete from IESIRILOT where ID = :rand;
        if (row_count = 1) then
        begin
          totaliesit = totaliesit + iesit;
          totalrezervat = totalrezervat + rezervat;
        end
      end
      if (totaliesit <> 0 or totalrezervat <> 0) then
        insert into IESIRILOT (ID, IDINDEX, IESIT, REZERVAT)
          values (gen_id(GEN_IESIRILOT, 1), :lot, :totaliesit, :totalrezervat);
      LOTURI = LOTURI + 1;
      when gdscode lock_conflict, gdscode update_conflict, gdscode deadlock do
        LOTURI = LOTURI;
    end
  end
  -- only ever forward: a slower fold that started earlier does not move it back
  if (ultim > gen_id(GEN_IESIRILOT_PLIAT, 0)) then
    pliat = gen_id(GEN_IESIRILOT_PLIAT, ultim - gen_id(GEN_IESIRILOT_PLIAT, 0));
  suspend;
end^

-- Same parameters, columns, figures and order as before; the lot's issues
-- and reservations now come from its IESIRILOT rows in one pass, and the
-- calling document's own saved issues from OUTART only when it has an id.
create or alter procedure STOCGESTIONAR (IDGESTIUNE integer, IDDOCTMP varchar(30), IDDOC integer)
returns (ID integer, IDPROD varchar(30), DENUMIRE varchar(250), UM varchar(25), CODINTERN varchar(100),
         CALITATEMATERIAL varchar(100), GRUPA varchar(100), CODBARE varchar(50), INTRARI decimal(15,4),
         IESIRI decimal(15,4), RAMAS decimal(15,4), PRETUNITAR decimal(15,4), SOLICITANT varchar(150),
         NRDOC varchar(30), DATA date, DATARECEPTIEI date, DENCONT varchar(50), IDGESTCONT integer,
         GESTIONAR varchar(150), IDGESTIONAR integer, ISGEST varchar(1), DENLUCRARE varchar(250),
         DATAEXPIRARII date, LOCATIA varchar(250), STARE varchar(100), FURNIZOR varchar(250),
         ATRIBUT1 varchar(100), ATRIBUT2 varchar(100), ATRIBUT3 varchar(100), IDOFTEHNICA integer,
         IDCOMCLIENT integer)
as
declare variable cheie char(8) character set octets;
declare variable idum integer;
declare variable idlocatie integer;
declare variable idfurnizor integer;
declare variable locatietext varchar(250);
declare variable prodcitit varchar(30);
declare variable umcitit integer;
declare variable contcitit integer;
declare variable gestcitita integer;
declare variable locatiecitita integer;
declare variable furnizorcitit integer;
declare variable locatienume varchar(250);
begin
  IDDOC = coalesce(IDDOC, 0);
  for select ID, K, INTRARI, IESIRI, RAMAS from (
        select i.ID, i.RDB$DB_KEY as K, i.DATA, i.IDPROD, coalesce(i.CANTITATE, 0) as INTRARI,
               coalesce(t.IESIT, 0) as IESIRI,
               coalesce(i.CANTITATE, 0) - coalesce(t.IESIT + t.REZERVAT, 0)
                 + iif(:IDDOC = 0, 0, coalesce((select sum(o.CANTITATE) from OUTART o
                                                where o.IDINDEX = i.ID and o.IDDOC = :IDDOC), 0))
                 - iif(exists (select 1 from IESTMP e where e.ID = i.ID),
                       (select PROPRII + ALTE from IESTMPLOT(i.ID, :IDDOCTMP)), 0) as RAMAS
        from INART i
        left join (select IDINDEX, sum(IESIT) as IESIT, sum(REZERVAT) as REZERVAT
                   from IESIRILOT group by IDINDEX) t on t.IDINDEX = i.ID
        where (coalesce(:IDGESTIUNE, 0) = 0 or i.IDGESTIONAR = :IDGESTIUNE)
          and coalesce(i.ARHIVAT, 0) = 0 and coalesce(i.BLOCAT, 0) = 0)
      where RAMAS > 0
      order by DATA, IDPROD, ID
      into :ID, :cheie, :INTRARI, :IESIRI, :RAMAS do
  begin
    select IDPROD, IDUM, CODBARE, PRETUNITAR, SOLICITANT, NRDOC, DATA, DATARECEPTIEI,
           IDGESTCONT, IDGESTIONAR, DENLUCRARE, DATAEXPIRARII, IDLOCATIE, LOCATIA, STARE, IDFURNIZOR,
           ATRIBUT1, ATRIBUT2, ATRIBUT3, coalesce(IDOFTEHNICA, 0), IDCOMCLIENT
      from INART where RDB$DB_KEY = :cheie
      into :IDPROD, :idum, :CODBARE, :PRETUNITAR, :SOLICITANT, :NRDOC, :DATA, :DATARECEPTIEI,
           :IDGESTCONT, :IDGESTIONAR, :DENLUCRARE, :DATAEXPIRARII, :idlocatie, :locatietext, :STARE, :idfurnizor,
           :ATRIBUT1, :ATRIBUT2, :ATRIBUT3, :IDOFTEHNICA, :IDCOMCLIENT;
    if (IDPROD is distinct from prodcitit) then
    begin
      DENUMIRE = null; CODINTERN = null; CALITATEMATERIAL = null; GRUPA = null;
      select DENUMIRE, CODINTERN, CALITATEMATERIAL, GRUPA from PRODUSE where IDPROD = :IDPROD
        into :DENUMIRE, :CODINTERN, :CALITATEMATERIAL, :GRUPA;
      prodcitit = IDPROD;
    end
    if (idum is distinct from umcitit) then
    begin
      UM = null;
      select DENUMIRE from UM where IDUM = :idum into :UM;
      umcitit = idum;
    end
    if (IDGESTCONT is distinct from contcitit) then
    begin
      DENCONT = null;
      select DENCONT from NCONT where IDCONT = :IDGESTCONT into :DENCONT;
      contcitit = IDGESTCONT;
    end
    if (IDGESTIONAR is distinct from gestcitita) then
    begin
      GESTIONAR = null; ISGEST = null;
      select DENUMIRE, ISGEST from GESTIONAR where IDGESTIONAR = :IDGESTIONAR into :GESTIONAR, :ISGEST;
      gestcitita = IDGESTIONAR;
    end
    if (idlocatie is distinct from locatiecitita) then
    begin
      locatienume = null;
      select AMPRENTA from LOCATII where IDLOCATIE = :idlocatie into :locatienume;
      locatiecitita = idlocatie;
    end
    LOCATIA = coalesce(locatienume, locatietext);
    if (idfurnizor is distinct from furnizorcitit) then
    begin
      FURNIZOR = null;
      select DENUMIRE from PARTENERI where IDPARTENER = :idfurnizor into :FURNIZOR;
      furnizorcitit = idfurnizor;
    end
    suspend;
  end
end^

set term ; ^
