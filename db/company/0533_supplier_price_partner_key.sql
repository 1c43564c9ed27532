-- A supplier's catalogue prices are the supplier's own list: they go with the
-- partner. Prices left behind by a partner deleted earlier are dropped first.
delete from PRETCATALOG p
    where p.IDPARTENER is not null
      and not exists (select 1 from PARTENERI x where x.IDPARTENER = p.IDPARTENER);
alter table PRETCATALOG add constraint FK_PRETCATALOG_PARTENERI foreign key (IDPARTENER)
    references PARTENERI (IDPARTENER) on delete cascade;
