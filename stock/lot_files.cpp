/*
 * Keeps documents and typed events for stock lots. The two line checks let a caller find
 * incomplete input before anything is written; attachLotFiles and addLotEvents then insert rows in
 * the caller's transactions without committing, and the remaining functions read them back. The
 * file tables live in the documents database, while INARTMOTIV and the INART mark belong to the
 * business one, so each call needs the matching transaction.
 */
#include "stock/lot_files.h"
#include "shell/core/generator_values.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace stock {

using platform::db::Query;

QString LotFileLine::name() const
{
    return QFileInfo(path).fileName();
}

// Takes the part after the last dot and keeps its case: "arhiva.tar.GZ" gives ".GZ".
QString LotFileLine::extension() const
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? QString() : u'.' + suffix;
}

// A path that is empty or ends in a slash has no file name, so it counts as missing. If only the
// second of three lines is empty, the result is 2.
std::optional<int> lineWithoutFile(const QList<LotFileLine>& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].name().isEmpty())
            return i + 1;
    return std::nullopt;
}

std::optional<int> lineWithoutMotivation(const QList<LotEventLine>& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].motivatie.trimmed().isEmpty())
            return i + 1;
    return std::nullopt;
}

// Two files for three lots give two LEGSTOCURI rows, six links and six updates of the mark. An
// unreadable file throws midway, with rows from earlier files already pending in both
// transactions, so the caller must roll both back.
void attachLotFiles(platform::db::Transaction& docTr, platform::db::Transaction& tr, const QList<LotFileLine>& lines,
                    const QList<int>& lots, const QString& userFullName)
{
    const QDateTime now = QDateTime::currentDateTime();
    Query file(docTr), link(docTr), mark(tr);
    file.setSql(QStringLiteral("insert into LEGSTOCURI (ID, EXTENSIE, NUMEFISIER, FISIER, DATAOP, ORAOP, OPERATOR) "
                               "values (:ID, :EXTENSIE, :NUMEFISIER, :FISIER, :DATAOP, :ORAOP, :OPERATOR)"));
    link.setSql(QStringLiteral("insert into LEGSTOCURIP (IDFISIER, IDSTOC) values (:IDFISIER, :IDSTOC)"));
    mark.setSql(QStringLiteral("update INART set ISFISIER = 'X' where ID = :ID"));
    for (const LotFileLine& line : lines) {
        QFile f(line.path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Nu pot citi fisierul %1").arg(line.path).toStdString());
        // The id is drawn before the insert because the LEGSTOCURIP rows below need it as
        // IDFISIER.
        const int id = shell::UrmatoareaValoareGenerator(QStringLiteral("G_LEGSTOCURI"), docTr.database(), docTr, 1);
        file.set("ID", id).set("EXTENSIE", line.extension()).set("NUMEFISIER", line.name());
        file.setBlob("FISIER", f.readAll());
        file.set("DATAOP", now.date()).set("ORAOP", now.time()).set("OPERATOR", userFullName);
        file.execute();
        for (int lot : lots) {
            link.set("IDFISIER", id).set("IDSTOC", lot);
            link.execute();
            mark.set("ID", lot);
            mark.execute();
        }
    }
}

void addLotEvents(platform::db::Transaction& tr, const QList<int>& lots, const QList<LotEventLine>& lines,
                  const QString& userFullName)
{
    const QDateTime now = QDateTime::currentDateTime();
    Query q(tr);
    q.setSql(QStringLiteral("insert into INARTMOTIV (IDSTOC, MOTIVATIE, RESPONSABIL, DATAOP, ORAOP, OPERATOR) "
                            "values (:IDSTOC, :MOTIVATIE, :RESPONSABIL, :DATAOP, :ORAOP, :OPERATOR)"));
    // Binds on both branches because q is reused for every row, and a parameter left alone could
    // carry over the previous text. The text is cut to 255 characters but not trimmed; trimming
    // only decides whether it counts as empty.
    auto textOrNull = [&q](const char* name, const QString& text) {
        if (text.trimmed().isEmpty())
            q.setNull(name);
        else
            q.set(name, text.left(255));
    };
    for (int lot : lots)
        for (const LotEventLine& line : lines) {
            q.set("IDSTOC", lot);
            textOrNull("MOTIVATIE", line.motivatie);
            textOrNull("RESPONSABIL", line.responsabil);
            q.set("DATAOP", now.date()).set("ORAOP", now.time()).set("OPERATOR", userFullName);
            q.execute();
        }
}

// Leaves out the FISIER blob so that listing stays light; lotFileBytes fetches one file's content
// by the ID listed here. The query must run on the documents database.
void prepareLotFiles(Query& q, int lotId)
{
    q.setSql(QStringLiteral("select a.ID, a.NUMEFISIER, a.EXTENSIE, a.DATAOP, a.ORAOP, a.OPERATOR from LEGSTOCURI a "
                            "join LEGSTOCURIP b on b.IDFISIER = a.ID where b.IDSTOC = :ID order by a.ID"));
    q.set("ID", lotId);
}

void prepareLotEvents(Query& q, int lotId)
{
    q.setSql(QStringLiteral("select MOTIVATIE, RESPONSABIL, OPERATOR, DATAOP, ORAOP from INARTMOTIV "
                            "where IDSTOC = :ID order by ID"));
    q.set("ID", lotId);
}

// An unknown id and a stored empty file both give an empty array.
QByteArray lotFileBytes(platform::db::Transaction& docTr, int fileId)
{
    Query q(docTr);
    q.setSql(QStringLiteral("select FISIER from LEGSTOCURI where ID = :ID"));
    q.set("ID", fileId);
    q.execute();
    return q.eof() ? QByteArray() : q.field(0).asBytes();
}

} // namespace stock
