/*
 * Validates a folder of invoices by running external tools and collecting their complaints per
 * file name. The schema pass picks an XSD by each file's root element and reads xmllint's log; the
 * rule pass starts one Saxon process per rule set and reads the reports they write. Both passes
 * append to the same map, which is filled with the file names beforehand.
 */
#include "ubl_validation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

namespace sales::testing {

QString validationDir() {
    return QDir(QStringLiteral(KORVANE_TEST_DIR)).absoluteFilePath(QStringLiteral("../../../shared/validation"));
}

namespace {

// Returns the local name of the first element, without its prefix. A file that cannot be opened or
// has no readable element gives an empty name, which schemaCheck then reports as a wrong root.
QString rootName(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader r(&f);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) return r.name().toString();
    return {};
}

QString run(const QString& program, const QStringList& args, int* exitCode) {
    QProcess p;
    // xmllint writes its messages to standard error, so the channels must be merged for readAll to
    // return them.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(120000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

void schemaCheck(const QDir& dir, const QStringList& files, QMap<QString, QStringList>& out) {
    // Invoice and CreditNote have separate schemas, and one xmllint call takes one schema, hence
    // the grouping.
    QMap<QString, QStringList> byRoot;
    for (const auto& f : files) byRoot[rootName(dir.filePath(f))] << dir.filePath(f);
    for (auto it = byRoot.begin(); it != byRoot.end(); ++it) {
        if (it.key() != QLatin1String("Invoice") && it.key() != QLatin1String("CreditNote")) {
            for (const auto& p : it.value()) out[QFileInfo(p).fileName()] << "root " + it.key();
            continue;
        }
        const QString xsd = validationDir() + "/ubl-2.1/xsd/maindoc/UBL-" + it.key() + "-2.1.xsd";
        int rc = 0;
        const QString log = run("xmllint", QStringList{"--noout", "--schema", xsd} + it.value(), &rc);
        if (rc == 0) continue;
        // Lines start with the full path that was passed in, which is how they are matched to a
        // file. For /d/a.xml, the line "/d/a.xml:12: element" is stored as "XSD :12: element",
        // while "/d/a.xml validates" is skipped.
        for (const auto& line : log.split('\n'))
            for (const auto& p : it.value())
                if (line.startsWith(p) && !line.endsWith(QLatin1String(" validates")))
                    out[QFileInfo(p).fileName()] << "XSD " + line.mid(p.size());
    }
}

QStringList fatalIds(const QString& svrl) {
    QFile f(svrl);
    if (!f.open(QIODevice::ReadOnly)) return {"no report " + svrl};
    QStringList ids;
    QXmlStreamReader r(&f);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        if (r.name() != QLatin1String("failed-assert") && r.name() != QLatin1String("successful-report")) continue;
        const auto a = r.attributes();
        // A rule without a flag counts as fatal too; just those marked as warnings are left out.
        if (a.value("flag") != QLatin1String("warning")) ids << a.value("id").toString();
    }
    return ids;
}

// Both rule sets at once, one Saxon process each.
void ruleCheck(const QString& folder, const QStringList& files, const QStringList& xslts, QMap<QString, QStringList>& out) {
    // Declared before the processes, so that the report folders are destroyed after them.
    std::vector<std::unique_ptr<QTemporaryDir>> reports;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const auto& xslt : xslts) {
        reports.push_back(std::make_unique<QTemporaryDir>());
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->setProcessChannelMode(QProcess::MergedChannels);
        runs.back()->start("java", {"-cp", "/usr/share/java/Saxon-HE.jar", "net.sf.saxon.Transform", "-s:" + folder,
                                    "-xsl:" + xslt, "-o:" + reports.back()->path()});
    }
    // Waiting starts once all the processes are running, so they work side by side.
    for (size_t i = 0; i < runs.size(); ++i) {
        QProcess& p = *runs[i];
        p.waitForFinished(120000);
        // baseName stops at the first dot, so the CIUS-RO set appears as
        // EN16931-CIUS_RO-UBL-validation-1.
        const QString set = QFileInfo(xslts[int(i)]).baseName();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            // A failed run concerns the whole folder, so each file gets the start of its output.
            for (const auto& f : files) out[f] << set + " Saxon: " + QString::fromUtf8(p.readAll()).left(500);
            continue;
        }
        for (const auto& f : files)
            for (const auto& id : fatalIds(QDir(reports[i]->path()).filePath(f))) out[f] << set + " " + id;
    }
}

}  // namespace

QMap<QString, QStringList> validateUblFolder(const QString& folder) {
    const QDir dir(folder);
    const QStringList files = dir.entryList({"*.xml"}, QDir::Files, QDir::Name);
    QMap<QString, QStringList> out;
    // Indexing inserts an empty list; without it a file with no problems would be absent from the
    // result.
    for (const auto& f : files) out[f];
    schemaCheck(dir, files, out);
    ruleCheck(folder, files,
              {validationDir() + "/en16931-ubl/ubl/xslt/EN16931-UBL-validation.xslt",
               validationDir() + "/cius-ro/compiled/EN16931-CIUS_RO-UBL-validation-1.0.9.xslt"},
              out);
    return out;
}

}  // namespace sales::testing
