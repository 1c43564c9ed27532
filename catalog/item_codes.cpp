#include "catalog/item_codes.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/error_texts.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

#include <QElapsedTimer>
#include <optional>

namespace catalog {

namespace {

struct Contor {
    QString litera;
    qint64 contor;
    int lungime;
};

std::optional<Contor> citesteContor(platform::db::Database& db, platform::db::Transaction& tr, const QString& cheie)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from alfabet where lower(LITERA)=:param  "));
    q.set(QStringLiteral("param"), cheie);
    q.open();
    if (q.eof())
        return std::nullopt;
    const platform::db::Field lungime = q.field(QStringLiteral("LUNGIME"));
    return Contor{q.field(QStringLiteral("LITERA")).asString(), q.field(QStringLiteral("CONTOR")).asInt64(),
                  lungime.isNull() ? 0 : lungime.asInt()};
}

// The advance. Firebird ends a wait for the row with an update conflict both when the
// other workstation commits its own advance and when the lock timeout runs out (which
// it does at a whole second, so the time waited cannot tell them apart). The advance
// runs again, seeing the committed number, until the transaction's lock timeout has
// passed in all: a row held all that time gives up after at most twice the timeout.
void avanseazaContor(platform::db::Query& q, const platform::db::Transaction& tr)
{
    QElapsedTimer asteptare;
    asteptare.start();
    for (;;) {
        try {
            q.execute();
            return;
        } catch (const platform::db::DbError& e) {
            if (!e.hasCode(platform::db::codes::updateConflict) || asteptare.elapsed() >= tr.lockTimeout() * 1000LL)
                throw;
        }
    }
}

} // namespace

QString FormeazaCodArticol(const QString& prefix, qint64 n, int lungime)
{
    const QString cifre = QString::number(n);
    const int zerouri = lungime - static_cast<int>(cifre.size());
    return prefix + QString(zerouri > 0 ? zerouri : 0, QLatin1Char('0')) + cifre;
}

QString CodArticolUrmator(const QString& Litera, platform::db::Database& db, platform::db::Transaction& trCitire,
                          platform::db::Transaction& trScriere, shell::Mesaje& mesaje)
{
    const bool secventa = shell::CautaValoare(db, trCitire, QStringLiteral("constante"), QStringLiteral("valoare"),
                                       QStringLiteral("denumire"),
                                       QStringLiteral("Cod articol automat pe baza unui nr. de ordine"))
                          == QStringLiteral("Da");
    const QString cheie = secventa ? QStringLiteral("@") : Litera.toLower();

    // Advance first: the row stays locked by trScriere until the commit, so the number read
    // back belongs to this caller alone. A reservation of another workstation is waited for
    // by the transaction's lock timeout; past it the caller gets no code.
    std::optional<Contor> c;
    const bool rezervat = ScrieInBaza(trScriere, mesaje, QStringLiteral(" "), [&] {
        platform::db::Query q(trScriere);
        q.setSql(QStringLiteral(" update alfabet set CONTOR=CONTOR+1 where lower(litera)=:litera "));
        q.set(QStringLiteral("litera"), cheie);
        avanseazaContor(q, trScriere);
        c = citesteContor(db, trScriere, cheie);
    });
    if (!rezervat || !c)
        return QString();
    return FormeazaCodArticol(secventa ? QString() : c->litera, c->contor, c->lungime);
}

QString CodClasaUrmator(const QString& codClasa, platform::db::Transaction& trScriere, shell::Mesaje& mesaje)
{
    std::optional<Contor> c;
    const bool rezervat = ScrieInBaza(trScriere, mesaje, QStringLiteral(" "), [&] {
        platform::db::Query q(trScriere);
        q.setSql(QStringLiteral("update CLASE set CONTOR = CONTOR + 1 where lower(COD) = :cod"));
        q.set(QStringLiteral("cod"), codClasa.toLower());
        avanseazaContor(q, trScriere);
        q.setSql(QStringLiteral("select first 1 COD, CONTOR, LUNGIME from CLASE where lower(COD) = :cod"));
        q.set(QStringLiteral("cod"), codClasa.toLower());
        q.open();
        if (!q.eof())
            c = Contor{q["COD"].asString(), q["CONTOR"].asInt64(), q["LUNGIME"].isNull() ? 0 : q["LUNGIME"].asInt()};
    });
    if (!rezervat || !c)
        return QString();
    return FormeazaCodArticol(c->litera, c->contor, c->lungime);
}

} // namespace catalog
