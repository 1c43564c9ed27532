/*
 * Runs the month re-closing from its checks to its result. The working month and the one after it
 * are read first; a closed month, a missing next month or a guard that can't be had ends the run
 * before any section starts. The chosen sections then run in a fixed order, the closing notes
 * before the balances rebuilt from them, each followed by an audit entry. A ReinchidereOprita
 * thrown by an abort step skips the remaining sections, while those already committed stay.
 */
#include "ledger/month_reclose_run.h"

#include "ledger/month_end_closing.h"
#include "ledger/month_end_guard.h"
#include "ledger/month_end_vat.h"
#include "ledger/month_reclose_assets.h"
#include "ledger/month_reclose_balances.h"
#include "ledger/month_reclose_payroll.h"

#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"

#include <optional>

namespace ledger {

namespace {

// `urmatoare` is empty for a closed month as well as for the last one, so the caller has to test
// `inchisa` first to show the right message.
struct Luni {
    bool inchisa = false;
    std::optional<shell::RandLuna> urmatoare;
};

Luni citesteLunile(platform::db::Database& db, platform::db::Transaction& rTrans, const shell::WorkingContext& ctx)
{
    Luni l;
    platform::db::Query q(rTrans);
    q.setSql(QStringLiteral("select ISINCHIS from IDLUNA where IDLUNA = :id"));
    q.set("id", ctx.IdLunaCurenta);
    q.open();
    // A month without a row in IDLUNA counts as open.
    l.inchisa = !q.eof() && q.field("ISINCHIS").asString() == u"T";
    q.close();
    // A GIDLUNA value equal to the working month's id is taken to mean that no later month exists,
    // and the second query is skipped.
    if (l.inchisa || shell::ValoareGenerator(QStringLiteral("GIDLUNA"), db, rTrans, 0) == ctx.IdLunaCurenta)
        return l;
    // The next month is the one with the smallest greater id, so gaps between ids do no harm:
    // after 14, with 16 and 17 present, it is 16.
    q.setSql(QStringLiteral("select first 1 * from IDLUNA where IDLUNA > :id order by IDLUNA"));
    q.set("id", ctx.IdLunaCurenta);
    q.open();
    if (!q.eof()) {
        shell::RandLuna r;
        r.idluna = q.field("IDLUNA").asInt();
        r.luna = q.field("LUNA").asString().trimmed();
        r.simbol = q.field("SIMBOL").asString().trimmed();
        r.anul = q.field("ANUL").asString().trimmed();
        r.inchisa = q.field("ISINCHIS").asString() == u"T";
        r.salarizareInchisa = q.field("SALARIZARE").asString() == u"T";
        r.prima = !q.field("ISPRIMA").isNull();
        l.urmatoare = r;
    }
    return l;
}

} // namespace

RezultatReinchidere ReinchideLuna(platform::db::Database& db, platform::db::Transaction& wTrans,
                                  platform::db::Transaction& rTrans, const shell::WorkingContext& ctx,
                                  shell::Mesaje& mesaje, const SectiuniReinchidere& sectiuni,
                                  const std::function<void(PanouReinchidere, int, int)>& progres)
{
    RezultatReinchidere rezultat;
    Luni luni;
    // A failed read leaves through the default state, Refuzata.
    if (!shell::readScoped(rTrans, mesaje, kTitluReinchidere, [&] { luni = citesteLunile(db, rTrans, ctx); }))
        return rezultat;
    if (luni.inchisa) {
        mesaje.eroare(kTitluReinchidere, QStringLiteral("Luna este inchisa definitiv. Nu mai puteti reinchide luna ."));
        return rezultat;
    }
    if (!luni.urmatoare) {
        mesaje.eroare(kTitluReinchidere, QStringLiteral(
            "Nu pot sa reinchid luna pentru ca sunteti pozitonat pe ultima luna. Schimbati luna de lucru."));
        return rezultat;
    }
    // `garda` is a local of the whole function, so the guards stay held until it returns,
    // whichever way it ends.
    auto garda = IncepeInchiderea(db, {blocare::VenituriCheltuieli, blocare::Tva, blocare::SolduriLuna},
                                  ctx.NumePrenumeUtilizator, mesaje, kTitluReinchidere);
    if (!garda)
        return rezultat;

    const shell::RandLuna& urm = *luni.urmatoare;
    // With simbol "03" and anul "2024" the next month gets the suffix "032024", month 3 and year
    // 2024. r keeps references to its arguments and must not outlive this call.
    const Reinchidere r{db, wTrans, rTrans, ctx, mesaje, LunaDeLucru(ctx),
                        {urm.simbol + urm.anul, urm.idluna, urm.simbol.toInt(), urm.anul.toInt()}, urm.prima, progres};
    const QString descriere = QStringLiteral("De la ") + ctx.LunaCurenta + QLatin1Char(' ') + ctx.AnulCurent
                              + QStringLiteral(" La ") + urm.simbol + QLatin1Char(' ') + urm.anul;
    const auto audit = [&](const QString& referire) {
        shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QStringLiteral("Reinchide luna"), referire,
                              descriere, QStringLiteral("Prelucrare"), db, wTrans);
    };
    const auto inchidere = [&](PanouReinchidere p) {
        // p is captured by value because the progress function is called after this lambda has
        // returned; r is captured by reference and lives until the end of the run.
        MediuInchidere m{db, wTrans, rTrans, ctx, mesaje, [&, p](int poz, int max) { r.avans(p, poz, max); }};
        m.gardaTinuta = true;
        return m;
    };

    try {
        if (sectiuni.tva) {
            InchidTVANou(inchidere(PanouReinchidere::Tva));
            audit(QStringLiteral("TVA"));
        }
        if (sectiuni.venituriCheltuieli) {
            InchidCheltVen(inchidere(PanouReinchidere::VenituriCheltuieli));
            audit(QStringLiteral("Venituri si cheltuieli"));
        }
        if (sectiuni.conturi) {
            ActualizeazaSolduriConturi(r);
            audit(QStringLiteral("Plan conturi"));
        }
        if (sectiuni.parteneri) {
            ActualizeazaSolduriParteneri(r);
            audit(QStringLiteral("Sold parteneri"));
        }
        if (sectiuni.mijloaceFixe) {
            ActualizeazaMijloaceleFixe(r);
            audit(QStringLiteral("Mijloace fixe"));
        }
        if (sectiuni.salarizare) {
            ActualizeazaSalarizarea(r);
            audit(QStringLiteral("Salarizare"));
        }
    } catch (const ReinchidereOprita&) {
        // `lunaUrmatoare` stays at its default here. It is filled only when the run gets to its
        // end, so callers read it only for Terminata.
        rezultat.stare = StareReinchidere::Oprita;
        return rezultat;
    }
    rezultat.stare = StareReinchidere::Terminata;
    rezultat.lunaUrmatoare = urm;
    return rezultat;
}

} // namespace ledger
