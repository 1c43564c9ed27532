-- The partner alerts' author, place and restriction columns, and their key to
-- the partner: an alert goes with its partner.

alter table ATENTIONAREPARTENERI
    add OPERATOR varchar(150),
    add DATAOP date,
    add ORAOP time,
    add DENAPLICATIE varchar(100),
    add ISRESTRICTIE integer,
    add SUMA decimal(15,2);
alter table ATENTIONAREPARTENERI add constraint FK_ATENTIONAREPARTENERI_PART foreign key (IDPARTENER)
    references PARTENERI (IDPARTENER) on delete cascade on update cascade;
