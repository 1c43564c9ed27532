-- One user per login, without regard to case: the key decides between two saves
-- that both passed the card's check.

create unique index UX_UTILIZATORI_LOGIN on UTILIZATORI computed by (lower(trim(USERNAME)));
