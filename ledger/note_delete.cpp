/*
 * Deletes journal notes in two ways that share the same row deletion and audit entry. StergeNota
 * passes through its guards, the objections of other areas and a question, then removes everything
 * in one write. StergeNoteFaraRestrictii goes row by row with a transaction for each and none of
 * those checks.
 */
#include "ledger/note_delete.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"

#include <cmath>

namespace ledger {

namespace {

const QString kModul = QStringLiteral("Note contabile");

// The journal's own rows of a note; with `totul` also its VAT-journal rows.
void stergeRandurileJurnalului(platform::db::Transaction& tr, const QString& sufix, int idJurnCont, bool totul)
{
    QStringList tabele;
    if (totul)
        tabele << QStringLiteral("JURNALTVA");
    // The last two tables exist once per month, so only a note of the month given by `sufix` is
    // found there. The others are shared by all months and are cleared by the note's id alone.
    tabele << QStringLiteral("DATORIISTAT") << QStringLiteral("CLOSEDATORII") << QStringLiteral("POSTCALCULSUMEN")
           << platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufix)
           << platform::db::checkedIdentifier(QStringLiteral("JURNGEST") + sufix);
    platform::db::Query q(tr);
    for (const QString& t : tabele) {
        q.setSql(QStringLiteral("delete from %1 where IDJURNCONT=:IDJURNCONT").arg(t));
        q.set("IDJURNCONT", idJurnCont);
        q.execute();
    }
}

void auditStergere(const RandNota& r, const MediuStergere& m)
{
    shell::JurnalOperatie(m.ctx.NumePrenumeUtilizator, m.ctx.NumeCalculator, kModul, r.referintaAudit,
                          r.nrDoc + QLatin1Char(' ') + shell::TextDinData(r.data) + QStringLiteral(" Explicatii ")
                              + r.observatii,
                          QStringLiteral("Stergere"), m.db, m.wTrans);
}

} // namespace

RezultatStergere StergeNota(const RandNota& rand, const MediuStergere& m)
{
    // The value is cut to its whole part: 12.50 on an 'F' line stops the delete, while 0.75
    // becomes 0 and lets it go on.
    if (rand.isDell.trimmed() == QLatin1String("F") && std::trunc(rand.valoare) != 0)
        return RezultatStergere::Nimic;
    const shell::NotaDeSters nota{rand.idJurnCont, rand.tipDoc.trimmed()};
    QString refuz;
    // Objections are gathered on the read transaction before the question, so the user is not
    // asked to confirm a delete that would be refused.
    if (!shell::readScoped(m.rTrans, m.mesaje, m.titluEroare, [&] { refuz = m.altele.refuz(m.rTrans, nota); }))
        return RezultatStergere::Esuata;
    if (!refuz.isEmpty()) {
        m.mesaje.eroare(kModul, refuz);
        return RezultatStergere::Refuzata;
    }
    if (!m.mesaje.confirma(kModul, QStringLiteral("Sigur sterg nota contabila selectata ? "), 1))
        return RezultatStergere::Nimic;
    // The other areas' rows and the journal's own go in one write, so a failure in either part
    // leaves the note whole. The audit entry follows only when the write succeeded.
    const bool sters = shell::ScrieInBaza(m.wTrans, m.mesaje, m.titluEroare, [&] {
        m.altele.sterge(m.wTrans, nota);
        stergeRandurileJurnalului(m.wTrans, m.ctx.sufixLuna(), rand.idJurnCont, true);
    });
    if (!sters)
        return RezultatStergere::Esuata;
    auditStergere(rand, m);
    return RezultatStergere::Stearsa;
}

bool StergeNoteFaraRestrictii(const QVector<RandNota>& randuri, const MediuStergere& m)
{
    // Rows are not grouped by note: a repeated idJurnCont finds nothing left to delete but still
    // gets its own audit entry. An empty list returns true.
    for (const RandNota& r : randuri) {
        try {
            shell::RestartTranzactie(m.wTrans);
            stergeRandurileJurnalului(m.wTrans, m.ctx.sufixLuna(), r.idJurnCont, false);
        } catch (const std::exception& e) {
            shell::undoFailedWrite(m.wTrans);
            m.mesaje.eroare(QString(), shell::MesajEroareBD(e));
            return false;
        }
        auditStergere(r, m);
        shell::ConfirmaTranzactie(m.wTrans);
    }
    return true;
}

} // namespace ledger
