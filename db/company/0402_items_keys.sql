-- Foreign keys that need the base rows of the previous step: structures,
-- technologies and cost pre-calculations follow an item code rename, and so
-- does the management item of every existing month's fixed assets (new
-- months get that key from the month template).

alter table NORMECONSUM1 add constraint FK_NORMECONSUM1_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
alter table NORMECONSUM1 add constraint FK_NORMECONSUM1_PRODPARINTE foreign key (IDPROD_PARINTE)
    references PRODUSE (IDPROD) on delete no action on update cascade;
alter table TEHNOLOGII add constraint FK_TEHNOLOGII_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;
alter table ANTECALCSTRUCT1 add constraint FK_ANTECALCSTRUCT1_PROD foreign key (IDPROD)
    references PRODUSE (IDPROD) on delete no action on update cascade;

set term ^ ;

execute block as
declare variable sufix varchar(10);
begin
  for select trim(SIMBOL) || trim(ANUL) from IDLUNA order by IDLUNA into :sufix do
  begin
    -- only a well-formed suffix names a table
    if (sufix similar to '[0-9]{6}'
        and exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'MIFIX' || :sufix)
        and not exists (select 1 from RDB$RELATION_CONSTRAINTS
                        where RDB$CONSTRAINT_NAME = 'FK_MIFIX' || :sufix || '_5')) then
      execute statement 'ALTER TABLE MIFIX' || sufix || ' ADD CONSTRAINT FK_MIFIX' || sufix
                        || '_5 FOREIGN KEY (IDPRODGEST) REFERENCES PRODUSE (IDPROD) ON DELETE NO ACTION ON UPDATE CASCADE';
  end
end^

set term ; ^
