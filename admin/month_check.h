#pragma once
// Compares one month's objects in the database with the month template:
// what is missing and what differs (columns with their order, types,
// defaults and nullability; keys and their rules; indexes; triggers; views;
// procedures). Also adds to existing months the columns the template gained.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <vector>

namespace admin {

struct ColoanaSablon {
    QString nume;
    QString tip;        // canonical: "INTEGER", "VARCHAR(50)", "DECIMAL(15,2)", "BLOB SUB_TYPE 0" ...
    QString implicit;   // default value text, empty when none
    bool notNull = false;
    QString definitie;  // the column's text in the template, for ALTER TABLE ... ADD
};

struct TabelaSablon {
    QString nume;       // with the suffix placeholder filled in
    std::vector<ColoanaSablon> coloane;
};

// Tables of the template with their columns, for month `sufix`.
std::vector<TabelaSablon> tabeleSablon(const QString& templateText, const QString& sufix);

// Canonical type text from a declaration ("decimal(15, 2)" -> "DECIMAL(15,2)", "BLOB" -> "BLOB SUB_TYPE 0").
QString tipCanonic(const QString& declaratie);

struct Diferenta {
    QString obiect;     // e.g. "JURNCONT012024.VALOARE", "FK_SP012024_3"
    QString descriere;  // Romanian text
};

// Differences between month `sufix` in the database and the template. A month
// opened in a January is expected to have the January-only objects; the
// carry-over objects are expected when `areLunaAnterioara`.
std::vector<Diferenta> verificaLuna(platform::db::Database& db, platform::db::Transaction& tr, const QString& sufix,
                                    bool areLunaAnterioara, bool ianuarie);
std::vector<Diferenta> verificaLuna(platform::db::Database& db, platform::db::Transaction& tr, const QString& templateText,
                                    const QString& sufix, bool areLunaAnterioara, bool ianuarie);

// ALTER TABLE statements adding the template's columns that month `sufix` lacks.
std::vector<QString> coloaneDeAdaugat(platform::db::Database& db, platform::db::Transaction& tr, const QString& templateText,
                                      const QString& sufix);

// Adds, in one transaction, the missing template columns to every month of
// IDLUNA. Returns the statements run.
std::vector<QString> completeazaLunile(platform::db::Database& db, const QString& templateText);

} // namespace admin
