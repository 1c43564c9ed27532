/*
 * Compares the structure steps built into the program with the list in db/landed_steps.tsv, in
 * both directions. A listed step must still exist with the same checksum, and an existing step
 * must be listed, so adding one means adding its line too.
 */
#include "platform/db/steps.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

// Databases in use remember the checksum of every step they ran: a landed step
// whose text changes would stop them from opening.
TEST(LandedSteps, KeepTheirTextAndEveryStepIsListed)
{
    QFile f(QStringLiteral(KORVANE_SOURCE_DIR "/db/landed_steps.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, QString> listed;   // "scope/step" -> checksum
    for (const QByteArray& raw : f.readAll().split('\n')) {
        // Trimming also removes trailing tabs, so a line with an empty checksum splits into two
        // columns and fails the count below.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(QStringLiteral("scope\t")))
            continue;
        const QStringList c = line.split(u'\t');
        ASSERT_EQ(c.size(), 3) << line.toStdString();
        listed[c[0] + u'/' + c[1]] = c[2];
    }
    std::map<QString, QString> present;
    for (const QString scope : {QStringLiteral("users"), QStringLiteral("company"), QStringLiteral("documents"), QStringLiteral("demo")})
        for (const auto& s : platform::db::stepsOf(scope))
            present[scope + u'/' + s.name] = s.checksum;

    for (const auto& [step, checksum] : listed) {
        const auto it = present.find(step);
        // Stops the test here, because the next line reads through the iterator.
        ASSERT_NE(it, present.end()) << step.toStdString() << " was removed";
        EXPECT_EQ(it->second, checksum) << step.toStdString() << " was edited after it landed";
    }
    for (const auto& [step, checksum] : present)
        EXPECT_TRUE(listed.count(step)) << step.toStdString() << " is not in db/landed_steps.tsv";
}
