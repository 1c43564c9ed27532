-- Minimum, safety and maximum stock of a few demo items, so that the
-- minimum-stock and safety-stock situations have something to propose.
update PRODUSE set STOCMINIM = 1000, STOCSIGURANTA = 800, STOCMAXIM = 2500, DURATAAPROVIZ = 10 where IDPROD = 'FER-001';
update PRODUSE set STOCMINIM = 500, STOCSIGURANTA = 300, STOCMAXIM = 1500, DURATAAPROVIZ = 7 where IDPROD = 'FER-010';
update PRODUSE set STOCMINIM = 5, STOCSIGURANTA = 4, STOCMAXIM = 20, DURATAAPROVIZ = 30 where IDPROD = 'MET-100';
