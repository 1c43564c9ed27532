-- Partner 0 holds the default accounts of new partners and joins the journal
-- lines without a partner; it is never listed. Counties get their key, and
-- their declaration code its two digits ("01" for Alba).

update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER);

update JUDETNOU set ID = gen_id(GEN_JUDETNOU_ID, 1) where ID = 0;
update JUDETNOU set CODD394 = '0' || trim(CODD394) where char_length(trim(CODD394)) = 1;
