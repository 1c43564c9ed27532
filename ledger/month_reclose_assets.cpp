/*
 * Carries the fixed-asset register of the working month into the next one and brings the asset
 * master rows in line with it. registrul builds the new rows in the work table MIFIX, copies them
 * to the next month's table and then applies the revaluations there, first those recorded in the
 * working month, then those scheduled for the next. fiseleMijloacelor reads that finished table,
 * so the two steps must run in this order. The working month's own register is only read.
 */
#include "ledger/month_reclose_assets.h"

#include "platform/db/query.h"

#include <QDate>
#include <QStringList>
#include <QVector>

namespace ledger {

namespace {

// Step A, the next month's register from the current one.
void registrul(platform::db::Transaction& tr, const Reinchidere& r)
{
    const QString cur = r.tabelaCurenta(QStringLiteral("MIFIX")), urm = r.tabelaUrmatoare(QStringLiteral("MIFIX"));
    int pozitie = 0;
    // Eight counts: clearing, removing the carried rows, copying, the two depreciation passes, the
    // marking, the revaluations and the last clearing.
    const auto avans = [&] { r.avans(PanouReinchidere::MijloaceFixe, ++pozitie, 8); };
    r.avans(PanouReinchidere::MijloaceFixe, 0, 8);
    Executa(tr, QStringLiteral("delete from MIFIX"));
    avans();
    // Only rows marked 'V' go; the carried rows get that mark below, so a repeated run replaces
    // them and leaves the assets marked 'N' in the next month alone.
    Executa(tr, QStringLiteral("delete from %1 where VECHI = 'V'").arg(urm));
    avans();
    Executa(tr, QStringLiteral("insert into MIFIX select * from %1").arg(cur));
    avans();
    // The two passes must not meet the same row: a second one would copy the already zeroed
    // AMORTCUR into AMORTPREC.
    for (const char* vechi : {"V", "N"}) {
        platform::db::Query q(tr);
        // The month's depreciation moves from current to accumulated. With VALAMORTIZ 200,
        // VALRAMASA 800 and AMORTCUR 50 the row becomes 250 and 750, with AMORTPREC 50 and
        // AMORTCUR 0. Rows without CHECKAMORT 'T' are carried unchanged.
        q.setSql(QStringLiteral(
            "update MIFIX set VALAMORTIZ = VALAMORTIZ + AMORTCUR, VALAMORTIZFISC = VALAMORTIZFISC + AMORTCURFISC, "
            "AMORTPREC = AMORTCUR, AMORTPRECFISC = AMORTCURFISC, VALRAMASA = VALRAMASA - AMORTCUR, "
            "VALRAMASAFISC = VALRAMASAFISC - AMORTCURFISC, ISAMORT = null, AMORTCUR = 0, AMORTCURFISC = 0 "
            "where CHECKAMORT = 'T' and VECHI = :vechi"));
        q.set("vechi", QLatin1String(vechi));
        q.execute();
        avans();
    }
    Executa(tr, QStringLiteral("update MIFIX set VECHI = 'V'"));
    avans();
    // Copies by column position, as the insert above does, so MIFIX and the monthly tables need
    // the same columns in the same order.
    Executa(tr, QStringLiteral("insert into %1 select * from MIFIX").arg(urm));

    const QString jurnal = r.tabelaUrmatoare(QStringLiteral("JURNCONT"));
    // Looked up before the 'MF' lines are deleted, as the JURNGEST rows are found only through
    // this id. A negative result is replaced by 0.
    const int notaMf = PrimaNotaDeTip(tr, jurnal, QStringLiteral("MF"));
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where IDJURNCONT = :id").arg(r.tabelaUrmatoare(QStringLiteral("JURNGEST"))));
    q.set("id", notaMf < 0 ? 0 : notaMf);
    q.execute();
    q.setSql(QStringLiteral("delete from %1 where TIPDOC = 'MF'").arg(jurnal));
    q.execute();
    q.setSql(QStringLiteral("delete from AMORTIZARI where LUNA = :luna and ANUL = :anul"));
    q.set("luna", r.urmatoare.luna);
    q.set("anul", r.urmatoare.anul);
    q.execute();

    // the working month's revaluations, in the order they were recorded
    q.setSql(QStringLiteral(
        "update %1 u set VALOAREINI = :valini + :valreev, VALRAMASA = :valreev + :valramasa - :amortcur, "
        "AMORTIZLUN = :amortlun where u.IDMIJLFIX = :id").arg(urm));
    // A statement of its own, because the fiscal values change only for revaluations with
    // ISAMORTFISC 1.
    platform::db::Query fisc(tr);
    fisc.setSql(QStringLiteral(
        "update %1 u set VALOAREINIFISC = :valinifisc + :valreevfisc, "
        "VALRAMASAFISC = :valreevfisc + :valramasafisc - :amortcurfisc, AMORTIZLUNFISC = :amortlunfisc "
        "where u.IDMIJLFIX = :id").arg(urm));
    // The amounts come from the working month's register, where AMORTCUR is not yet taken off,
    // hence the subtraction in the updates: VALREEVALUATA 200, VALRAMASA 600 and AMORTCUR 50 leave
    // 750. The updates set values instead of adding to them, so the order by ID decides which
    // revaluation of an asset stands.
    platform::db::Query citire(tr);
    citire.setSql(QStringLiteral(
        "select r.IDMIJLFIX, r.VALINITIALA, r.VALREEVALUATA, r.AMORTIZLUNEW, r.ISAMORTFISC, r.VALREEVALUATAFISC, "
        "r.AMORTIZLUNEWFISC, c.VALRAMASA, c.AMORTCUR, c.VALOAREINIFISC, c.VALRAMASAFISC, c.AMORTCURFISC "
        "from REEVALMF r join %1 c on c.IDMIJLFIX = r.IDMIJLFIX where r.LUNA = :luna and r.ANUL = :anul order by r.ID")
                      .arg(cur));
    citire.set("luna", r.curenta.luna);
    citire.set("anul", r.curenta.anul);
    for (citire.open(); !citire.eof(); citire.next()) {
        // Null is read as 0, since one null parameter would turn the whole sum in the update into
        // null.
        const auto v = [&](const char* c) { return citire.field(QLatin1String(c)).isNull() ? 0.0 : citire.field(QLatin1String(c)).asDouble(); };
        const int id = citire.field("IDMIJLFIX").asInt();
        q.set("valini", v("VALINITIALA"));
        q.set("valreev", v("VALREEVALUATA"));
        q.set("valramasa", v("VALRAMASA"));
        q.set("amortcur", v("AMORTCUR"));
        q.set("amortlun", v("AMORTIZLUNEW"));
        q.set("id", id);
        q.execute();
        if (!citire.field("ISAMORTFISC").isNull() && citire.field("ISAMORTFISC").asInt() == 1) {
            fisc.set("valinifisc", v("VALOAREINIFISC"));
            fisc.set("valreevfisc", v("VALREEVALUATAFISC"));
            fisc.set("valramasafisc", v("VALRAMASAFISC"));
            fisc.set("amortcurfisc", v("AMORTCURFISC"));
            fisc.set("amortlunfisc", v("AMORTIZLUNEWFISC"));
            fisc.set("id", id);
            fisc.execute();
        }
    }
    citire.close();

    // the revaluations scheduled for the next month
    struct Programata {
        int id;
        bool bruta;
        double brut, net, amortizare, amortPrec;
        int durata;
    };
    QVector<Programata> programate;
    // Takes only rows with ISREEVAL 0; the flag is not changed here, so this step does not itself
    // keep them out of a repeated run.
    citire.setSql(QStringLiteral("select * from REEVALUARIMF where LUNANEX = :luna and ANULNEXT = :anul and ISREEVAL = 0 order by ID"));
    citire.set("luna", r.urmatoare.luna);
    citire.set("anul", r.urmatoare.anul);
    for (citire.open(); !citire.eof(); citire.next()) {
        const auto v = [&](const char* c) { return citire.field(QLatin1String(c)).isNull() ? 0.0 : citire.field(QLatin1String(c)).asDouble(); };
        programate.push_back({citire.field("IDMIJFIX").asInt(),
                              citire.field("METODA").asString().trimmed() == QLatin1String("Reevaluare la valoarea bruta"),
                              v("VALCONTBRUTANEW"), v("VALCONTNETANEW"), v("AMORTIZAREANEW"), v("AMORTPRECREEVAL"),
                              citire.field("NOUADURATARAM").isNull() ? 0 : citire.field("NOUADURATARAM").asInt()});
    }
    citire.close();
    // Gross 1500, net 900 and depreciation 600 are stored as such by bruta; neta sets both the
    // initial and the remaining value to 900 and clears the accumulated depreciation. Both run
    // after the working month's revaluations and overwrite their values for the same asset.
    platform::db::Query bruta(tr), neta(tr);
    bruta.setSql(QStringLiteral("update %1 set VALOAREINI = :brut, VALRAMASA = :net, VALAMORTIZ = :amortprec, "
                                "AMORTIZLUN = :amortlun, DURATARAM = :durata where IDMIJLFIX = :id").arg(urm));
    neta.setSql(QStringLiteral("update %1 set VALOAREINI = :net, VALRAMASA = :net, VALAMORTIZ = 0, AMORTPREC = 0, "
                               "AMORTIZLUN = :amortlun, DURATARAM = :durata where IDMIJLFIX = :id").arg(urm));
    for (const Programata& p : programate) {
        platform::db::Query& u = p.bruta ? bruta : neta;
        // The neta statement has no such parameters.
        if (p.bruta) {
            u.set("brut", p.brut);
            u.set("amortprec", p.amortPrec);
        }
        u.set("net", p.net);
        u.set("amortlun", RotunjireParaLaSutimi(p.amortizare));
        u.set("durata", p.durata);
        u.set("id", p.id);
        u.execute();
    }
    avans();
    // The rows are already in the next month's table; the work table is left empty.
    Executa(tr, QStringLiteral("delete from MIFIX"));
    avans();
}

// Step B, the master rows from the next month's register.
void fiseleMijloacelor(platform::db::Transaction& tr, const Reinchidere& r)
{
    const QString urm = r.tabelaUrmatoare(QStringLiteral("MIFIX"));
    // The count serves only the progress display, which goes from 0 to total in one go.
    platform::db::Query numar(tr);
    numar.setSql(QStringLiteral("select count(*) as N from %1").arg(urm));
    numar.open();
    const int total = numar.field("N").asInt();
    numar.close();
    r.avans(PanouReinchidere::MijloaceFixe, 0, total);
    static const char* const coloane[] = {
        "IDPROD", "NRINVENTAR", "DATAPINFUNCT", "IDCLASIF", "IDCONTMF", "IDCONTAMO", "DURATARAM", "DATAIN",
        "VALOAREINI", "VALAMORTIZ", "AMORTCUR", "AMORTPREC", "VALRAMASA", "AMORTIZLUN", "RESPONSABIL", "TIPAMORT",
        "VECHI", "ISAMORT", "CHECKAMORT", "NRLUNI", "CENTRUCOST", "IDCONTGEST", "IDCLASIFGEST", "IDPRODGEST"};
    // Each column gets its own subselect, which would give null for an asset missing from the
    // register; the where clause of the update keeps those master rows out. The fiscal columns are
    // not in the list and stay as they are.
    QStringList atribuiri;
    for (const char* c : coloane)
        atribuiri << QStringLiteral("%1 = (select u.%1 from %2 u where u.IDMIJLFIX = i.IDMIJLFIX)").arg(QLatin1String(c), urm);
    // one statement over every asset of the next month, instead of one per asset
    Executa(tr, QStringLiteral("update ISTORICMIFIX i set %1 where i.IDMIJLFIX in (select IDMIJLFIX from %2)")
                    .arg(atribuiri.join(QStringLiteral(", ")), urm));
    r.avans(PanouReinchidere::MijloaceFixe, total, total);
    platform::db::Query q(tr);
    // Comes after the update, so a scrapped asset's master row is still refreshed from the
    // register before its row there goes. For next month 3, an asset out on the last day of month
    // 2 is dropped and one out on the 1st of month 3 stays.
    q.setSql(QStringLiteral("delete from %1 where IDMIJLFIX in (select IDMIJLFIX from ISTORICMIFIX where CASAT = 1 "
                            "and DATAIES < :prima)").arg(urm));
    q.set("prima", QDate(r.urmatoare.anul, r.urmatoare.luna, 1));
    q.execute();
}

} // namespace

void ActualizeazaMijloaceleFixe(const Reinchidere& r)
{
    r.pasContinuare([&](platform::db::Transaction& tr) { registrul(tr, r); });
    r.pasContinuare([&](platform::db::Transaction& tr) { fiseleMijloacelor(tr, r); });
}

} // namespace ledger
