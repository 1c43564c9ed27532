#pragma once
// Files attached to a quantitative reception, in the documents database, each
// linked to the lots it belongs to; the reception and the linked lots marked
// in the business database.

#include "platform/db/query.h"
#include "platform/files/attachments.h"

#include <QDate>
#include <QList>
#include <QString>

namespace receptions {

// NEWDOCRECEPTII as the register writes it.
const platform::files::Attachments& receptionFiles();

// "Tip document" of the attachment bar, in the order of its list.
const QStringList& attachmentKinds();
// Visible to every user: only these kinds (the others need right 1191).
bool visibleKind(const QString& kind);

struct AttachedReception {
    int idDocTmp = 0;
    QString nrDoc, nrNir, partner;
    QDate data;
};

struct AttachedLot {
    int id = 0;
    QString idprod, name, barcode;
    double quantity = 0;
};

struct AttachmentBar {
    QString certificate, notes, kind;
};

// Stores the file (on `docTr`) with its links to `lots`; the new file's id.
qint64 storeReceptionFile(platform::db::Transaction& docTr, const AttachedReception& r, const QList<AttachedLot>& lots,
                          const QString& path, const AttachmentBar& bar, const QString& user);
// MARCARE 'X' on a linked lot, ISFISIER 'X' on the reception (business database).
void markLot(platform::db::Transaction& wTr, int lotId);
void markReceptionWithFiles(platform::db::Transaction& wTr, int idDocTmp);

// The reception's files, the invisible ones too when `all`.
void prepareReceptionFiles(platform::db::Query& q, int idDocTmp, bool all);
void setFileVisible(platform::db::Transaction& docTr, qint64 fileId, bool visible);
// The file and its lot links.
void deleteReceptionFile(platform::db::Transaction& docTr, qint64 fileId);

// The fields the files register filters on, in the order of its combo.
const QStringList& fileRegisterFields();
// Every lot link of the working year with its file (documents database):
// the chosen field starts with the text; the invisible files too when `all`.
void prepareFileRegister(platform::db::Query& q, int year, int field, const QString& text, bool all);
void setFileKind(platform::db::Transaction& docTr, qint64 fileId, const QString& kind);
// The link row and its file (with every other link of the file).
void deleteLinkedFile(platform::db::Transaction& docTr, qint64 linkId, qint64 fileId);
// MARCARE cleared on a lot whose files were deleted.
void unmarkLot(platform::db::Transaction& wTr, int lotId);

} // namespace receptions
