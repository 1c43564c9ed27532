/*
 * Keeps the files of a reception, their links to lots, and the marks that show a lot or reception
 * has files. Files and links are written through `docTr` on the documents database, marks through
 * `wTr` on the business database. Storing or deleting a file does not touch the marks: the caller
 * sets or clears them with separate calls and commits both transactions itself. The prepare
 * functions only set the SQL and parameters; the caller executes the query and reads it.
 */
#include "receptions/reception_files.h"

#include <QDateTime>
#include <QVariantMap>

namespace receptions {

// One shared instance, built at the first call; the reference stays valid for the rest of the run.
const platform::files::Attachments& receptionFiles()
{
    static const platform::files::Attachments a(
        {QStringLiteral("NEWDOCRECEPTII"), QStringLiteral("IDDOC"), QStringLiteral("GEN_NEWDOCRECEPTII_ID")});
    return a;
}

const QStringList& attachmentKinds()
{
    static const QStringList k{QStringLiteral("Factura"),          QStringLiteral("Certificat de calitate"),
                               QStringLiteral("Document vamal"),   QStringLiteral("Aviz de insotire"),
                               QStringLiteral("Alte documente"),   QStringLiteral("Factura fara preturi")};
    return k;
}

// An exact comparison: "Factura", "Document vamal" and any text outside the list come out as not
// visible.
bool visibleKind(const QString& kind)
{
    return kind == u"Certificat de calitate" || kind == u"Aviz de insotire" || kind == u"Alte documente" ||
           kind == u"Factura fara preturi";
}

// The file goes in first because each link row needs its id. With no lots the file is stored
// without links; prepareReceptionFiles still lists it, but prepareFileRegister, which starts from
// the links, does not.
qint64 storeReceptionFile(platform::db::Transaction& docTr, const AttachedReception& r, const QList<AttachedLot>& lots,
                          const QString& path, const AttachmentBar& bar, const QString& user)
{
    // The clock is read once, so the date and the time stored separately belong to the same moment
    // even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 id = receptionFiles().add(docTr.database(), docTr, r.idDocTmp, path,
                                           {{QStringLiteral("OBS"), bar.notes.trimmed()},
                                            {QStringLiteral("OPERATOR"), user},
                                            {QStringLiteral("DATAOP"), now.date()},
                                            {QStringLiteral("ORAOP"), now.time()},
                                            {QStringLiteral("NRCERTIFICAT"), bar.certificate.trimmed()},
                                            {QStringLiteral("TIPDOCUMENT"), bar.kind.trimmed()},
                                            {QStringLiteral("VISIBIL"), visibleKind(bar.kind) ? 1 : 0}});
    for (const AttachedLot& l : lots) {
        platform::db::Query q(docTr);
        q.setSql(QStringLiteral("insert into RECEPTIILEGDOC (IDFISIER, ID_INART, NRDOC, DATADOC, NRNIR, ANUL, LUNA, "
                                "CANTITATE, IDPROD, DENUMIREARTICOL, CODBARE, PARTENER, NRCETIFICAT, IDDOC) values "
                                "(:f, :lot, :nrdoc, :data, :nir, :anul, :luna, :cant, :idprod, :den, :cod, :part, :cert, :doc)"));
        q.set("f", id).set("lot", l.id).set("nrdoc", r.nrDoc).set("nir", r.nrNir);
        // Year and month come from the reception's date, not from the day of attaching: a
        // reception of 15 March 2024 gives 2024 and 3. The files register selects by this year.
        q.set("data", r.data).set("anul", r.data.year()).set("luna", r.data.month());
        q.set("cant", l.quantity).set("idprod", l.idprod).set("den", l.name).set("cod", l.barcode);
        q.set("part", r.partner).set("cert", bar.certificate.trimmed()).set("doc", r.idDocTmp);
        q.execute();
    }
    return id;
}

void markLot(platform::db::Transaction& wTr, int lotId)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update INART set MARCARE = 'X' where ID = :id"));
    q.set("id", lotId);
    q.execute();
}

void markReceptionWithFiles(platform::db::Transaction& wTr, int idDocTmp)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update INDOCTMP set ISFISIER = 'X' where IDDOCTMP = :id"));
    q.set("id", idDocTmp);
    q.execute();
}

// The query must belong to a documents database transaction. Without `all`, a row whose VISIBIL is
// null is left out like one with 0.
void prepareReceptionFiles(platform::db::Query& q, int idDocTmp, bool all)
{
    q.setSql(QStringLiteral("select ID, VISIBIL, NUMEFISIER, EXTENSIE, TIPDOCUMENT, NRCERTIFICAT, OBS, OPERATOR, DATAOP, "
                            "ORAOP from NEWDOCRECEPTII where IDDOC = :id") +
             (all ? QString() : QStringLiteral(" and VISIBIL = 1")) + QStringLiteral(" order by ID"));
    q.set("id", idDocTmp);
}

void setFileVisible(platform::db::Transaction& docTr, qint64 fileId, bool visible)
{
    platform::db::Query q(docTr);
    q.setSql(QStringLiteral("update NEWDOCRECEPTII set VISIBIL = :v where ID = :id"));
    q.set("v", visible ? 1 : 0).set("id", fileId);
    q.execute();
}

// Removes the links of all lots to this file, then the file, on one transaction so that neither
// remains without the other. MARCARE on those lots stays until unmarkLot is called.
void deleteReceptionFile(platform::db::Transaction& docTr, qint64 fileId)
{
    platform::db::Query q(docTr);
    q.setSql(QStringLiteral("delete from RECEPTIILEGDOC where IDFISIER = :id"));
    q.set("id", fileId);
    q.execute();
    receptionFiles().remove(docTr.database(), docTr, fileId);
}

// The position in this list is the `field` that prepareFileRegister receives, so both lists must
// keep the same order: 4 is "Cod bare" here and l.CODBARE there.
const QStringList& fileRegisterFields()
{
    static const QStringList f{QStringLiteral("Nr. document"), QStringLiteral("Nr. nir"), QStringLiteral("Cod articol"),
                               QStringLiteral("Denumire articol"), QStringLiteral("Cod bare"), QStringLiteral("Partener")};
    return f;
}

void prepareFileRegister(platform::db::Query& q, int year, int field, const QString& text, bool all)
{
    // the filtered column comes from this list, never from the user's text
    static const char* const columns[] = {"l.NRDOC", "l.NRNIR", "l.IDPROD", "l.DENUMIREARTICOL", "l.CODBARE", "l.PARTENER"};
    // An index outside 0 to 5, such as -1 for no selection, falls back to the document number.
    const int f = field >= 0 && field < 6 ? field : 0;
    // A column name cannot be a bound parameter, hence the insertion into the SQL. The coalesce
    // lets an empty search text, which becomes "%", match links whose column is null as well.
    q.setSql(QStringLiteral("select l.*, d.NUMEFISIER, d.EXTENSIE, d.OBS, d.OPERATOR, d.DATAOP, d.ORAOP, d.NRCERTIFICAT, "
                            "d.TIPDOCUMENT, d.VISIBIL from RECEPTIILEGDOC l join NEWDOCRECEPTII d on d.ID = l.IDFISIER "
                            "where l.ANUL = :anul and lower(coalesce(%1, '')) like :text")
                 .arg(QLatin1String(columns[f])) +
             (all ? QString() : QStringLiteral(" and d.VISIBIL = 1")) + QStringLiteral(" order by l.ID"));
    // Both sides are in lower case, so " Abc" is searched as "abc%" and finds "ABC-12".
    q.set("anul", year).set("text", text.trimmed().toLower() + u'%');
}

void setFileKind(platform::db::Transaction& docTr, qint64 fileId, const QString& kind)
{
    platform::db::Query q(docTr);
    q.setSql(QStringLiteral("update NEWDOCRECEPTII set TIPDOCUMENT = :t where ID = :id"));
    q.set("t", kind.trimmed()).set("id", fileId);
    q.execute();
}

// The first delete goes by the link's own id, so that row disappears even if its IDFISIER is not
// `fileId`.
void deleteLinkedFile(platform::db::Transaction& docTr, qint64 linkId, qint64 fileId)
{
    platform::db::Query q(docTr);
    q.setSql(QStringLiteral("delete from RECEPTIILEGDOC where ID = :id"));
    q.set("id", linkId);
    q.execute();
    deleteReceptionFile(docTr, fileId);
}

// Clears the mark without looking for other files linked to the lot; the links are in the other
// database, so the caller has to check that first.
void unmarkLot(platform::db::Transaction& wTr, int lotId)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update INART set MARCARE = null where ID = :id"));
    q.set("id", lotId);
    q.execute();
}

} // namespace receptions
