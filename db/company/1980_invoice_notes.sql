-- Accounting source rows of a document being posted from its stored lines:
-- the lines condensed per account pair and VAT data, under the document's
-- temporary key, read by the template proposal and deleted after posting.

create table CONTARIAUTOMATE (
    IDDOCGEN integer not null,
    IDCONTSURSA integer default 0,
    IDCONTDDEST integer default 0,
    CONTSURSA varchar(50),
    CONTDEST varchar(50),
    VALOARE decimal(15,2) default 0,
    VALTVA decimal(15,2) default 0,
    VALCTVA decimal(15,2) default 0,
    VALOAREADAOS decimal(15,2),
    VALOAREVINZ decimal(15,4),
    VALTVAVINZ decimal(15,2),
    VALCTVAVINZ decimal(15,4),
    VALINVALUTA decimal(15,4) default 0,
    IDJURNBAZA integer default 0,
    IDJURNTVA integer default 0,
    TAXCODE varchar(20),
    TAXTYPE varchar(20),
    COTATVA decimal(15,2) default 0,
    ISSERV integer
);
create index IX_CONTARIAUTOMATE_DOC on CONTARIAUTOMATE (IDDOCGEN);

-- the register's deletion of an invoice's notes reaches its VAT-journal rows by invoice
create index IX_JURNALTVA_DOCFACT on JURNALTVA (IDDOCFACT);
