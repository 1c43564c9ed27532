-- The lot's event log (blocking, archiving, status changes and the events
-- users type), and the stock of one lot code or one item in one warehouse,
-- in total and per lot, as the issue re-allocation reads it.

create generator GEN_INARTMOTIV_ID;

create table INARTMOTIV (
    ID integer not null,
    IDSTOC integer not null,
    MOTIVATIE varchar(255),
    RESPONSABIL varchar(150),
    DATAOP date,
    ORAOP time,
    OPERATOR varchar(150),
    constraint PK_INARTMOTIV primary key (ID)
);
-- a lot's events go with the lot
alter table INARTMOTIV add constraint FK_INARTMOTIV_INART foreign key (IDSTOC) references INART (ID) on delete cascade;

set term ^ ;

create trigger INARTMOTIV_BI for INARTMOTIV active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_INARTMOTIV_ID, 1);
end^

-- Per lot of the lot code (or of the item, below) in the warehouse: received
-- and issued (reservations count as issued).
create procedure STOCCODLOTGEST1 (IDPRODV varchar(50), IDGESTIUNE integer)
returns (ID integer, INTRARI decimal(15,4), IESIRI decimal(15,4))
as
begin
  for select i.ID, coalesce(i.CANTITATE, 0),
             coalesce((select sum(o.CANTITATE) from OUTART o where o.IDINDEX = i.ID), 0)
      from INART i where i.CODBARE = :IDPRODV and i.IDGESTIONAR = :IDGESTIUNE
      into :ID, :INTRARI, :IESIRI do
    suspend;
end^

create procedure STOCCODARTGEST1 (IDPRODV varchar(30), IDGESTIUNE integer)
returns (ID integer, INTRARI decimal(15,4), IESIRI decimal(15,4))
as
begin
  for select i.ID, coalesce(i.CANTITATE, 0),
             coalesce((select sum(o.CANTITATE) from OUTART o where o.IDINDEX = i.ID), 0)
      from INART i where i.IDPROD = :IDPRODV and i.IDGESTIONAR = :IDGESTIUNE
      into :ID, :INTRARI, :IESIRI do
    suspend;
end^

create procedure STOCCODLOTGEST (IDPROD varchar(50), IDGEST integer)
returns (INTRARI decimal(15,4), IESIRI decimal(15,4))
as
begin
  select coalesce(sum(INTRARI), 0), coalesce(sum(IESIRI), 0) from STOCCODLOTGEST1(:IDPROD, :IDGEST)
    into :INTRARI, :IESIRI;
  suspend;
end^

create procedure STOCCODARTGEST (IDPROD varchar(30), IDGEST integer)
returns (INTRARI decimal(15,4), IESIRI decimal(15,4))
as
begin
  select coalesce(sum(INTRARI), 0), coalesce(sum(IESIRI), 0) from STOCCODARTGEST1(:IDPROD, :IDGEST)
    into :INTRARI, :IESIRI;
  suspend;
end^

set term ; ^

-- Per lot of every warehouse, archived ones too: received and issued; the
-- summaries of the current-stock window read it.
create view INTEROGARESTOCURI (ID, INTRARI, IESIRI) as
    select ID, INTRARI, IESIRI from STOCLOTURI(0, '', 0, 1);
