/*
 * Drives the save of one reception, working on the caller's Reception in place: the store
 * functions write new ids into it and a failed main unit puts the old values back. The header's
 * mode picks between storing and modifying, and both paths run their writes through the same
 * main-unit wrapper. Writes go through wTr and reads through rTr, which is committed after the
 * checks. The accounting note runs after the main commit, so its failure can't undo the stored
 * reception.
 */
#include "receptions/reception_save.h"

#include "platform/db/query.h"

#include "receptions/reception_checks.h"
#include "receptions/reception_followups.h"
#include "receptions/reception_notice.h"
#include "receptions/reception_store.h"
#include "shell/core/audit.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"

#include <QDateTime>

namespace receptions {

namespace {

const QString kTitle = QStringLiteral("Receptie intrari");

// Runs the main unit; on any failure rolls back, gives the lines back the lot
// ids they had and shows the server's text.
bool mainUnit(Reception& r, SaveEnvironment& env, const std::function<void()>& work)
{
    // Copied before any work because the store functions change r as they go; assigning it back in
    // place keeps the callers' references to r.header valid.
    const Reception before = r;
    try {
        shell::IncepeTranzactie(env.wTr, true);
        work();
        shell::CommitTranzactie(env.wTr, false);
        return true;
    } catch (const std::exception& e) {
        const QString text = shell::MesajEroareServer(e);
        // The exception may come from starting or committing the transaction, so it isn't certain
        // that one is still open.
        if (env.wTr.inTransaction())
            env.wTr.rollBackOrDrop();
        r = before;
        env.mesaje.eroare(kTitle, text);
        return false;
    }
}

void audit(const Reception& r, SaveEnvironment& env, const QString& operation)
{
    // Read after the store, so an automatically drawn nrNir is in the text: "123 05.03.2024 Nr nir
    // 58".
    const ReceptionHeader& h = r.header;
    shell::JurnalOperatie(env.user, env.station, QStringLiteral("Receptii cantitative"), h.furnizor,
                          h.nrDocument + u' ' + h.dinData + QStringLiteral(" Nr nir ") + h.nrNir, operation, env.db,
                          env.wTr);
}

bool note(Reception& r, SaveEnvironment& env, const StoreStamp& stamp, bool modification)
{
    try {
        // The old note goes first and a new one is written only if notaContabila is still set, so
        // clearing that flag on a modification just removes the note.
        if (modification && r.header.idJurnContSimplu != 0)
            removeNote(r, env.wTr);
        if (r.header.notaContabila)
            writeNote(r, env.wTr, stamp, {env.luna, env.anul});
        return true;
    } catch (const std::exception& e) {
        env.mesaje.eroare(QString(), shell::MesajEroareServer(e));
        return false;
    }
}

SaveOutcome saveNew(Reception& r, SaveEnvironment& env)
{
    ReceptionHeader& h = r.header;
    if (documentExists(env.rTr, h.idFurnizor, h.nrDocument) &&
        !env.mesaje.confirma(kTitle, QStringLiteral("Documentul cu nr. ") + h.nrDocument +
                                         QStringLiteral(" pentru partenerul ") + h.furnizor +
                                         QStringLiteral(" exista deja in baza de date!!! Continuati ??? ")))
        return SaveOutcome::NotSaved;
    if (!env.mesaje.confirma(kTitle, QStringLiteral("Sigur salvez documentul in baza de date")))
        return SaveOutcome::NotSaved;
    // One stamp for the whole save, taken after the questions, so time spent answering them
    // doesn't count and the rows share one time.
    const StoreStamp stamp{env.user, QDateTime::currentDateTime()};
    const QString typedNir = h.nrNir;
    if (!mainUnit(r, env, [&] {
            // Drawn inside the unit but not undone by its rollback, as Firebird generators work
            // outside transactions: if 58 is drawn and the save fails, the next draw gives 59 or
            // more.
            if (h.nirAutomat) {
                platform::db::Query q(env.wTr);
                q.setRawSql(QStringLiteral("select gen_id(nrnir, 1) from RDB$DATABASE"));
                q.execute();
                h.nrNir = QString::number(q.field(0).asInt());
            }
            storeNewReception(r, env.wTr, stamp);
        })) {
        h.nrNir = typedNir;
        return SaveOutcome::NotSaved;
    }
    if (!note(r, env, stamp, false)) {
        // stored: a further save modifies this reception instead of storing it again
        h.mode = 2;
        return SaveOutcome::NoteFailed;
    }
    audit(r, env, QStringLiteral("Adaugare"));
    // Shows a follow-up's error as a message; what is reported here doesn't change the Saved
    // result.
    const auto report = [&env](const std::exception& e) { env.mesaje.eroare(QStringLiteral(" "), shell::MesajEroareServer(e)); };
    assignBarcodes(h.idDocTmp, env.wTr, true, report);
    if (h.rezervare)
        makeReservations(r, env.wTr, stamp, report);
    if (env.mail.Activ && h.notificare) {
        try {
            // documentExists may have left rTr open; closing it keeps sendNotice from reading
            // through a transaction begun before the reception was stored.
            if (env.rTr.inTransaction())
                env.rTr.commit();
            sendNotice(r, env.mail, env.rTr, env.user, env.mailCaFile);
            env.rTr.commit();
        } catch (const std::exception&) {
            // A failed mail only warns, and rTr is left closed for the next reader.
            if (env.rTr.inTransaction())
                env.rTr.rollBackOrDrop();
            env.mesaje.eroare(kTitle, QStringLiteral("E-mail-ul privind receptia nu a putut fi trimis , dar receptia a fost "
                                                     "salvata !!!"));
        }
    }
    return SaveOutcome::Saved;
}

SaveOutcome saveModification(Reception& r, SaveEnvironment& env)
{
    ReceptionHeader& h = r.header;
    if (!env.mesaje.confirma(QStringLiteral("Receptie intrari "),
                             QStringLiteral("Sigur salvez modificarile facute documentului in baza de date")))
        return SaveOutcome::NotSaved;
    const StoreStamp stamp{env.user, QDateTime::currentDateTime()};
    try {
        shell::IncepeTranzactie(env.wTr, true);
        // Committed on its own before the main unit. If that unit then fails, the cleared markers
        // do no harm, since the next modification clears them again first.
        clearKeptMarkers(env.wTr, h.idDocTmp);
        shell::CommitTranzactie(env.wTr, false);
    } catch (const std::exception& e) {
        const QString text = shell::MesajEroareServer(e);
        if (env.wTr.inTransaction())
            env.wTr.rollBackOrDrop();
        env.mesaje.eroare(kTitle, text);
        return SaveOutcome::NotSaved;
    }
    if (!mainUnit(r, env, [&] { storeModifiedReception(r, env.wTr, stamp); }))
        return SaveOutcome::NotSaved;
    audit(r, env, QStringLiteral("Modificare"));
    if (!note(r, env, stamp, true))
        return SaveOutcome::NoteFailed;
    assignBarcodes(h.idDocTmp, env.wTr, false,
                   [&env](const std::exception& e) { env.mesaje.eroare(QStringLiteral(" "), shell::MesajEroareServer(e)); });
    return SaveOutcome::Saved;
}

} // namespace

SaveOutcome saveReception(Reception& r, SaveEnvironment& env)
{
    // The lines are checked only once the header has passed.
    if (!headerChecked(r.header, env.mesaje) || !linesChecked(r, env.db, env.rTr, env.mesaje))
        return SaveOutcome::NotSaved;
    if (env.rTr.inTransaction())
        env.rTr.commit();
    switch (r.header.mode) {
    case 1: return saveNew(r, env);
    case 2: return saveModification(r, env);
    // An unknown mode writes nothing and ends like a refused save.
    default: return SaveOutcome::NotSaved;
    }
}

} // namespace receptions
