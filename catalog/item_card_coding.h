#pragma once
// Automatic item codes on the item card: the letter counters of ALFABET (or the
// single numeric counter "@"), the class counter of CLASE, and the code and names
// composed from a class's parameters. Counters are only read while the user
// works; the card's save advances them inside its own transaction, and only
// "Genereaza alt cod" commits an advance at once.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace catalog {

// Every run of spaces reduced to one (at the ends too).
QString EliminSpatii(const QString& text);

// The next letter code, read only (the counter + 1, padded): the row "@" when
// peNrOrdine, else the row of the letter (ignoring case), its LITERA as stored
// leading the code. Empty when no row serves.
QString ReturneazaCod(const QString& litera, bool peNrOrdine, platform::db::Database& db, platform::db::Transaction& tr);

// The ALFABET key a letter code is counted under: "@" or the letter in lower case.
QString CheieAlfabet(const QString& denumire, bool peNrOrdine);

// Advances the letter counter (or "@") on `tr` and gives the code of the number
// it reached; empty (nothing advanced) when no row serves.
QString AvanseazaContorLitera(const QString& cheie, platform::db::Database& db, platform::db::Transaction& tr);

// The class code, "." when points are on, the counter padded to `lungime` digits.
QString CodDinContorClasa(const QString& codClasa, bool punct, qint64 contor, int lungime);

struct ContorClasa {
    int lungime = 0;
    qint64 contor = 0;   // as reached
};
// Advances CLASE.CONTOR of the class on `tr` and reads the row back.
std::optional<ContorClasa> AvanseazaContorClasa(int idClasa, platform::db::Database& db, platform::db::Transaction& tr);

struct CerereAltCod {
    bool codDinClasa = false, peNrOrdine = false, articolNou = true, punct = false;
    QString denumire;
    int idClasa = 0;
    QString codClasa;   // as typed
};

struct AltCod {
    QString cod;
    std::optional<ContorClasa> clasa;   // the class row as read again (class codes of a new item)
};

// "Genereaza alt cod": burns the current number at once (its own committed
// write) and gives the code after it; a database error is shown under the
// title " " and gives nullopt with no counter changed.
std::optional<AltCod> GenereazaAltCod(const CerereAltCod& c, platform::db::Database& db, platform::db::Transaction& rTrans,
                                      platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

// One row of the class generator grid. A null text stands for a database NULL.
struct RandGenerator {
    QString parametru, valoare, valoare1, codPropus, prefix, sufix;
    int lungime = 0;
    int idParam = 0;
    QString tip;          // "D" discrete, "C" typed
    QString componenta;   // "T": part of the code
    QString compDen;      // "T": part of the name
    QString tipStas;      // "Atribut 1", "Atribut 2" or another text
};

struct IntrareGenerare {
    QString codClasa;            // as typed in "Cod clasa"
    QString denumireClasa, denumireAlternativa;
    bool punct = false;
    bool compuneDenumirea = false;   // the class's name flag
    double revizie = 0;
    QString revizieText;         // the revision as shown
    bool dinContor = false;      // "Cod articol generat pe baza generatorului din clasa selectata"
    qint64 contorClasa = 0;      // the card's class counter
    int lungimeClasa = 0;
};

struct RezultatGenerare {
    bool ok = false;
    QString titlu, mesaj;        // a refusal's message; empty when none is shown
    QString cod, denumire, denumireAlternativa;
    std::optional<QString> atribut1, atribut2;
    bool codDinClasa = false;
    qint64 contorClasa = 0;      // the card's class counter afterwards
};

// The code of a discrete value (COD of DESCPARAM), nullopt when the value has none.
using CodValoare = std::function<std::optional<QString>(int idParam, const QString& valoare)>;

// "Generare cod articol si denumire": checks the values, fills "Cod propus" of the
// rows and composes the code and both names.
RezultatGenerare GenereazaCodSiDenumire(const IntrareGenerare& in, std::vector<RandGenerator>& randuri, const CodValoare& codValoare);

} // namespace catalog
