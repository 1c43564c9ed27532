#include "platform/files/sheet_export.h"
#include "sales/invoice_services_import.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sales::test {
namespace {

// A workbook of services as a user keeps it: a heading row, then rows with
// numbers as numbers, an empty cell, and quantities typed as text.
class Servicii : public platform::files::SheetSource {
public:
    QVector<platform::files::SheetColumn> columns() const override
    {
        return {{QStringLiteral("Serviciu")}, {QStringLiteral("Cantitate"), platform::files::CellKind::Number},
                {QStringLiteral("Pret"), platform::files::CellKind::Number}, {QStringLiteral("Pret valuta"), platform::files::CellKind::Number},
                {QStringLiteral("Descriere")}};
    }
    qint64 rowCount() const override { return rows.size(); }
    void row(qint64 i, platform::files::SheetRow& out) const override { out.cells = rows[int(i)]; }

    QList<QVector<QVariant>> rows{
        {QStringLiteral("Consultanta"), 2.0, 150.0, QVariant(), QStringLiteral("Luna mai")},
        {QStringLiteral("Transport"), 2.0, 150.0, 30.0, QVariant()},
        {QVariant(), QStringLiteral("2,5"), 10.0, QVariant(), QVariant()},
        {QStringLiteral("Montaj"), QStringLiteral("2.5"), QStringLiteral("pret"), QVariant(), QVariant()},
    };
};

class InvoiceServicesImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        cale = dir.filePath(QStringLiteral("servicii.xlsx"));
        ASSERT_TRUE(platform::files::exportSheet(cale, Servicii()).ok);
        tva.cota = 19;
        tva.codLista = QStringLiteral("TVA19");
    }

    QList<LinieServiciu> importa(const ColoaneImportServicii& c)
    {
        platform::files::Workbook carte(cale);
        return importaServicii(carte.firstSheet(), c, 3, tva, 4.975, QLocale(QLocale::Romanian, QLocale::Romania));
    }

    QTemporaryDir dir;
    QString cale;
    CodTva tva;
};

TEST_F(InvoiceServicesImport, EveryRowGivesALineWithItsValues)
{
    const QList<LinieServiciu> l = importa({});
    ASSERT_EQ(l.size(), 5);
    // the heading row is a row like the others
    EXPECT_EQ(l[0].denumire, QStringLiteral("Serviciu"));
    EXPECT_EQ(l[0].cantitate, 0);
    EXPECT_EQ(l[0].pretUnitar, 0);
    EXPECT_EQ(l[0].pozitia, 3);
    EXPECT_EQ(l[4].pozitia, 7);

    const struct {
        int rand;
        double q, pu, pv, vv, vf, vt, vc;
    } valori[] = {
        // the lei price sets the currency price, which the empty fourth cell then clears
        {1, 2, 150, 0, 60.30, 300, 57, 357},
        // a currency price replaces what the lei price gave
        {2, 2, 149.25, 30, 60, 298.5, 56.72, 355.22},
        // a quantity typed with the regional separator reads; with the other one it is 0
        {3, 2.5, 10, 0, 5.03, 25, 4.75, 29.75},
        {4, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& v : valori) {
        SCOPED_TRACE(v.rand);
        const LinieServiciu& s = l[v.rand];
        EXPECT_DOUBLE_EQ(s.cantitate, v.q);
        EXPECT_DOUBLE_EQ(s.pretUnitar, v.pu);
        EXPECT_DOUBLE_EQ(s.pretInValuta, v.pv);
        EXPECT_DOUBLE_EQ(s.valInValuta, v.vv);
        EXPECT_DOUBLE_EQ(s.valFtva, v.vf);
        EXPECT_DOUBLE_EQ(s.valTva, v.vt);
        EXPECT_DOUBLE_EQ(s.valCtva, v.vc);
        EXPECT_EQ(s.tvaValuta, 0);
        EXPECT_EQ(s.idServiciu, 0);
        EXPECT_EQ(s.tva.codLista, QStringLiteral("TVA19"));
    }
    EXPECT_EQ(l[1].descriere, QStringLiteral("Luna mai"));
    EXPECT_EQ(l[1].denumire, QStringLiteral("Consultanta"));
    EXPECT_TRUE(l[3].denumire.isEmpty());
}

TEST_F(InvoiceServicesImport, ColumnAIsNotImportedForTheNumbersButIsForTheTexts)
{
    ColoaneImportServicii c;
    c.cantitate = 0;
    c.pretValuta = 0;
    c.descriere = 0;
    const QList<LinieServiciu> l = importa(c);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[1].cantitate, 0);
    EXPECT_EQ(l[1].pretUnitar, 150);
    EXPECT_EQ(l[1].valFtva, 0);
    EXPECT_EQ(l[1].valCtva, 0);
    EXPECT_EQ(l[1].descriere, QStringLiteral("Consultanta"));
    // a rate of 0 leaves no currency price instead of dividing by it
    platform::files::Workbook carte(cale);
    EXPECT_EQ(importaServicii(carte.firstSheet(), {}, 1, tva, 0)[1].pretInValuta, 0);
}

} // namespace
} // namespace sales::test
