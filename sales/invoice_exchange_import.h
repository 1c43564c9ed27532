#pragma once
// Reading the monthly invoice exchange file into the current company: every
// invoice with its open item and one service line per line of the file,
// missing clients and service definitions created, an invoice already there
// (same number and series, any letter case) overwritten in place. Each write
// step is committed by itself.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "sales/invoice_exchange_common.h"
#include "shell/core/messages.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace sales {

using AtributeXml = QHash<QString, QString>;

struct FacturaSchimb {
    AtributeXml antet;
    QList<AtributeXml> linii;   // every child element, in document order
};

struct FisierSchimb {
    AtributeXml radacina;       // the first FacturaVanzari
    QList<FacturaSchimb> facturi;
};

// The file's elements by name, wherever they stand; nullopt with `eroare`
// set when it is not well-formed XML or has no FacturaVanzari.
std::optional<FisierSchimb> citesteFisierSchimb(const QByteArray& xml, QString& eroare);

struct MediuImportSchimb {
    platform::db::Database& db;
    platform::db::Transaction& rTr;
    platform::db::Transaction& wTr;
    shell::Mesaje& mesaje;
    QString utilizator;
    CodTvaImport codTva;
    std::function<void(int pozitie, int maxim)> progres = [](int, int) {};
};

struct RezultatImportSchimb {
    bool renuntat = false;     // the company question answered "Nu"
    int facturiScrise = 0;     // headers written (new or updated)
};

// Runs the import of an already read file. A header number or a date that
// does not read stops it with its message (what was written stays).
RezultatImportSchimb importaFacturiSchimb(const FisierSchimb& f, MediuImportSchimb& m);

}  // namespace sales
