/*
 * Saves and deletes rows of the small item dictionaries. Each function first checks its input,
 * then where needed looks in the database on the read transaction, and last writes through
 * shell::ScrieInBaza, so a refusal leaves before the write begins. Texts are stored trimmed, and
 * an absent id means a new row.
 */
#include "catalog/item_dictionaries.h"

#include "catalog/dictionary_rows.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

namespace catalog {

bool SalveazaServiciuTerti(const ServiciuTerti& s, platform::db::Database& db, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Servicii terti");
    if (s.denumire.trimmed().isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti denumirea serviciului!"));
        return false;
    }
    if (s.um.trimmed().isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti unitatea de masura!"));
        return false;
    }
    return shell::ScrieInBaza(wTrans, mesaje, titlu, [&] {
        ColoaneRand c{{"DENUMIRE", s.denumire.trimmed()}, {"UM", s.um.trimmed()}, {"COST", s.cost}};
        // A new service gets its key from the generator inside the write; for an existing one the
        // key goes to ScrieRand apart from the columns.
        if (!s.id)
            c.insert(c.begin(), {"ID", shell::ValoareGenerator(QStringLiteral("G_SERVTERTI"), db, wTrans, 1)});
        ScrieRand(wTrans, QStringLiteral("SERVTERTI"), QStringLiteral("ID"), s.id ? std::optional<qint64>(*s.id) : std::nullopt, c);
    });
}

bool StergeServiciuTerti(int id, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Servicii terti");
    bool folosit = false;
    // The flag stays false when the read fails, so the result of readScoped has to be tested
    // before it; otherwise a failed read would pass for an unused service.
    if (!shell::readScoped(rTrans, mesaje, titlu, [&] {
            platform::db::Query q(rTrans);
            q.setSql(QStringLiteral("select first 1 1 from SERVARTICOLE where IDSERV = :id"));
            q.set("id", id);
            q.open();
            folosit = !q.eof();
        }))
        return false;
    if (folosit) {
        mesaje.eroare(titlu, QStringLiteral("Nu pot sterge serviciul! Este folosit in articole!"));
        return false;
    }
    // Asked after the check on use, so nobody confirms a delete that is then refused.
    if (!mesaje.confirma(titlu, QStringLiteral("Sigur sterg inregistrarea din baza de date?"), 1))
        return false;
    return shell::ScrieInBaza(wTrans, mesaje, titlu, [&] { StergeRand(wTrans, QStringLiteral("SERVTERTI"), QStringLiteral("ID"), id); });
}

bool SalveazaParametruArticol(std::optional<int> id, const QString& denumire, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    if (denumire.trimmed().isEmpty()) {
        mesaje.eroare(QStringLiteral("Parametrii articole"), QStringLiteral("Introduceti denumirea paramtrului"));
        return false;
    }
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Parametrii articol"), [&] {
        // Unlike a new service, a new parameter is passed on without a key value.
        ScrieRand(wTrans, QStringLiteral("PARAMETRII"), QStringLiteral("IDPARAMETRU"), id ? std::optional<qint64>(*id) : std::nullopt,
                  {{"DENUMIRE", denumire.trimmed()}});
    });
}

// `lista` must be 0 or 1: the lookup treats anything but 1 as 0, while a new row stores the number
// as given.
bool SalveazaAtribut(int lista, std::optional<int> id, const QString& incarcat, const QString& denumire,
                     platform::db::Transaction& rTrans, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Nomenclator atribute");
    const QString nume = denumire.trimmed();
    if (nume.isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti denumirea atributului "));
        return false;
    }
    // An unchanged name would find its own row and be refused as a duplicate. With "Rosu" loaded,
    // " Rosu " is trimmed to the same text and skips the lookup, while "Rosu 2" is looked up.
    if (!id || nume != incarcat) {
        bool exista = false;
        if (!shell::readScoped(rTrans, mesaje, titlu, [&] {
                // The filter keeps the search to one list, so the same text may stand in both.
                exista = ValoareExista(rTrans, QStringLiteral("ATRIBUTEPROD"), QStringLiteral("ATRIBUT"), nume, {}, {},
                                       QStringLiteral("TIPATRIBUT = %1").arg(lista == 1 ? 1 : 0));
            }))
            return false;
        if (exista) {
            mesaje.eroare(titlu, id ? QStringLiteral(" Atributul introdus exista in baza de date ")
                                    : QStringLiteral("Atributul introdus exista in baza de date "));
            return false;
        }
    }
    return shell::ScrieInBaza(wTrans, mesaje, titlu, [&] {
        ColoaneRand c{{"ATRIBUT", nume}};
        // The list is set on a new row alone; a modified value stays in the list it was created
        // in.
        if (!id)
            c.push_back({"TIPATRIBUT", lista});
        ScrieRand(wTrans, QStringLiteral("ATRIBUTEPROD"), QStringLiteral("ID"), id ? std::optional<qint64>(*id) : std::nullopt, c);
    });
}

} // namespace catalog
