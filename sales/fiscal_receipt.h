#pragma once
// A fiscal receipt printed from an issued invoice: the checks before the
// receipt panel opens, the printer commands of the receipt, and the record of
// the collection (cash-desk operation, allocation to the open item, journal
// line per payment part) with the receipt number kept on the invoice.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/devices/fiscal_printer.h"
#include "shell/commands/document_journal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace sales {

struct SetariCasaMarcat {
    QString ip;
    int port = 0;                 // 0 when the setting is not a number
    int idContCasa = 0;           // "Cont casa pentru casa de marcat"
    QString contCasa;
    int idContPos = 0;            // "Cont casa pentru POS - card"
    QString contPos;
    QString parolaOperator;       // a workstation setting
};

SetariCasaMarcat citesteSetariCasaMarcat(platform::db::Database& db, platform::db::Transaction& rTr);

struct FacturaBon {
    int idDoc = 0;
    QString nrDoc, client;
    int idClient = 0, idContClient = 0;
    QString contClient;
    double valFtva = 0, valCtva = 0, valInValuta = 0, curs = 0;
    QString moneda;
    int nrBonFiscal = 0;
};

std::optional<FacturaBon> citesteFacturaBon(platform::db::Transaction& rTr, int idDoc);

struct LinieBon {
    QString text;        // the printable item text
    double cantitate = 0;
    double valCtva = 0;  // the line's value with VAT
    QString um;
};

// The invoice's goods lines, then its service lines, one row each.
QList<LinieBon> liniiBon(platform::db::Transaction& rTr, int idDoc);

// Why the receipt panel may not open for the invoice today; nullopt when it may.
std::optional<QString> verificaDeschidereBon(const FacturaBon& f, const SetariCasaMarcat& s, const QString& luna,
                                            const QString& an, const QDate& azi);

// "Conectare casa de marcat ...": the message to show, empty when the link works.
QString conecteazaCasaMarcat(platform::devices::FiscalPrinter& p, const SetariCasaMarcat& s);

// Attaches to the server and opens the link with the address it keeps; the
// message to show when that fails, nullopt when the printer is connected.
std::optional<QString> deschideCasaMarcat(platform::devices::FiscalPrinter& p);

enum class ModIncasare { Niciunul, Numerar, Card, NumerarSiCard };

struct ComandaBon {
    int comanda = 0;
    QString date;
    bool aratRefuzul = true;   // a refusal's text is shown
    bool esteArticol = false;  // an exception while it is sent is ignored
};

// The printer's fields: each followed by the four characters "[\t]".
QString campuriBon(const QStringList& campuri);

// The commands of the receipt, in order.
QList<ComandaBon> comenziBon(const QList<LinieBon>& linii, double totalFactura, ModIncasare mod, double sumaCard,
                             bool anulat, const QString& parolaOperator);

// The receipt number: the second non-empty TAB field of command 48's answer.
QString numarBonDinRaspuns(const QString& raspuns);

struct RezultatBon {
    QString nrBon;   // empty when the open-receipt command was refused
};

// Sends the commands (the link already open) and closes the link; refusals
// go to `informeaza` and do not stop the sequence.
RezultatBon tiparesteBon(platform::devices::FiscalPrinter& p, const QList<ComandaBon>& comenzi,
                         const std::function<void(const QString&)>& informeaza);

struct MediuInregistrareBon {
    platform::db::Database& db;
    platform::db::Transaction& wTr;
    const shell::JurnalDocumente& jurnal;
    QString sufixLuna;        // "MMYYYY" of the working month
    QString utilizator;
    QDateTime acum = QDateTime::currentDateTime();
};

// The collection of a printed receipt in one transaction; any error rolls it
// all back and reaches the caller.
void inregistreazaIncasareBon(MediuInregistrareBon& m, const FacturaBon& f, const SetariCasaMarcat& s, ModIncasare mod,
                              double sumaCard, const QString& nrBon);

}  // namespace sales
