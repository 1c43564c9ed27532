/*
 * Maintains the counters in ALFABET and the lot code sets in CONFIGCOMENZI, with each operation as
 * one ScrieInBaza write. Deleting sets takes two stages: MarcheazaSeturile flags them in MARCAT,
 * and the next successful SalveazaSeturile removes the flagged rows. DemarcheazaSeturile drops all
 * flags, which cancels a pending deletion.
 */
#include "catalog/code_counters.h"

#include "catalog/dictionary_rows.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

namespace catalog {

// All the letters are updated within one write, with the statement set once and executed for each
// letter. A letter without a row in ALFABET changes nothing and is not reported.
bool AplicaLaLitere(const QStringList& litere, ColoanaContor coloana, int valoare, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Dosar articole"), [&] {
        platform::db::Query q(wTrans);
        // A column name cannot be a bound parameter, so each column has its own statement text.
        q.setSql(coloana == ColoanaContor::Contor ? QStringLiteral("update ALFABET set CONTOR = :v where LITERA = :l")
                                                  : QStringLiteral("update ALFABET set LUNGIME = :v where LITERA = :l"));
        for (const QString& l : litere) {
            q.set("v", valoare);
            q.set("l", l);
            q.execute();
        }
    });
}

// The numeric counter lives in the ALFABET row whose LITERA is '@'. A counter of 0 is accepted,
// while the length must be at least 1.
bool SalveazaContorNumeric(int contor, int lungime, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Contor cod articol");
    if (contor < 0) {
        mesaje.eroare(titlu, QStringLiteral("Contorul nu poate fi negativ !!!"));
        return false;
    }
    if (lungime <= 0) {
        mesaje.eroare(titlu, QStringLiteral("Lungimea trebuie sa fie mai mare ca zero !!!"));
        return false;
    }
    return shell::ScrieInBaza(wTrans, mesaje, QString(), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("update ALFABET set CONTOR = :c, LUNGIME = :l where LITERA = '@'"));
        q.set("c", contor);
        q.set("l", lungime);
        q.execute();
    });
}

bool DemarcheazaSeturile(platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    return shell::ScrieInBaza(wTrans, mesaje, QString(), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("update CONFIGCOMENZI set MARCAT = 0"));
        q.execute();
    });
}

bool MarcheazaSeturile(const QList<int>& iduri, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    return shell::ScrieInBaza(wTrans, mesaje, QString(), [&] {
        platform::db::Query q(wTrans);
        // Row 0 holds the default prefix and suffix that SalveazaSeturile writes, and marked rows
        // get deleted, so it is kept from being marked even if its key is in the list.
        q.setSql(QStringLiteral("update CONFIGCOMENZI set MARCAT = 1 where ID = :id and ID <> 0"));
        for (int id : iduri) {
            q.set("id", id);
            q.execute();
        }
    });
}

// Checks every set before asking for confirmation, so a refused position leaves the table
// untouched.
bool SalveazaSeturile(int codImplicit, const QString& prefix, const QString& sufix, const std::vector<SetLoturi>& seturi,
                      platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Korvane");
    if (codImplicit <= 0) {
        mesaje.eroare(titlu, QStringLiteral(" Cimpul Cod lot implicit pentru productie trebuie sa aiba o valoare pozitiva !!!  "));
        return false;
    }
    for (std::size_t i = 0; i < seturi.size(); ++i) {
        if (seturi[i].descriere.isNull() || seturi[i].descriere.toString().isEmpty()) {
            mesaje.eroare(titlu, QStringLiteral(" Introduceti descrierea la pozitia %1").arg(i + 1));
            return false;
        }
        // toInt yields 0 for text that is not a number, so "abc" is refused here just like 0 or
        // -3.
        if (seturi[i].numar.isNull() || seturi[i].numar.toInt() <= 0) {
            mesaje.eroare(titlu, QStringLiteral(" Introduceti numarul de incrementare la pozitia %1").arg(i + 1));
            return false;
        }
    }
    if (!mesaje.confirma(QStringLiteral("Configurator coduri loturi pentru productie"), QStringLiteral("Sigur salvez ?"), 2))
        return false;
    return shell::ScrieInBaza(wTrans, mesaje, QString(), [&] {
        // A set with id 0 is new and passes no key; any other id names the row to update.
        for (const SetLoturi& s : seturi)
            ScrieRand(wTrans, QStringLiteral("CONFIGCOMENZI"), QStringLiteral("ID"), s.id ? std::optional<qint64>(s.id) : std::nullopt,
                      {{"PREFIX", s.prefix}, {"NUMAR", s.numar.toInt()}, {"SUFIX", s.sufix}, {"DESCRIERE", s.descriere}});
        // Here 0 is a real key, not the sign of a new row: the defaults go to the fixed row 0.
        ScrieRand(wTrans, QStringLiteral("CONFIGCOMENZI"), QStringLiteral("ID"), 0, {{"PREFIX", prefix.trimmed()}, {"SUFIX", sufix.trimmed()}});
        platform::db::Query q(wTrans);
        // Runs last, so a set that was marked earlier is removed even though the loop above has
        // just written it again.
        q.setSql(QStringLiteral("delete from CONFIGCOMENZI where MARCAT = 1"));
        q.execute();
    });
}

} // namespace catalog
