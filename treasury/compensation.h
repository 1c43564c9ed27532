#pragma once
// A compensation of a supplier's payables with a client's receivables, in
// lei or in one foreign currency, as its window holds it; the pairing of the
// two sides; the checks, the save and the deletion.

#include "treasury/incoming_order_save.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace treasury {

// One invoice line of either grid.
struct CompensationLine {
    int idDocument = 0;            // DOCUMENTE.IDDOC
    QString factCont, nrDoc;       // the invoice's account symbol and number
    QDate data;
    double totalDoc = 0, rezolvat = 0, ramas = 0, curent = 0;           // lei
    double totalDocVal = 0, rezolvatVal = 0, ramasVal = 0, curentVal = 0;   // currency
};

struct Compensation {
    int modificare = 0;            // SeteazaModificare
    int idDoc = 0, idJurnCont = 0;
    bool inValuta = false;         // the currency window
    QString nrDoc;
    QDate data;
    QString dataText;              // "din data" as typed
    double sumaRon = 0, sumaValuta = 0, curs = 1;
    QString simbolMoneda = QStringLiteral("RON");
    QString numeMoneda = QStringLiteral("Leul romanesc");
    int idFurnizor = 0, idClient = 0, idContDebit = 0, idContCredit = 0, idNota = 0;
    QString furnizor, client;      // the partner fields as shown
    QString contDebit, contCredit; // the account symbols as shown
    QList<CompensationLine> plati, incasari;
};

// One slice of the pairing: `suma` settled between payable `plata` and receivable `incasare`.
struct Felie {
    int plata = 0, incasare = 0;
    double suma = 0;
};

// The pairing walk over the two sides' amounts, in order; remainders are
// compared rounded to hundredths (halves to even) and every slice is such a
// rounded amount. Empty when one side ends before the other (mixed signs).
std::optional<QList<Felie>> imperecheaza(const QList<double>& plati, const QList<double>& incasari);

// The save's checks in their order: the message of the first that fails.
std::optional<QString> verificaCompensare(const Compensation& c, const QString& luna, const QString& an);

// Everything before the commit: the header, its invoice rows, its journal
// line and its settlement rows (new when `modificare` is 0; ids taken into `c`).
void scrieCompensare(Compensation& c, const ContextSalvare& ctx);
// After the commit: the audit row and the journal history.
void dupaSalvareCompensare(const Compensation& c, const ContextSalvare& ctx);

// The register's deletion in working month `luna` `an`, before its audit row.
void stergeCompensare(platform::db::Transaction& tr, const QString& luna, const QString& an, int idDoc, int idJurnCont);

// CalculCurs of the currency window: the derived amounts from the rate.
void recalculeazaCompensare(Compensation& c);

} // namespace treasury
