#pragma once
// Classification parameters (PARAMETRIICL with their values DESCPARAM) and
// classes (CLASE with their ordered parameters DESCCLASE), from which the item
// card composes item codes and names.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace catalog {

struct ValoareParametru {
    QVariant cod, valoare, valoare1;   // null when the cell holds nothing
};

struct ParametruClasificare {
    int id = 0;                 // 0: a new parameter; the save stores its key here
    QString denumire, tip;      // "D" or "C"
    QString tipStas;            // "-", "Atribut 1", "Atribut 2" or empty
    std::vector<ValoareParametru> valori;
};

// "&Salveaza" of the parameter editor: its checks (title "Definire parametrii"),
// then the row and its values rewritten; a database error under "Service produse".
bool SalveazaParametruClasificare(ParametruClasificare& p, platform::db::Database& db, platform::db::Transaction& rTrans,
                                  platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
// Refused while a class lists the parameter; asks first.
bool StergeParametruClasificare(int id, const QString& denumire, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                                shell::Mesaje& mesaje);

struct ParametruInClasa {
    QVariant parametru;   // the name as typed or chosen
    int idParam = 0;      // 0: a new continuous parameter is made at the save
    QString tip = QStringLiteral("C");
    QVariant prefix, sufix;
    int lungime = 0;
    QString comp = QStringLiteral("T"), compDen = QStringLiteral("T");
};

struct Clasa {
    int id = 0;   // 0: a new class
    QString denumire, denumire1, cod;
    bool compuneDenumirea = false;
    double lungime = 0, contor = 0;
    std::vector<ParametruInClasa> parametri;
};

// "&Salveaza" of the class editor (title "Clasa de incadrare").
bool SalveazaClasa(Clasa& c, platform::db::Database& db, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                   shell::Mesaje& mesaje);
bool StergeClasa(int id, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

} // namespace catalog
