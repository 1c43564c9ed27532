/*
 * Turns one issued invoice into a filled report and, on request, into a PDF file. Both
 * preparations take the same path: read the header and lines in the caller's transaction, choose
 * the variant, load its layout, fill in texts and images, then bind the buffered lines. The result
 * holds the buffer and the report together, because the report is given only a raw pointer to the
 * buffer. A missing header ends the preparation with null before a layout is loaded.
 */
#include "sales/invoice_print.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/bilingual_print_texts.h"
#include "sales/efactura_sending.h"
#include "sales/invoice_print_lines.h"
#include "sales/invoice_print_texts.h"
#include "shell/reports/query_rows.h"
#include "shell/reports/report_fonts.h"

#include <QFile>

namespace sales {

namespace {

std::unique_ptr<FacturaPregatita> citeste(MediuTiparire& m, int idDoc) {
    auto f = std::make_unique<FacturaPregatita>();
    f->date = citesteDateFactura(m.tr, idDoc);
    // The reader returns a structure even for an unknown id, so the empty header map is what tells
    // that there is no invoice.
    if (f->date.antet.isEmpty()) return nullptr;
    platform::db::Query q(m.tr);
    InterogarePozitiiFactura(q, idDoc, m.optiuni);
    // The query comes here set but not opened and ends with this function; the rows live on in the
    // buffer.
    f->linii = shell::bufferQueryRows(q);
    return f;
}

void sigla(MediuTiparire& m, platform::report::Report& r, const char* imagine, int idSigla, const char* fisier) {
    if (m.sigle && r.layout().findItem(QLatin1String(imagine)))
        shell::IncarcaSiglaRave(r, QLatin1String(imagine), *m.sigle, m.tr.database(), m.tr, m.ctx.DataFirma.idfirma, idSigla,
                                QLatin1String(fisier));
}

}  // namespace

// The lowest byte is red and the third one blue: 0x00FF8000 gives red 0, green 128, blue 255. Bits
// above the third byte are dropped.
QColor culoareDelphi(int c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

AspectAntet aspectAntet(const shell::WorkingContext& ctx) {
    return {culoareDelphi(ctx.CuloareAntetTabel), shell::FontAntet(ctx.FontAntet)};
}

std::unique_ptr<FacturaPregatita> pregatesteFactura(MediuTiparire& m, int idDoc, int indexModel) {
    auto f = citeste(m, idDoc);
    if (!f) return nullptr;
    const VariantaFactura v = variantaFactura(indexModel);
    f->raport.emplace(machetaFactura(v.raport));
    platform::report::Report& r = *f->raport;
    completeazaParametri(r, parametriFactura(v, f->date, m.optiuni, m.ctx.DataFirma, m.ora));
    pregatesteMachetaFactura(r, v, m.optiuni, m.aspect);
    if (v.siglaJos) sigla(m, r, "fisat2", 1, "AntetJos.bmp");
    if (v.siglaSus) sigla(m, r, "fisat", 3, "AntetSus.bmp");
    // The buffer must outlive the report; in FacturaPregatita the report is declared after the
    // lines, so it is destroyed first.
    r.bind(QStringLiteral("rvFactura"), f->linii.get());
    f->numeFisier = numeFisierSigur(numeFisierFactura(f->date));
    return f;
}

std::unique_ptr<FacturaPregatita> pregatesteInvoice(MediuTiparire& m, int idDoc) {
    auto f = citeste(m, idDoc);
    if (!f) return nullptr;
    const VariantaInvoice v = variantaInvoice(m.optiuni.modelInvoice);
    // Stays unset for an invoice without lines, which keeps that case distinct from quantities
    // that add up to 0.
    std::optional<double> cantitate;
    if (f->linii->rowCount() > 0) {
        const int c = f->linii->fieldIndex(QStringLiteral("CANTITATE"));
        double s = 0;
        for (int i = 0; i < f->linii->rowCount(); ++i) s += f->linii->value(i, c).toDouble();
        cantitate = s;
    }
    const TexteInvoice t = texteInvoice(v, f->date, m.optiuni, m.ctx.DataFirma, m.ctx.SalariatUtilizator, cantitate);
    f->raport.emplace(machetaFactura(v.raport));
    platform::report::Report& r = *f->raport;
    // The texts are offered by item name, and those whose item the chosen layout lacks are
    // skipped; the fields below follow the same rule.
    for (auto it = t.texte.constBegin(); it != t.texte.constEnd(); ++it)
        if (platform::report::Item* item = r.layout().findItem(it.key())) item->text = it.value();
    for (auto it = t.campuri.constBegin(); it != t.campuri.constEnd(); ++it)
        if (r.layout().findItem(it.key())) r.setField(it.key(), it.value());
    completeazaParametri(r, t.parametri);
    r.item(QStringLiteral("Rectangle3")).fill = m.aspect.culoare;
    aplicaFontAntet(r, {"Memo10", "Memo1", "Memo2", "Memo3", "Memo5", "Memo6", "Memo7"}, m.aspect.font);
    sigla(m, r, "fisat2", 1, "AntetJos.bmp");
    if (v.numar == 4 || v.numar == 5)
        sigla(m, r, "fisat", 7, "AntetSus7.bmp");
    else
        sigla(m, r, "fisat", 3, "AntetSus.bmp");
    r.bind(QStringLiteral("rvinvoice"), f->linii.get());
    f->numeFisier = numeFisierSigur(numeFisierInvoice(f->date));
    return f;
}

bool scriePdf(FacturaPregatita& f, const QString& cale, QString* eroare) {
    // The old file goes before the pages are built, so a failed write does not leave an earlier
    // print under this name.
    QFile::remove(cale);
    platform::report::ReportPages pagini = f.raport->paginate();
    const bool ok = platform::report::writePdf(pagini, cale, eroare);
    // Set only after a successful write; on failure the report keeps the output name it had.
    if (ok) f.raport->outputFileName = cale;
    return ok;
}

}  // namespace sales
