#pragma once
// One row of the working month's management (cost-accounting) ledger,
// JURNGEST + "MMYYYY". Every column is the writer's to give; nothing else
// (no budget row) is written with it.

#include "platform/db/transaction.h"

#include <QDate>
#include <QString>

namespace shell {

struct RandJurnGest {
    int id = 0;                   // 0: the table's trigger draws it
    int idJurnCont = 0;
    QString nrDoc;
    QDate data;
    double valoare = 0;
    int idComanda = 0;
    QString codBare;
    int idContD = 0, idClasifD = 0, idGestD = 0;
    QString idProdD = QStringLiteral("-");
    int idContC = 0, idClasifC = 0, idGestC = 0;
    QString idProdC = QStringLiteral("-");
    QString debit, credit;
    QString isConta = QStringLiteral("T");
    int idPartD = 0, idPartC = 0;
    QString obs;                  // cut to 200 characters
    int idContDebit = 0, idContCredit = 0;
    QString tipDocument;
    int idDoc = 0;
    int codDoc = 0;
};

void scrieRandJurnGest(platform::db::Transaction& tr, const QString& sufixLuna, const RandJurnGest& r,
                       const QString& utilizator);

} // namespace shell
