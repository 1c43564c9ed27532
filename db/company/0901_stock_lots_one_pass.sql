-- The stock procedures in one pass over the lots. STOCLOTURI reads each lot
-- once with one sum over its issues, looking at the work rows only for lots
-- that have some. STOCGESTIONAR computes the figures in the table's own order
-- (the issues of neighbouring lots are neighbours on disk), sorts only the
-- lot's key, date and item (an item's lots of one day together, oldest
-- first), then reads each offered lot by its record key; a name (item, unit,
-- account, warehouse, location, supplier) is read once while it repeats.
-- Same parameters, columns and figures as before.

create index IX_OUTART_LOT_TIP on OUTART (IDINDEX, TIPIESIRE);

set term ^ ;

create or alter procedure STOCLOTURI (IDGESTIUNE integer, IDDOCTMP varchar(30), IDDOC integer, ARHIVATE integer)
returns (ID integer, INTRARI decimal(15,4), IESIRI decimal(15,4), REZERVAT decimal(15,4),
         LUCRU decimal(15,4), RAMAS decimal(15,4), BLOCAT integer)
as
declare variable alelui decimal(15,4);
declare variable proprii decimal(15,4);
declare variable alte decimal(15,4);
begin
  IDDOC = coalesce(IDDOC, 0);
  for select ID, coalesce(CANTITATE, 0), coalesce(BLOCAT, 0) from INART
      where (coalesce(:IDGESTIUNE, 0) = 0 or IDGESTIONAR = :IDGESTIUNE)
        and (coalesce(ARHIVAT, 0) = 0 or :ARHIVATE = 1)
      into :ID, :INTRARI, :BLOCAT do
  begin
    select coalesce(sum(iif(TIPIESIRE = 1, 0, CANTITATE)), 0), coalesce(sum(iif(TIPIESIRE = 1, CANTITATE, 0)), 0),
           coalesce(sum(iif(IDDOC = :IDDOC, CANTITATE, 0)), 0)
      from OUTART where IDINDEX = :ID
      into :IESIRI, :REZERVAT, :alelui;
    if (IDDOC = 0) then
      alelui = 0;
    LUCRU = 0;
    if (exists (select 1 from IESTMP where ID = :ID)) then
    begin
      select PROPRII, ALTE from IESTMPLOT(:ID, :IDDOCTMP) into :proprii, :alte;
      LUCRU = proprii + alte;
    end
    RAMAS = INTRARI - IESIRI - REZERVAT + alelui - LUCRU;
    suspend;
  end
end^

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
        select ID, K, DATA, IDPROD, INTRARI, TOTAL - REZ as IESIRI, INTRARI - TOTAL + ALELUI - LUCRU as RAMAS from (
          select i.ID, i.RDB$DB_KEY as K, i.DATA, i.IDPROD, coalesce(i.CANTITATE, 0) as INTRARI,
                 coalesce((select sum(o.CANTITATE) from OUTART o where o.IDINDEX = i.ID), 0) as TOTAL,
                 coalesce((select sum(o.CANTITATE) from OUTART o where o.IDINDEX = i.ID and o.TIPIESIRE = 1), 0) as REZ,
                 iif(:IDDOC = 0, 0, coalesce((select sum(o.CANTITATE) from OUTART o
                                              where o.IDINDEX = i.ID and o.IDDOC = :IDDOC), 0)) as ALELUI,
                 iif(exists (select 1 from IESTMP e where e.ID = i.ID),
                     (select PROPRII + ALTE from IESTMPLOT(i.ID, :IDDOCTMP)), 0) as LUCRU
          from INART i
          where (coalesce(:IDGESTIUNE, 0) = 0 or i.IDGESTIONAR = :IDGESTIUNE)
            and coalesce(i.ARHIVAT, 0) = 0 and coalesce(i.BLOCAT, 0) = 0)
        where INTRARI - TOTAL + ALELUI - LUCRU > 0
        order by DATA, IDPROD, ID)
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
