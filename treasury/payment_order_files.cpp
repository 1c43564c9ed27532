/*
 * Lists, stores and exports the documents attached to payment orders, which live in two tables.
 * The listing joins both tables and tags each row with its table name; the export reads that tag
 * to pick the attachment store holding the row. The stores are built on first use and shared by
 * reference. The caller supplies the transaction, and nothing here commits it.
 */
#include "treasury/payment_order_files.h"

#include <QDate>
#include <QDir>
#include <QTime>

namespace treasury {

const platform::files::Attachments& fisiereOP()
{
    static const platform::files::Attachments fisiere(
        {QStringLiteral("LEG_TREZ"), QStringLiteral("IDDOC"), QStringLiteral("GEN_LEG_TREZ_ID")});
    return fisiere;
}

const platform::files::Attachments& fisierePlanificari()
{
    static const platform::files::Attachments fisiere(
        {QStringLiteral("POZAPROVIZPLATAFISIER"), QStringLiteral("IDDOC"), QStringLiteral("GEN_POZAPROVIZPLATAFISIER_ID")});
    return fisiere;
}

const platform::files::Attachments& fisiereDinSursa(const QString& sursa)
{
    // Any source other than the plannings table, an empty one included, falls back to the order's
    // own files. The tag is trimmed so that padding cannot send a planning's row to the wrong
    // table.
    return sursa.trimmed() == fisierePlanificari().table().table ? fisierePlanificari() : fisiereOP();
}

qint64 ataseazaFisierOP(platform::db::Database& db, platform::db::Transaction& tr, int idDoc, const QString& cale,
                        const QString& utilizator)
{
    return fisiereOP().add(db, tr, idDoc, cale,
                           {{QStringLiteral("OBS"), QString()},
                            {QStringLiteral("OPERATOR"), utilizator},
                            {QStringLiteral("DATAOP"), QDate::currentDate()},
                            {QStringLiteral("ORAOP"), QTime::currentTime()}});
}

void interogFisiere(platform::db::Query& q, int idDoc)
{
    q.setSql(QStringLiteral(
        "select ID,NUMEFISIER,EXTENSIE,OBS,OPERATOR,DATAOP,ORAOP,cast('LEG_TREZ' as varchar(30)) as SURSA "
        "from LEG_TREZ where IDDOC=:IDDOC "
        "union all select ID,NUMEFISIER,EXTENSIE,cast(null as varchar(250)),OPERATOR,DATAOP,ORAOP,"
        "cast('POZAPROVIZPLATAFISIER' as varchar(30)) from POZAPROVIZPLATAFISIER where IDDOC=:IDDOCPLAN "
        "order by 8, 1"));
    q.set("IDDOC", idDoc);
    q.set("IDDOCPLAN", idDoc);
    q.open();
}

void salveazaFisiereleOrdinelor(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& idDocs,
                                const QString& folder, const std::function<void()>& dupaOrdin)
{
    platform::db::Query q(tr);
    for (int idDoc : idDocs) {
        const QString dosar = QDir(folder).filePath(QStringLiteral("OP_") + QString::number(idDoc));
        // Creates one level only, so `folder` itself must exist. The result is ignored because
        // mkdir also reports false for a folder that is already there.
        QDir().mkdir(dosar);
        interogFisiere(q, idDoc);
        for (int n = 1; !q.eof(); q.next(), ++n) {
            const platform::files::Attachments& fisiere = fisiereDinSursa(q.field("SURSA").asString());
            const qint64 id = q.field("ID").asInt();
            // a stored name is a name only: it never leads out of the order's folder
            const QString nume = platform::files::baseFileName(q.field("NUMEFISIER").asString().trimmed());
            try {
                // An empty name takes the same way out as a failed write: the handler below builds
                // a name from the ids.
                if (nume.isEmpty())
                    throw platform::files::AttachmentError(QString());
                fisiere.saveAs(db, tr, id, QDir(dosar).filePath(nume));
            } catch (const platform::files::AttachmentError&) {
                // The number counts every file of the order, renamed or not: the third file of
                // order 57 with extension .pdf becomes 57_ID_3.pdf. A second failure leaves the
                // function, so later files and orders are not written.
                const QString inlocuitor = QString::number(idDoc) + QStringLiteral("_ID_") + QString::number(n)
                                           + platform::files::baseFileName(q.field("EXTENSIE").asString().trimmed());
                fisiere.saveAs(db, tr, id, QDir(dosar).filePath(inlocuitor));
            }
        }
        q.close();
        if (dupaOrdin)
            dupaOrdin();
    }
}

} // namespace treasury
