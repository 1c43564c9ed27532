-- Company settings and company data rows that the month opening writes.
-- CONSTFIRM row "ultima" names the company's last month; DATEFIRMA keeps the
-- company's own working month. Their owners add the other columns.

CREATE TABLE CONSTFIRM (
    DENUMIRE VARCHAR(50) NOT NULL,
    VALNUMAR INTEGER,
    VALSTR   VARCHAR(100),
    VALSTR1  VARCHAR(100),
    CONSTRAINT PK_CONSTFIRM PRIMARY KEY (DENUMIRE)
);

CREATE TABLE DATEFIRMA (
    IDFIRMA  INTEGER NOT NULL,
    LUNACUR  VARCHAR(2),
    ANULCUR  VARCHAR(4),
    LUNASTR  VARCHAR(20),
    CONSTRAINT PK_DATEFIRMA PRIMARY KEY (IDFIRMA)
);
