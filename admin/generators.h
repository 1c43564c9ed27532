#pragma once
// The company database's generators with their values, and the setting of one
// of them by the administrator (TForm760).

#include "platform/db/transaction.h"

#include <QString>
#include <QVector>

namespace admin {

struct ValoareGenerator {
    QString nume;
    qint64 valoare = 0;
};

// Every user generator, by name (VALOAREGENERATOR).
QVector<ValoareGenerator> InterogareGeneratori(platform::db::Transaction& tr);

// Sets generator `nume` to `valoare` on the caller's write transaction. Only a
// generator the list holds, with a name fit to paste into the statement, and a
// value not below 0; otherwise std::invalid_argument and nothing changes.
void SeteazaGenerator(platform::db::Transaction& wTrans, const QString& nume, qint64 valoare);

} // namespace admin
