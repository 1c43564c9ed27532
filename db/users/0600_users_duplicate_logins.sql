-- Logins that differ only by case or surrounding blanks: the oldest user keeps his,
-- every later one becomes "<login>#<id>", so the login key below can be created.

update UTILIZATORI u set USERNAME = trim(u.USERNAME) || '#' || u.ID
  where exists (select 1 from UTILIZATORI o
                 where lower(trim(o.USERNAME)) = lower(trim(u.USERNAME)) and o.ID < u.ID);
