-- Purchase history of items, as imported from price lists typed or pasted into
-- the purchase-price import: the supplier is kept as written there.

create generator GEN_ISTORICACHIZITII_ID;

create table ISTORICACHIZITII (
    ID integer not null,
    DATA date,
    IDPROD varchar(30),
    CANTITATE double precision,
    PRETACHIZITIE double precision,
    FURNIZOR varchar(150),
    OPERATOR varchar(150),
    DATAOP date,
    ORAOP time,
    constraint PK_ISTORICACHIZITII primary key (ID),
    constraint FK_ISTORICACHIZITII_PROD foreign key (IDPROD) references PRODUSE (IDPROD)
        on delete cascade on update cascade
);
create index IX_ISTORICACHIZITII_PROD_DATA on ISTORICACHIZITII (IDPROD, DATA);

set term ^ ;

create trigger ISTORICACHIZITII_BI for ISTORICACHIZITII active before insert position 0 as
begin
  if (new.ID is null) then new.ID = gen_id(GEN_ISTORICACHIZITII_ID, 1);
end^

set term ; ^
