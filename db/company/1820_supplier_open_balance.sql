-- What a supplier is still owed on its open items: their totals less the
-- settlements dated up to the day asked.
set term ^ ;

alter procedure SOLDTREZORERIE1 (DATAMAXIMA date, IDPARTENER integer)
returns (RAMASDEINCASAT decimal(15,2)) as
begin
  select coalesce(sum(TOTALDOCUMENT - TOTALINCASATPLATIT), 0)
  from INTEROGARE_TREZORERIE1P(:DATAMAXIMA, :IDPARTENER, 'De plata')
  into :RAMASDEINCASAT;
  suspend;
end^

set term ; ^
