#pragma once
// Open items (what is to be paid or collected per document) and the treasury
// documents that settle them, for the areas whose documents create or settle
// them without including the treasury's own area. The treasury fills it when
// it registers its windows:
//
//   services.state<shell::PartideDeschise>() = treasury::partideDeschise();
//
// Every function runs on the caller's transaction and lets errors reach it.

#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace shell {

inline const QString kDePlata = QStringLiteral("De plata");
inline const QString kDeIncasat = QStringLiteral("De incasat");

// One open item (a DOCUMENTE row).
struct OpenItem {
    int idOpenItem = 0;          // its own key (IDDOC); 0 for a new one
    int idSourceDocument = 0;    // the document it came from (IDDOCFACT)
    int tipDocument = 0;         // 1 reception, 2 service invoice, 3 expense report, 4 sales invoice
    QString nrDoc;
    QDate data, dataScadentei, dataProgram;
    int nrZile = 0;
    double total = 0;            // lei, VAT included
    QString felDocument;         // kDePlata or kDeIncasat
    int idJurnCont = 0;          // the note that booked the document
    int idPartener = 0;
    QString obs;
    int idContract = 0;
    QString nrContract;
    int tvaLaIncasare = 0;
    double cotaTva = 0;
    int idCont = 0;              // the partner's ledger account
    QString incadrare;
    int d394 = 0, regularizare = 0;
    double cursValutar = 1, valInValuta = 0;
    QString simbolMoneda = QStringLiteral("RON");
    QString isExtern;            // "T", "F" or empty (null)
    double procPenalitati = 0;
    QString contBancarFurn;
    int plataCard = 0;
    QString agentComercial;
    int idLucrare = 0, idCentruVenit = 0;
};

// One settlement of an open item by a treasury document (a PTREZORERIE row).
struct Settlement {
    int id = 0;                  // 0 for a new row
    QString nrDoc;               // the treasury document's number
    int pozitia = 1;
    int idOpenItem = 0;          // the open item settled (IDDOCFACT = DOCUMENTE.IDDOC)
    int idPartener = 0;
    double suma = 0;             // lei; negative on reversals
    QString felDoc;              // "Plata", "Incasare", "Compensare", ...
    int idTreasuryDocument = 0;  // IDDOCTREZ
    QString tipDoc;
    int idTreasuryPosting = 0;   // the treasury document's note (IDJURNCONTNEW)
    QDate data;                  // the treasury document's date; the calendar columns follow it
    double totalDoc = 0, valInValuta = 0, cursValutar = 1;
    QString simbolMoneda = QStringLiteral("RON");
    QString explicatii, contCoresp, contDebit, contCredit;
};

// One row of a treasury document's split over treasury categories (TREZORERIEPOZ).
struct CategorySplit {
    int idTreasuryDocument = 0;
    QString nrDoc;
    QDate dataDoc;
    QString tipDoc, tipOperatiune;   // "Plati" or "Incasari"
    int idContDebit = 0, idContCredit = 0;
    double sumaDoc = 0, sumaDocVal = 0, cursVal = 1;
    int idPartD = 0, idPartC = 0, idCategorie = 0;
    double curent = 0, curentVal = 0;
    int idJurnCont = 0;
    QString explicatii, incadrare;
};

// What is left of an open item, in lei and in its currency; negative when over-settled.
struct Remainder {
    double lei = 0, currency = 0;
};

struct PartideDeschise {
    using Tr = platform::db::Transaction;
    // Inserts the open item under its id, or a new DIDDOC key when it is 0;
    // returns the id.
    std::function<int(Tr&, OpenItem&, const QString& utilizator)> insereaza;
    // Updates it by its id; its document, plan date and settled column stay.
    std::function<void(Tr&, const OpenItem&, const QString& utilizator)> actualizeaza;
    std::function<std::optional<OpenItem>(Tr&, int idOpenItem)> citeste;
    // The open item of a document of one kind, 0 when there is none.
    std::function<int(Tr&, int idSourceDocument, int tipDocument)> alDocumentului;
    // Deletes an open item and every settlement of it.
    std::function<void(Tr&, int idOpenItem)> sterge;
    // Deletes the open items of a document (not their settlements).
    std::function<void(Tr&, int idSourceDocument, int tipDocument)> stergeAleDocumentului;
    std::function<Remainder(Tr&, int idOpenItem, const QDate& dataMaxima)> rest;
    // Settlements: insert (id 0) or update by id, and those of one open item.
    std::function<void(Tr&, Settlement&)> scrieDecontare;
    std::function<QList<Settlement>(Tr&, int idOpenItem)> decontari;
    // Deletes the settlements of an open item by one treasury document.
    std::function<void(Tr&, int idOpenItem, int idTreasuryDocument)> stergeDecontare;
    std::function<void(Tr&, const CategorySplit&, const QString& utilizator)> scrieCategorie;
    // Deletes every settlement and category row of a treasury document.
    std::function<void(Tr&, int idTreasuryDocument)> stergeDocumentTrezorerie;
};

} // namespace shell
