-- e-Factura: the invoice lines and VAT groups in lei with 2 decimals that add
-- up to the header (a lei correction of the header goes to the largest line's
-- category, as a line of its own), and the pending mark of an upload whose
-- answer has not been read yet.

alter table DOCIES add EFACTURAINCURS integer default 0;

set term ^ ;

create procedure EFACTURA_LINII (IDDOCP integer)
returns (CODUMEFACTURA varchar(10), CANTITATE decimal(18,4), VALFTVA decimal(18,2), VALTVA decimal(18,2),
         PREVINZFTVA decimal(18,4), DENUMIRE varchar(300), NOTA varchar(500), IDPROD varchar(30),
         CODCPV varchar(20), CODINTRASTAT varchar(20), CODEFECTURA varchar(10), COTATVA decimal(15,2),
         MOTIVSCUTIRE varchar(250))
as
begin
  for select u.CODEFACTURA, o.CANTITATE, round(o.VALOAREVINZ, 2), round(o.VALTVAVINZ, 2), o.PREVINZFTVA, p.DENUMIRE,
             o.OBS, o.IDPROD, c.COD, p.CODINTRASTAT, coalesce(nullif(trim(o.CODEFECTURA), ''), 'S'), o.COTATVA,
             o.MOTIVSCUTIRE
        from OUTART o
        join PRODUSE p on p.IDPROD = o.IDPROD
        left join UM u on u.IDUM = p.IDUM
        left join CODURICPV c on c.ID = p.IDCODCPV
       where o.IDDOC = :IDDOCP
       order by o.POZITIA, o.ID
      into :CODUMEFACTURA, :CANTITATE, :VALFTVA, :VALTVA, :PREVINZFTVA, :DENUMIRE, :NOTA, :IDPROD, :CODCPV,
           :CODINTRASTAT, :CODEFECTURA, :COTATVA, :MOTIVSCUTIRE
  do suspend;
  for select u.CODEFACTURA, s.CANTITATE, round(s.VALOARE, 2), round(s.VALTVA, 2), s.PRETUNITAR, s.DENUMIRE, '', '',
             '', '', iif(s.COTATVA > 0, 'S', 'E'), s.COTATVA, ''
        from IESSERVICII s
        left join UM u on lower(trim(u.DENUMIRE)) = lower(trim(s.UM))
       where s.IDDOC = :IDDOCP
       order by s.POZITIA, s.ID
      into :CODUMEFACTURA, :CANTITATE, :VALFTVA, :VALTVA, :PREVINZFTVA, :DENUMIRE, :NOTA, :IDPROD, :CODCPV,
           :CODINTRASTAT, :CODEFECTURA, :COTATVA, :MOTIVSCUTIRE
  do suspend;
end^

create procedure POZFACTEFACTURA (IDDOCP integer)
returns (CODUMEFACTURA varchar(10), CANTITATE decimal(18,4), VALFTVA decimal(18,2), PREVINZFTVA decimal(18,4),
         DENUMIRE varchar(300), NOTA varchar(500), IDPROD varchar(30), CODCPV varchar(20), CODINTRASTAT varchar(20),
         CODEFECTURA varchar(10), COTATVA decimal(15,2))
as
declare variable suma decimal(18,2) = 0;
declare variable antet decimal(18,2);
begin
  for select CODUMEFACTURA, CANTITATE, VALFTVA, PREVINZFTVA, DENUMIRE, NOTA, IDPROD, CODCPV, CODINTRASTAT,
             CODEFECTURA, COTATVA
        from EFACTURA_LINII(:IDDOCP)
      into :CODUMEFACTURA, :CANTITATE, :VALFTVA, :PREVINZFTVA, :DENUMIRE, :NOTA, :IDPROD, :CODCPV, :CODINTRASTAT,
           :CODEFECTURA, :COTATVA
  do begin
    suma = suma + VALFTVA;
    suspend;
  end
  select VALFTVA from DOCIES where IDDOC = :IDDOCP into :antet;
  if (antet is not null and antet <> suma) then
  begin
    select first 1 CODEFECTURA, COTATVA from EFACTURA_LINII(:IDDOCP) order by abs(VALFTVA) desc
      into :CODEFECTURA, :COTATVA;
    CODUMEFACTURA = 'C62';
    CANTITATE = iif(antet < suma, -1, 1);
    VALFTVA = antet - suma;
    PREVINZFTVA = abs(antet - suma);
    DENUMIRE = 'Corectie in RON';
    NOTA = '';
    IDPROD = '';
    CODCPV = '';
    CODINTRASTAT = '';
    suspend;
  end
end^

create procedure TVA_EFACTURA1 (IDDOCP integer)
returns (BAZA decimal(18,2), TVA decimal(18,2), CODEFECTURA varchar(10), COTATVA decimal(15,2),
         MOTIVSCUTIRE varchar(250))
as
declare variable restbaza decimal(18,2);
declare variable resttva decimal(18,2);
begin
  select d.VALFTVA - coalesce((select sum(VALFTVA) from EFACTURA_LINII(:IDDOCP)), 0),
         d.VALTVA - coalesce((select sum(VALTVA) from EFACTURA_LINII(:IDDOCP)), 0)
    from DOCIES d where d.IDDOC = :IDDOCP into :restbaza, :resttva;
  for select sum(VALFTVA), sum(VALTVA), CODEFECTURA, COTATVA, max(coalesce(MOTIVSCUTIRE, ''))
        from EFACTURA_LINII(:IDDOCP)
       group by CODEFECTURA, COTATVA
       order by abs(sum(VALFTVA)) desc
      into :BAZA, :TVA, :CODEFECTURA, :COTATVA, :MOTIVSCUTIRE
  do begin
    -- the header's differences go to the largest group, as the correction line does
    BAZA = BAZA + coalesce(restbaza, 0);
    TVA = TVA + coalesce(resttva, 0);
    restbaza = 0;
    resttva = 0;
    suspend;
  end
end^

set term ; ^
