// The e-Factura document of a saved invoice: lines and VAT groups from the
// database procedures adding up to the header, a lei correction as its own
// line, the whole document valid; the register's filters.

#include "platform/db/query.h"
#include "sales/efactura_read.h"
#include "sales/efactura_writer.h"
#include "sales/invoice_register_query.h"
#include "sales/tests/invoice_fixture.h"
#include "ubl_validation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sales::test {
namespace {

// Each test saves a real invoice and reads it back from the database, so the figures compared come
// from the stored rows and not from the Factura object.
class EfacturaDb : public InvoiceFixture {
protected:
    // Saves an invoice with an added line of 6 at 20.005, which makes 120.03, and returns its id.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    int facturaSalvata() {
        Factura f = factura();
        adaugaMarfa(f, 6, 20.005);
        EXPECT_TRUE(salveaza(f));
        // Completes the unit, client and invoice rows after saving. The unit code and the client's
        // address are among the things efacturaCheck asks for, so a document without them would be
        // stopped.
        admin::test::runAll(t->db, {
            QStringLiteral("update UM set CODEFACTURA = 'H87' where IDUM = 901"),
            QStringLiteral("update PARTENERI set ATRIBUT = 'RO', CODFISC = '8609468', JUDET = 'Cluj', CODJUDETROM = 'CJ', "
                           "CODTARA = 'RO', CODPOSTAL = '400001' where IDPARTENER = 1"),
            QStringLiteral("update DOCIES set SEDIU = 'Str. Mica 2', JUDETUL = 'CLUJ-NAPOCA', CODINCASARE = '42', "
                           "NRINMATRICULARE = 'J12/55/2001' where IDDOC = %1").arg(f.idDoc),
        });
        return f.idDoc;
    }
    // Opens a new transaction at each call, so a second reading sees what the test changed since
    // the first.
    EfacturaInput citeste(int idDoc) {
        EfacturaCompany c{"Firma Exemplu SRL", "18547290", "RO", "J22/1234/2010", "Str. Lunga 1", "IASI", "700001", "IS",
                          "RO49AAAA1B31007593840000", "", "", 200};
        platform::db::Transaction tr(t->db);
        return citesteEfactura(tr, idDoc, c, {});
    }
    // The pointer to member lets the caller choose which amount of the lines is added up.
    static double suma(const EfacturaInput& in, double EfacturaLine::*camp) {
        double s = 0;
        for (const auto& l : in.lines) s += l.*camp;
        return s;
    }
};

TEST_F(EfacturaDb, LinesAndGroupsAddUpToTheHeaderAndACorrectionIsALine) {
    const int id = facturaSalvata();
    EfacturaInput in = citeste(id);
    // Stops the test here if the count is wrong, since the next lines index into the list.
    ASSERT_EQ(in.lines.size(), 2);
    EXPECT_EQ(in.lines[0].codUmEfactura, "H87");
    EXPECT_NEAR(suma(in, &EfacturaLine::valFTva), in.header.valFTva, 1e-9);
    ASSERT_EQ(in.vatGroups.size(), 1);
    EXPECT_NEAR(in.vatGroups[0].baza, in.header.valFTva, 1e-9);
    EXPECT_NEAR(in.vatGroups[0].tva, in.header.valTva, 1e-9);
    // The check returns an optional message, and an empty optional means that nothing was found
    // missing.
    EXPECT_FALSE(efacturaCheck(in, true));

    // "Corectie in RON" lowers the header only
    t->exec(QStringLiteral("update DOCIES set VALFTVA = VALFTVA - 0.03, VALCTVA = VALCTVA - 0.03 where IDDOC = %1").arg(id));
    in = citeste(id);
    // Net and total were both lowered by 0.03, so the VAT stays as it was while the lines no
    // longer add up to the header. The reader closes the gap with a third line, quantity -1 and
    // value -0.03, and the base of the VAT group follows the header too.
    ASSERT_EQ(in.lines.size(), 3);
    EXPECT_EQ(in.lines[2].denumire, "Corectie in RON");
    EXPECT_EQ(in.lines[2].cantitate, -1);
    EXPECT_NEAR(in.lines[2].valFTva, -0.03, 1e-9);
    EXPECT_NEAR(suma(in, &EfacturaLine::valFTva), in.header.valFTva, 1e-9);
    EXPECT_NEAR(in.vatGroups[0].baza, in.header.valFTva, 1e-9);

    QTemporaryDir folder;
    QFile f(QDir(folder.path()).filePath("corectie.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(writeEfactura(in));
    // Closed before validation so that the whole text has reached the disk.
    f.close();
    const auto verdicts = testing::validateUblFolder(folder.path());
    EXPECT_TRUE(verdicts.value("corectie.xml").isEmpty()) << qPrintable(verdicts.value("corectie.xml").join("; "));
}

// The code has to be cleared after facturaSalvata, which sets it to H87.
TEST_F(EfacturaDb, AMissingUnitCodeStopsTheDocument) {
    const int id = facturaSalvata();
    t->exec(QStringLiteral("update UM set CODEFACTURA = null where IDUM = 901"));
    EXPECT_TRUE(efacturaCheck(citeste(id), false)->startsWith(" Sunt pozitii in factura"));
}

TEST_F(EfacturaDb, RegisterFiltersByYearRangeAndPrefix) {
    const int id = facturaSalvata();
    // Returns each row found as id and state in one string, so a single comparison checks the
    // number of rows, their order and the state text.
    const auto randuri = [&](const FiltruFacturi& fl) {
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        InterogareFacturi(q, fl);
        QStringList ids;
        for (; !q.eof(); q.next()) ids << q.field("IDDOC").asString() + "/" + q.field("STAREANAF").asString();
        return ids;
    };
    const QString gasit = QString::number(id) + "/Fara stare";
    EXPECT_EQ(randuri({OptiuneFiltruFacturi::NrDoc, "10", false, false, true, 2024}), QStringList{gasit});
    // The same year with another prefix finds nothing, so the hit above comes from the prefix.
    EXPECT_TRUE(randuri({OptiuneFiltruFacturi::NrDoc, "2", false, false, true, 2024}).isEmpty());
    EXPECT_TRUE(randuri({OptiuneFiltruFacturi::NrDoc, "", false, false, true, 2025}).isEmpty());
    // The first flag lifts the year limit: the invoice is found although 2025 is asked for, which
    // the line before shows to be empty without it.
    EXPECT_EQ(randuri({OptiuneFiltruFacturi::NrDoc, "", true, false, true, 2025}), QStringList{gasit});
    // The leading space in the client text does not prevent the match.
    EXPECT_EQ(randuri({OptiuneFiltruFacturi::Client, " ALFA", false, false, true, 2024}), QStringList{gasit});
    EXPECT_EQ(randuri({OptiuneFiltruFacturi::ArticolLot, "l2", false, false, true, 2024}), QStringList{gasit});
    EXPECT_TRUE(randuri({OptiuneFiltruFacturi::ArticolCod, "x", false, false, true, 2024}).isEmpty());
    // Once marked invisible, the invoice is listed only when the second flag is set.
    t->exec(QStringLiteral("update DOCIES set INVIZIBIL = 1 where IDDOC = %1").arg(id));
    EXPECT_TRUE(randuri({OptiuneFiltruFacturi::NrDoc, "", false, false, true, 2024}).isEmpty());
    EXPECT_EQ(randuri({OptiuneFiltruFacturi::NrDoc, "", false, true, true, 2024}), QStringList{gasit});
}

}  // namespace
}  // namespace sales::test
