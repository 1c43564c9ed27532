-- Files attached to a partner (contracts, offers, pictures), dropped on the
-- partner register; the partner lives in the company database.

create generator GEN_FISIERE_PARTENERI_ID;

create table FISIERE_PARTENERI (
    ID integer not null,
    IDPARTENER integer not null,
    NUMEFISIER varchar(250),
    EXTENSIE varchar(50),
    DOCUMENT blob sub_type 0,
    OBS varchar(500),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_FISIERE_PARTENERI primary key (ID)
);
create index IX_FISIERE_PARTENERI_PART on FISIERE_PARTENERI (IDPARTENER);

set term ^ ;

create trigger FISIERE_PARTENERI_BI for FISIERE_PARTENERI active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_FISIERE_PARTENERI_ID, 1);
end^

set term ; ^
