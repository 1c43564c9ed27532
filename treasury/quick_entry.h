#pragma once
// The quick entries of the cash and bank register: one money movement of the
// register's own account booked without a document window, as one payment
// order row ("Autorizat", posted) and one or two journal lines in the working
// month; the bank commission may add a category-split row and a line of the
// management journal. A quick entry settles no invoice.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/commands/document_journal.h"

#include <QDate>
#include <QString>
#include <optional>

namespace treasury {

enum class FelIntrare { Comision, Avans, Transfer, PlataFurnizor, IncasareClient };

// A panel's values and the register header's, as the save reads them.
struct IntrareRapida {
    FelIntrare fel = FelIntrare::Comision;
    QString nrDoc;
    QDate data;                          // null while "Data" is empty
    QString explicatii;
    bool nrManual = false;               // "Nr. generat manual"
    double sumaRon = 0, sumaValuta = 0, curs = 1;
    QString simbolMoneda = QStringLiteral("RON"), numeMoneda;

    // the register's header
    int idCont = 0;                      // the register account
    QString contRegistru;                // its code ("Contul contabil")
    int idContBancar = 0;                // its bank account (CONTURIBANCARE)
    QString contPlata, banca;            // "Specificatii cont bancar", "Banca"
    int idNota = 0, nrNota = 0;          // the bank account's note type

    // the entry's own: commission, advance, other, supplier or client account
    int idContPereche = 0;
    QString contPereche;                 // the text of its edit
    int idContViramente = 0;             // advance and transfer
    int idPartener = 0;                  // advance partner, supplier or client
    QString numePartener;
    int idContGest = 0, idClasificare = 0, idCentruCost = 0, idCategorie = 0;   // commission
    QString tipTransfer;                 // "Plata" or "Incasare"
};

// The control a refused save moves the focus to.
enum class CampIntrare { NrDoc, Data, Suma, CodContBancar, ContPereche, Partener, TipTransfer };

struct RefuzIntrare {
    QString mesaj;   // shown under the title "Korvane"
    CampIntrare camp;
};

// The checks of the entry's save, in their order; the first that fails.
std::optional<RefuzIntrare> VerificaIntrarea(const IntrareRapida& e, const QString& luna, const QString& an);

// The generator that numbers the entry ("nrordinop" for a client receipt).
QString GeneratorNumar(FelIntrare fel);

struct ContextIntrare {
    platform::db::Database& db;
    platform::db::Transaction& wTrans;
    QString luna, an;                 // the working month
    QString utilizator;               // NumePrenumeUtilizator
    int centruDeContare = 0;          // the company's settlement management account
    const shell::JurnalDocumente& jurnal;
};

// What a save drew from the generators.
struct IntrareScrisa {
    int idDoc = 0, idJurnCont = 0;
    QString nrDoc;
};

// Writes the entry inside the caller's transaction; errors reach the caller,
// which rolls back. The generator values drawn are not given back.
IntrareScrisa ScrieIntrarea(const IntrareRapida& e, const ContextIntrare& c);

// The amounts and the rate as the panels keep them in step (2 decimals, half
// away from zero): the currency amount from lei, lei from the currency amount,
// and the rate of a transfer with "Calcul manual sume" ticked.
double ValutaDinLei(double lei, double curs);
double LeiDinValuta(double valuta, double curs);
double CursManual(double lei, double valuta, double cursActual);
// A rate typed as 0 (or left empty) is 1.
double CursValid(double curs);

} // namespace treasury
