-- Base rows: the built-in administrator (id 0, no password until an
-- installation sets one) and the top role.

insert into UTILIZATORI (ID, NUMEPREN, USERNAME, PAROLA, ACTIV, IDSALARIAT)
  values (0, 'Administrator', 'admin', null, 1, 0);

insert into ROLURI (ID, IDPARENT, DENUMIRE, DESCRIERE, RANK)
  values (1, -1, 'Administratori', 'Rolul de baza', 0);

set generator G_ROLURI to 1;

insert into LEG_USER_ROLURI (IDUSER, IDROLURI) values (0, 1);
