/*
 * Builds the serial-number annex of an invoice. The serials are buffered first, and only when
 * there are some are the layout loaded, the header texts composed from the invoice and the company
 * data, and the buffer bound to the report.
 */
#include "sales/invoice_print_serials.h"

#include "platform/db/query.h"
#include "sales/invoice_layouts.h"
#include "sales/invoice_print_data.h"
#include "shell/reports/query_rows.h"
#include "shell/text/date_text_routines.h"

namespace sales {

// The keys are item names of the annex layout. With an empty header the company texts are still
// complete, while the invoice number, series and date have no value to show.
QHash<QString, QString> texteAnexaSerii(const QVariantMap& antet, const shell::DateFirma& firma) {
    auto text = [&antet](const char* c) { return shell::TextDinVariant(antet.value(QLatin1String(c))); };
    const QString nr = text("NRDOC"), serie = text("SERIADOC");
    return {{"ppLabel11", firma.denumire.trimmed()},
            {"ppLabel12", QStringLiteral("CF ") + firma.codfiscal.trimmed()},
            {"ppLabel13", firma.adresa.trimmed()},
            {"ppLabel20", QStringLiteral("Anexa la factura nr. ") + nr + QStringLiteral(" seria ") + serie +
                              QStringLiteral(" din data ") + text("DATA")},
            {"ppLabel103", QStringLiteral("Prezentul document atesta ca urmatoarele produse cu seriile mentionate mai jos au "
                                          "fost achizitionate de la firma ") +
                               firma.denumire.trimmed() + QStringLiteral(",conform facturii nr. ") + nr +
                               QStringLiteral(" seria ") + serie}};
}

std::unique_ptr<AnexaSerii> pregatesteAnexaSerii(platform::db::Transaction& tr, int idDoc, const shell::DateFirma& firma,
                                                 const QImage& sigla) {
    auto a = std::make_unique<AnexaSerii>();
    platform::db::Query q(tr);
    // Sorting by item keeps the serials of one item next to each other for the grouping. The join
    // leaves out serials whose item has no PRODUSE row.
    q.setSql(QStringLiteral("select a.*, b.DENTIPARIBIL from SERIIUNICE a, PRODUSE b where a.IDPROD = b.IDPROD and "
                            "a.IDDOCFACT = :param order by a.IDPROD"));
    q.set("param", idDoc);
    a->serii = shell::bufferQueryRows(q);
    // An empty buffer ends the work before the layout is loaded or the header read.
    if (a->serii->rowCount() == 0) return nullptr;
    a->raport.emplace(machetaFactura(QStringLiteral("rserii"), QStringLiteral("rdoc")));
    const QHash<QString, QString> texte = texteAnexaSerii(citesteAntetFactura(tr, idDoc), firma);
    // The items are fetched without a presence check, unlike in the invoice prints, so a key
    // renamed in texteAnexaSerii must be renamed in the layout too.
    for (auto it = texte.constBegin(); it != texte.constEnd(); ++it) a->raport->item(it.key()).text = it.value();
    // With a null image the place stays as the layout defines it.
    if (!sigla.isNull()) a->raport->setImage(QStringLiteral("ppImage9"), sigla);
    // The report gets a plain pointer while the annex keeps ownership; the buffer is declared
    // before the report and so is destroyed after it.
    a->raport->bind(QStringLiteral("pserii"), a->serii.get());
    return a;
}

}  // namespace sales
