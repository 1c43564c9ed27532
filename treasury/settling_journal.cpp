/*
 * Builds the settlement row for one invoice settled by a document, labelled with that invoice's
 * number and date, and deletes a document's journal entry from the table named after the working
 * month.
 */
#include "treasury/settling_journal.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

#include <QLocale>

namespace treasury {

QString explicatieFactura(const QString& nrDoc, const QDate& data)
{
    return nrDoc.trimmed() + u'/' + QLocale().toString(data, QLocale::ShortFormat);
}

QString tabelaJurnalLunii(const QString& luna, const QString& an)
{
    // The month keeps its leading zero: "01" and "2025" give JURNCONT012025.
    return platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + luna + an);
}

void stergeNotaLunii(platform::db::Transaction& tr, const QString& luna, const QString& an, int idJurnCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from ") + tabelaJurnalLunii(luna, an) + QStringLiteral(" where IDJURNCONT = :id"));
    q.set("id", idJurnCont);
    q.execute();
}

shell::Settlement decontareFactura(const DocumentDecontare& d, const AllocationLine& l, int pozitia)
{
    shell::Settlement r;
    r.idTreasuryDocument = d.idDoc;
    r.idTreasuryPosting = d.idJurnCont;
    r.pozitia = pozitia;
    r.idOpenItem = l.iddocfact;
    r.idPartener = l.idpart;
    r.tipDoc = d.tipDoc;
    r.felDoc = d.felDoc;
    r.nrDoc = d.nrDoc.trimmed();
    r.data = d.data;
    // The row is in lei, so both amounts are the same: a curent of 150 gives suma 150 and
    // valInValuta 150.
    r.suma = r.valInValuta = l.curent;
    r.totalDoc = l.totdoc;
    // nrDoc above is the settling document's number; the invoice's own number goes only here.
    r.explicatii = explicatieFactura(l.nrdoc, l.datadoc);
    r.contCoresp = l.factCont;
    r.contDebit = d.contDebit;
    r.contCredit = d.contCredit;
    return r;
}

} // namespace treasury
