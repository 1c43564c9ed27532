#pragma once
// A small .docx made in the test: the body paragraphs given and a header with
// one placeholder; and the body of a filled document read back.

#include "platform/files/tests/zip_fixture.h"
#include "platform/files/zip_extract.h"

#include <QFile>
#include <QTemporaryDir>

namespace receptions::test {

inline QByteArray docxFixture(const QString& paragraphs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.docx"));
    platform::files::test::writeZip(
        path, {{"[Content_Types].xml",
                "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
               {"word/document.xml", "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                                     "wordprocessingml/2006/main\"><w:body>" + paragraphs.toStdString() + "</w:body></w:document>"},
               {"word/header1.xml", "<?xml version=\"1.0\"?><w:hdr xmlns:w=\"http://schemas.openxmlformats.org/"
                                    "wordprocessingml/2006/main\"><w:p><w:r><w:t>{NrDocument}</w:t></w:r></w:p></w:hdr>"}});
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// word/document.xml of a .docx, with its header appended.
inline QString docxBody(const QString& path)
{
    QTemporaryDir dir;
    platform::files::extractZipByBaseName(path, dir.path());
    QString xml;
    for (const char* part : {"document.xml", "header1.xml"}) {
        QFile f(dir.filePath(QLatin1String(part)));
        f.open(QIODevice::ReadOnly);
        xml += QString::fromUtf8(f.readAll());
    }
    return xml;
}

} // namespace receptions::test
