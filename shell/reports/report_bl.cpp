/*
 * Builds trial balance rows from a chart of accounts and journal entries, and fits the printed
 * layouts to them. Amounts are posted to an account and all its ancestors, and closing balances
 * are then worked out from the deepest accounts upwards. On the report side, columns are bound to
 * fields by numbered item names, and hooks set indents, class captions and class totals. Since a
 * parent row already contains its sub-accounts, totals take level 0 only.
 */
#include "shell/reports/report_bl.h"

#include "platform/report/display_format.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace shell {

namespace {

// Left positions for levels 0 to 3 of each layout, in that order; a layout without an entry gets
// no indentation.
const QHash<QString, std::array<double, 4>>& indentari()
{
    static const QHash<QString, std::array<double, 4>> t{
        {"rb1", {1.32, 4.23, 8.47, 14.82}},     {"rb2", {0.80, 2.91, 5.29, 6.88}},
        {"rb3", {0.53, 2.65, 4.76, 7.41}},      {"rb4", {0.80, 2.92, 5.03, 7.41}},
        {"rb5", {0.53, 2.37, 3.70, 5.29}},      {"rb6", {0.529, 1.646, 3.233, 4.027}},
        {"rbalcon", {0.53, 2.37, 3.70, 5.29}},
    };
    return t;
}

// Counts col1, col2 and so on up to the first gap, so the numbering must be continuous: col1, col2
// and col4 count as 2.
int amountColumns(platform::report::Report& raport)
{
    int n = 0;
    while (raport.layout().findItem(QStringLiteral("col%1").arg(n + 1)))
        ++n;
    return n;
}

} // namespace

Tbl::Tbl()
    : ModulRapoarte(QStringLiteral("Tbl"), QStringLiteral("bl"),
                    {"rb1", "rb2", "rb3", "rb4", "rb5", "rb6", "rbalcon"})
{
}

std::optional<double> IndentareCont(const QString& raport, int nivel)
{
    const auto it = indentari().constFind(raport);
    // The level indexes an array of four, so it is checked before the access.
    if (it == indentari().constEnd() || nivel < 0 || nivel > 3)
        return std::nullopt;
    return (*it)[nivel];
}

QString CaptieTotalClasa(int clasa)
{
    return QStringLiteral("Total clasa %1").arg(clasa);
}

QString CaptieContinuareClasa(int clasa)
{
    return QStringLiteral("Continuare clasa %1...").arg(clasa);
}

// A negative clasa means all classes. If 401 and its sub-account 401.01 both show 100, the result
// is 100, not 200. An unknown field or a missing nivel gives 0, and so does a class filter on rows
// without clasa.
double TotalNivel0(const platform::report::Pipeline& linii, const QString& camp, int clasa)
{
    const int f = linii.fieldIndex(camp), n = linii.fieldIndex(QStringLiteral("nivel")),
              c = linii.fieldIndex(QStringLiteral("clasa"));
    if (f < 0 || n < 0)
        return 0;
    double total = 0;
    for (int r = 0; r < linii.rowCount(); ++r)
        if (linii.value(r, n).toInt() == 0 && (clasa < 0 || (c >= 0 && linii.value(r, c).toInt() == clasa)))
            total += linii.value(r, f).toDouble();
    return total;
}

void Tbl::AtribuieColoane(platform::report::Report& raport, const QStringList& campuri, const QStringList& titluriPerechi)
{
    const int n = amountColumns(raport);
    for (int i = 1; i <= n; ++i) {
        // value() returns an empty string past the end of the list, so surplus columns are bound
        // to no field instead of keeping an old one.
        const QString camp = campuri.value(i - 1);
        raport.setField(QStringLiteral("col%1").arg(i), camp);
        raport.setField(QStringLiteral("totClasa%1").arg(i), camp);
    }
    // Pair k heads columns 2k-1 and 2k, so six columns have three headings; layouts without a
    // heading item are skipped.
    for (int k = 1; k <= n / 2; ++k)
        if (raport.layout().findItem(QStringLiteral("lblPereche%1").arg(k)))
            raport.setText(QStringLiteral("lblPereche%1").arg(k), titluriPerechi.value(k - 1));
}

void Tbl::CompleteazaTotaluri(platform::report::Report& raport, const platform::report::Pipeline& linii, const QStringList& campuri)
{
    const int n = amountColumns(raport);
    for (int i = 1; i <= n; ++i) {
        const platform::report::Item& col = raport.item(QStringLiteral("col%1").arg(i));
        // A list shorter than the columns falls back to the field already bound to the column, so
        // AtribuieColoane has to run before this for a changed choice to show in the totals.
        const QString camp = campuri.value(i - 1, col.field);
        raport.setText(QStringLiteral("lblTotal%1").arg(i),
                       camp.isEmpty() ? QString() : platform::report::formatNumber(TotalNivel0(linii, camp), col.format));
    }
}

void Tbl::InregistreazaFunctii(platform::report::Report& raport)
{
    const QString nume = raport.name();
    // nume is captured by value because the hook runs after this function has returned.
    raport.registerHook(QStringLiteral("indentareCont"), [nume](platform::report::HookContext& c) {
        // a level outside the table leaves the text where the previous line put it
        if (const auto x = IndentareCont(nume, c.record.value(QStringLiteral("nivel")).toInt()))
            c.item->rect.moveLeft(*x);
    });
    // Replaces the value of sub-account lines with 0, so a sum over this hook does not count them
    // on top of their parent.
    raport.registerHook(QStringLiteral("doarNivel0"), [](platform::report::HookContext& c) {
        if (c.record.value(QStringLiteral("nivel")).toInt() != 0)
            c.value = 0;
    });
    raport.registerHook(QStringLiteral("captieTotalClasa"), [](platform::report::HookContext& c) {
        c.item->text = CaptieTotalClasa(c.record.value(QStringLiteral("clasa")).toInt());
    });
    raport.registerHook(QStringLiteral("antetClasa"), [](platform::report::HookContext& c) {
        const int clasa = c.record.value(QStringLiteral("clasa")).toInt();
        // A class that continues on a new page shows the continuation caption in place of the
        // class label and number.
        for (platform::report::Item& it : c.band.items) {
            if (it.name == QLatin1String("lblContinuare")) {
                it.visible = c.groupContinued;
                it.text = CaptieContinuareClasa(clasa);
            } else if (it.name == QLatin1String("lblClasa") || it.name == QLatin1String("nrClasa")) {
                it.visible = !c.groupContinued;
            }
        }
    });
}

// ---------------------------------------------------------------- balance rows

const QStringList kCampuriBalanta{"clasa",   "nivel",   "dencont", "denumire", "soldid",   "soldic",
                                  "rulajpd", "rulajpc", "rulajcd", "rulajcc",  "totruld",  "totrulc",
                                  "totsumed", "totsumec", "soldfd", "soldfc"};

namespace {

// Running amounts of one account, with those of its sub-accounts included. folosit records that
// something was posted, even a zero amount, and decides whether the account gets a row.
struct Cumul {
    double soldid = 0, soldic = 0, rulajpd = 0, rulajpc = 0, rulajcd = 0, rulajcc = 0;
    double soldfd = 0, soldfc = 0;
    bool folosit = false;
};

} // namespace

// Works in stages that depend on each other: sort the chart, find each account's ancestors, post
// openings and turnovers, derive closing balances, then emit rows. All later vectors use positions
// in the sorted chart, so conturi must not be reordered after this point.
platform::report::TablePipeline BalantaDinJurnal(const QVector<ContPlan>& plan, const QVector<SoldCont>& solduriInitiale,
                                     const QVector<Inregistrare>& rulajePrecedente,
                                     const QVector<Inregistrare>& jurnalLuna)
{
    QVector<ContPlan> conturi = plan;
    std::sort(conturi.begin(), conturi.end(), [](const ContPlan& a, const ContPlan& b) { return a.simbol < b.simbol; });
    QHash<QString, int> index;
    for (int i = 0; i < conturi.size(); ++i)
        index.insert(conturi[i].simbol, i);
    // ancestors: the chart's accounts whose symbol is a prefix of this one
    QVector<QVector<int>> parinti(conturi.size());
    // The longest prefix is the direct parent. With 411, 4111 and 4111.01 in the chart, the last
    // has two ancestors and 4111 as its direct parent; -1 marks a top-level account.
    QVector<int> parinteDirect(conturi.size(), -1);
    for (int i = 0; i < conturi.size(); ++i)
        for (int j = 0; j < conturi.size(); ++j)
            if (j != i && conturi[i].simbol.startsWith(conturi[j].simbol)) {
                parinti[i] << j;
                if (parinteDirect[i] < 0 || conturi[j].simbol.size() > conturi[parinteDirect[i]].simbol.size())
                    parinteDirect[i] = j;
            }

    QVector<Cumul> cumul(conturi.size());
    auto cont = [&](const QString& simbol) {
        const auto it = index.constFind(simbol);
        if (it == index.constEnd())
            throw std::invalid_argument(QStringLiteral("Contul %1 nu exista in planul de conturi").arg(simbol).toStdString());
        return *it;
    };
    // Posts to the account and to every ancestor at once, so openings and turnovers need no adding
    // up later. Only closing balances are passed from child to parent.
    auto adauga = [&](int i, auto&& f) {
        f(cumul[i]);
        cumul[i].folosit = true;
        for (int p : parinti[i]) {
            f(cumul[p]);
            cumul[p].folosit = true;
        }
    };
    for (const SoldCont& s : solduriInitiale)
        adauga(cont(s.simbol), [&](Cumul& c) { c.soldid += s.debit; c.soldic += s.credit; });
    for (const Inregistrare& e : rulajePrecedente) {
        adauga(cont(e.debit), [&](Cumul& c) { c.rulajpd += e.valoare; });
        adauga(cont(e.credit), [&](Cumul& c) { c.rulajpc += e.valoare; });
    }
    for (const Inregistrare& e : jurnalLuna) {
        adauga(cont(e.debit), [&](Cumul& c) { c.rulajcd += e.valoare; });
        adauga(cont(e.credit), [&](Cumul& c) { c.rulajcc += e.valoare; });
    }

    // closing balances: net on accounts without sub-accounts, then added up the chart
    QVector<bool> areCopii(conturi.size(), false);
    // Only sub-accounts with postings count; a parent whose sub-accounts are all unused is netted
    // like a leaf.
    for (int i = 0; i < conturi.size(); ++i)
        if (parinteDirect[i] >= 0 && cumul[i].folosit)
            areCopii[parinteDirect[i]] = true;
    QVector<int> ordine(conturi.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    // More ancestors means deeper, so each child's closing balance is final before it is added to
    // its parent.
    std::sort(ordine.begin(), ordine.end(), [&](int a, int b) { return parinti[a].size() > parinti[b].size(); });
    for (int i : ordine) {
        Cumul& c = cumul[i];
        if (!c.folosit)
            continue;
        if (!areCopii[i]) {
            // Only one side of a leaf can be non-zero. If 4111.01 closes 100 debit and 4111.02
            // closes 30 credit, 4111 shows 100 debit and 30 credit, not a net 70.
            const double net = (c.soldid + c.rulajpd + c.rulajcd) - (c.soldic + c.rulajpc + c.rulajcc);
            c.soldfd = std::max(net, 0.0);
            c.soldfc = std::max(-net, 0.0);
        }
        if (parinteDirect[i] >= 0) {
            cumul[parinteDirect[i]].soldfd += c.soldfd;
            cumul[parinteDirect[i]].soldfc += c.soldfc;
        }
    }

    platform::report::TablePipeline linii(kCampuriBalanta);
    for (int i = 0; i < conturi.size(); ++i) {
        const Cumul& c = cumul[i];
        if (!c.folosit)
            continue;
        const double totd = c.rulajpd + c.rulajcd, totc = c.rulajpc + c.rulajcc;
        // The values must follow the order of kCampuriBalanta. A symbol that does not start with a
        // digit gives class 0, and the level is the number of ancestors.
        linii.addRow({conturi[i].simbol.left(1).toInt(), static_cast<int>(parinti[i].size()), conturi[i].simbol,
                      conturi[i].denumire, c.soldid, c.soldic, c.rulajpd, c.rulajpc, c.rulajcd, c.rulajcc, totd, totc,
                      c.soldid + totd, c.soldic + totc, c.soldfd, c.soldfc});
    }
    return linii;
}

} // namespace shell
