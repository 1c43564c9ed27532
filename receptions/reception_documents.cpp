/*
 * Writes values onto many receptions, lots or items with one statement per key, and fills Word
 * templates for the lots of a reception. All database changes run on the caller's transaction and
 * are not committed here, so a failure in the middle of a list leaves the decision to the caller.
 * Document generation only reads the database, but its files go straight to disk and no rollback
 * takes them back.
 */
#include "receptions/reception_documents.h"

#include "platform/db/query.h"
#include "platform/files/docx_template.h"
#include "receptions/reception_register.h"

#include <QDir>
#include <QHash>
#include <QLocale>

namespace receptions {

namespace {

// Runs the same statement once per reception. The SQL must name the key :id; `bind` sets any
// further parameter and may be left out. An empty list touches nothing.
void eachReception(platform::db::Transaction& wTr, const QList<int>& ids, const QString& sql,
                   const std::function<void(platform::db::Query&)>& bind = {})
{
    for (int id : ids) {
        platform::db::Query q(wTr);
        q.setSql(sql);
        q.set("id", id);
        if (bind)
            bind(q);
        q.execute();
    }
}

// The first column of the first row, or 0 when there is no row. The SQL must name its parameter
// :v.
int scalarInt(platform::db::Transaction& tr, const QString& sql, const QString& value)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("v", value);
    q.execute();
    return q.eof() ? 0 : q.field(0).asInt();
}

} // namespace

void setContract(platform::db::Transaction& wTr, const QList<int>& idDocTmps, int idContract)
{
    eachReception(wTr, idDocTmps, QStringLiteral("update INDOCTMP set IDCONTRACT = :c where IDDOCTMP = :id"),
                  [idContract](platform::db::Query& q) { q.set("c", idContract); });
}

// Clearing has to write NULL and not another letter, because deletionRefusal takes any non-null
// ISPREL as processed.
void setProcessed(platform::db::Transaction& wTr, const QList<int>& idDocTmps, bool processed)
{
    eachReception(wTr, idDocTmps,
                  processed ? QStringLiteral("update INDOCTMP set ISPREL = 'T' where IDDOCTMP = :id")
                            : QStringLiteral("update INDOCTMP set ISPREL = null where IDDOCTMP = :id"));
}

// The single :id serves both the subquery and the filter. A reception without DATAR therefore
// clears the date on its lots.
void applyReceptionDate(platform::db::Transaction& wTr, const QList<int>& idDocTmps)
{
    eachReception(wTr, idDocTmps,
                  QStringLiteral("update INART a set a.DATARECEPTIEI = (select d.DATAR from INDOCTMP d where d.IDDOCTMP = :id) "
                                 "where a.IDDOCTMP = :id"));
}

// All ten columns are written on each lot, so a field left empty in `d` replaces what the lot had
// before rather than keeping it.
void applyQualityDocuments(platform::db::Transaction& wTr, const QList<int>& lotIds, const QualityDocuments& d)
{
    for (int id : lotIds) {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("update INART set CERTCALITATE = :t0, CONFORM = :t1, PRODUCATOR = :t2, SARJA = :t3, "
                                "NRRAPORT = :t4, AGREMENT = :t5, DATACERT = :d0, DATACONFORM = :d1, DATARAP = :d2, "
                                "DATAAGREMENT = :d3 where ID = :id"));
        // The parameter numbers follow the array positions: texts[3] goes to :t3, which is SARJA.
        // Reordering the struct's arrays means reordering the SQL too.
        for (int i = 0; i < 6; ++i)
            q.set(QStringLiteral("t%1").arg(i), d.texts[i].trimmed());
        for (int i = 0; i < 4; ++i) {
            const QString p = QStringLiteral("d%1").arg(i);
            if (d.dates[i].isValid())
                q.set(p, d.dates[i]);
            else
                q.setNull(p);
        }
        q.set("id", id);
        q.execute();
    }
}

// The first count is 0 unless the item exists with ISCODBAREUNIC 'F', so an unknown item or a null
// flag gets the same answer as an item already fixed. The second count includes the item's own
// row. The caller learns the outcome from the returned text alone.
QString fixItemBarcode(platform::db::Transaction& wTr, const QString& idprod, const QString& name, const QString& barcode)
{
    if (scalarInt(wTr, QStringLiteral("select count(*) from PRODUSE where IDPROD = :v and ISCODBAREUNIC = 'F'"), idprod) == 0)
        return QStringLiteral("Articolul ") + name + QStringLiteral(" are prestabilit deja un cod unic pe lot !!! ");
    if (scalarInt(wTr, QStringLiteral("select count(*) from PRODUSE where CODBARE = :v"), barcode) > 0)
        return QStringLiteral("Codul de bare  ") + barcode + QStringLiteral(" este alocat altui articol !!! ");
    platform::db::Query q(wTr);
    // Flag and code are set together because generateLotBarcodes uses CODBARE only when the flag
    // is 'T'.
    q.setSql(QStringLiteral("update PRODUSE set ISCODBAREUNIC = 'T', CODBARE = :c where IDPROD = :p"));
    q.set("c", barcode).set("p", idprod);
    q.execute();
    return QStringLiteral("Articolul  ") + name + QStringLiteral(" a fost actualizat cu succes !!! Codul alocat este ") + barcode;
}

void generateLotBarcodes(platform::db::Transaction& wTr, int idDocTmp)
{
    platform::db::Query items(wTr);
    items.setSql(QStringLiteral("select distinct a.IDPROD, p.ISCODBAREUNIC, p.CODBARE from INART a join PRODUSE p "
                                "on p.IDPROD = a.IDPROD where (a.CODBARE is null or a.CODBARE = '') and a.IDDOCTMP = :id"));
    items.set("id", idDocTmp);
    // The items are read to the end and the query closed before any update, since the updates
    // change the very CODBARE the selection filters on.
    QList<QPair<QString, QString>> codes;
    for (items.execute(); !items.eof(); items.next())
        codes << qMakePair(items.field(0).asString(),
                           items.field(1).asString() == u"T" ? items.field(2).asString() : QString());
    items.close();
    for (auto& [idprod, code] : codes) {
        // Reached for an item without a fixed code and also for one flagged 'T' whose CODBARE is
        // empty. Generator values are not undone by a rollback, so a cancelled run leaves gaps in
        // the numbers.
        if (code.isEmpty()) {
            platform::db::Query g(wTr);
            g.setRawSql(QStringLiteral("select gen_id(intrari, 1) from RDB$DATABASE"));
            g.execute();
            code = QString::number(g.field(0).asInt64());
        }
        platform::db::Query u(wTr);
        u.setSql(QStringLiteral("update INART set CODBARE = :c where IDDOCTMP = :id and IDPROD = :p"));
        u.set("c", code).set("id", idDocTmp).set("p", idprod);
        u.execute();
    }
}

// After a blank the next character is copied without being tested, which is why "a b" gives "ab"
// but "a", two blanks, "b" keeps one blank. A blank at the end is simply dropped.
QString EliminSpatii(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u' ') {
            // the blank is dropped and the next character kept as it is
            if (i + 1 < text.size())
                out += text[++i];
            continue;
        }
        out += text[i];
    }
    return out;
}

// Each of the three characters becomes one underscore, so the length stays the same: "12/A:3"
// gives "12_A_3".
QString generatedFileName(const QString& name)
{
    QString n = name;
    for (QChar& c : n)
        if (c == u'/' || c == u'\\' || c == u':')
            c = u'_';
    return n;
}

QStringList writeReceptionDocuments(platform::db::Transaction& rTr, int idDocTmp, const QList<DocxTemplateRow>& templates,
                                    const PanelTexts& panel, const QString& folder)
{
    platform::db::Query h(rTr);
    h.setSql(QStringLiteral("select d.NRDOC, d.TIPDOC, p.DENUMIRE from INDOCTMP d join PARTENERI p on p.IDPARTENER = d.IDPART "
                            "where d.IDDOCTMP = :id"));
    h.set("id", idDocTmp);
    h.execute();
    // Also empty when the reception's partner has no row in PARTENERI, because of the inner join;
    // no file is written then.
    if (h.eof())
        return {};
    const QString nrdoc = h.field(0).asString().trimmed(), tipdoc = h.field(1).asString().trimmed(),
                  partener = h.field(2).asString().trimmed();
    h.close();
    // Values shared by all the files, built once. The keys must match the placeholders in the
    // templates, braces included; titles and people are numbered from 1 there and from 0 in the
    // arrays.
    QHash<QString, QString> common{{"{furnizor}", partener},
                                   {"{nrdocument}", nrdoc},
                                   {"{tipdocument}", tipdoc},
                                   {"{altespecificatii}", panel.alteSpecificatii.trimmed()},
                                   {"{lucrare}", panel.lucrare.trimmed()}};
    for (int i = 0; i < 4; ++i) {
        common.insert(QStringLiteral("{titlu%1}").arg(i + 1), panel.titluri[i].trimmed());
        common.insert(QStringLiteral("{responsabil%1}").arg(i + 1), panel.responsabili[i].trimmed());
    }
    QStringList written;
    for (const DocxTemplateRow& t : templates) {
        platform::db::Query s(rTr);
        s.setSql(QStringLiteral("select DOCUMENT from SABLONRESURSE where ID = :id"));
        s.set("id", t.id);
        s.execute();
        if (s.eof() || s.field(0).isNull())
            continue;
        const QByteArray docx = s.field(0).asBytes();
        s.close();
        platform::db::Query l(rTr);
        prepareReceptionLots(l, idDocTmp);
        for (l.execute(); !l.eof(); l.next()) {
            // Each lot starts from its own copy, so nothing of one lot carries over into the next.
            QHash<QString, QString> values = common;
            values.insert(QStringLiteral("{grupa}"), l.field("GRUPA").asString());
            values.insert(QStringLiteral("{denumirearticol}"), l.field("DENPROD").asString());
            values.insert(QStringLiteral("{cantitate}"), QString::number(l.field("CANTITATE").asDouble()));
            values.insert(QStringLiteral("{um}"), l.field("UM").asString());
            // The lot id keeps the names of one template's files apart. The whole name is cleaned
            // after joining: template "Fisa lot", number "12/A", lot 77 and ".docx" give
            // "Fisalot_12_A_77.docx".
            const QString name = generatedFileName(EliminSpatii(t.name) + u'_' + EliminSpatii(nrdoc) + u'_' +
                                                   QString::number(l.field("ID").asInt()) + t.extension.trimmed());
            // An exception here leaves the files already written in the folder, and the caller
            // gets no list of them.
            platform::files::fillDocxTemplate(docx, values, QDir(folder).filePath(name));
            written << name;
        }
    }
    return written;
}

} // namespace receptions
