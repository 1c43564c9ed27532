/*
 * Downloads a partner's yearly balance sheet as JSON, keeps it as a file and reads that file into
 * a TBilant, from which the display rows are made. cereBilant drives the download and the parse;
 * ShowJsonBilant then walks the tree, with b.numar serving both as the count of elements and as
 * the cursor telling which element a member belongs to. balanceRows divides by the rate it is
 * given, so that rate must not be zero; cursEuroRecent falls back to 1 for this reason.
 */
#include "catalog/company_lookup_balance_sheet.h"

#include "platform/db/query.h"
#include "platform/net/http.h"
#include "shell/text/json_parser.h"
#include "shell/text/json_scalar.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <cmath>

namespace catalog {

// 2.5 becomes 2 and 3.5 becomes 4. The result follows the current floating-point rounding mode, so
// code that changes the mode changes the amounts.
qint64 roundHalfEven(double v)
{
    return static_cast<qint64>(std::nearbyint(v));   // the default rounding mode: to nearest, ties to even
}

void ShowJsonBilant(const QString& Nume, const shell::TJson& Valoare, TBilant& b)
{
    if (auto* a = dynamic_cast<const shell::TJsonArray*>(&Valoare)) {
        const QString nume = Nume.isEmpty() ? QStringLiteral("[]") : Nume;
        for (int i = 0; i < a->GetCount(); ++i) {
            const int p = i + 1;
            // only 21 indicators have a place: the later elements are not kept
            if (p > TBilant::kSlots)
                break;
            // The cursor is set before descending, so that the element's scalars land in slot p;
            // the slot is emptied first, so nothing stays from an earlier read into the same
            // object.
            b.numar = p;
            b.elemente[static_cast<std::size_t>(p)] = TElement{};
            ShowJsonBilant(nume, *a->GetItem(i), b);
        }
        return;
    }
    if (auto* o = dynamic_cast<const shell::TJsonObject*>(&Valoare)) {
        for (int i = 0; i < o->Count(); ++i)
            ShowJsonBilant(o->GetName(i), *o->GetValue(i), b);
        return;
    }
    // A numeric field given as text or null becomes 0, and a text field given as a number becomes
    // empty.
    const auto* n = dynamic_cast<const shell::TJsonNumber*>(&Valoare);
    const double numar = n ? n->Value : 0;
    const QString text = n ? QString() : shell::TextScalarJson(Valoare);
    // With the cursor still at 0 this is the spare slot 0; the numar > 0 tests below keep it from
    // being written.
    TElement& e = b.elemente[static_cast<std::size_t>(b.numar)];
    if (Nume == QLatin1String("an"))
        b.an = roundHalfEven(numar);
    else if (Nume == QLatin1String("cui"))
        b.cui = roundHalfEven(numar);
    else if (Nume == QLatin1String("caen"))
        b.caen = roundHalfEven(numar);
    else if (Nume == QLatin1String("deni"))
        b.deni = text;
    else if (Nume == QLatin1String("den_caen"))
        b.denCaen = text;
    else if (b.numar > 0 && Nume == QLatin1String("indicator"))
        e.indicator = text;
    else if (b.numar > 0 && Nume == QLatin1String("val_den_indicator"))
        e.denumire = text;
    else if (b.numar > 0 && Nume == QLatin1String("val_indicator"))
        e.valoare = roundHalfEven(numar);
}

QList<BalanceRow> balanceRows(const TBilant& b, double cursEuro)
{
    QList<BalanceRow> rows;
    // Walked backwards but numbered forwards: with 3 elements kept, element 3 becomes row 1.
    for (int i = b.numar; i >= 1; --i) {
        const TElement& e = b.elemente[static_cast<std::size_t>(i)];
        BalanceRow r;
        r.nr = static_cast<int>(rows.size()) + 1;
        r.denumire = e.denumire;
        r.lei = e.valoare;
        // 1000 lei at a rate of 5 give 200 euro; a head count is not money and keeps euro unset.
        if (e.denumire != QLatin1String("Numar mediu de salariati"))
            r.euro = roundHalfEven(static_cast<double>(e.valoare) / cursEuro);
        rows << r;
    }
    return rows;
}

double cursEuroRecent(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 CURS from CURSVALNEW where SIMBOL = 'EUR' and DATACURS = "
                            "(select max(DATACURS) from CURSVALNEW where SIMBOL = 'EUR')"));
    q.execute();
    const double curs = q.eof() ? 0 : q.field(0).asDouble();
    return curs > 0 ? curs : 1;
}

bool cereBilant(const QString& base, const QString& caFile, int an, const QString& codFiscal, const QString& folder,
                TBilant& b)
{
    // the code goes into the name as stored, except what would lead out of the folder
    QString inNume = codFiscal;
    // "12/3" gives "12_3" in the file name, while the request still carries the code unchanged,
    // percent-encoded.
    inNume.replace(u'/', u'_').replace(u'\\', u'_');
    const QString file =
        QDir(folder).filePath(QStringLiteral("Bilant_%1_").arg(an) + inNume + QStringLiteral(".json"));
    platform::net::Request r;
    r.url = base + QStringLiteral("/bilant?an=%1&cui=").arg(an) +
            QString::fromLatin1(QUrl::toPercentEncoding(codFiscal));
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    r.caFile = caFile;
    const platform::net::Response answer = platform::net::get(r);
    platform::net::requireSuccess(answer);
    // QSaveFile replaces the target only on commit, so a failed write leaves an older file whole,
    // and that file is then the one read.
    QSaveFile f(file);
    if (f.open(QIODevice::WriteOnly) && f.write(answer.body) == answer.body.size())
        f.commit();
    if (!QFile::exists(file))
        return false;
    // At zero, indicator members are ignored until the walk enters an array.
    b.numar = 0;
    shell::TJsonParser parser;
    const shell::TJsonPtr tree = parser.ParseFile(file);
    ShowJsonBilant(QString(), *tree, b);
    return true;
}

} // namespace catalog
