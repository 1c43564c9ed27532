-- The documents database keeps attached files; its tables come with the
-- windows that attach them. Its own generator for attachment ids:
create generator GEN_DOCUMENTE_ID;
