/*
 * Prepares what the reception note and the item labels print. The note's functions read one
 * register row, passed as a map, through the text helper; the prepare functions only set the SQL
 * and bind its values, and the caller runs the query. Labels pass through the table PRINTETICHETE
 * under a print id: fill, select, then clear. Filling does not empty the buffer first, so rows
 * left under a reused id would be printed again.
 */
#include "receptions/reception_print.h"

#include <QDate>
#include <cmath>

// Has to stay outside any namespace: Q_INIT_RESOURCE declares an external function, and inside a
// namespace that declaration would name a different one and fail to link.
static void initReceptionReports()
{
    Q_INIT_RESOURCE(reception_reports);
}

namespace receptions {

void loadReceptionLayouts()
{
    initReceptionReports();
}

namespace {

// A date is formatted by hand because QVariant would give it in ISO form: 2024-03-05 has to print
// as 05.03.2024. A field absent from the row gives an empty string.
QString text(const QVariantMap& r, const char* field)
{
    const QVariant v = r.value(QLatin1String(field));
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

} // namespace

// The keys, with their exact spelling ("locfunizor"), are what applyParameters appends to "param_"
// to find the layout's items, so renaming one here leaves its item unfilled. NRDOC is given twice,
// as nrdoc and as nrfactura.
QHash<QString, QString> nirParameters(const QVariantMap& r)
{
    QHash<QString, QString> p{{"nrdoc", text(r, "NRDOC")},
                              {"datafacturii", text(r, "DATA")},
                              {"Furnizor", text(r, "DENPART")},
                              {"codfiscfurnizor", text(r, "CODFISC")},
                              {"locfunizor", text(r, "LOCALITATEA")},
                              {"judfurnizor", text(r, "JUDET")},
                              {"delegat", text(r, "DELEGAT")},
                              {"carteidentitate", text(r, "CARTEIDEN")},
                              {"mijloctransport", text(r, "MIJLTRANS")},
                              {"nrauto", text(r, "NRAUTO")},
                              {"Nrnir", text(r, "NRNIR")},
                              {"datareceptiei", text(r, "DATAR")},
                              {"nrfactura", text(r, "NRDOC")},
                              {"gestionar", text(r, "GESTIONAR")},
                              {"contulcreditor", QString()},
                              {"moneda", QStringLiteral("RON")}};
    // The temporary byte array lives until the whole insert call ends, so the pointer from
    // constData stays valid while text uses it.
    for (int i = 1; i <= 4; ++i)
        p.insert(QStringLiteral("com%1").arg(i), text(r, QStringLiteral("COM%1").arg(i).toLatin1().constData()));
    for (int i = 1; i <= 3; ++i)
        p.insert(QStringLiteral("gest%1").arg(i), text(r, QStringLiteral("GEST%1").arg(i).toLatin1().constData()));
    return p;
}

// A parameter without an item is skipped, and an item without a parameter keeps the text it has in
// the layout.
void applyParameters(platform::report::Report& report, const QHash<QString, QString>& parameters)
{
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        if (platform::report::Item* item = report.layout().findItem(QStringLiteral("param_") + it.key()))
            item->text = it.value();
}

void prepareNirLines(platform::db::Query& q, const QVariantMap& r)
{
    // Only "T" selects IDDOC; a null or any other value selects IDDOCTMP.
    const bool processed = text(r, "ISPREL") == u"T";
    q.setSql(QStringLiteral("select * from POZRECEPTII(:id)"));
    q.set("id", r.value(processed ? QStringLiteral("IDDOC") : QStringLiteral("IDDOCTMP")).toInt());
}

void prepareReceptionNoteLines(platform::db::Query& q, int idDocTmp)
{
    // The left join keeps a lot whose item is not in PRODUSE. Each item column needs its coalesce,
    // since one null joined with || would make the whole of DENARTICOL null and lose the code too.
    // The subselect takes at most one work, so a lot is never doubled; ID settles the order of
    // equal positions.
    q.setSql(QStringLiteral(
        "select trim(a.IDPROD) || ' ' || trim(coalesce(p.DENUMIRE, '')) || ' ' || trim(coalesce(p.CODINTERN, '')) || ' ' || "
        "trim(coalesce(p.CALITATEMATERIAL, '')) as DENARTICOL, a.UMRECEPT, a.CANTUMRECEPT, a.CODBARE, a.NRFISA, "
        "(select first 1 l.DENUMIRE from LUCRARIPRODUCTIE l where l.IDLUCRARE = a.IDLUCRARE) as DENLUCRARE, a.UM, a.CANTITATE "
        "from INART a left join PRODUSE p on p.IDPROD = a.IDPROD where a.IDDOCTMP = :id order by a.POZITIADOCTEMP, a.ID"));
    q.set("id", idDocTmp);
}

// Empty fields leave the fixed words standing, so the sentence keeps its form with gaps.
QString receptionNoteStatement(const QVariantMap& r)
{
    return QStringLiteral("Subsemnatii ,membrii comisiei de receptie,am procedat la receptionarea valorilor materiale furnizate de ") +
           text(r, "DENPART") + QStringLiteral(" ,cod fiscal ") + text(r, "CODFISC") + QStringLiteral(" din localitatea ") +
           text(r, "LOCALITATEA") + QStringLiteral("  ,judetul ") + text(r, "JUDET") + QStringLiteral("  cu documentul insotitor ") +
           text(r, "NRDOC") + QStringLiteral(" ,delegat ") + text(r, "DELEGAT") + QStringLiteral(" cu cartea de identitate ") +
           text(r, "CARTEIDEN") + QStringLiteral(" ,mijloc de transport ") + text(r, "MIJLTRANS") + QStringLiteral("  ,nr ") +
           text(r, "NRAUTO");
}

void fillLabelBuffer(platform::db::Transaction& wTr, int printId, const QList<LabelLot>& lots, double count,
                     const QString& partner)
{
    // With the default rounding mode 2.5 gives 2 labels, 3.5 gives 4 and 0.5 gives none. A NaN
    // fails the comparison and gives none as well.
    const int n = count > 0 ? static_cast<int>(std::nearbyint(count)) : 0;   // halves to even
    for (const LabelLot& l : lots) {
        const QString label = QStringLiteral("Cod articol ") + l.idprod + u'\r' + QStringLiteral("Den. art. ") + l.name +
                              u'\r' + QStringLiteral("Furnizor ") + partner + u'\r';
        // One row is one label: two lots with a count of 3 insert six rows.
        for (int i = 0; i < n; ++i) {
            platform::db::Query q(wTr);
            q.setSql(QStringLiteral("insert into PRINTETICHETE (IDRAPORT, TEXT1, CODBARE) values (:id, :t, :c)"));
            q.set("id", printId);
            q.set("t", label);
            if (l.barcode.isEmpty())
                q.setNull("c");
            else
                q.set("c", l.barcode);
            q.execute();
        }
    }
}

void prepareLabels(platform::db::Query& q, int printId)
{
    q.setSql(QStringLiteral("select TEXT1, CODBARE from PRINTETICHETE where IDRAPORT = :id"));
    q.set("id", printId);
}

// Deletes by print id alone, so the labels of other prints stay in the buffer.
void clearLabelBuffer(platform::db::Transaction& wTr, int printId)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("delete from PRINTETICHETE where IDRAPORT = :id"));
    q.set("id", printId);
    q.execute();
}

} // namespace receptions
