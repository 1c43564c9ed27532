/*
 * Builds the grid shared by the lei and currency registers and turns the computed listing into its
 * rows. registruGrid makes the columns from coloane and attaches a painter that colours a row by
 * its totalizator and isrulaje cells; umpleRegistrul later fills those cells from the kind of each
 * record. Values are matched to columns by position alone, so coloane and umpleRegistrul must
 * change together, in the valuta branch as well as the lei one.
 */
#include "treasury/ui/cash_register_grid.h"

#include "platform/ui/grid.h"
#include "platform/ui/row_background.h"
#include "treasury/ui/cash_register_parts.h"
#include "treasury/ui/window_parts.h"

namespace treasury {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// The row's colour, and bold text on every coloured row.
class StilRegistru : public platform::ui::RowBackground {
public:
    using RowBackground::RowBackground;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Must run before the test below, which reads the brush this call leaves in the option.
        RowBackground::initStyleOption(option, index);
        if (option->backgroundBrush.style() != Qt::NoBrush)
            option->font.setBold(true);
    }
};

GridColumn suma(const char* field, const char* caption, const char* format = ",0.##")
{
    return GridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), ValueKind::Number, 100)
        .formatted(QString::fromLatin1(format));
}

QVector<GridColumn> coloane(bool valuta)
{
    QVector<GridColumn> c{column("nrdocr", "Nr. document").count(QStringLiteral("#")),
                          column("nrnotacont", "Nr. nota", ValueKind::Integer).hidden(),
                          column("datadoc", "Data", ValueKind::Date),
                          GridColumn(QStringLiteral("explicatii"), QStringLiteral("Explicatii"), ValueKind::Text, 320),
                          suma("incasari", "Incasari"),
                          suma("plati", "Plati")};
    // These four columns make contcoresp the eleventh column in currency but the seventh in lei;
    // umpleRegistrul inserts its four values at the same place.
    if (valuta)
        c << suma("cursval", "Curs valutar", ",0.####") << suma("incasarival", "Incasari in valuta")
          << suma("platival", "Plati in valuta") << column("simbolmoneda", "Simbol moneda");
    c << column("contcoresp", "Cont corespondent") << column("partener", "Partener")
      << column("totalizator", "totalizator").hidden(false) << column("isrulaje", "isrulaje").hidden(false)
      << column(valuta ? "referinta" : "REFERINTA", "Referinta");
    // TForm107 reads these two cells by name to find the payment order behind a line.
    if (!valuta)
        c << column("rgIDDOC", "IDDOC", ValueKind::Integer).hidden(false) << column("rgTipDoc", "Tip document").hidden();
    return c;
}

} // namespace

platform::ui::Grid* registruGrid(QWidget* parent, bool valuta)
{
    auto* rg = grilaLista(parent, "rg", coloane(valuta));
    rg->setMultiSelect(true);
    new StilRegistru(rg, [rg](int row) {
        if (rg->value(row, QStringLiteral("totalizator")).toString() == u"T")
            return QColor(255, 255, 185);
        if (rg->value(row, QStringLiteral("isrulaje")).toString() == u"T")
            return QColor(176, 255, 176);
        // An ordinary entry gets no colour and so no bold either.
        return QColor();
    });
    return rg;
}

void umpleRegistrul(platform::ui::Grid& rg, const QList<RandRegistru>& randuri, bool valuta)
{
    rg.fillRows(int(randuri.size()), [&](int i) {
        const RandRegistru& r = randuri[i];
        const bool intrare = r.fel == RandRegistru::Inregistrare;
        // A balance row shows empty amounts instead of 0, while a day total shows its sums.
        // Document number, note, rate and currency symbol appear on real entries only.
        const auto numar = [&](double v) { return r.fel == RandRegistru::Sold ? QVariant() : QVariant(v); };
        QVariantList v{intrare ? QVariant(r.nrDoc) : QVariant(), intrare ? QVariant(r.nrNota) : QVariant(),
                       r.data.isNull() ? QVariant() : QVariant(r.data), r.explicatii, numar(r.incasari), numar(r.plati)};
        if (valuta)
            v << (intrare ? QVariant(r.cursVal) : QVariant()) << numar(r.incasariVal) << numar(r.platiVal)
              << (intrare ? QVariant(r.simbolMoneda) : QVariant());
        v << r.contCoresp << r.partener << QString(r.fel == RandRegistru::Sold ? u'T' : u'F')
          << QString(r.fel == RandRegistru::TotalZi ? u'T' : u'F') << r.referinta;
        // Left empty on balances and day totals, so the modify command reads id 0 there and does
        // nothing.
        if (!valuta)
            v << (intrare ? QVariant(r.idDoc) : QVariant()) << r.tipDocSir;
        return v;
    });
}

} // namespace treasury
