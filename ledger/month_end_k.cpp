/*
 * Computes and books the monthly stock discharge by a coefficient. GenereazaDescarcareK rebuilds
 * the month's balances, works out up to three lines for each active template and leaves them in
 * NOTADESCGESTTMP. SalveazaDescarcareK then turns that table's contents into a fresh "DGA" note,
 * so generation has to come first. StergeDescarcareK removes a note already in the journal.
 */
#include "ledger/month_end_k.h"
#include "ledger/month_end_guard.h"

#include "platform/db/query.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QVector>

namespace ledger {

namespace {

const QString kDga = QStringLiteral("DGA");

// Account ids of one template. The discharge lines credit gest and debit chet, dif or neex; ven is
// only read, for its credit turnover.
struct SablonK {
    int dif = 0, gest = 0, ven = 0, neex = 0, chet = 0;
};

double suma(platform::db::Transaction& tr, const QString& ncont, const char* coloana, int idCont)
{
    platform::db::Query q(tr);
    // An aggregate without grouping returns exactly one row, and coalesce turns an empty sum into
    // 0, so the result is read without an end check. The column and table names are pasted in, so
    // they must be fixed or checked names.
    q.setSql(QStringLiteral("select coalesce(sum(%1), 0) as S from %2 where IDCONT=:id").arg(QLatin1String(coloana), ncont));
    q.set("id", idCont);
    q.open();
    return q.field("S").asDouble();
}

} // namespace

// Example: dif 250, gest 1200 and neex 200 give k = 250 / 1000 = 0.25. With ven 400 the adaos is
// 100 and the cost 300; at a rate of 20 the tva is 80.
DescarcareK CalculDescarcareK(double dif, double gest, double neex, double ven, double cotaTvaLuna)
{
    DescarcareK d;
    // With nothing left to divide by, k is 0 and all of ven becomes cost.
    d.k = gest - neex == 0 ? 0 : dif / (gest - neex);
    d.adaos = RotunjireParaLaSutimi(ven * d.k);
    // Taken as the remainder rather than rounded by itself, so that cost and adaos add up to ven:
    // 10.01 at 0.25 gives 2.50 and 7.51.
    d.cost = ven - d.adaos;
    d.tva = RotunjireParaLaSutimi(ven * cotaTvaLuna / 100);
    return d;
}

bool GenereazaDescarcareK(const MediuInchidere& m)
{
    QVector<SablonK> sabloane;
    shell::readScoped(m.rTrans, m.mesaje, QString(), [&] {
        platform::db::Query q(m.rTrans);
        q.setSql(QStringLiteral("select * from DESCGESTK where ISACTIV = 1"));
        for (q.open(); !q.eof(); q.next())
            sabloane.push_back({q.field("IDCONTDIF").asInt(), q.field("IDCONTGEST").asInt(), q.field("IDCONTVEN").asInt(),
                                q.field("IDCONTNEEXIG").asInt(), q.field("IDCONTCHET").asInt()});
    });
    // Without active templates the run ends before the guard is taken and before any balance is
    // touched.
    if (sabloane.isEmpty())
        return false;
    auto garda = IncepeInchiderea(m.db, {blocare::SolduriLuna}, m.ctx.NumePrenumeUtilizator, m.mesaje,
                                  QStringLiteral("Genereaza note contabile privind descarcarea de gestiune a marfurilor (coeficient K)"));
    if (!garda)
        return false;

    const QString sufix = m.sufix(), ncont = m.tabela(QStringLiteral("NCONT"));
    const auto pas = [&](const std::function<void()>& lucru) { shell::ScrieInBaza(m.wTrans, m.mesaje, QString(), lucru); };
    // The turnovers and the procedures after them must come before the templates, whose sums are
    // read from the NCONT table they update.
    pas([&] { RecalculeazaRulajeleLunii(m.wTrans, sufix, PasRulaje::Zero); });
    pas([&] { RecalculeazaRulajeleLunii(m.wTrans, sufix, PasRulaje::Debit); });
    pas([&] { RecalculeazaRulajeleLunii(m.wTrans, sufix, PasRulaje::Credit); });
    for (const char* procedura : {"CPSOLD", "RULPARINTI", "CALCSOLDBALANTA"})
        pas([&] { ExecutaProceduraLunii(m.wTrans, QLatin1String(procedura), sufix); });
    // Lines of an earlier generation would otherwise be saved together with the new ones.
    pas([&] {
        platform::db::Query q(m.wTrans);
        q.setSql(QStringLiteral(" delete from NOTADESCGESTTMP "));
        q.execute();
    });
    // Each template has its own transaction, so one that fails does not take away the lines of the
    // others.
    for (const SablonK& s : sabloane)
        pas([&] {
            const DescarcareK d = CalculDescarcareK(suma(m.wTrans, ncont, "TOTSUMEC", s.dif),
                                                    suma(m.wTrans, ncont, "TOTSUMED", s.gest),
                                                    suma(m.wTrans, ncont, "TOTSUMEC", s.neex),
                                                    suma(m.wTrans, ncont, "RULAJCC", s.ven), m.ctx.CotaTVALuna);
            platform::db::Query q(m.wTrans);
            q.setSql(QStringLiteral(" insert into NOTADESCGESTTMP(IDCONTD,IDCONTC,SUMA,OBS) values (:IDCONTD,:IDCONTC,:SUMA,:OBS) "));
            // All three lines credit gest. In the example of 300, 100 and 80 it goes down by 480,
            // which is ven plus tva.
            const struct {
                double suma;
                int debit;
                const char* obs;
            } linii[] = {{d.cost, s.chet, "Descarcare gestiune cost marfa"},
                         {d.adaos, s.dif, "Descarcare gestiune adaos comercial"},
                         {d.tva, s.neex, "Descarcare gestiune TVA neexigibil"}};
            for (const auto& l : linii) {
                if (l.suma == 0)
                    continue;
                q.set("IDCONTD", l.debit);
                q.set("IDCONTC", s.gest);
                q.set("SUMA", l.suma);
                q.set("OBS", l.obs);
                q.execute();
            }
        });
    return true;
}

bool SalveazaDescarcareK(const MediuInchidere& m, const QString& titlu)
{
    // The guard of the generation ended with that call, so it is taken again to protect the work
    // table and the journal.
    auto garda = IncepeInchiderea(m.db, {blocare::SolduriLuna}, m.ctx.NumePrenumeUtilizator, m.mesaje, titlu);
    if (!garda)
        return false;
    const QString jurnal = m.tabela(QStringLiteral("JURNCONT"));
    // a failed deletion does not stop the new note
    shell::ScrieInBaza(m.wTrans, m.mesaje, titlu, [&] {
        platform::db::Query q(m.wTrans);
        q.setSql(QStringLiteral("delete from %1 where TIPDOC=:TIPDOC ").arg(jurnal));
        q.set("TIPDOC", kDga);
        q.execute();
    });
    return shell::ScrieInBaza(m.wTrans, m.mesaje, titlu, [&] {
        struct Rand {
            int d, c;
            double suma;
            QString obs;
        };
        QVector<Rand> randuri;
        platform::db::Query q(m.wTrans);
        q.setSql(QStringLiteral("select * from NOTADESCGESTTMP"));
        // The rows are read to the end and the query closed before the writer starts inserting on
        // the same transaction.
        for (q.open(); !q.eof(); q.next())
            randuri.push_back({q.field("IDCONTD").asInt(), q.field("IDCONTC").asInt(), q.field("SUMA").asDouble(),
                               q.field("OBS").asString().trimmed()});
        q.close();
        ScriitorJurnal scriitor(m.wTrans, m.sufix(), {kDga, QStringLiteral("Desc. gestiune pret cu amanuntul")});
        const int id = scriitor.notaNoua();
        const QDate data = m.ultimaZi();
        const Audit audit{m.ctx.NumePrenumeUtilizator};
        // The loop index gives each line its position within the one note id.
        for (int i = 0; i < randuri.size(); ++i)
            scriitor.adauga(id, i,
                            LinieInLei(0, QStringLiteral("Descrcare gestiune"), data, randuri[i].d, randuri[i].c,
                                       randuri[i].suma, randuri[i].obs),
                            audit);
    });
}

bool StergeDescarcareK(const MediuInchidere& m, const QString& titlu)
{
    return shell::ScrieInBaza(m.wTrans, m.mesaje, titlu, [&] {
        const QString jurnal = m.tabela(QStringLiteral("JURNCONT"));
        const int id = PrimaNotaDeTip(m.wTrans, jurnal, kDga);
        // PrimaNotaDeTip gives -1 when there is no note; leaving the body normally then counts as
        // success, with nothing deleted.
        if (id <= 0)
            return;
        platform::db::Query q(m.wTrans);
        // The lines of a note share its id, so this removes the whole note.
        q.setSql(QStringLiteral("delete from %1 where idjurncont=:idjurncont ").arg(jurnal));
        q.set("idjurncont", id);
        q.execute();
    });
}

} // namespace ledger
