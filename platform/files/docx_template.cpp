/*
 * Fills placeholders in the XML text of a .docx and rewrites the archive in place.
 * fillDocxTemplate writes the template's bytes to the target path, opens that copy with libzip and
 * passes the body, header and footer parts through fillDocxPart. That function joins the text runs
 * of a part into one string, matches the keys there and hands the result back to the runs it came
 * from. Replaced parts stay in memory until the archive is closed, because libzip reads them only
 * then.
 */
#include "platform/files/docx_template.h"

#include "platform/files/workbook.h"
#include "platform/files/zip_library.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <list>

namespace platform::files {

namespace {

// Decodes in a single pass, so text that an entity produces is not decoded again: "&amp;lt;" gives
// "&lt;", not "<". Entities outside the pattern stay as they are.
QString xmlDecode(const QString& s)
{
    if (!s.contains(u'&'))
        return s;
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|amp|lt|gt|apos|quot);"));
    QString out;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        out += s.mid(last, m.capturedStart() - last);
        const QString e = m.captured(1);
        if (e == u"amp") out += u'&';
        else if (e == u"lt") out += u'<';
        else if (e == u"gt") out += u'>';
        else if (e == u"apos") out += u'\'';
        else if (e == u"quot") out += u'"';
        else {
            // "#x41" is read from its third character as hexadecimal 41 and "#65" from its second
            // as decimal 65; both give "A".
            const char32_t code = e.startsWith(u"#x") ? e.mid(2).toUInt(nullptr, 16) : e.mid(1).toUInt();
            out += QString::fromUcs4(&code, 1);
        }
        last = m.capturedEnd();
    }
    return out + s.mid(last);
}

QString xmlEscape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

// One text run: where it sits in the source XML, what it said and what it will say. The offsets
// refer to the unmodified XML.
struct TextNode {
    qsizetype start = 0, length = 0;   // the whole <w:t ...>...</w:t> element
    QString openTag;
    int paragraph = 0;
    QString text;                      // decoded
    QString filled;
};

} // namespace

QString fillDocxPart(const QString& xml, const QHash<QString, QString>& values)
{
    // After "<w:t" only white space or ">" may follow, which keeps out longer names such as
    // <w:tab> and <w:tbl>.
    static const QRegularExpression textRun(QStringLiteral("(<w:t(?:\\s[^>]*)?>)([^<]*)</w:t>"));
    static const QRegularExpression paragraphEnd(QStringLiteral("</w:p>"));
    QList<TextNode> nodes;
    QString plain;
    QList<int> owner;   // the node of each character of `plain`
    int paragraph = 0;
    qsizetype scanned = 0;
    for (auto it = textRun.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        // Counts the paragraph ends between the previous run and this one, so runs of the same
        // paragraph share a number.
        for (auto p = paragraphEnd.globalMatch(xml.mid(scanned, m.capturedStart() - scanned)); p.hasNext(); p.next())
            ++paragraph;
        scanned = m.capturedStart();
        TextNode n{m.capturedStart(), m.capturedLength(), m.captured(1), paragraph, xmlDecode(m.captured(2)), {}};
        for (qsizetype i = 0; i < n.text.size(); ++i)
            owner << static_cast<int>(nodes.size());
        plain += n.text;
        nodes << n;
    }
    QList<QPair<QString, QString>> keys;
    // An empty key would match at every position without moving the scan forward.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        if (!it.key().isEmpty())
            keys << qMakePair(it.key().toLower(), it.value());
    // The keys were lowered too, so matching ignores case while unmatched characters are still
    // copied from `plain` as typed.
    const QString lower = plain.toLower();
    bool changed = false;
    for (qsizetype i = 0; i < plain.size();) {
        bool matched = false;
        for (const auto& [key, value] : keys) {
            const qsizetype end = i + key.size() - 1;
            // A match may cross runs but not paragraphs. With "{na" in run 0 and "me}" in run 1,
            // the key "{name}" at i = 0 ends at 5: run 0 receives the value and run 1 ends up
            // empty.
            if (end < plain.size() && QStringView(lower).mid(i, key.size()) == key &&
                nodes[owner[i]].paragraph == nodes[owner[end]].paragraph) {
                // the value goes where the placeholder starts; its other pieces go
                nodes[owner[i]].filled += value;
                // The scan resumes after the placeholder and the value goes only into `filled`, so
                // a value that itself contains a placeholder is not expanded.
                i += key.size();
                matched = changed = true;
                break;
            }
        }
        if (!matched) {
            nodes[owner[i]].filled += plain[i];
            ++i;
        }
    }
    // Without a match the part goes back exactly as it came.
    if (!changed)
        return xml;
    QString out = xml;
    // Goes from the last run to the first, so a replacement of another length does not shift the
    // offsets still to be used.
    for (qsizetype k = nodes.size() - 1; k >= 0; --k) {
        const TextNode& n = nodes[k];
        QString open = n.openTag;
        // Goes in just before the closing ">" of the tag. Without it Word may drop spaces at the
        // ends of a run.
        if (!open.contains(QLatin1String("xml:space")))
            open.insert(open.size() - 1, QLatin1String(" xml:space=\"preserve\""));
        out.replace(n.start, n.length, open + xmlEscape(n.filled) + QLatin1String("</w:t>"));
    }
    return out;
}

void fillDocxTemplate(const QByteArray& docx, const QHash<QString, QString>& values, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile::remove(path);
    {
        // The inner scope closes the file, flushing its data, before libzip opens it by name.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(docx) != docx.size())
            throw DocxTemplateError(QStringLiteral("Fisierul nu poate fi scris: ") + name);
    }
    // Always throws, so the code after a call to it does not run; an open archive must be
    // discarded first.
    const auto fail = [&](const QString& text) {
        QFile::remove(path);
        throw DocxTemplateError(text);
    };
    const ZipLibrary* z = nullptr;
    try {
        z = &zipLibrary();
    } catch (const SpreadsheetError& e) {
        fail(QString::fromUtf8(e.what()));
    }
    int err = 0;
    zip_t* za = z->zip_open(QFile::encodeName(path).constData(), 0, &err);
    if (!za)
        fail(QStringLiteral("Sablonul nu este un document .docx: ") + name);
    static const QRegularExpression parts(QStringLiteral("^word/(document|header\\d*|footer\\d*)\\.xml$"));
    std::list<QByteArray> kept;   // the buffers live until the archive is closed
    bool body = false;
    const zip_int64_t count = z->zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = z->zip_get_name(za, static_cast<zip_uint64_t>(i), 0);
        if (!raw || !parts.match(QString::fromUtf8(raw)).hasMatch())
            continue;
        body = body || QByteArrayView(raw) == "word/document.xml";
        zip_file_t* f = z->zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            z->zip_discard(za);
            fail(QStringLiteral("Sablonul este deteriorat: ") + name);
        }
        QByteArray xml;
        char buf[65536];
        zip_int64_t got = 0;
        while ((got = z->zip_fread(f, buf, sizeof buf)) > 0)
            xml.append(buf, got);
        z->zip_fclose(f);
        if (got < 0) {
            z->zip_discard(za);
            fail(QStringLiteral("Sablonul este deteriorat: ") + name);
        }
        kept.push_back(fillDocxPart(QString::fromUtf8(xml), values).toUtf8());
        // The last argument 0 leaves the buffer with the caller. A list is used because adding to
        // it does not move the earlier byte arrays.
        zip_source_t* src = z->zip_source_buffer(za, kept.back().constData(), static_cast<zip_uint64_t>(kept.back().size()), 0);
        if (!src || z->zip_file_replace(za, static_cast<zip_uint64_t>(i), src, 0) < 0) {
            // The archive takes over the source only when the replacement succeeds; after a
            // failure it must be freed here.
            if (src)
                z->zip_source_free(src);
            z->zip_discard(za);
            fail(QStringLiteral("Documentul nu poate fi scris: ") + name);
        }
    }
    // A valid zip without word/document.xml, such as a spreadsheet, is rejected here.
    if (!body) {
        z->zip_discard(za);
        fail(QStringLiteral("Sablonul nu este un document .docx: ") + name);
    }
    if (z->zip_close(za) < 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        z->zip_discard(za);
        fail(QStringLiteral("Documentul nu poate fi scris: ") + name);
    }
}

} // namespace platform::files
