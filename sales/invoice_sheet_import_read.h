#pragma once
// Reading sales invoices from a spreadsheet: one record per sheet row (one
// service line), then every record marked with its known client and invoice.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform::files { class Worksheet; }

namespace sales {

struct RandFacturaFoaie {
    int nr = 0;                      // "Nr.", kept when other records are deleted
    QString nrDoc, serieDoc;
    QDate data;                      // invalid when the cell did not read as a date
    QString client, codFiscal, articol, um;
    std::optional<double> cant, pret, valFtva, tva;
    QString gest, obs;
    bool isGasit = false, isFactura = false;
    int idPart = 0, idDoc = 0;
};

// Zero-based columns of each value; the defaults are A..M.
struct ColoaneFoaie {
    int nrDoc = 0, data = 1, client = 2, codFiscal = 3, articol = 4, um = 5, cantitate = 6, pret = 7, valFtva = 8,
        valTva = 9, gestiune = 10, serie = 11, obs = 12;
};

// A date cell as the sheet gives it ("yyyy-mm-dd") or typed the Romanian way ("15.11.2024").
QDate dataCelula(const QString& text);
// The fiscal code without its first "ro" in any letter case (not trimmed again).
QString faraAtributRo(const QString& cod);

// Rows from `primulRand` (1-based) to the last one. A row without the number,
// item or unit cell raises SpreadsheetError; the records read so far are in
// `out`. `dupaRand` runs after each row (the window repaints).
void citesteFoaie(platform::files::Worksheet& foaie, const ColoaneFoaie& c, int primulRand, QList<RandFacturaFoaie>& out,
                  const std::function<void()>& dupaRand = [] {});

// The existing invoice (number in any case) and client (fiscal code contained
// in the partner's) of each record; consecutive records with the same number,
// or client name, take the previous one's result. An empty fiscal code finds
// no client.
void marcheazaRanduri(platform::db::Transaction& rTr, QList<RandFacturaFoaie>& randuri,
                      const std::function<void(int)>& dupaRand = [](int) {});

// The partner of a record without one, created by fiscal code and name;
// every record with the same fiscal code then points to it. Returns the new
// id; database errors reach the caller (the write is rolled back).
int adaugaClientFoaie(platform::db::Database& db, platform::db::Transaction& wTr, const QString& utilizator,
                      QList<RandFacturaFoaie>& randuri, int rand);

}  // namespace sales
