#pragma once
// Justification of received lots against the open purchase-need lines: each
// lot is spread over the lines of its item and supplier, earliest delivery
// term first; what no line covers is written as an unjustified position.
// Also the validation flag of receptions and the rows of the justification
// listing.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "receptions/reception_status.h"

#include <QDate>
#include <QList>
#include <QString>

namespace receptions {

struct NeedLine {
    int idIndexFis = 0, idLucrare = 0, nrCentraliz = 0, nrFisa = 0;
    double ramas = 0, cantAprov = 0, pret = 0;
    QString nrComTerti, lucrare, solicitant;
};

struct JustifiedLot {
    int id = 0, idDocTmp = 0, idFurnizor = 0;
    QString idprod, nrDocTmp, nrDoc;
    double cantitate = 0, pretUnitar = 0;
    QDate dataTmp;
};

// How one lot is spread: the quantity each line covers (index into the
// lines), and the uncovered row when there is one.
struct LotDistribution {
    QList<std::pair<int, double>> shares;
    bool uncovered = false;
    double uncoveredQuantity = 0;
};

LotDistribution distributeLot(double quantity, const QList<NeedLine>& lines);

// Lines of the item and supplier with something left to cover, earliest
// delivery term first; lines without a term only when `withoutTerm`.
QList<NeedLine> openNeedLines(platform::db::Transaction& tr, const QString& idprod, int idFurnizor, bool withoutTerm = false);

QList<JustifiedLot> receptionLots(platform::db::Transaction& tr, int idDocTmp);
// The lot `ID`, when there is one.
QList<JustifiedLot> lotById(platform::db::Transaction& tr, int lotId);

void removeReceptionJustification(platform::db::Transaction& wTr, int idDocTmp);

// A whole reception shares one justification id, keeps the centraliser
// number and records what no line covers; a lot justified alone takes a new
// id for every row and writes only the covered rows.
enum class JustificationScope { Reception, SingleLot };

// Writes the lot's rows and gives the lot the need attributes of the last
// line used. `idJustificare` is the reception's id (unused for a single lot).
void writeLotJustification(platform::db::Transaction& wTr, const JustifiedLot& lot, const QList<NeedLine>& lines,
                           int idJustificare, const StatusStamp& stamp,
                           JustificationScope scope = JustificationScope::Reception);

// One lot again from scratch: its rows removed, then spread over the open
// lines of its item and supplier whatever their delivery term.
void justifySingleLot(platform::db::Transaction& wTr, int lotId, const StatusStamp& stamp);

// Every lot of the reception, the need lines read through `rTr`; gives the
// lots written (the last one names the reception in the message).
QList<JustifiedLot> justifyReceptionLots(platform::db::Transaction& rTr, platform::db::Transaction& wTr, int idDocTmp,
                                         int idJustificare, const StatusStamp& stamp);

void markJustified(platform::db::Transaction& wTr, int idDocTmp);

// DOCVALIDAT 1 with the validator (also stamped on the justification rows),
// or 0 keeping the last validator.
void setValidated(platform::db::Transaction& wTr, const QList<int>& idDocTmps, bool validated, const StatusStamp& stamp);

// The justification rows of a reception grouped per lot and need line, with
// the quantity and value differences.
void prepareJustificationListing(platform::db::Query& q, int idDocTmp);

// The note of the combined print: the received lots and, negated, their
// issues; NOTA holds one value so the justification follows all lines once.
void prepareNoteWithIssues(platform::db::Query& q, int idDocTmp);

} // namespace receptions
