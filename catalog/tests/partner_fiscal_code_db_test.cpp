// "Testeaza cod fiscal " against the CUI rows of the shared check-digit vectors.

#include "partner_fixture.h"

#include "catalog/partner_fiscal_code_check.h"
#include "shell/text/small_routines.h"

#include <QDir>
#include <QRegularExpression>

namespace {

struct CuiRow {
    QString value;
    bool valid;
};

std::vector<CuiRow> cuiRows()
{
    QFile f(QDir(QStringLiteral(KORVANE_TEST_DIR)).filePath(QStringLiteral("../../../shared/validation/checkdigits/vectors.tsv")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    std::vector<CuiRow> rows;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QStringList c = line.split(u'\t');
        if (c.size() > 2 && c[0] == u"CUI")
            rows.push_back({c[1], c[2] == u"True"});
    }
    return rows;
}

class PartnerFiscalCodeDb : public catalog::test::PartnerFixture {};

// The vectors' codes are numbers: their spaces are separators and "RO" the VAT
// attribute. A partner keeps its attribute in ATRIBUT, so a fiscal code stored
// with either is marked null; its bare number must still give the vectors' verdict.
TEST_F(PartnerFiscalCodeDb, EachListedPartnerIsMarkedByTheCheckDigitOfItsCodeAsStored)
{
    const std::vector<CuiRow> rows = cuiRows();
    ASSERT_GE(rows.size(), 12u);
    std::vector<catalog::ListedFiscalCode> listed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        partner(id, QStringLiteral("P%1").arg(id), rows[i].value);
        listed.push_back({id, rows[i].value});
    }
    partner(100, QStringLiteral("Nelistat"), QStringLiteral("18547290"));
    partner(101, QStringLiteral("CNP"), QStringLiteral("1630615123457"));
    listed.push_back({101, QStringLiteral("1630615123457")});

    platform::db::Transaction w(db);
    ASSERT_TRUE(catalog::TesteazaCodFiscal(listed, w, mesaje));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].value.toStdString());
        const bool bare = !rows[i].value.contains(QRegularExpression(QStringLiteral("[^0-9]")));
        const QString mark = scalar(QStringLiteral("select coalesce(CODBUN, 'null') from PARTENERI where IDPARTENER = %1").arg(i + 1));
        EXPECT_EQ(mark, bare && rows[i].valid ? u"T" : u"null");
        const QString number = shell::EliminaSpatii(rows[i].value).remove(QRegularExpression(QStringLiteral("^RO")));
        EXPECT_EQ(shell::ValideazaCodFiscal(number), rows[i].valid);
    }
    // a personal number is kept and marked null; a partner not listed is not touched
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(CODBUN, 'null') from PARTENERI where IDPARTENER = 101")), u"null");
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(CODBUN, 'null') from PARTENERI where IDPARTENER = 100")), u"null");
    exec(QStringLiteral("update PARTENERI set CODBUN = 'T' where IDPARTENER = 100"));
    EXPECT_EQ(scalar(QStringLiteral("select CODBUN from PARTENERI where IDPARTENER = 100")), u"T");
}

} // namespace
