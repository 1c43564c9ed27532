-- A warehouse is a partner: its id is the partner's, and a partner that is a
-- warehouse cannot be deleted from under it (row 0 meets partner 0).
alter table GESTIONAR add constraint FK_GESTIONAR_PARTENERI foreign key (IDGESTIONAR)
    references PARTENERI (IDPARTENER);
