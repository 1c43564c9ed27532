-- Sales price lists: the lists, their lines and the row sources the sales
-- documents read prices from.
create generator GEN_LISTAPRET_ID;
create generator GEN_LISTAPRET1_ID;

create table LISTAPRET (
    ID integer not null,
    DENUMIRE varchar(30),
    BAZAPRET varchar(30),
    IMPLICITA integer default 0,
    ARHIVATA integer default 0,
    constraint PK_LISTAPRET primary key (ID)
);

-- one line per item (IDPROD) or service (IDDSERVICIU); ID keeps the lines in entry order
create table LISTAPRET1 (
    ID integer not null,
    IDLISTA integer not null,
    IDPROD varchar(30),
    IDDSERVICIU integer,
    ISSERVICIU integer default 0,
    PRET double precision,
    BAZAPRET varchar(30),
    constraint PK_LISTAPRET1 primary key (ID),
    constraint FK_LISTAPRET1_LISTA foreign key (IDLISTA) references LISTAPRET (ID) on delete cascade
);
create index IX_LISTAPRET1_PROD on LISTAPRET1 (IDPROD);

set term ^ ;

create trigger LISTAPRET1_BI for LISTAPRET1 active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_LISTAPRET1_ID, 1);
end^

-- the lines of one list with the item's or service's name and unit
create procedure LISTEPRETURI (IDLISTAP integer)
returns (ID integer, IDLISTA integer, ISSERVICIU integer, IDPROD varchar(30), DENUMIRE varchar(250),
         UM varchar(25), PRET double precision, BAZAPRET varchar(30), IDDSERVICIU integer)
as
begin
  for select l.ID, l.IDLISTA, coalesce(l.ISSERVICIU, 0), l.IDPROD,
             iif(coalesce(l.ISSERVICIU, 0) <> 0, s.DENUMIRE, p.DENUMIRE),
             iif(coalesce(l.ISSERVICIU, 0) <> 0, s.UM, u.DENUMIRE),
             l.PRET, l.BAZAPRET, l.IDDSERVICIU
      from LISTAPRET1 l
      left join PRODUSE p on p.IDPROD = l.IDPROD and coalesce(l.ISSERVICIU, 0) = 0
      left join UM u on u.IDUM = p.IDUM
      left join SERVICIIFACTURATE s on s.ID = l.IDDSERVICIU and coalesce(l.ISSERVICIU, 0) <> 0
      where l.IDLISTA = :IDLISTAP
      order by l.ID
      into :ID, :IDLISTA, :ISSERVICIU, :IDPROD, :DENUMIRE, :UM, :PRET, :BAZAPRET, :IDDSERVICIU
  do suspend;
end^

set term ; ^

-- the lines of every list with the list's default flag
create view LISTEPRETURI1 (ID, IDLISTA, ISSERVICIU, IDPROD, DENUMIRE, UM, PRET, BAZAPRET, IDDSERVICIU, IMPLICITA, ARHIVATA) as
select l.ID, l.IDLISTA, coalesce(l.ISSERVICIU, 0), l.IDPROD,
       iif(coalesce(l.ISSERVICIU, 0) <> 0, s.DENUMIRE, p.DENUMIRE),
       iif(coalesce(l.ISSERVICIU, 0) <> 0, s.UM, u.DENUMIRE),
       l.PRET, l.BAZAPRET, l.IDDSERVICIU, coalesce(a.IMPLICITA, 0), coalesce(a.ARHIVATA, 0)
from LISTAPRET1 l
join LISTAPRET a on a.ID = l.IDLISTA
left join PRODUSE p on p.IDPROD = l.IDPROD and coalesce(l.ISSERVICIU, 0) = 0
left join UM u on u.IDUM = p.IDUM
left join SERVICIIFACTURATE s on s.ID = l.IDDSERVICIU and coalesce(l.ISSERVICIU, 0) <> 0;

-- one row per item: its standard price set beside its default supplier price
-- (the item's PRETCATALOG row marked 'T'; ISPRET and IDPRETCATALOG 0 without one)
create view PRETURIARTICOLE (IDPROD, DENUMIRE, UM, CODINTERN, CALITATEMATERIAL, GRUPA, GRUPAMATPRIME,
    PRETIMPLICIT, COSTPRESTABILIT, COSTPRESTABILITEURO, PRETPERKG, PRETPERKGEURO, FURNIZOR,
    ISPRET, IDPRETCATALOG, BAZAPRETFURN, PRONFURN, PEURFURN, PRONKGFURN, PEURKGFURN, FURNPRET,
    GREUTATE) as
select p.IDPROD, p.DENUMIRE, u.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, p.GRUPA, p.GRUPAMATPRIME,
       p.PRETIMPLICIT, p.COSTPRESTABILIT, p.COSTPRESTABILITEURO, p.PRETPERKG, p.PRETPERKGEURO, p.FURNIZOR,
       iif(c.IDPRETCATALOG is null, 0, 1), coalesce(c.IDPRETCATALOG, 0),
       c.BAZAPRET, c.PRETINLEI, c.EURO, c.PRETPERKGRON, c.PRETPERKGEURO, f.DENUMIRE,
       p.GREUTATE
from PRODUSE p
left join UM u on u.IDUM = p.IDUM
left join PRETCATALOG c on c.IDPRETCATALOG =
    (select first 1 d.IDPRETCATALOG from PRETCATALOG d where d.IDPROD = p.IDPROD and d.IMPLICIT = 'T' order by d.IDPRETCATALOG)
left join PARTENERI f on f.IDPARTENER = c.IDPARTENER;

-- a renamed item keeps its lines
insert into COLOANECODARTICOL (TABELA, COLOANA) values ('LISTAPRET1', 'IDPROD');
