/*
 * Computes the balances of the account sheets in hooks that run while the report prints. The
 * caller sets Cont, page 1 clears stare_, the line hooks update it, and the month headers, month
 * footers and closing summary read it. The sheet by month works from cumulative totals, while the
 * sheet by document carries its balance from line to line. Both tell the account types apart by
 * exact text.
 */
#include "shell/reports/report_r.h"

#include "platform/report/display_format.h"

#include <cmath>

namespace shell {

namespace {

const QString kFormatSold = QStringLiteral("#,0.00;-#,0.00");

// The hooks use the result without a test, so a band that calls one must carry the items it names.
platform::report::Item* itemOf(platform::report::Band& band, const QString& name)
{
    for (platform::report::Item& it : band.items)
        if (it.name == name)
            return &it;
    return nullptr;
}

// Signed opening balance of a bifunctional account: a credit opening counts negative.
double deschidereSemnata(const DateCont& cont)
{
    // An opening of 100 with "P" becomes -100; any other parteSold, an empty one included, leaves
    // the sign as stored.
    return cont.parteSold == QLatin1String("P") ? -cont.soldInitial : cont.soldInitial;
}

} // namespace

// Takes the totals since the start of the sheet, not one line's amounts. With opening 100, debit
// 50 and credit 30, "Activ" gives 120 and "Pasiv" 80; a "Bifunctional" account opened on "P" gives
// |-100 + 50 - 30| = 80.
double SoldFinalCont(const DateCont& cont, double rulajDebit, double rulajCredit, double anterior)
{
    if (cont.tip == QLatin1String("Activ"))
        return cont.soldInitial + rulajDebit - rulajCredit;
    if (cont.tip == QLatin1String("Pasiv"))
        return cont.soldInitial + rulajCredit - rulajDebit;
    if (cont.tip == QLatin1String("Bifunctional"))
        return std::fabs(deschidereSemnata(cont) + rulajDebit - rulajCredit);
    return anterior;
}

// Takes one line's own amounts; the opening counts only on the first line, later ones build on
// soldCurent. The bifunctional result stays signed because an absolute value fed back would lose
// its side: opening 100 on "P", a debit of 30 gives -70, and a further debit of 90 gives 20.
double SoldDupaLinie(const DateCont& cont, double soldCurent, double debit, double credit, bool primaLinie)
{
    if (cont.tip == QLatin1String("Bifunctional")) {
        // soldCurent carries the signed running balance for this type
        return (primaLinie ? deschidereSemnata(cont) : soldCurent) + debit - credit;
    }
    const double sold = primaLinie ? cont.soldInitial : soldCurent;
    if (cont.tip == QLatin1String("Activ"))
        return sold + debit - credit;
    if (cont.tip == QLatin1String("Pasiv"))
        return sold + credit - debit;
    return sold;
}

Tr::Tr()
    : ModulRapoarte(QStringLiteral("Tr"), QStringLiteral("r"),
                    {"rfisa", "rbani", "rrulcont", "rrulcontp", "rfisacontc", "rclasifmf", "rnomprod", "rnirrecepiso",
                     "rnotac", "rfisam", "rserii", "rnirrecepv", "rfisacfact", "rnotadebit", "rcomcomplex",
                     "rtimpicomplexi", "rtimpcomplexsectii", "rtimpcomplexoperatii", "rsumarcomanda", "rextrasEng"})
{
}

// The same hooks go onto each report of the module once, at loading. They read Cont and stare_
// when they run, so another account needs no new registration, but Cont must stay unchanged while
// a sheet prints.
void Tr::InregistreazaFunctii(platform::report::Report& raport)
{
    raport.keepState(stare_);
    // both sheets start their running values on the first page
    raport.registerHook(QStringLiteral("inceputFisa"), [this](platform::report::HookContext& c) {
        if (c.page == 1)
            stare_ = {};
    });
    raport.registerHook(QStringLiteral("liniaFisa"), [this](platform::report::HookContext& c) {
        stare_.debit += c.record.value(QStringLiteral("valoared")).toDouble();
        stare_.credit += c.record.value(QStringLiteral("valoarec")).toDouble();
        ++stare_.linii;
        stare_.sold = SoldFinalCont(Cont, stare_.debit, stare_.credit, stare_.sold);
    });
    raport.registerHook(QStringLiteral("antetLuna"), [this](platform::report::HookContext& c) {
        const int luna = c.record.value(QStringLiteral("luna")).toInt();
        const QString nume = luna >= 1 && luna <= 12 ? LuniNume[luna - 1] : QString();
        platform::report::Item* eticheta = itemOf(c.band, QStringLiteral("lblLuna"));
        platform::report::Item* numeLuna = itemOf(c.band, QStringLiteral("numeLuna"));
        // A continued month has its name in the caption, so numeLuna is hidden below to avoid
        // printing it twice.
        eticheta->text = c.groupContinued ? QStringLiteral("Continuare luna : ") + nume : QStringLiteral("Luna :");
        numeLuna->text = nume;
        numeLuna->visible = !c.groupContinued;
        // only the sheet's first month prints an opening balance
        const bool deschidere = stare_.linii == 0 && !c.groupContinued;
        platform::report::Item* captie = itemOf(c.band, QStringLiteral("lblSoldInitial"));
        platform::report::Item* valoare = itemOf(c.band, QStringLiteral("soldInitial"));
        captie->visible = valoare->visible = deschidere;
        valoare->text = platform::report::formatNumber(deschidere ? Cont.soldInitial : stare_.sold, kFormatSold);
    });
    raport.registerHook(QStringLiteral("subsolLuna"), [this](platform::report::HookContext& c) {
        itemOf(c.band, QStringLiteral("soldFinal"))->text = platform::report::formatNumber(stare_.sold, kFormatSold);
    });

    // sheet by document: debit, credit and the balance after each line
    raport.registerHook(QStringLiteral("titluFisaDocument"), [this](platform::report::HookContext& c) {
        itemOf(c.band, QStringLiteral("soldInitial"))->text = platform::report::formatNumber(Cont.soldInitial, kFormatSold);
    });
    raport.registerHook(QStringLiteral("liniaFisaDocument"), [this](platform::report::HookContext& c) {
        const double debit = c.record.value(QStringLiteral("valoared")).toDouble();
        const double credit = c.record.value(QStringLiteral("valoarec")).toDouble();
        // Runs per item: debit and credit only format their amounts, and any other item name falls
        // to the balance branch. Only one item per line may get there, or the line would be added
        // twice.
        if (c.item->name == QLatin1String("debit")) {
            c.item->text = platform::report::formatNumber(debit, kFormatSold);
        } else if (c.item->name == QLatin1String("credit")) {
            c.item->text = platform::report::formatNumber(credit, kFormatSold);
        } else {
            stare_.sold = SoldDupaLinie(Cont, stare_.sold, debit, credit, stare_.linii == 0);
            ++stare_.linii;
            const double afisat = Cont.tip == QLatin1String("Bifunctional") ? std::fabs(stare_.sold) : stare_.sold;
            c.item->text = platform::report::formatNumber(afisat, kFormatSold);
        }
    });
    // stock sheet: the running stock adds each line's receipts less its issues
    raport.registerHook(QStringLiteral("stocFisa"), [](platform::report::HookContext& c) {
        // No total is kept here; the hook hands over only the line's difference, 3 for 5 received
        // and 2 issued.
        c.value = c.record.value(QStringLiteral("intrari")).toDouble() -
                  c.record.value(QStringLiteral("iesiri")).toDouble();
    });
    raport.registerHook(QStringLiteral("sumarFisaDocument"), [this](platform::report::HookContext& c) {
        // Without lines stare_.sold was never computed, so the sheet closes on its opening
        // balance.
        const double sold = stare_.linii == 0 ? Cont.soldInitial : stare_.sold;
        itemOf(c.band, QStringLiteral("soldFinal"))->text =
            platform::report::formatNumber(Cont.tip == QLatin1String("Bifunctional") ? std::fabs(sold) : sold, kFormatSold);
    });
}

} // namespace shell
