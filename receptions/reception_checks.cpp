/*
 * Decides whether a reception may be saved, reporting the first failure through the messages and
 * returning false. headerChecked works on the typed fields alone, while linesChecked also reads
 * settings, items and supplier restrictions. documentExists only answers whether the number is
 * already stored for the supplier, and leaves the reaction to its caller. Nothing here writes to
 * the database.
 */
#include "receptions/reception_checks.h"

#include "platform/db/query.h"
#include "shell/core/settings_lookup.h"

namespace receptions {

namespace {

const QString kTitle = QStringLiteral("Receptie intrari");

// An item that is not found gives an empty revision, which then differs from the one entered and
// leads to the question in linesChecked.
QString itemRevision(platform::db::Transaction& rTr, const QString& idprod)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select REVIZIE from PRODUSE where IDPROD = :IDPROD"));
    q.set("IDPROD", idprod);
    q.execute();
    return q.eof() ? QString() : q.field(0).asString();
}

// A count gives one row even when nothing matches, so the field is read without an eof test;
// boundToTool relies on the same.
bool supplierRestricted(platform::db::Transaction& rTr, int idFurnizor)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select count(*) from ATENTIONAREPARTENERI where IDPARTENER = :P and CODAPLICATIE = 11 "
                            "and ISRESTRICTIE = 1 and ATENTIONAREACTIVA = 1"));
    q.set("P", idFurnizor);
    q.execute();
    return q.field(0).asInt() > 0;
}

bool boundToTool(platform::db::Transaction& rTr, const QString& idprod)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select count(*) from GESTTERTIMAT where IDPROD = :IDPROD"));
    q.set("IDPROD", idprod);
    q.execute();
    return q.field(0).asInt() > 0;
}

} // namespace

bool headerChecked(const ReceptionHeader& h, shell::Mesaje& mesaje)
{
    // The order of the entries is the order in which failures are reported: with both number and
    // date missing, only the number is mentioned.
    const std::pair<bool, const char*> checks[] = {
        {h.nrDocument.trimmed().isEmpty(), "Introduceti nr. documentului !!! "},
        {h.dinData.trimmed().isEmpty(), "Introduceti data documentului !!! "},
        {h.dataReceptiei.trimmed().isEmpty(), "Introduceti data nirului !!! "},
        {h.nrNir.trimmed().isEmpty(), "Introduceti nr. nir"},
        {h.idGestionar == 0, "Introduceti gestiunea/depozitul !!! "},
    };
    for (const auto& [failed, text] : checks)
        if (failed) {
            mesaje.eroare(QStringLiteral("Receptie intrari "), QString::fromUtf8(text));
            return false;
        }
    return true;
}

bool linesChecked(const Reception& r, platform::db::Database& db, platform::db::Transaction& rTr,
                  shell::Mesaje& mesaje)
{
    // Read once before the loop because it holds for all lines. Only the exact value "Da" makes
    // the weight compulsory; any other answer leaves it optional.
    const bool weightRequired =
        shell::CautaValoare(db, rTr, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"), QStringLiteral("DENUMIRE"),
                            QStringLiteral("Greutate reala obligatoriu de introdus la receptii cantitative")) ==
        QStringLiteral("Da");
    // Positions in the messages count from 1, in the order of the lines.
    int n = 0;
    for (const ReceptionLine& l : r.lines) {
        ++n;
        const QString at = QStringLiteral("La pozitia ") + QString::number(n);
        // Returns false so that a check can report and leave linesChecked in one statement.
        const auto fail = [&](const char* text) {
            mesaje.eroare(kTitle, at + QString::fromUtf8(text));
            return false;
        };
        if (l.idprod.isEmpty())
            return fail(" nu este introdus articolul !!!!");
        // The stock account matters only when the reception is to produce an accounting note.
        if (r.header.notaContabila && l.idgestcont == 0)
            return fail(" trebuie introdus contul de gestiune !!!!");
        // Only zero is refused here; a negative quantity passes and also skips the revision
        // comparison below.
        if (l.cantitate == 0)
            return fail(" nu este introdusa cantitatea !!!!");
        if (l.isRevizie && l.revizie.isEmpty())
            return fail(" nu este introdusa revizia !!!!");
        if (l.isRevizie && l.cantitate > 0) {
            // A differing revision is a question, not a refusal: a yes goes on with the remaining
            // checks, a no stops the save. Both sides are trimmed, so "B " and "B" count as equal.
            const QString current = itemRevision(rTr, l.idprod);
            if (current.trimmed() != l.revizie.trimmed() &&
                !mesaje.confirma(kTitle, at + QStringLiteral(" cod articol ") + l.idprod +
                                             QStringLiteral(" revizia din receptii difera de revizia presabilita in dosar "
                                                            "articole. Ultima revizie este ") +
                                             current + QStringLiteral(" iar revizia introdusa este ") + l.revizie +
                                             QStringLiteral(" Continui ?")))
                return false;
        }
        // Zero and negative weights both count as not entered.
        if (weightRequired && l.greutatereala <= 0)
            return fail(" nu este introdusa greutatea reala / la cintar !!!");
    }
    // Runs after all lines have passed, so a restricted supplier's user sees ordinary line errors
    // first. The first item without a row in GESTTERTIMAT stops the save.
    if (supplierRestricted(rTr, r.header.idFurnizor))
        for (const ReceptionLine& l : r.lines)
            if (!boundToTool(rTr, l.idprod)) {
                mesaje.eroare(kTitle, QStringLiteral(" Pentru articolul ") + l.denumire +
                                          QStringLiteral(" exista o restrictie la receptii cantitative !!! Articolul "
                                                         "trebuie legat de o matrita/SDV privind amortizarea !!! Nu pot "
                                                         "salva receptia !!! "));
                return false;
            }
    return true;
}

bool documentExists(platform::db::Transaction& rTr, int idFurnizor, const QString& nrDocument)
{
    platform::db::Query q(rTr);
    // One row is enough to answer, so the search stops at the first. The typed number is trimmed
    // and lowered before the comparison: " F-12 " finds a stored "F-12".
    q.setSql(QStringLiteral("select first 1 IDDOCTMP from INDOCTMP where IDPART = :P and lower(NRDOC) = :NR"));
    q.set("P", idFurnizor).set("NR", nrDocument.toLower().trimmed());
    q.execute();
    return !q.eof();
}

} // namespace receptions
