#pragma once
// The reception note (NIR) and the 50x37 mm item labels of a reception: the
// note's parameters and lines, the label buffer of one print.

#include "platform/db/query.h"
#include "platform/report/report.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace receptions {

// Makes the note and label layouts ("rv/rnir", "rv/Eti5037mm") loadable.
void loadReceptionLayouts();

// The note's named texts from the reception's register row (its INDOCTMP
// columns with DENPART, CODFISC, LOCALITATEA, JUDET, GESTIONAR), trimmed.
QHash<QString, QString> nirParameters(const QVariantMap& reception);
// Each parameter into the layout's item "param_" + name, where there is one.
void applyParameters(platform::report::Report& report, const QHash<QString, QString>& parameters);

// POZRECEPTII of the reception, or of the accounting document that processed it.
void prepareNirLines(platform::db::Query& q, const QVariantMap& reception);

// The lots of the quantitative reception note ("rnirobv"): DENARTICOL (code,
// name, internal code and material quality), UMRECEPT, CANTUMRECEPT, CODBARE,
// NRFISA, the work's name DENLUCRARE, UM and CANTITATE, in position order.
void prepareReceptionNoteLines(platform::db::Query& q, int idDocTmp);
// Its statement: who received what from whom, with which document.
QString receptionNoteStatement(const QVariantMap& reception);

struct LabelLot {
    QString idprod, name, barcode;
};

// `count` labels (rounded half to even; none when negative) per lot under
// print `printId`, in the lots' order.
void fillLabelBuffer(platform::db::Transaction& wTr, int printId, const QList<LabelLot>& lots, double count,
                     const QString& partner);
void prepareLabels(platform::db::Query& q, int printId);
void clearLabelBuffer(platform::db::Transaction& wTr, int printId);

} // namespace receptions
