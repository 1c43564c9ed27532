/*
 * Saves and deletes classification parameters and classes, each a head row with a list of detail
 * rows. A save checks the input in memory, then looks for duplicates through the read transaction,
 * and only then writes head and details in one ScrieInBaza call. The detail rows are not compared
 * with the stored ones: on an edit they are deleted and inserted again. Keys are drawn inside the
 * write and put into the caller's structure, which gets its earlier contents back if the write
 * fails.
 */
#include "catalog/classification.h"

#include "catalog/dictionary_rows.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <cmath>

namespace catalog {

namespace {

bool gol(const QVariant& v)
{
    return v.isNull() || v.toString().isEmpty();
}

// A null stays null, so a cell that holds nothing is not turned into text.
QVariant taiat(const QVariant& v)
{
    return v.isNull() ? QVariant() : QVariant(v.toString().trimmed());
}

} // namespace

bool SalveazaParametruClasificare(ParametruClasificare& p, platform::db::Database& db, platform::db::Transaction& rTrans,
                                  platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Definire parametrii");
    const QString nume = p.denumire.trimmed();
    if (nume.isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti denumirea parametrului!"));
        return false;
    }
    // Messages count positions from 1, so index 0 is reported as position 1.
    for (std::size_t i = 0; i < p.valori.size(); ++i)
        if (gol(p.valori[i].cod) || gol(p.valori[i].valoare)) {
            mesaje.eroare(titlu, QStringLiteral("La pozitia %1 nu ati completat toate datele!").arg(i + 1));
            return false;
        }
    // Starting at i + 1 compares each pair once and no row with itself. Codes are compared as
    // text, so a number 5 and the string "5" count as the same code.
    for (std::size_t i = 0; i < p.valori.size(); ++i)
        for (std::size_t j = i + 1; j < p.valori.size(); ++j)
            if (p.valori[i].cod.toString() == p.valori[j].cod.toString()) {
                mesaje.eroare(titlu, QStringLiteral("Parametrul %1 exista deja in lista!").arg(p.valori[i].cod.toString()));
                return false;
            }
    // For an existing parameter its own key goes along as the row to leave out, so saving it under
    // an unchanged name is not taken for a duplicate. A new one has no key to leave out.
    bool exista = false;
    if (!shell::readScoped(rTrans, mesaje, titlu, [&] {
            exista = ValoareExista(rTrans, QStringLiteral("PARAMETRIICL"), QStringLiteral("DENUMIRE"), nume, QStringLiteral("ID"),
                                   p.id ? std::optional<qint64>(p.id) : std::nullopt);
        }))
        return false;
    if (exista) {
        mesaje.eroare(titlu, QStringLiteral("Parametrul %1 exista deja in baza de date!").arg(nume));
        return false;
    }
    // The write sets p.id before it is known to succeed. Without this copy a failed first save
    // would leave a new key in p, and the next attempt would update a row that was never stored
    // instead of inserting it.
    const int idInainte = p.id;
    const bool ok = shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Service produse"), [&] {
        const ColoaneRand c{{"DENUMIRE", nume}, {"TIP", p.tip}, {"TIPSTAS", p.tipStas.trimmed()}};
        if (p.id) {
            ScrieRand(wTrans, QStringLiteral("PARAMETRIICL"), QStringLiteral("ID"), p.id, c);
            // Clears the stored values before the loop below inserts the current list, so values
            // removed in the editor disappear from the table too.
            StergeRand(wTrans, QStringLiteral("DESCPARAM"), QStringLiteral("ID_PARAM"), p.id);
        } else {
            // The key is needed before the values are written, since each of them carries it as
            // ID_PARAM.
            p.id = shell::ValoareGenerator(QStringLiteral("gparametriicl"), db, wTrans, 1);
            ColoaneRand cu = c;
            cu.insert(cu.begin(), {"ID", p.id});
            ScrieRand(wTrans, QStringLiteral("PARAMETRIICL"), QStringLiteral("ID"), std::nullopt, cu);
        }
        for (const ValoareParametru& v : p.valori)
            ScrieRand(wTrans, QStringLiteral("DESCPARAM"), QStringLiteral("ID"), std::nullopt,
                      {{"ID_PARAM", p.id}, {"COD", taiat(v.cod)}, {"VALOARE", taiat(v.valoare)}, {"VALOARE1", taiat(v.valoare1)}});
    });
    if (!ok)
        p.id = idInainte;
    return ok;
}

// Looks for use in a class first, so the user is asked to confirm only a deletion that can go
// ahead.
bool StergeParametruClasificare(int id, const QString& denumire, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                                shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Dosar parametrii");
    bool folosit = false;
    if (!shell::readScoped(rTrans, mesaje, titlu, [&] {
            platform::db::Query q(rTrans);
            // Only existence matters, so at most one row is fetched; an immediate end of data
            // means that no class lists the parameter.
            q.setSql(QStringLiteral("select first 1 1 from DESCCLASE where ID_PARAM = :id"));
            q.set("id", id);
            q.open();
            folosit = !q.eof();
        }))
        return false;
    if (folosit) {
        mesaje.eroare(titlu, QStringLiteral("Parametrul %1 nu poate fi sters din baza de date!!! Este folosit in definirea claselor ")
                                 .arg(denumire));
        return false;
    }
    if (!mesaje.confirma(titlu, QStringLiteral("Sigur sterg inregistrarea din baza de date?"), 1))
        return false;
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Service produse"), [&] {
        // The values go before the parameter they refer to, so at no step do they point at a
        // missing row.
        StergeRand(wTrans, QStringLiteral("DESCPARAM"), QStringLiteral("ID_PARAM"), id);
        StergeRand(wTrans, QStringLiteral("PARAMETRIICL"), QStringLiteral("ID"), id);
    });
}

// Follows the same path as SalveazaParametruClasificare, but has two unique fields and may also
// create the parameters that the class lists.
bool SalveazaClasa(Clasa& c, platform::db::Database& db, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                   shell::Mesaje& mesaje)
{
    const QString titlu = QStringLiteral("Clasa de incadrare");
    const QString nume = c.denumire.trimmed(), cod = c.cod.trimmed();
    if (nume.isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti denumirea clasei!"));
        return false;
    }
    if (cod.isEmpty()) {
        mesaje.eroare(titlu, QStringLiteral("Introduceti codul clasei!"));
        return false;
    }
    for (std::size_t i = 0; i < c.parametri.size(); ++i) {
        const ParametruInClasa& p = c.parametri[i];
        if (gol(p.parametru)) {
            mesaje.eroare(titlu, QStringLiteral("La pozitia %1 nu ati completat denumirea parametrului!").arg(i + 1));
            return false;
        }
        // Only type "C" needs a length; a "D" parameter with length 0 is accepted.
        if (p.tip == u"C" && p.lungime == 0) {
            mesaje.eroare(titlu, QStringLiteral("La pozitia %1 nu ati completat lungimea!").arg(i + 1));
            return false;
        }
    }
    for (std::size_t i = 0; i < c.parametri.size(); ++i)
        for (std::size_t j = i + 1; j < c.parametri.size(); ++j)
            if (c.parametri[i].parametru.toString() == c.parametri[j].parametru.toString()) {
                mesaje.eroare(titlu, QStringLiteral("Parametrul %1 deja exista in lista!").arg(c.parametri[i].parametru.toString()));
                return false;
            }
    const std::optional<qint64> exclus = c.id ? std::optional<qint64>(c.id) : std::nullopt;
    bool numeLuat = false, codLuat = false;
    // Both lookups share one read scope. If name and code are both taken, only the name is
    // reported.
    if (!shell::readScoped(rTrans, mesaje, titlu, [&] {
            numeLuat = ValoareExista(rTrans, QStringLiteral("CLASE"), QStringLiteral("DENUMIRE"), nume, QStringLiteral("ID"), exclus);
            codLuat = ValoareExista(rTrans, QStringLiteral("CLASE"), QStringLiteral("COD"), cod, QStringLiteral("ID"), exclus);
        }))
        return false;
    if (numeLuat) {
        mesaje.eroare(titlu, QStringLiteral("Clasa %1 exista deja in baza de date!").arg(nume));
        return false;
    }
    if (codLuat) {
        mesaje.eroare(titlu, QStringLiteral("Cod clasa %1 exista deja in baza de date!").arg(cod));
        return false;
    }
    // Must be fixed before the write: c.id becomes non-zero as soon as the key is drawn, and
    // testing it afterwards would choose the update for a new class.
    const bool noua = c.id == 0;
    // The whole structure is copied because the write can change c.id and also the idParam of
    // several list entries.
    const Clasa inainte = c;
    const bool ok = shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Service produse"), [&] {
        if (noua)
            c.id = shell::ValoareGenerator(QStringLiteral("gclase"), db, wTrans, 1);
        // LUNGIME and CONTOR are edited as doubles and stored whole. In the default rounding mode
        // nearbyint takes halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        const ColoaneRand coloane{{"DENUMIRE", nume},
                                  {"DENUMIRE1", c.denumire1.trimmed()},
                                  {"COD", cod},
                                  {"ISPRODUS", c.compuneDenumirea ? QVariant(QStringLiteral("T")) : QVariant()},
                                  {"LUNGIME", static_cast<qint64>(std::nearbyint(c.lungime))},
                                  {"CONTOR", static_cast<qint64>(std::nearbyint(c.contor))}};
        if (noua) {
            ColoaneRand cu = coloane;
            cu.insert(cu.begin(), {"ID", c.id});
            ScrieRand(wTrans, QStringLiteral("CLASE"), QStringLiteral("ID"), std::nullopt, cu);
        } else {
            ScrieRand(wTrans, QStringLiteral("CLASE"), QStringLiteral("ID"), c.id, coloane);
            StergeRand(wTrans, QStringLiteral("DESCCLASE"), QStringLiteral("ID_CLASA"), c.id);
        }
        // Taken by reference, because a parameter created here puts its key back into the entry.
        for (ParametruInClasa& p : c.parametri) {
            // An entry with key 0 names a parameter to be created. It gets a PARAMETRIICL row of
            // type "C" first, so that the DESCCLASE row below can refer to it, and the stored key
            // keeps a later save of the same object from creating it again.
            if (p.idParam == 0) {
                p.idParam = shell::ValoareGenerator(QStringLiteral("gparametriicl"), db, wTrans, 1);
                ScrieRand(wTrans, QStringLiteral("PARAMETRIICL"), QStringLiteral("ID"), std::nullopt,
                          {{"ID", p.idParam}, {"DENUMIRE", p.parametru.toString().trimmed()}, {"TIP", QStringLiteral("C")}});
            }
            ScrieRand(wTrans, QStringLiteral("DESCCLASE"), QStringLiteral("ID"), std::nullopt,
                      {{"ID_CLASA", c.id},
                       {"ID_PARAM", p.idParam},
                       {"PREFIX", p.prefix.isNull() ? QString(QLatin1String("")) : p.prefix.toString()},
                       {"SUFIX", p.sufix.isNull() ? QString(QLatin1String("")) : p.sufix.toString()},
                       {"LUNGIME", p.lungime},
                       {"COMP", p.comp},
                       {"COMPDEN", p.compDen}});
        }
    });
    if (!ok)
        c = inainte;   // keys drawn by the rolled-back write stay unused
    return ok;
}

// Neither asks nor checks for use, so a confirmation has to come from the caller. Only the class
// and its parameter list are deleted; the parameters themselves stay in PARAMETRIICL.
bool StergeClasa(int id, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Clase de incadrare"), [&] {
        StergeRand(wTrans, QStringLiteral("DESCCLASE"), QStringLiteral("ID_CLASA"), id);
        StergeRand(wTrans, QStringLiteral("CLASE"), QStringLiteral("ID"), id);
    });
}

} // namespace catalog
