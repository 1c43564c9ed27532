-- Issued invoices and delivery dispositions name their partner by key, as
-- every document does; open-item ids continue past rows written before their
-- generator existed.

alter table DOCIES add constraint FK_DOCIES_PARTENERI foreign key (IDCLIENT) references PARTENERI (IDPARTENER);
alter table DISPLIV add constraint FK_DISPLIV_PARTENERI foreign key (IDPARTENER) references PARTENERI (IDPARTENER);

set term ^ ;
execute block as
declare variable ultim integer;
begin
  select coalesce(max(IDDOC), 0) from DOCUMENTE into :ultim;
  if (ultim > gen_id(DIDDOC, 0)) then
    execute statement 'alter sequence DIDDOC restart with ' || ultim;
end^
set term ; ^
