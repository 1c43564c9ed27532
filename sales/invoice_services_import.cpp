/*
 * Reads a worksheet row by row into new service lines. Each row is wrapped in a small reader that
 * trims texts and parses numbers, then a blank line is filled in a fixed order: name, quantity,
 * lei price, currency price, description. The order matters because the values multiply by the
 * quantity and the later price overrides the earlier one.
 */
#include "sales/invoice_services_import.h"

#include "sales/invoice_services_values.h"
#include "shell/text/rounding.h"

#include <optional>

namespace sales {

namespace {

double r2(double x) { return shell::RotunjireZecimale(2, x); }
double r4(double x) { return shell::RotunjireZecimale(4, x); }

class Rand {
public:
    Rand(platform::files::Worksheet& foaie, int rand, const QLocale& regional) : f_(foaie), r_(rand), loc_(regional) {}

    QString text(int col) const
    {
        const QStringList& celule = f_.row(r_);
        // A row can hold fewer cells than the chosen column; a missing cell reads as empty, hence
        // as no name, number or description.
        return col < celule.size() ? celule.at(col).trimmed() : QString();
    }
    // A number cell reads in the sheet's neutral form, a typed text in the regional one.
    std::optional<double> numar(int col) const
    {
        const QString t = text(col);
        bool ok = false;
        const double v = f_.isNumber(r_, col) ? t.toDouble(&ok) : loc_.toDouble(t, &ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }

private:
    platform::files::Worksheet& f_;
    int r_;
    const QLocale& loc_;
};

void valori(LinieServiciu& l)
{
    l.valFtva = r2(l.pretUnitar * l.cantitate);
    l.valTva = r2(l.valFtva * l.tva.cota / 100.0);
    l.valCtva = l.valTva + l.valFtva;
}

} // namespace

QList<LinieServiciu> importaServicii(platform::files::Worksheet& foaie, const ColoaneImportServicii& c, int pozitiaPrima,
                                     const CodTva& implicit, double curs, const QLocale& regional)
{
    QList<LinieServiciu> linii;
    const int n = foaie.rowCount();
    for (int r = 0; r < n; ++r) {
        const Rand rand(foaie, r, regional);
        // Blank rows also give a line, so positions run without gaps: from 4, three rows become 4,
        // 5 and 6.
        LinieServiciu l = pozitieVidaServicii(pozitiaPrima + int(linii.size()), implicit, QString());
        if (const QString nume = rand.text(c.denumire); !nume.isEmpty())
            l.denumire = nume;
        if (c.cantitate != 0)
            l.cantitate = rand.numar(c.cantitate).value_or(0);
        if (c.pretRon != 0) {
            if (const std::optional<double> pu = rand.numar(c.pretRon)) {
                l.pretUnitar = *pu;
                // a rate of 0 gives no currency price rather than a division by zero
                l.pretInValuta = curs != 0 ? r4(l.pretUnitar / curs) : 0;
                l.valInValuta = r2(l.pretInValuta * l.cantitate);
                valori(l);
            } else {
                l.pretUnitar = 0;
            }
        }
        if (c.pretValuta != 0) {
            // When both price columns are chosen, a readable currency price decides: at rate 5,
            // lei 10 and currency 3 end with a unit price of 15.
            if (const std::optional<double> pv = rand.numar(c.pretValuta)) {
                l.pretInValuta = *pv;
                // Without a rate the lei price read above stays, and the lei values are computed
                // from it.
                if (curs != 0)
                    l.pretUnitar = r4(l.pretInValuta * curs);
                l.valInValuta = r2(l.pretInValuta * l.cantitate);
                valori(l);
            } else {
                l.pretInValuta = 0;
            }
        }
        if (const QString d = rand.text(c.descriere); !d.isEmpty())
            l.descriere = d;
        linii << l;
    }
    return linii;
}

} // namespace sales
