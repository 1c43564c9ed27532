/*
 * Runs one grouped query over the NCTEMP rows of a document and leaves it open on the caller's
 * Query, ready to read line by line. The partners flag adds the same two names in three places
 * that must agree: the select list, the joins and the grouping.
 */
#include "setup/document_notes.h"

namespace setup {

void openDocumentNotes(platform::db::Query& q, const QString& idDoc, bool partners)
{
    // Each selected column that is not summed has to be a grouping key here; DISTINCTA is computed
    // from ISDISTINCT, so it needs no key.
    const QString keys = QStringLiteral("n.DEBIT, n.CREDIT, n.ISDISTINCT, n.NRNOTA, n.CURSVALUTAR, j.NRJURNAL, j.DENUMIRE, "
                                        "n.TAXTYPE, n.TAXCODE, n.COTATVA, n.TAXDEBITCREDIT");
    const QString partnerKeys = partners ? QStringLiteral(", pd.DENUMIRE, pc.DENUMIRE") : QString();
    q.setSql(QStringLiteral("select n.DEBIT, n.CREDIT, sum(n.VALOARE) as VALOARE, sum(n.VALINVALUTA) as VALINVALUTA, "
                            "n.CURSVALUTAR, j.NRJURNAL, j.DENUMIRE as DENJURNAL, n.NRNOTA, n.ISDISTINCT, "
                            "iif(n.ISDISTINCT = 'T', 1, 0) as DISTINCTA, n.TAXTYPE, "
                            "n.TAXCODE, n.COTATVA, sum(n.TAXAMOUNT) as TAXAMOUNT, n.TAXDEBITCREDIT%1 "
                            "from NCTEMP n left join NOMJURNALE j on j.IDJURNAL = n.IDJURNAL%2 "
                            "where n.IDDOC = :IDDOC group by %3%4 having sum(n.VALOARE) <> 0")
                 .arg(partners ? QStringLiteral(", pd.DENUMIRE as PARTENERD, pc.DENUMIRE as PARTENERC") : QString(),
                      partners ? QStringLiteral(" join PARTENERI pd on pd.IDPARTENER = n.IDPARTD "
                                                "join PARTENERI pc on pc.IDPARTENER = n.IDPARTC")
                               : QString(),
                      keys, partnerKeys));
    q.set("IDDOC", idDoc);
    q.open();
}

} // namespace setup
