/*
 * Turns one document's NCTEMP rows into journal lines that share one note id. All groups are read
 * into two parallel lists before the journal writer is created, so reading has ended when writing
 * begins. A document with no group left returns before a note id is asked for.
 */
#include "ledger/posting_note.h"

#include "platform/db/query.h"

#include <QVector>

namespace ledger {

int ScrieNotaDocument(platform::db::Transaction& tr, const QString& sufixLuna, const QString& idDoc,
                      const AntetNotaDocument& antet, const Audit& audit, int idJurnCont, QVector<GrupNota>* grupuri)
{
    QVector<LinieJurnal> linii;
    QVector<GrupNota> grupe;
    {
        platform::db::Query q(tr);
        // The rate is not a grouping column, so a group holding rows at 4.90 and 5.00 keeps 5.00.
        // Rows of 100 and -100 in one group cancel out and give no line, whatever their tax
        // amounts add up to.
        q.setSql(QStringLiteral(
            "select DEBIT, CREDIT, IDCONTD, IDCONTC, IDJURNAL, IDNOTA, ISDISTINCT, COTATVA, TAXTYPE, TAXCODE, TAXDEBITCREDIT, "
            "sum(VALOARE) as VALOARE, sum(VALINVALUTA) as VALINVALUTA, max(CURSVALUTAR) as CURSVALUTAR, "
            "sum(TAXAMOUNT) as TAXAMOUNT from NCTEMP where IDDOC=:iddoc "
            "group by DEBIT, CREDIT, IDCONTD, IDCONTC, IDJURNAL, IDNOTA, ISDISTINCT, COTATVA, TAXTYPE, TAXCODE, "
            "TAXDEBITCREDIT having sum(VALOARE) <> 0"));
        q.set("iddoc", idDoc);
        for (q.open(); !q.eof(); q.next()) {
            // Each group starts from a fresh copy of the document's columns, so no value carries
            // over from the previous group.
            LinieJurnal l = antet.antet;
            l.idContD = q.field("IDCONTD").asInt();
            l.idContC = q.field("IDCONTC").asInt();
            l.idJurnal = q.field("IDJURNAL").asInt();
            l.idNota = q.field("IDNOTA").asInt();
            l.valoare = q.field("VALOARE").asDouble();
            if (antet.cuValuta) {
                l.valInValuta = q.field("VALINVALUTA").asDouble();
                l.cursVal = q.field("CURSVALUTAR").asDouble();
            } else {
                l.valInValuta = l.valoare;
            }
            l.cotaTva = q.field("COTATVA").asDouble();
            l.taxType = q.field("TAXTYPE").asString();
            l.taxCode = q.field("TAXCODE").asString();
            l.taxAmount = q.field("TAXAMOUNT").asDouble();
            l.debitCreditIndicator = q.field("TAXDEBITCREDIT").asString();
            linii << l;
            grupe << GrupNota{q.field("DEBIT").asString(), q.field("CREDIT").asString(), l.idContD, l.idContC, l.valoare};
        }
    }
    // On this path grupuri is not touched, so a vector passed in keeps its old content.
    if (linii.isEmpty())
        return 0;
    ScriitorJurnal scriitor(tr, sufixLuna, antet.optiuni);
    const int id = idJurnCont != 0 ? idJurnCont : scriitor.notaNoua();
    for (int i = 0; i < linii.size(); ++i)
        scriitor.adauga(id, i, linii[i], audit);
    if (grupuri)
        *grupuri = grupe;
    return id;
}

} // namespace ledger
