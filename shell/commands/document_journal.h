#pragma once
// The journal lines of a document, for the areas whose documents post to the
// journal without including the journal's own area. The journal's area fills
// it when it registers its windows:
//
//   services.state<shell::JurnalDocumente>() = {scrie, datoriiStat};
//
// A document's save calls `scrie` inside its own write transaction.

#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace shell {

// One journal line of a document; "none" is 0 in the id columns.
struct RandJurnalDocument {
    int pozitia = 1;
    int idNota = 0;
    QString nrDoc;
    QDate data;
    int idContD = 0, idContC = 0;
    double valoare = 0;
    int idPartD = 0, idPartC = 0;
    QString observatii;
    QString moneda;                 // the currency's name as shown
    QString simbolMoneda = QStringLiteral("RON");
    double valInValuta = 0;
    double cursVal = 1;
    QString referinta;
    int idDoc = 0;
};

struct JurnalDocumente {
    // Writes the lines of note `idJurnCont` (kind `tipDoc`, long name
    // `tipDocSir`) into the journal of month `sufixLuna` ("MMYYYY") on
    // `scriere`; errors reach the caller.
    std::function<void(platform::db::Transaction& scriere, const QString& sufixLuna, const QString& tipDoc,
                       const QString& tipDocSir, int idJurnCont, const QList<RandJurnalDocument>& linii,
                       const QString& utilizator)>
        scrie;
    // After the commit: the state-budget debts of the note (kind of debt
    // `tipCreanta`), reporting its own errors. May be empty.
    std::function<void(int idJurnCont, const QString& tipCreanta)> datoriiStat;
};

} // namespace shell
