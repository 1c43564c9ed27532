/*
 * Reads the picker's mode table from a resource built into the program, once, and keeps it for the
 * life of the process.
 */
#include "catalog/partner_picker_modes.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>

// The resource file lives in a static library: pull it in explicitly.
static void initPartnerResources() { Q_INIT_RESOURCE(partner_data); }

namespace catalog {

namespace {

std::vector<PartnerPickerModeRow> load()
{
    initPartnerResources();
    QFile f(QStringLiteral(":/catalog/partner_picker_modes.tsv"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("partner_picker_modes.tsv is missing from the program");
    std::vector<PartnerPickerModeRow> rows;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The first line is skipped as a heading. A data line without exactly six columns stops the
    // load, as its fields could not be told apart.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList c = lines[i].split(u'\t');
        if (c.size() != 6)
            throw std::runtime_error(QStringLiteral("partner_picker_modes.tsv, line %1: 6 columns expected")
                                         .arg(i + 1)
                                         .toStdString());
        rows.push_back({c[0].toInt(), c[1], c[2], c[3] == u"1", c[4], c[5]});
    }
    return rows;
}

} // namespace

const std::vector<PartnerPickerModeRow>& partnerPickerModes()
{
    // Loaded at the first call; if load throws, the static stays uninitialised and the next call
    // tries again.
    static const std::vector<PartnerPickerModeRow> rows = load();
    return rows;
}

} // namespace catalog
