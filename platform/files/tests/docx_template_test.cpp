// Placeholders of a Word part replaced inside each paragraph's text runs.

#include "platform/files/docx_template.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace platform::files {
namespace {

// The text goes in as raw XML, so a caller writes its own entities. The element has no xml:space
// attribute, so finding one in the result tells a rewritten text from an untouched one.
QString run(const QString& t) { return QStringLiteral("<w:r><w:t>") + t + QStringLiteral("</w:t></w:r>"); }
QString para(const QString& runs) { return QStringLiteral("<w:p>") + runs + QStringLiteral("</w:p>"); }

TEST(DocxTemplate, PlaceholdersAreReplacedWithinAParagraphWhateverTheRunsAndCase)
{
    // Keys are in lower case with their braces, while values are plain text that must be escaped
    // on the way into the XML.
    const QHash<QString, QString> v{{"{um}", "buc"}, {"{furnizor}", "A & B <SRL>"}, {"{titlu1}", ""}};
    // In the split case the runs hold "de la {fur", "niz" and "or}.". The run where the
    // placeholder starts receives the whole value, the middle one is left empty but keeps its
    // bold, and the last keeps only the full stop.
    struct Case {
        const char* what;
        QString xml, want;
    } const cases[] = {
        {"one run", para(run("{um}")), para("<w:r><w:t xml:space=\"preserve\">buc</w:t></w:r>")},
        {"any case, twice", para(run("{UM}/{Um}")), para("<w:r><w:t xml:space=\"preserve\">buc/buc</w:t></w:r>")},
        {"split over three runs",
         para(run("de la {fur") + "<w:r><w:rPr><w:b/></w:rPr><w:t>niz</w:t></w:r>" + run("or}.")),
         para("<w:r><w:t xml:space=\"preserve\">de la A &amp; B &lt;SRL&gt;</w:t></w:r>"
              "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\"></w:t></w:r>"
              "<w:r><w:t xml:space=\"preserve\">.</w:t></w:r>")},
        {"entities around it kept", para(run("&lt;{um}&amp;")), para("<w:r><w:t xml:space=\"preserve\">&lt;buc&amp;</w:t></w:r>")},
        {"an empty value", para(run("[{titlu1}]")), para("<w:r><w:t xml:space=\"preserve\">[]</w:t></w:r>")},
        {"never across paragraphs", para(run("{u")) + para(run("m}")), para(run("{u")) + para(run("m}"))},
        {"an unknown one stays", para(run("{necunoscut}")), para(run("{necunoscut}"))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillDocxPart(c.xml, v), c.want) << c.what;
}

// The bytes are not a zip archive, so the call must throw and leave nothing at the target path.
TEST(DocxTemplate, ATemplateThatIsNotADocxLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.docx"));
    EXPECT_THROW(fillDocxTemplate("nu este zip", {}, path), DocxTemplateError);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace platform::files
