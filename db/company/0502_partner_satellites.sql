-- What the partner register keeps around a partner: the supplier's item
-- discounts, the work lists of the statement and top-partner runs (each run
-- under its own key, so that two users never mix their partners) and the
-- top-partner configuration.

create generator GEN_DISCOUNTPROD_ID;
create generator GEN_RULAREPARTENERI_ID;

create table DISCOUNTPROD (
    ID integer not null,
    IDPARTENER integer not null,
    IDPROD varchar(30) not null,
    DISCOUNT decimal(15,4),
    constraint PK_DISCOUNTPROD primary key (ID),
    constraint UQ_DISCOUNTPROD unique (IDPARTENER, IDPROD),
    constraint FK_DISCOUNTPROD_PART foreign key (IDPARTENER)
        references PARTENERI (IDPARTENER) on delete cascade on update cascade,
    constraint FK_DISCOUNTPROD_PROD foreign key (IDPROD)
        references PRODUSE (IDPROD) on delete cascade on update cascade
);

create table EXTRASCONTPART (
    IDRULARE integer not null,
    IDPARTENER integer not null,
    constraint FK_EXTRASCONTPART_PART foreign key (IDPARTENER)
        references PARTENERI (IDPARTENER) on delete cascade on update cascade
);
create index IX_EXTRASCONTPART_RULARE on EXTRASCONTPART (IDRULARE);

create table TOPPART (
    IDCONT integer not null,
    TIPCONT varchar(1),
    DENUMIRETIPCONT varchar(20),
    FELTOP varchar(1),
    DENUMIREFELTOP varchar(30),
    constraint PK_TOPPART primary key (IDCONT)
);

create table TOPPARTENERI (
    IDRULARE integer not null,
    IDPART integer not null,
    VALOARE double precision,
    DENUMIREFELTOP varchar(30),
    constraint FK_TOPPARTENERI_PART foreign key (IDPART)
        references PARTENERI (IDPARTENER) on delete cascade on update cascade
);
create index IX_TOPPARTENERI_RULARE on TOPPARTENERI (IDRULARE);

set term ^ ;

create trigger DISCOUNTPROD_BI for DISCOUNTPROD active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_DISCOUNTPROD_ID, 1);
end^

set term ; ^
