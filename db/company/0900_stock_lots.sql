-- Stock lots (INART), their issues and reservations (OUTART, copied into
-- OUTARTOLD before a delete), and the issue work rows (IESTMP) that documents
-- keep while they are edited. OUTARTOLD takes "select * from OUTART": a later
-- step that adds an OUTART column adds it to OUTARTOLD in the same position.

alter table INART
    add IDINDEX integer,
    add IDDOC integer,
    add IDDOCTMP integer,
    add NRDOC varchar(30),
    add NRDOCTMP varchar(30),
    add POZITIADOCTEMP integer,
    add TIPDOC integer,
    add TIPDOCTMP integer,
    add TIPDOCSIR varchar(50),
    add TIPDOCSIRTMP varchar(50),
    add DATA date,
    add ANUL integer,
    add LUNA integer,
    add ZI integer,
    add DATATMP date,
    add ANULTMP integer,
    add LUNATMP integer,
    add ZITMP integer,
    add DATARECEPTIEI date,
    add IDUM integer default 0,
    add IDUMRECEPT integer,
    add UM varchar(25),
    add UMRECEPT varchar(25),
    add CANTUMRECEPT decimal(15,4) default 0,
    add CODBARE varchar(50),
    add CANTITATE decimal(15,4) default 0,
    add CANTDOC decimal(15,4) default 0,
    add REBUT decimal(15,4) default 0,
    add PRETUNITAR decimal(15,4) default 0,
    add PRETACHIZITIE decimal(15,4) default 0,
    add VALOARE decimal(15,4) default 0,
    add VALTVA decimal(15,4) default 0,
    add VALCTVA decimal(15,4) default 0,
    add PRETINVALUTA decimal(15,4) default 0,
    add VALINVALUTA decimal(15,4) default 0,
    add PRETVALUTAACHIZITII decimal(15,4) default 0,
    add CURSVALUTAR decimal(15,4) default 0,
    add PRETPEKG decimal(15,4) default 0,
    add PRETPEKGEUR decimal(15,4) default 0,
    add PRETIMPLICIT decimal(15,4) default 0,
    add KGPRODUS decimal(15,4) default 0,
    add PREVINZFTVA decimal(15,4) default 0,
    add PRETVINZCTVA decimal(15,4) default 0,
    add VALOAREADAOS decimal(15,4) default 0,
    add ADOASPROCENTUAL decimal(15,4) default 0,
    add IDGESTIONAR integer,
    add IDGESTCONT integer,
    add IDLOCATIE integer default 0,
    add LOCATIA varchar(250),
    add IDFURNIZOR integer default 0,
    add OBS varchar(500),
    add ATRIBUT1 varchar(100),
    add ATRIBUT2 varchar(100),
    add ATRIBUT3 varchar(100),
    add STARE varchar(100),
    add REVIZIE varchar(50),
    add CERTCALITATE varchar(100),
    add PRODUCATOR varchar(150),
    add NRRAPORT varchar(50),
    add CONFORM varchar(50),
    add AGREMENT varchar(50),
    add SARJA varchar(50),
    add DATACERT date,
    add DATARAP date,
    add DATACONFORM date,
    add DATAAGREMENT date,
    add VIZACTC varchar(1),
    add CODBAREFURN varchar(100),
    add CODEXTERN varchar(100),
    add TIPACHIZITIE varchar(100),
    add DATAEXPIRARII date,
    add BLOCAT integer default 0,
    add OPER_DEBLOC varchar(150),
    add DATA_DEBLOC date,
    add ORA_DEBLOC time,
    add ARHIVAT integer default 0,
    add CANTIES decimal(15,4) default 0,
    add MARKAJ integer default 0,
    add CANTTEMP decimal(15,4) default 0,
    add MARCARE varchar(100),
    add STATUSSTOC varchar(50),
    add USECTC varchar(1),
    add NRRNC integer default 0,
    add ISFISIER varchar(1),
    add INDEXPROD integer default 0,
    add IDINVENTAR integer,
    add DENINVENTAR varchar(150),
    add ISINVENTAR integer default 0,
    add IDCOMCLIENT integer default 0,
    add IDCOMPRODUCTIE integer default 0,
    add IDINDEXCOMPROD integer default 0,
    add IDCONTRACT integer default 0,
    add IDOFTEHNICA integer default 0,
    add IDLUCRARE integer default 0,
    add DENLUCRARE varchar(250),
    add IDCATEGCOST integer default 0,
    add CODWBS varchar(100),
    add IDPOZDEVIZ integer default 0,
    add IDPOZPROIECT integer default 0,
    add IDPROIECT integer default 0,
    add IDINDEXFIS integer default 0,
    add NRFISA varchar(50),
    add NRCOMANDA varchar(50),
    add SOLICITANT varchar(150),
    add UPG varchar(1),
    add OPERATOR varchar(150),
    add DATAOP date,
    add ORAOP time;

create generator INARTGEN;
create generator OUTARTG;
create generator giestmp;
create generator intrari;

create index IX_INART_GESTIONAR on INART (IDGESTIONAR);
create index IX_INART_DATA on INART (DATA);
create index IX_INART_INDEX on INART (IDINDEX);
create index IX_INART_CODBARE on INART (CODBARE);

create table OUTART (
    ID integer not null,
    IDINDEX integer not null,
    TIPIESIRE integer default 0,
    IDDOC integer,
    NRDOC varchar(30),
    TIPDOC integer,
    TIPDOCSIR varchar(50),
    POZITIA integer,
    DATA date,
    ANUL integer,
    LUNA integer,
    ZI integer,
    IDPROD varchar(30),
    IDUM integer default 0,
    UM varchar(25),
    CODBARE varchar(50),
    CANTITATE decimal(15,4) default 0,
    CANTDOC decimal(15,4) default 0,
    PRETUNITAR decimal(15,4) default 0,
    VALOARE decimal(15,4) default 0,
    VALTVA decimal(15,4) default 0,
    VALCTVA decimal(15,4) default 0,
    CERTCALITATE varchar(100),
    IDGESTIONAR integer,
    IDGESTCONT integer,
    IDCLIENT integer default 0,
    IDCONTCLIENT integer default 0,
    IDLOCATIE integer default 0,
    OBS varchar(500),
    ATRIBUT2 varchar(100),
    DESTINATIE varchar(100),
    IDCOMANDA integer default 0,
    IDINDEXCOM integer default 0,
    IDLUCRARE integer default 0,
    DENLUCRARE varchar(250),
    IDREZERVARE integer,
    DATAREZERVARE date,
    IDINDEXCOMCLIENT integer default 0,
    NRCOMCLIENT varchar(50),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_OUTART primary key (ID)
);
-- a lot with issues cannot be deleted: the receptions rely on that refusal
alter table OUTART add constraint FK_OUTART_INART foreign key (IDINDEX) references INART (ID);
alter table OUTART add constraint FK_OUTART_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_OUTART_DOC on OUTART (IDDOC);

-- same columns, same order, no keys: deleted issue rows pile up here
create table OUTARTOLD (
    ID integer,
    IDINDEX integer,
    TIPIESIRE integer,
    IDDOC integer,
    NRDOC varchar(30),
    TIPDOC integer,
    TIPDOCSIR varchar(50),
    POZITIA integer,
    DATA date,
    ANUL integer,
    LUNA integer,
    ZI integer,
    IDPROD varchar(30),
    IDUM integer,
    UM varchar(25),
    CODBARE varchar(50),
    CANTITATE decimal(15,4),
    CANTDOC decimal(15,4),
    PRETUNITAR decimal(15,4),
    VALOARE decimal(15,4),
    VALTVA decimal(15,4),
    VALCTVA decimal(15,4),
    CERTCALITATE varchar(100),
    IDGESTIONAR integer,
    IDGESTCONT integer,
    IDCLIENT integer,
    IDCONTCLIENT integer,
    IDLOCATIE integer,
    OBS varchar(500),
    ATRIBUT2 varchar(100),
    DESTINATIE varchar(100),
    IDCOMANDA integer,
    IDINDEXCOM integer,
    IDLUCRARE integer,
    DENLUCRARE varchar(250),
    IDREZERVARE integer,
    DATAREZERVARE date,
    IDINDEXCOMCLIENT integer,
    NRCOMCLIENT varchar(50),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time
);

-- No foreign key on ID: a lot deleted meanwhile leaves a work row that
-- counts against nothing.
create table IESTMP (
    IDDOCTMP varchar(30) not null,
    IDUNIC integer not null,
    IDPROD varchar(30),
    CANTITATE decimal(15,4) default 0,
    CODBARE varchar(50),
    POZITIA integer,
    ID integer,
    IDGESTIONAR integer,
    IDCOMINCARCARE integer,
    IDOFERTATEHNICA integer,
    CANTFACTURATA decimal(15,4),
    constraint PK_IESTMP primary key (IDUNIC)
);
create index IX_IESTMP_DOC on IESTMP (IDDOCTMP);
create index IX_IESTMP_LOT on IESTMP (ID);

-- Every work key with its document and the connection that writes under it:
-- the rows of a key whose connection is gone (a window that crashed) stop
-- counting and are purged. A reopened document re-inserts its saved issues as
-- work rows, so a key's rows count only above its document's saved issues.
create table IESTMPCHEI (
    IDDOCTMP varchar(30) not null,
    IDDOC integer default 0,
    IDCONEXIUNE bigint,
    constraint PK_IESTMPCHEI primary key (IDDOCTMP)
);
create index IX_IESTMPCHEI_CONEXIUNE on IESTMPCHEI (IDCONEXIUNE);

-- the stock card's rows, one per movement of the item, under the card's key
create table FISAMAG (
    IDDOCTMP varchar(30) not null,
    NRDOC varchar(30),
    TIPDOC varchar(50),
    DATA date,
    DATARECEPTIEI date,
    INTRARI decimal(18,6),
    IESIRI decimal(18,6),
    PRETUNITAR decimal(15,4),
    CODBARE varchar(50),
    IDGESTIUNE integer,
    GESTIONAR varchar(150),
    LOCATIE varchar(250),
    IDCONTGEST integer,
    IDPART integer,
    DENPART varchar(250),
    IDINTRARE integer,
    ALTEDETALII varchar(100)
);
create index IX_FISAMAG_DOC on FISAMAG (IDDOCTMP);

-- the code rename carries these; a work row or an old issue keeps its item from being deleted
insert into COLOANECODARTICOL (TABELA, COLOANA, PROPRII) values ('IESTMP', 'IDPROD', 0);
insert into COLOANECODARTICOL (TABELA, COLOANA, PROPRII) values ('OUTARTOLD', 'IDPROD', 0);

create exception STOC_INSUFICIENT 'Stocul disponibil al lotului nu acopera cantitatea ceruta.';

set term ^ ;

-- The work rows that count against one lot: the key's own rows, and the rows
-- of every other live key above what that key's document already issued from
-- the lot (never below zero). A key is live while its connection is attached (a connection newer
-- than the monitoring snapshot is live too); a key nobody registered counts.
create procedure IESTMPLOT (ID integer, IDDOCTMP varchar(30))
returns (PROPRII decimal(15,4), ALTE decimal(15,4))
as
declare variable ultima bigint;
declare variable iddoc integer;
declare variable q decimal(15,4);
begin
  PROPRII = 0;
  ALTE = 0;
  select coalesce(sum(CANTITATE), 0) from IESTMP where ID = :ID and IDDOCTMP = :IDDOCTMP into :PROPRII;
  select max(MON$ATTACHMENT_ID) from MON$ATTACHMENTS into :ultima;
  for select coalesce(c.IDDOC, 0), sum(e.CANTITATE)
      from IESTMP e left join IESTMPCHEI c on c.IDDOCTMP = e.IDDOCTMP
      where e.ID = :ID and e.IDDOCTMP is distinct from :IDDOCTMP
        and (c.IDCONEXIUNE is null or c.IDCONEXIUNE = current_connection or c.IDCONEXIUNE > :ultima
             or exists (select 1 from MON$ATTACHMENTS a where a.MON$ATTACHMENT_ID = c.IDCONEXIUNE))
      group by e.IDDOCTMP, c.IDDOC
      into :iddoc, :q do
  begin
    if (iddoc <> 0) then
      q = q - coalesce((select sum(CANTITATE) from OUTART where IDINDEX = :ID and IDDOC = :iddoc), 0);
    -- a return not saved yet frees nothing for the others
    ALTE = ALTE + maxvalue(0, q);
  end
  suspend;
end^

-- Every lot of a warehouse (0: all) as the calling document sees it: received
-- less every issue, the other documents' live work rows and the caller's own
-- work rows; the caller's saved issues are given back, since its work rows
-- stand in for them. Archived lots only when asked for.
create procedure STOCLOTURI (IDGESTIUNE integer, IDDOCTMP varchar(30), IDDOC integer, ARHIVATE integer)
returns (ID integer, INTRARI decimal(15,4), IESIRI decimal(15,4), REZERVAT decimal(15,4),
         LUCRU decimal(15,4), RAMAS decimal(15,4), BLOCAT integer)
as
declare variable alelui decimal(15,4);
declare variable arelucru integer;
declare variable proprii decimal(15,4);
declare variable alte decimal(15,4);
begin
  for select i.ID, coalesce(i.CANTITATE, 0), coalesce(i.BLOCAT, 0),
             coalesce((select sum(iif(o.TIPIESIRE = 1, 0, o.CANTITATE)) from OUTART o where o.IDINDEX = i.ID), 0),
             coalesce((select sum(iif(o.TIPIESIRE = 1, o.CANTITATE, 0)) from OUTART o where o.IDINDEX = i.ID), 0),
             iif(coalesce(:IDDOC, 0) = 0, 0,
                 coalesce((select sum(o.CANTITATE) from OUTART o where o.IDINDEX = i.ID and o.IDDOC = :IDDOC), 0)),
             iif(exists (select 1 from IESTMP e where e.ID = i.ID), 1, 0)
      from INART i
      where (coalesce(:IDGESTIUNE, 0) = 0 or i.IDGESTIONAR = :IDGESTIUNE)
        and (coalesce(i.ARHIVAT, 0) = 0 or :ARHIVATE = 1)
      into :ID, :INTRARI, :BLOCAT, :IESIRI, :REZERVAT, :alelui, :arelucru do
  begin
    LUCRU = 0;
    if (arelucru = 1) then
    begin
      select PROPRII, ALTE from IESTMPLOT(:ID, :IDDOCTMP) into :proprii, :alte;
      LUCRU = proprii + alte;
    end
    RAMAS = INTRARI - IESIRI - REZERVAT + alelui - LUCRU;
    suspend;
  end
end^

-- The lots a document may issue from, with every column of the stock picker;
-- blocked lots and lots without stock are left out, oldest first.
create procedure STOCGESTIONAR (IDGESTIUNE integer, IDDOCTMP varchar(30), IDDOC integer)
returns (ID integer, IDPROD varchar(30), DENUMIRE varchar(250), UM varchar(25), CODINTERN varchar(100),
         CALITATEMATERIAL varchar(100), GRUPA varchar(100), CODBARE varchar(50), INTRARI decimal(15,4),
         IESIRI decimal(15,4), RAMAS decimal(15,4), PRETUNITAR decimal(15,4), SOLICITANT varchar(150),
         NRDOC varchar(30), DATA date, DATARECEPTIEI date, DENCONT varchar(50), IDGESTCONT integer,
         GESTIONAR varchar(150), IDGESTIONAR integer, ISGEST varchar(1), DENLUCRARE varchar(250),
         DATAEXPIRARII date, LOCATIA varchar(250), STARE varchar(100), FURNIZOR varchar(250),
         ATRIBUT1 varchar(100), ATRIBUT2 varchar(100), ATRIBUT3 varchar(100), IDOFTEHNICA integer,
         IDCOMCLIENT integer)
as
declare variable rezervat decimal(15,4);
declare variable lucru decimal(15,4);
declare variable blocat integer;
begin
  for select s.ID, s.INTRARI, s.IESIRI, s.REZERVAT, s.LUCRU, s.RAMAS,
             i.IDPROD, p.DENUMIRE, u.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, p.GRUPA, i.CODBARE,
             i.PRETUNITAR, i.SOLICITANT, i.NRDOC, i.DATA, i.DATARECEPTIEI, c.DENCONT, i.IDGESTCONT,
             g.DENUMIRE, i.IDGESTIONAR, g.ISGEST, i.DENLUCRARE, i.DATAEXPIRARII,
             coalesce(l.AMPRENTA, i.LOCATIA), i.STARE, f.DENUMIRE, i.ATRIBUT1, i.ATRIBUT2, i.ATRIBUT3,
             coalesce(i.IDOFTEHNICA, 0), i.IDCOMCLIENT
      from STOCLOTURI(:IDGESTIUNE, :IDDOCTMP, :IDDOC, 0) s
      join INART i on i.ID = s.ID
      left join PRODUSE p on p.IDPROD = i.IDPROD
      left join UM u on u.IDUM = i.IDUM
      left join NCONT c on c.IDCONT = i.IDGESTCONT
      left join GESTIONAR g on g.IDGESTIONAR = i.IDGESTIONAR
      left join LOCATII l on l.IDLOCATIE = i.IDLOCATIE
      left join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR
      where s.BLOCAT = 0 and s.RAMAS > 0
      order by i.DATA, i.ID
      into :ID, :INTRARI, :IESIRI, :rezervat, :lucru, :RAMAS,
           :IDPROD, :DENUMIRE, :UM, :CODINTERN, :CALITATEMATERIAL, :GRUPA, :CODBARE,
           :PRETUNITAR, :SOLICITANT, :NRDOC, :DATA, :DATARECEPTIEI, :DENCONT, :IDGESTCONT,
           :GESTIONAR, :IDGESTIONAR, :ISGEST, :DENLUCRARE, :DATAEXPIRARII,
           :LOCATIA, :STARE, :FURNIZOR, :ATRIBUT1, :ATRIBUT2, :ATRIBUT3, :IDOFTEHNICA, :IDCOMCLIENT do
    suspend;
end^

create procedure STOCFARAGESTIONAR
returns (ID integer, IDPROD varchar(30), DENUMIRE varchar(250), UM varchar(25), CODINTERN varchar(100),
         CALITATEMATERIAL varchar(100), GRUPA varchar(100), CODBARE varchar(50), INTRARI decimal(15,4),
         IESIRI decimal(15,4), RAMAS decimal(15,4), PRETUNITAR decimal(15,4), SOLICITANT varchar(150),
         NRDOC varchar(30), DATA date, DATARECEPTIEI date, DENCONT varchar(50), IDGESTCONT integer,
         GESTIONAR varchar(150), IDGESTIONAR integer, ISGEST varchar(1), DENLUCRARE varchar(250),
         DATAEXPIRARII date, LOCATIA varchar(250), STARE varchar(100), FURNIZOR varchar(250),
         ATRIBUT1 varchar(100), ATRIBUT2 varchar(100), ATRIBUT3 varchar(100), IDOFTEHNICA integer,
         IDCOMCLIENT integer)
as
begin
  for select * from STOCGESTIONAR(0, '', 0)
      into :ID, :IDPROD, :DENUMIRE, :UM, :CODINTERN, :CALITATEMATERIAL, :GRUPA, :CODBARE, :INTRARI,
           :IESIRI, :RAMAS, :PRETUNITAR, :SOLICITANT, :NRDOC, :DATA, :DATARECEPTIEI, :DENCONT, :IDGESTCONT,
           :GESTIONAR, :IDGESTIONAR, :ISGEST, :DENLUCRARE, :DATAEXPIRARII, :LOCATIA, :STARE, :FURNIZOR,
           :ATRIBUT1, :ATRIBUT2, :ATRIBUT3, :IDOFTEHNICA, :IDCOMCLIENT do
    suspend;
end^

-- Per lot of every warehouse: received, issued, reserved (reservations and
-- the live work rows of every document).
create procedure INTEROGARESTOCURINEW1 (STOCPOZ integer, ARHIVATE integer)
returns (ID integer, INTRARI decimal(15,4), IESIRI decimal(15,4), REZERVAT decimal(15,4))
as
declare variable lucru decimal(15,4);
begin
  for select ID, INTRARI, IESIRI, REZERVAT, LUCRU from STOCLOTURI(0, '', 0, :ARHIVATE)
      into :ID, :INTRARI, :IESIRI, :REZERVAT, :lucru do
  begin
    REZERVAT = REZERVAT + lucru;
    if (coalesce(STOCPOZ, 0) = 0 or INTRARI - IESIRI > 0) then
      suspend;
  end
end^

-- Registers a document's work key with its document id (0 while new) under
-- the calling connection; called when the document opens, before it
-- re-inserts its saved issues.
create procedure INREGISTREAZA_IESTMP (IDDOCTMP varchar(30), IDDOC integer)
as
begin
  update or insert into IESTMPCHEI (IDDOCTMP, IDDOC, IDCONEXIUNE)
    values (:IDDOCTMP, coalesce(:IDDOC, 0), current_connection) matching (IDDOCTMP);
end^

-- Work rows and keys of connections that are gone.
create procedure PURJARE_IESTMP
as
declare variable ultima bigint;
declare variable cheie varchar(30);
begin
  select max(MON$ATTACHMENT_ID) from MON$ATTACHMENTS into :ultima;
  for select IDDOCTMP from IESTMPCHEI c
      where c.IDCONEXIUNE < :ultima and c.IDCONEXIUNE <> current_connection
        and not exists (select 1 from MON$ATTACHMENTS a where a.MON$ATTACHMENT_ID = c.IDCONEXIUNE)
      into :cheie do
  begin
    delete from IESTMP where IDDOCTMP = :cheie;
    delete from IESTMPCHEI where IDDOCTMP = :cheie;
  end
end^

-- The last unit: a positive work row locks its lot and recounts what the
-- document may still take from it, so two connections cannot both take the
-- last units. A lot deleted meanwhile counts against nothing.
create trigger IESTMP_BI for IESTMP active before insert position 0 as
declare variable intrari decimal(15,4);
declare variable iesiri decimal(15,4);
declare variable alelui decimal(15,4);
declare variable proprii decimal(15,4);
declare variable alte decimal(15,4);
declare variable iddoc integer;
begin
  if (new.IDUNIC is null) then new.IDUNIC = gen_id(giestmp, 1);
  update or insert into IESTMPCHEI (IDDOCTMP, IDCONEXIUNE) values (new.IDDOCTMP, current_connection) matching (IDDOCTMP);
  if (coalesce(new.CANTITATE, 0) <= 0 or new.ID is null) then
    exit;
  begin
    select coalesce(CANTITATE, 0) from INART where ID = new.ID with lock into :intrari;
    when gdscode lock_conflict, gdscode update_conflict, gdscode deadlock do
      exception STOC_INSUFICIENT 'Lotul este folosit in acest moment de alt utilizator. Reluati alegerea.';
  end
  if (row_count = 0) then
    exit;
  select coalesce(IDDOC, 0) from IESTMPCHEI where IDDOCTMP = new.IDDOCTMP into :iddoc;
  select coalesce(sum(CANTITATE), 0), coalesce(sum(iif(IDDOC = :iddoc and :iddoc <> 0, CANTITATE, 0)), 0)
    from OUTART where IDINDEX = new.ID into :iesiri, :alelui;
  select PROPRII, ALTE from IESTMPLOT(new.ID, new.IDDOCTMP) into :proprii, :alte;
  if (new.CANTITATE > intrari - iesiri + alelui - proprii - alte) then
    exception STOC_INSUFICIENT;
end^

create procedure INSERT_IESTMP (IDDOCTMP varchar(30), IDPROD varchar(30), CANTITATE decimal(15,4),
                                CODBARE varchar(50), POZITIA integer, ID integer)
returns (IDUNIC integer)
as
begin
  IDUNIC = gen_id(giestmp, 1);
  insert into IESTMP (IDDOCTMP, IDUNIC, IDPROD, CANTITATE, CODBARE, POZITIA, ID)
    values (:IDDOCTMP, :IDUNIC, :IDPROD, :CANTITATE, :CODBARE, :POZITIA, :ID);
  suspend;
end^

create procedure DELETE_IESTMP (IDDOCTMP varchar(30))
as
begin
  delete from IESTMP where IDDOCTMP = :IDDOCTMP;
  delete from IESTMPCHEI where IDDOCTMP = :IDDOCTMP;
  execute procedure PURJARE_IESTMP;
end^

create procedure DELETE_IESTMP_IDUNIC (IDDOCTMP varchar(30), IDUNIC integer)
as
begin
  delete from IESTMP where IDDOCTMP = :IDDOCTMP and IDUNIC = :IDUNIC;
end^

set term ; ^
