/*
 * Prepares an invoice layout for printing. machetaFactura loads the report, completeazaParametri
 * fills its text placeholders, and pregatesteMachetaFactura applies the header look and the
 * quantity total. The last two change the given report in place and keep no state between prints.
 */
#include "sales/invoice_layouts.h"

#include "shell/reports/report_fonts.h"

#include <QRegularExpression>

// Kept outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initInvoiceLayouts() { Q_INIT_RESOURCE(invoice_layouts); }

namespace sales {

platform::report::Report machetaFactura(const QString& nume, const QString& modul) {
    initInvoiceLayouts();
    return platform::report::Report::fromResource(modul, nume);
}

void completeazaParametri(platform::report::Report& r, const QHash<QString, QString>& parametri) {
    QHash<QString, QString> dupaNume;
    for (auto it = parametri.constBegin(); it != parametri.constEnd(); ++it) {
        QString t = it.value();
        // The pair is replaced first; otherwise "\r\n" would turn into two line breaks.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        // Lowercase keys, matched by the lowercase lookup below, make the parameter names
        // case-insensitive.
        dupaNume.insert(it.key().toLower(), t);
    }
    static const QRegularExpression param(QStringLiteral("\\{param\\.([A-Za-z0-9_]+)\\}"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (platform::report::Band* b : r.layout().bands())
        for (platform::report::Item& it : b->items) {
            if (!it.text.contains(u'{')) continue;
            QString out;
            qsizetype last = 0;
            // Builds the text left to right, with last marking the end of the previous
            // placeholder. Inserted values are not scanned again, so a placeholder inside a value
            // is printed as it is.
            for (auto m = param.globalMatch(it.text); m.hasNext();) {
                const auto match = m.next();
                out += it.text.mid(last, match.capturedStart() - last) + dupaNume.value(match.captured(1).toLower());
                last = match.capturedEnd();
            }
            it.text = out + it.text.mid(last);
        }
}

void aplicaFontAntet(platform::report::Report& r, std::initializer_list<const char*> memo, const QFont& font) {
    for (const char* n : memo)
        if (platform::report::Item* it = r.layout().findItem(QLatin1String(n))) shell::CopiazaFontRaport(*it, font);
}

// The variant number decides which components are touched: from 5 upwards Rectangle2 and the
// CalcText headings are styled too.
void pregatesteMachetaFactura(platform::report::Report& r, const VariantaFactura& v, const OptiuniTiparire& o,
                              const AspectAntet& a) {
    r.setVisible(QStringLiteral("CalcText9"), o.totalCantitate);
    r.item(QStringLiteral("Rectangle3")).fill = a.culoare;
    if (v.numar >= 5) r.item(QStringLiteral("Rectangle2")).fill = a.culoare;
    // Variant 2 leaves out Memo4; variants 3 and 4 leave out Memo1 as well.
    switch (v.numar) {
    case 2: aplicaFontAntet(r, {"Memo10", "Memo1", "Memo2", "Memo3", "Memo5", "Memo6", "Memo7"}, a.font); break;
    case 3: aplicaFontAntet(r, {"Memo10", "Memo3", "Memo5", "Memo6", "Memo7", "Memo2"}, a.font); break;
    case 4: aplicaFontAntet(r, {"Memo10", "Memo2", "Memo3", "Memo5", "Memo6", "Memo7"}, a.font); break;
    default: aplicaFontAntet(r, {"Memo10", "Memo1", "Memo2", "Memo3", "Memo5", "Memo6", "Memo7", "Memo4"}, a.font);
    }
    if (v.numar >= 5)
        aplicaFontAntet(r, {"CalcText9", "CalcText8", "CalcText7", "CalcText1", "Text1"}, a.font);
}

}  // namespace sales
