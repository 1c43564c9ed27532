/*
 * Hands out the next article code from a counter row in alfabet, kept per letter or, when a
 * setting says so, in one common row under "@". The write transaction advances the counter and
 * reads it back before committing, and lock conflicts are retried. The number is then padded with
 * zeros and joined to its prefix. If writing fails for good, the error is shown and the code comes
 * from a plain read.
 */
#include "shell/item_codes.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/error_texts.h"
#include "shell/settings_lookup.h"
#include "shell/transactions.h"
#include "shell/write_pattern.h"

#include <QThread>
#include <optional>

namespace shell {

namespace {

struct Contor {
    QString litera;
    qint64 contor;
    // Minimum number of digits without the prefix; 0, also used for a NULL column, means no
    // padding.
    int lungime;
};

// cheie must already be in lower case, because only the column side is lowered in the comparison.
std::optional<Contor> citesteContor(kdb::Database& db, kdb::Transaction& tr, const QString& cheie)
{
    kdb::Query q(tr);
    q.setSql(QStringLiteral("select * from alfabet where lower(LITERA)=:param  "));
    q.set(QStringLiteral("param"), cheie);
    q.open();
    if (q.eof())
        return std::nullopt;
    const kdb::Field lungime = q.field(QStringLiteral("LUNGIME"));
    return Contor{q.field(QStringLiteral("LITERA")).asString(), q.field(QStringLiteral("CONTOR")).asInt64(),
                  lungime.isNull() ? 0 : lungime.asInt()};
}

bool esteConflict(const kdb::DbError& e)
{
    for (long c : e.codes())
        if (c == kdb::codes::lockConflict || c == kdb::codes::deadlock)
            return true;
    return e.code() == kdb::codes::lockConflict || e.code() == kdb::codes::deadlock;
}

} // namespace

// Prefix "A", number 42 and length 6 give "A000042". A number longer than lungime is kept whole.
QString FormeazaCodArticol(const QString& prefix, qint64 n, int lungime)
{
    const QString cifre = QString::number(n);
    const int zerouri = lungime - static_cast<int>(cifre.size());
    return prefix + QString(zerouri > 0 ? zerouri : 0, QLatin1Char('0')) + cifre;
}

QString CodArticolUrmator(const QString& Litera, kdb::Database& db, kdb::Transaction& trCitire,
                          kdb::Transaction& trScriere, Mesaje& mesaje)
{
    const bool secventa = CautaValoare(db, trCitire, QStringLiteral("constante"), QStringLiteral("valoare"),
                                       QStringLiteral("denumire"),
                                       QStringLiteral("Cod articol automat pe baza unui nr. de ordine"))
                          == QStringLiteral("Da");
    const QString cheie = secventa ? QStringLiteral("@") : Litera.toLower();
    // Without a counter row the code is empty and n is ignored. In common-sequence mode the "@" is
    // only a key and does not enter the code.
    const auto cod = [&](const std::optional<Contor>& c, qint64 n) {
        if (!c)
            return QString();
        return FormeazaCodArticol(secventa ? QString() : c->litera, n, c->lungime);
    };

    // Advance first: the row stays locked by this transaction until the
    // commit, so the number read back belongs to this caller alone. Another
    // workstation holding the lock makes us wait and try again.
    constexpr int incercari = 50;
    for (int i = 0;; ++i) {
        try {
            RestartTranzactie(trScriere);
            kdb::Query q(trScriere);
            q.setSql(QStringLiteral(" update alfabet set CONTOR=CONTOR+1 where lower(litera)=:litera "));
            q.set(QStringLiteral("litera"), cheie);
            q.execute();
            // Read in the updating transaction and before its commit: once the lock is released,
            // another workstation could advance the counter first.
            const std::optional<Contor> c = citesteContor(db, trScriere, cheie);
            ConfirmaTranzactie(trScriere);
            return cod(c, c ? c->contor : 0);
        } catch (const kdb::DbError& e) {
            undoFailedWrite(trScriere);
            // The fiftieth conflict, or any other database error, falls through to the message
            // below.
            if (esteConflict(e) && i + 1 < incercari) {
                QThread::msleep(20);
                continue;
            }
            mesaje.eroare(QStringLiteral(" "), MesajEroareBD(e));
            // The counter was not advanced here, so one is added: a stored 41 gives 42.
            const std::optional<Contor> c = citesteContor(db, trCitire, cheie);
            return cod(c, c ? c->contor + 1 : 0);
        }
    }
}

} // namespace shell
