-- Demo rows around the partners: alerts, a restriction, a supplier's item
-- discounts, statement accounts with final balances of the working month,
-- the top-partner accounts, a legal-interest template and two evaluation
-- criteria with a supplier's scores.

insert into ATENTIONAREPARTENERI (IDPARTENER, ATENTIONARE, OPERATOR, DATAOP, ORAOP, DENAPLICATIE, CODAPLICATIE, ATENTIONAREACTIVA)
  select IDPARTENER, 'Livrari numai cu plata in avans', 'Demo', current_date, current_time, 'Vanzari', 3, 1
    from PARTENERI where DENUMIRE = 'Construct Est SA';
insert into ATENTIONAREPARTENERI (IDPARTENER, ATENTIONARE, OPERATOR, DATAOP, ORAOP, DENAPLICATIE, CODAPLICATIE,
    ATENTIONAREACTIVA, ISRESTRICTIE, SUMA)
  select IDPARTENER, 'Plafon limitat la ramas de incasat', 'Demo', current_date, current_time, 'Vanzari', 13, 1, 1, 25000
    from PARTENERI where DENUMIRE = 'Construct Est SA';
update PARTENERI set ISCOMENTARIU = 'X' where DENUMIRE = 'Construct Est SA';
update PARTENERI set SMSPHONE = '0722000111' where DENUMIRE in ('Agro Verde SRL', 'Mobila Artizan SRL');

insert into DISCOUNTPROD (IDPARTENER, IDPROD, DISCOUNT)
  select p.IDPARTENER, i.IDPROD, 5
    from PARTENERI p cross join (select first 3 IDPROD from PRODUSE order by IDPROD) i
   where p.DENUMIRE = 'Metal Prelucrari SRL';

insert into EXTRASCONT (IDCONT, DENCONT) select IDCONT, DENCONT from NCONT where DENCONT in ('4111', '401');
insert into TOPPART (IDCONT, TIPCONT, DENUMIRETIPCONT, FELTOP, DENUMIREFELTOP)
  select IDCONT, 'D', 'Debit', 'C', 'Clienti' from NCONT where DENCONT = '4111';
insert into TOPPART (IDCONT, TIPCONT, DENUMIRETIPCONT, FELTOP, DENUMIREFELTOP)
  select IDCONT, 'C', 'Credit', 'F', 'Furnizori' from NCONT where DENCONT = '401';

set term ^ ;

-- the working month's balances of three partners on the statement accounts
execute block as
declare variable sufix varchar(10);
declare variable idpart integer;
declare variable cont varchar(20);
declare variable rulaj decimal(15,2);
declare variable idcont integer;
declare variable pozitia integer = 0;
begin
  select first 1 trim(SIMBOL) || trim(ANUL) from IDLUNA order by IDLUNA desc into :sufix;
  if (sufix is null or sufix not similar to '[0-9]{6}') then exit;
  for select p.IDPARTENER, x.CONT, x.RULAJ from (
        select 'Agro Verde SRL' as DENUMIRE, '4111' as CONT, cast(12500 as decimal(15,2)) as RULAJ from RDB$DATABASE
        union all select 'Mobila Artizan SRL', '4111', 8300 from RDB$DATABASE
        union all select 'Metal Prelucrari SRL', '401', 4200 from RDB$DATABASE) x
      join PARTENERI p on p.DENUMIRE = x.DENUMIRE
      into :idpart, :cont, :rulaj do
  begin
    idcont = null;
    select IDCONT from NCONT where DENCONT = :cont into :idcont;
    if (idcont is not null) then
    begin
      pozitia = pozitia + 1;
      if (cont = '4111') then
        execute statement ('update or insert into SP' || sufix || ' (IDCONT, IDPART, POZITIA, RULAJCD, TOTRULD, TOTSUMED, SOLDFD) '
          || 'values (?, ?, ?, ?, ?, ?, ?) matching (IDCONT, IDPART)') (idcont, idpart, pozitia, rulaj, rulaj, rulaj, rulaj);
      else
        execute statement ('update or insert into SP' || sufix || ' (IDCONT, IDPART, POZITIA, RULAJCC, TOTRULC, TOTSUMEC, SOLDFC) '
          || 'values (?, ?, ?, ?, ?, ?, ?) matching (IDCONT, IDPART)') (idcont, idpart, pozitia, rulaj, rulaj, rulaj, rulaj);
    end
  end
end^

set term ; ^

insert into DOBANZILEGALE (ID, DENUMIRE, IMPLICIT, OPERATOR, DATAOP, ORAOP)
  values (gen_id(GEN_DOBANZILEGALE_ID, 1), 'Dobanda legala BNR', 1, 'Demo', current_date, current_time);
insert into DOBANZILEGALE1 (IDDOBANDA, DATAI, DATAF, DOBANDA)
  select max(ID), date '2024-01-01', date '2024-06-30', 0.0255 from DOBANZILEGALE;
insert into DOBANZILEGALE1 (IDDOBANDA, DATAI, DATAF, DOBANDA)
  select max(ID), date '2024-07-01', date '2024-12-31', 0.0245 from DOBANZILEGALE;

insert into CRITERIIEVALUARE (ID, COD, DENCRITERIU, EVALCRITERIU, ARHIVAT, OPERATOR, DATAOP, ORAOP)
  values (gen_id(GEN_CRITERIIEVALUARE_ID, 1), 'CAL', 'Calitatea produselor', 'Neconformitati la receptie', 0, 'Demo', current_date, current_time);
insert into NOTECRITERIU (IDCRITERIU, NOTA, DESCRIERE) select max(ID), 1, 'Neconformitati repetate' from CRITERIIEVALUARE;
insert into NOTECRITERIU (IDCRITERIU, NOTA, DESCRIERE) select max(ID), 5, 'Fara neconformitati' from CRITERIIEVALUARE;
insert into CRITERIIEVALUARE (ID, COD, DENCRITERIU, EVALCRITERIU, ARHIVAT, OPERATOR, DATAOP, ORAOP)
  values (gen_id(GEN_CRITERIIEVALUARE_ID, 1), 'TERMEN', 'Respectarea termenelor', 'Intarzieri la livrare', 0, 'Demo', current_date, current_time);
insert into NOTECRITERIU (IDCRITERIU, NOTA, DESCRIERE) select max(ID), 2, 'Intarzieri frecvente' from CRITERIIEVALUARE;
insert into NOTECRITERIU (IDCRITERIU, NOTA, DESCRIERE) select max(ID), 4, 'La termen' from CRITERIIEVALUARE;
insert into EVALFURNIZORI (IDPARTENER, ANUL, IDCRITERIU, NOTA, DESCRIERENOTA, DATAEVALUARII, OPERATOR, DATAOP, ORAOP)
  select p.IDPARTENER, coalesce((select first 1 cast(trim(ANUL) as integer) from IDLUNA order by IDLUNA desc),
                                extract(year from current_date)), c.ID,
         iif(c.COD = 'CAL', 5, 4), iif(c.COD = 'CAL', 'Fara neconformitati', 'La termen'), current_date, 'Demo', current_date, current_time
    from PARTENERI p cross join CRITERIIEVALUARE c where p.DENUMIRE = 'Metal Prelucrari SRL';
