/*
 * Saves and deletes rows of the service, source, product group and item type dictionaries. A save
 * first checks the required text, then, for sources and product groups, tests on the read
 * transaction that the code or name is free, and only then writes. An empty id stands for a new
 * row and a filled one for a change, a difference that reaches ScrieRand as an optional key.
 * Invoiced services are written through ScrieInBazaServer, the others through ScrieInBaza.
 */
#include "catalog/services.h"

#include "catalog/dictionary_rows.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QDate>
#include <QTime>

namespace catalog {

namespace {

// Widens the id to the key type while keeping "no id" apart from id 0, which is a real key.
std::optional<qint64> cheie(std::optional<int> id)
{
    return id ? std::optional<qint64>(*id) : std::nullopt;
}

// A unique name checked just before the write; true when it is free.
bool liber(platform::db::Transaction& rTrans, shell::Mesaje& mesaje, const QString& titlu, const QString& tabela, const QString& coloana,
           const QString& valoare, const QString& mesaj)
{
    bool exista = false;
    // A failed read also returns false, so the save is given up just as for a taken value.
    if (!shell::readScoped(rTrans, mesaje, titlu, [&] { exista = ValoareExista(rTrans, tabela, coloana, valoare); }))
        return false;
    // The message is shown here, so callers only have to return false.
    if (exista)
        mesaje.eroare(titlu, mesaj);
    return !exista;
}

} // namespace

bool SalveazaServiciuFacturat(ServiciuFacturat& s, const QString& operatorNume, platform::db::Database& db,
                              platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    if (s.denumire.trimmed().isEmpty()) {
        mesaje.eroare(QStringLiteral("Prestari/Servicii"), QStringLiteral("Introduceti denumirea prestarii/serviciului "));
        return false;
    }
    // Kept outside the work so that the new key reaches `s` only after the write has succeeded.
    std::optional<int> idNou;
    const bool ok = shell::ScrieInBazaServer(wTrans, mesaje, QStringLiteral("Dosar prestari servicii"), [&] {
        ColoaneRand c{{"DENUMIRE", s.denumire.trimmed()},
                      {"COST", s.cost},
                      {"UM", s.um.trimmed()},
                      {"CODUMEFACTURA", s.codUmEfactura.trimmed()},
                      {"IDCONTSERV", s.idContServ},
                      {"OPERATOR", operatorNume},
                      {"DATAOP", QDate::currentDate()},
                      {"ORAOP", QTime::currentTime()}};
        // A changed service keeps the code as typed, even a blank one; only a new service has a
        // blank code filled in.
        if (s.id) {
            c.push_back({"CODSERVICIU", s.cod.trimmed()});
        } else {
            // The key is drawn before the row is written because both ID and, at need, CODSERVICIU
            // are made from it: key 57 with a blank code gives the code "57".
            idNou = shell::UrmatoareaValoareGenerator(QStringLiteral("gserviciufacturat"), db, wTrans, 1);
            c.push_back({"ID", *idNou});
            c.push_back({"CODSERVICIU", s.cod.trimmed().isEmpty() ? QString::number(*idNou) : s.cod.trimmed()});
        }
        // For a new service the key argument is empty and the ID travels among the ordinary
        // columns.
        ScrieRand(wTrans, QStringLiteral("SERVICIIFACTURATE"), QStringLiteral("ID"), cheie(s.id), c);
    });
    // After a failed write `s` still has no id, so saving it again is treated as a new service and
    // draws another key.
    if (ok && idNou)
        s.id = idNou;
    return ok;
}

// Asks nothing before deleting, unlike StergeServiciuAchizitie; a question is up to the caller.
bool StergeServiciuFacturat(int id, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    return shell::ScrieInBazaServer(wTrans, mesaje, QStringLiteral("Dosar prestari servicii"),
                                    [&] { StergeRand(wTrans, QStringLiteral("SERVICIIFACTURATE"), QStringLiteral("ID"), id); });
}

bool SalveazaServiciuAchizitie(std::optional<int> id, const QString& denumire, double cost, platform::db::Transaction& wTrans,
                               shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Dosar servicii");
    if (denumire.trimmed().isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti denumirea serviciului !!!"));
        return false;
    }
    // With an empty id no ID column is passed, in contrast to the invoiced services, which bring
    // their own key.
    return shell::ScrieInBaza(wTrans, mesaje, titlu, [&] {
        ScrieRand(wTrans, QStringLiteral("SERVICII"), QStringLiteral("ID"), cheie(id), {{"DENUMIRE", denumire.trimmed()}, {"COST", cost}});
    });
}

bool StergeServiciuAchizitie(int id, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Dosar servicii");
    if (id == 0) {
        mesaje.eroare(titlu, QStringLiteral("Nu pot sterge o inregistrare implicita!"));
        return false;
    }
    // A declined question returns false, the same as a failed delete.
    if (!mesaje.confirma(titlu, QStringLiteral("Sigur sterg inregistrarea din baza de date?"), 1))
        return false;
    return shell::ScrieInBaza(wTrans, mesaje, titlu, [&] { StergeRand(wTrans, QStringLiteral("SERVICII"), QStringLiteral("ID"), id); });
}

bool SalveazaSursa(const Sursa& s, const QString& operatorNume, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                   shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Nomenclator surse servicii");
    const QString cod = s.cod.trimmed();
    if (cod.isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti cod sursa "));
        return false;
    }
    if (s.denumire.trimmed().isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti denumirea sursei "));
        return false;
    }
    // An unchanged code is not tested, since the search is given no id to leave out and would find
    // the source's own row. Loaded as "S1" and saved as "S1" it goes straight to the write;
    // changed to "S2" it is looked up first. `codIncarcat` is compared with the trimmed code, so
    // it must hold the loaded code without outer spaces.
    if ((!s.id || cod != s.codIncarcat)
        && !liber(rTrans, mesaje, titlu, QStringLiteral("SURSE"), QStringLiteral("CODSURSA"), cod,
                  s.id ? QStringLiteral("Codul introdus exista in baza de date") : QStringLiteral("Codul introdus exista in baza de date ")))
        return false;
    return shell::ScrieInBaza(wTrans, mesaje, titlu, [&] {
        ScrieRand(wTrans, QStringLiteral("SURSE"), QStringLiteral("ID"), cheie(s.id),
                  {{"CODSURSA", cod},
                   {"DENSURSA", s.denumire.trimmed()},
                   {"OPERATOR", operatorNume},
                   {"DATAOP", QDate::currentDate()},
                   {"ORAOP", QTime::currentTime()}});
    });
}

bool SalveazaGrupaProduse(std::optional<int> id, const QString& incarcat, const QString& denumire, platform::db::Transaction& rTrans,
                          platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Dosar Grupe produse");
    const QString nume = denumire.trimmed();
    if (nume.isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti denumirea categoriei "));
        return false;
    }
    // The rule of SalveazaSursa again, with `incarcat` as the name when loaded. Only the wording
    // of the refusal depends on whether the group is new.
    if ((!id || nume != incarcat)
        && !liber(rTrans, mesaje, titlu, QStringLiteral("GRUPAPRODUSE"), QStringLiteral("DENUMIRE"), nume,
                  id ? QStringLiteral("Categoria introdusa exista in baza de date ") : QStringLiteral("Grupa introdusa exista in baza de date ")))
        return false;
    // The key column of this table is IDGRUPA, not ID as in the other tables here.
    return shell::ScrieInBaza(wTrans, mesaje, titlu,
                              [&] { ScrieRand(wTrans, QStringLiteral("GRUPAPRODUSE"), QStringLiteral("IDGRUPA"), cheie(id), {{"DENUMIRE", nume}}); });
}

bool SalveazaTipArticol(std::optional<int> id, const QString& tip, const QString& descriere, platform::db::Transaction& wTrans,
                        shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Tip articol ");
    // Only the type's name is required and there is no test for a taken name; the description may
    // be blank.
    if (tip.trimmed().isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti denumire tip articol "));
        return false;
    }
    return shell::ScrieInBaza(wTrans, mesaje, titlu, [&] {
        ScrieRand(wTrans, QStringLiteral("TIPARTICOL"), QStringLiteral("ID"), cheie(id),
                  {{"TIPARTICOL", tip.trimmed()}, {"DESCRIERE", descriere.trimmed()}});
    });
}

} // namespace catalog
