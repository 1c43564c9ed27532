#pragma once
// Values the register writes onto many receptions or lots at once (contract,
// processed mark, reception date, quality documents, an item's fixed barcode)
// and the Word documents filled per lot from the stored templates.

#include "platform/db/transaction.h"

#include <QDate>
#include <QList>
#include <QString>

namespace receptions {

void setContract(platform::db::Transaction& wTr, const QList<int>& idDocTmps, int idContract);
// ISPREL 'T', or NULL.
void setProcessed(platform::db::Transaction& wTr, const QList<int>& idDocTmps, bool processed);
// Every lot of each reception gets the reception's DATAR as DATARECEPTIEI.
void applyReceptionDate(platform::db::Transaction& wTr, const QList<int>& idDocTmps);

// CERTCALITATE, CONFORM, PRODUCATOR, SARJA, NRRAPORT, AGREMENT; DATACERT,
// DATACONFORM, DATARAP, DATAAGREMENT (an invalid date is stored as NULL).
struct QualityDocuments {
    QString texts[6];
    QDate dates[4];
};
void applyQualityDocuments(platform::db::Transaction& wTr, const QList<int>& lotIds, const QualityDocuments& q);

// The lot's barcode as the item's fixed barcode, when the item has none and
// no item holds that barcode; the line of the message memo either way.
QString fixItemBarcode(platform::db::Transaction& wTr, const QString& idprod, const QString& name, const QString& barcode);

// Every lot of the reception's items that have a lot without barcode gets one
// barcode per item: the item's fixed one, or the next value of "intrari".
void generateLotBarcodes(platform::db::Transaction& wTr, int idDocTmp);

// One left-to-right pass deleting each blank met, then moving on: of two
// adjacent blanks the second stays.
QString EliminSpatii(const QString& text);

// A generated file's name with no folder separator left, so a typed number or
// a partner's name never leads outside the chosen folder.
QString generatedFileName(const QString& name);

struct PanelTexts {
    QString titluri[4], responsabili[4], alteSpecificatii, lucrare;
};
struct DocxTemplateRow {
    int id = 0;
    QString name, extension;
};

// For each template and each lot of the reception: the template filled and
// written into `folder` as name_NRDOC_lotID + extension (blanks removed), a
// file of that name replaced; the names written. A missing template or one
// without content is skipped; DocxTemplateError for one that is not a .docx.
QStringList writeReceptionDocuments(platform::db::Transaction& rTr, int idDocTmp, const QList<DocxTemplateRow>& templates,
                                    const PanelTexts& panel, const QString& folder);

} // namespace receptions
