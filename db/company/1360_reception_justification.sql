-- Purchase-need lines as the justification of receptions reads them, and the
-- quantity of each line still to cover: the approved quantity less what the
-- justifications written so far have covered.

alter table APROVIZ
    add IDPROD varchar(30),
    add IDFURN integer,
    add TERMENLIV date,
    add DATA date,
    add NRCENTRALIZ integer,
    add NRCOMTERTI varchar(50),
    add NRFISA integer,
    add CANTAPROV decimal(15,4) default 0,
    add PRET decimal(15,4) default 0,
    add SOLICITANT varchar(150),
    add IDLUCRARE integer default 0;

alter table APROVIZ add constraint FK_APROVIZ_FURN foreign key (IDFURN) references PARTENERI (IDPARTENER);
alter table APROVIZ add constraint FK_APROVIZ_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
create index IX_APROVIZ_PROD_FURN on APROVIZ (IDPROD, IDFURN);
create index IX_JUSTFACTNEW_FIS on JUSTFACTNEW (IDINDEXFIS);
create index IX_JUSTFACTNEW_DOCTMP on JUSTFACTNEW (IDDOCTMP);

create or alter view RAMASDEAPROVIZ1 (IDINDEXFIS, CANTAPROV, CANTREZ) as
select a.IDINDEXFIS, coalesce(a.CANTAPROV, 0),
       coalesce((select sum(j.CANTJUST) from JUSTFACTNEW j where j.IDINDEXFIS = a.IDINDEXFIS), 0)
from APROVIZ a;
