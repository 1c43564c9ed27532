-- The lots' issue totals filled from their issues, then kept by the trigger.

update INART i set
    CANTIESITA = coalesce((select sum(o.CANTITATE) from OUTART o where o.IDINDEX = i.ID), 0),
    CANTREZERVATA = coalesce((select sum(o.CANTITATE) from OUTART o where o.IDINDEX = i.ID and o.TIPIESIRE = 1), 0);

set term ^ ;

-- a new lot has no issues yet, whatever a copied row carried
create trigger INART_TOTALURI_NOI for INART active before insert position 10 as
begin
  new.CANTIESITA = 0;
  new.CANTREZERVATA = 0;
end^

create trigger OUTART_TOTALURI_LOT for OUTART active after insert or update or delete position 10 as
begin
  if (updating and new.IDINDEX is not distinct from old.IDINDEX and new.CANTITATE is not distinct from old.CANTITATE
      and new.TIPIESIRE is not distinct from old.TIPIESIRE) then
    exit;
  if (not inserting) then
    update INART set CANTIESITA = CANTIESITA - coalesce(old.CANTITATE, 0),
                     CANTREZERVATA = CANTREZERVATA - iif(old.TIPIESIRE = 1, coalesce(old.CANTITATE, 0), 0)
      where ID = old.IDINDEX;
  if (not deleting) then
    update INART set CANTIESITA = CANTIESITA + coalesce(new.CANTITATE, 0),
                     CANTREZERVATA = CANTREZERVATA + iif(new.TIPIESIRE = 1, coalesce(new.CANTITATE, 0), 0)
      where ID = new.IDINDEX;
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
                 coalesce(i.CANTIESITA, 0) as TOTAL, coalesce(i.CANTREZERVATA, 0) as REZ,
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
