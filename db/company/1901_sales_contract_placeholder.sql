-- The contract an invoice without a sales contract points to (IDCONTRACT 0):
-- the register joins every invoice to its contract.
update or insert into CONTRACTEVANZARI (ID, NRCONTRACT, IDPARTENER, ARHIVAT) values (0, '', null, 0) matching (ID);
