/*
 * Saves, deletes, maps and looks up units of measure. The writing functions run their statements
 * inside shell::ScrieInBaza and return its result, while the search reads through the caller's
 * transaction and reports no match as an empty optional.
 */
#include "catalog/units.h"

#include "catalog/dictionary_rows.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

namespace catalog {

bool SalveazaUm(platform::db::Transaction& wTrans, shell::Mesaje& mesaje, std::optional<int> idUm, const QString& denumire,
                const QString& codEfactura)
{
    if (denumire.trimmed().isEmpty()) {
        mesaje.eroare(QStringLiteral("Unitate de masura"), QStringLiteral("Introduceti denumirea unitatii de masura"));
        return false;
    }
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("UM"), [&] {
        // An absent idUm is passed on as an absent key, which marks the row as new; a present one
        // names the row to change.
        ScrieRand(wTrans, QStringLiteral("UM"), QStringLiteral("IDUM"), idUm ? std::optional<qint64>(*idUm) : std::nullopt,
                  {{"DENUMIRE", denumire.trimmed()}, {"CODEFACTURA", codEfactura.trimmed()}});
    });
}

bool StergeUm(platform::db::Transaction& wTrans, shell::Mesaje& mesaje, int idUm)
{
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("UM"), [&] { StergeRand(wTrans, QStringLiteral("UM"), QStringLiteral("IDUM"), idUm); });
}

bool AplicaUmKorvane(platform::db::Transaction& wTrans, shell::Mesaje& mesaje, const QStringList& coduri, int idUm, const QString& den)
{
    // All codes go through one ScrieInBaza call with one statement, rebound on each pass. An empty
    // list executes nothing.
    return shell::ScrieInBaza(wTrans, mesaje, QString(), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("update UMEFACTURA set IDUM = :idum, DEN = :den where COD = :cod"));
        for (const QString& cod : coduri) {
            q.set("idum", idUm);
            q.set("den", den.trimmed());
            q.set("cod", cod);
            q.execute();
        }
    });
}

std::optional<UmGasita> CautaUm(platform::db::Transaction& tr, const QString& text)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDUM, DENUMIRE from UM where lower(DENUMIRE) starting with :t"));
    // Both sides are lowered and the text is trimmed, so " KG " becomes "kg" and finds a unit
    // named "Kg".
    q.set("t", text.trimmed().toLower());
    q.open();
    if (q.eof())
        return std::nullopt;
    return UmGasita{q.field(0).asInt(), q.field(1).asString().trimmed()};
}

} // namespace catalog
