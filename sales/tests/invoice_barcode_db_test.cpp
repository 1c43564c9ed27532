#include "sales/invoice_barcode.h"
#include "platform/testing/qt_printers.h"
#include "sales/tests/invoice_fixture.h"

namespace sales::test {
namespace {

// Besides the fixture's lots, the code CB1 on lots of 2 and 5 (in that lot
// order) and on a blocked lot of 10; CB2 only on a blocked lot.
class InvoiceBarcodeDb : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        const char* loturi[] = {"103, 2, 'CB1', 5, 0", "104, 5, 'CB1', 6, 0", "105, 10, 'CB1', 7, 1", "106, 4, 'CB2', 8, 1"};
        for (const char* l : loturi)
            t->exec(QStringLiteral("insert into INART (ID, CANTITATE, CODBARE, PRETUNITAR, BLOCAT, IDPROD, IDINDEX, IDGESTIONAR, "
                                   "DATA, IDGESTCONT, IDUM) values (%1, 'MARFA1', 1, 3, '2024-11-01', 30, 901)")
                        .arg(QLatin1String(l)));
    }

    RezultatScanare scaneaza(Factura& f, const QString& cod, double cantitate)
    {
        Scanare s;
        s.cod = cod;
        s.cantitate = cantitate;
        s.cheie = {f.idGestiune, f.idDoc, f.idDocTmp};
        s.idPartener = f.idPartener;
        platform::db::Transaction r(t->db), w(t->db);
        mesaje.log.clear();
        RezultatScanare rez = CautaCodBare(r, w, s, int(f.linii.size()), [&f] {
            LinieMarfa l;
            l.tva = f.tvaImplicit;
            return l;
        }, mesaje);
        // a refused scan leaves the unit it started, with nothing written, to the next scan
        EXPECT_EQ(w.inTransaction(), rez.refuzat);
        f.linii << rez.linii;
        return rez;
    }

    // "lot:quantity" of every line, in order.
    static QStringList portiuni(const QList<LinieMarfa>& linii)
    {
        QStringList p;
        for (const LinieMarfa& l : linii)
            p << QStringLiteral("%1:%2").arg(l.idStocIn).arg(l.cantitate);
        return p;
    }

    int randuriLucru(const QString& tmp) { return count(QStringLiteral("select count(*) from IESTMP where IDDOCTMP = '%1'").arg(tmp)); }
};

TEST_F(InvoiceBarcodeDb, ASaleTakesTheCodesOpenLotsInOrderAndEachScanAddsItsOwnLines)
{
    Factura f = factura(QStringLiteral("B1"));
    RezultatScanare r = scaneaza(f, QStringLiteral("CB1"), 4);
    ASSERT_FALSE(r.refuzat) << mesaje.lastText().toStdString();
    EXPECT_EQ(portiuni(r.linii), (QStringList{QStringLiteral("103:2"), QStringLiteral("104:2")}));
    EXPECT_EQ(r.linii[1].codBare, QStringLiteral("CB1"));
    EXPECT_DOUBLE_EQ(r.linii[1].valoareFtva, 12);
    EXPECT_EQ(r.linii[1].pozitia, 2);
    // committed at the end of the scan: another connection's view sees them
    EXPECT_EQ(randuriLucru(QStringLiteral("B1")), 2);

    // the same code again: new lines, never merged
    r = scaneaza(f, QStringLiteral("CB1"), 1);
    EXPECT_EQ(portiuni(r.linii), QStringList{QStringLiteral("104:1")});
    EXPECT_EQ(randuriLucru(QStringLiteral("B1")), 3);
    EXPECT_NE(f.linii[1].idIesTmp, f.linii[2].idIesTmp);

    // the blocked lot is never offered: 2 are left of the open ones
    r = scaneaza(f, QStringLiteral("CB1"), 3);
    EXPECT_TRUE(r.refuzat);
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Pentru codul de bare CB1 ,cantitate disponibila in stoc este 2"));
    EXPECT_EQ(randuriLucru(QStringLiteral("B1")), 3);

    f.notaContabila = false;
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select sum(CANTITATE) from OUTART where IDDOC = %1 and IDINDEX = 104").arg(f.idDoc)).toDouble(), 3);
}

TEST_F(InvoiceBarcodeDb, RefusedScansShowTheirMessageAndAddNothing)
{
    Factura f = factura(QStringLiteral("B2"));
    const struct {
        const char* cod;
        double cantitate;
        int client;
        const char* text;
    } cazuri[] = {
        {"XX", 1, 1, "Codul de bare XX introdus nu exista !!!!"},
        // searched as typed: the spaces are part of the code
        {" CB1", 1, 1, "Codul de bare  CB1 introdus nu exista !!!!"},
        {"CB2", 1, 1, "Pentru codul de bare CB2 nu mai exista stoc !!! Stoc zero !!! "},
        {"CB1", -1, 0, "Selectati clientul pentru care efectuati stornarea !!!!"},
        {"CB1", -1, 1, "Codul de bare CB1 introdus nu exista !!!!"},
    };
    for (const auto& c : cazuri) {
        f.idPartener = c.client;
        const RezultatScanare r = scaneaza(f, QString::fromLatin1(c.cod), c.cantitate);
        EXPECT_TRUE(r.refuzat) << c.cod;
        EXPECT_EQ(mesaje.lastText(), QString::fromLatin1(c.text));
    }
    EXPECT_TRUE(f.linii.isEmpty());
    EXPECT_EQ(randuriLucru(QStringLiteral("B2")), 0);

    // a database error (a work key the procedures cannot take) stops the scan without a message
    Factura g = factura(QString(40, u'K'));
    const RezultatScanare r = scaneaza(g, QStringLiteral("CB1"), 1);
    EXPECT_TRUE(r.eroare);
    EXPECT_FALSE(r.refuzat);
    EXPECT_TRUE(r.linii.isEmpty());
    EXPECT_TRUE(mesaje.empty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from IESTMP")), 0);
}

TEST_F(InvoiceBarcodeDb, AReturnGivesBackToTheLotsTheSaleCameFrom)
{
    Factura v = factura(QStringLiteral("B3"));
    scaneaza(v, QStringLiteral("CB1"), 4);
    v.notaContabila = false;
    ASSERT_TRUE(salveaza(v)) << mesaje.lastText().toStdString();
    t->exec(QStringLiteral("execute procedure DELETE_IESTMP('B3')"));

    Factura s = factura(QStringLiteral("B4"));
    RezultatScanare r = scaneaza(s, QStringLiteral("CB1"), -3);
    ASSERT_FALSE(r.refuzat) << mesaje.lastText().toStdString();
    EXPECT_EQ(portiuni(r.linii), (QStringList{QStringLiteral("103:-2"), QStringLiteral("104:-1")}));
    EXPECT_DOUBLE_EQ(r.linii[0].valoareFtva, -10);
    EXPECT_EQ(scalar(QStringLiteral("select sum(CANTITATE) from IESTMP where IDDOCTMP = 'B4'")).toDouble(), -3);
    // what this invoice holds already is not reversible again
    r = scaneaza(s, QStringLiteral("CB1"), -2);
    EXPECT_TRUE(r.refuzat);
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Pentru codul de bare CB1 ,cantitate disponibila pentru storno este 1"));
    s.notaContabila = false;
    ASSERT_TRUE(salveaza(s)) << mesaje.lastText().toStdString();
    t->exec(QStringLiteral("execute procedure DELETE_IESTMP('B4')"));
    Factura n = factura(QStringLiteral("B5"));
    r = scaneaza(n, QStringLiteral("CB1"), 3);
    EXPECT_EQ(portiuni(r.linii), (QStringList{QStringLiteral("103:2"), QStringLiteral("104:1")}));
}

} // namespace
} // namespace sales::test
