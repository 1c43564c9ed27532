#pragma once
// Journal notes of issued invoices from the register: each selected invoice
// posted again from its stored lines (condensed into accounting source rows,
// proposed by the posting templates of "Vinzari", written under its note id),
// its note removed, or the stock data of its goods lines taken again from
// their receipt lots.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "sales/invoice_posting.h"
#include "shell/commands/document_posting.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace sales {

// The register row of an issued invoice as the note commands read it.
struct FacturaDeContat {
    int idDoc = 0;
    QString nrDoc;
    QDate data;
    QString client;
    int idClient = 0;
    double curs = 0;
    QString moneda;
    double cotaTva = 0;
    std::optional<QString> nrContract;   // null and empty differ in the reference
    int idJurnCont = 0;
    QString isOperat;
};

// The invoices `idDocs`, in that order (ids not found are left out).
QList<FacturaDeContat> citesteFacturiEmise(platform::db::Transaction& tr, const QList<int>& idDocs);

struct MediuNote {
    platform::db::Database& db;
    platform::db::Transaction& wTr;
    platform::db::Transaction& rTr;
    shell::Mesaje& mesaje;
    const shell::PostareDocumente& postare;
    QString utilizator;                  // full name
    QString luna, an;                    // the working month, "MM" and "YYYY"
    bool lunaInchisa = false;
    ConturiGestiune gestiune;
    std::function<QString()> idTemporar; // a fresh temporary key
    std::function<void(int)> progres;    // after each invoice, its index
};

// What a command did: nothing (a refusal or "Nu"), or ran (the register is queried again).
enum class RezultatComanda { Nimic, Rulat };

// "Genereaza notele contabile ...".
RezultatComanda Genereazanotelecontabile(const QList<FacturaDeContat>& facturi, MediuNote& m);
// "Sterge notele contabile generate ...".
RezultatComanda Stergenotelecontabilegenerate(const QList<FacturaDeContat>& facturi, MediuNote& m);
// "Valideaza gestiunea si pretul de inregistrare ...".
RezultatComanda Valideazagestiuneasipretuldeinregistrare(const QList<FacturaDeContat>& facturi, MediuNote& m);

// The proposal of one invoice whose source rows are under `cheie`: True when
// it has lines and none on a parent account (the lines are then in NCTEMP).
bool EfectuareNotaContabilaPeLinie(MediuNote& m, const QString& cheie, double curs);

} // namespace sales
