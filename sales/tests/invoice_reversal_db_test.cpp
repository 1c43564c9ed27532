#include "sales/invoice_checks.h"
#include "sales/invoice_reversal.h"
#include "platform/testing/qt_printers.h"
#include "sales/tests/invoice_fixture.h"

namespace sales::test {
namespace {

// A sale of 5 (3 from the first lot at cost 10, 2 from the second at 12) to
// client 1 at 20 lei, saved; then reversals of it on later invoices.
class InvoiceReversalDb : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        Factura v = factura(QStringLiteral("V1"));
        v.notaContabila = false;
        adaugaMarfa(v, 5, 20);
        ASSERT_TRUE(salveaza(v)) << mesaje.lastText().toStdString();
        vanzare = v.idDoc;
        t->exec(QStringLiteral("execute procedure DELETE_IESTMP('V1')"));
    }

    Factura storno(const QString& tmp, const QString& nr)
    {
        Factura f = factura(tmp);
        f.nrDinSerie = false;
        f.nrDocument = nr;
        f.notaContabila = false;
        return f;
    }

    // The centralised list as `f` sees it: "lot/price" -> quantity still reversible.
    QMap<QString, double> centralizat(const Factura& f, bool toti = false)
    {
        platform::db::Transaction r(t->db);
        platform::db::Query q(r);
        interogareIesiriCentralizate(q, {f.idDoc, f.idDocTmp, f.idPartener, toti, QStringLiteral("Cod articol"), QString()});
        QMap<QString, double> m;
        for (q.open(); !q.eof(); q.next())
            m.insert(q.field("IDINTRARE").asString() + u'/' + QString::number(q.field("PRETVANZAREFTVA").asDouble()),
                     q.field("CANTITATE").asDouble());
        return m;
    }

    VanzareAleasa aleasa(int lot, double limita)
    {
        VanzareAleasa v;
        v.idIntrare = lot;
        v.idProd = QStringLiteral("MARFA1");
        v.denumire = QStringLiteral("Marfa unu");
        v.codBare = lot == 101 ? QStringLiteral("L1") : QStringLiteral("L2");
        v.limita = v.cantitate = limita;
        v.pretVanzFtva = 20;
        v.pretVanzCtva = 23.8;
        v.pretInValuta = 20;
        v.idGestCont = 30;
        v.contGest = QStringLiteral("371");
        v.idGestionar = 3;
        v.pretUnitar = lot == 101 ? 10 : 12;
        return v;
    }

    // Reverses `cantitate` of the sale from `lot` on `f`, with its work row.
    void adaugaStorno(Factura& f, int lot, double cantitate)
    {
        LinieMarfa vida;
        vida.tva = f.tvaImplicit;
        LinieMarfa l = linieStorno(vida, aleasa(lot, cantitate), cantitate);
        platform::db::Transaction w(t->db);
        l.pozitia = int(f.linii.size()) + 1;
        l.idIesTmp = scrieRandStorno(w, f.idDocTmp, l, int(f.linii.size()), f.idPartener, mesaje);
        ASSERT_NE(l.idIesTmp, 0) << mesaje.lastText().toStdString();
        f.linii << l;
    }

    double stoc(int lot)
    {
        return t->scalar(QStringLiteral("select coalesce(sum(STOC), 0) from ONLINESTOCCODIDART1('MARFA1', 3, 0, 'X') "
                                        "where ID = %1").arg(lot)).toDouble();
    }

    int vanzare = 0;
};

TEST_F(InvoiceReversalDb, AReversalLineGivesBackTheExactLotAtItsSalePrices)
{
    Factura f = storno(QStringLiteral("S1"), QStringLiteral("201"));
    EXPECT_EQ(centralizat(f), (QMap<QString, double>{{QStringLiteral("101/20"), 3}, {QStringLiteral("102/20"), 2}}));
    adaugaStorno(f, 101, 2);
    const LinieMarfa& l = f.linii[0];
    EXPECT_EQ(l.cantitate, -2);
    EXPECT_EQ(l.idStocIn, 101);
    EXPECT_DOUBLE_EQ(l.valoareFtva, -20);
    EXPECT_DOUBLE_EQ(l.valVinzFtva, -40);
    EXPECT_DOUBLE_EQ(l.valVinzTva, -7.6);
    EXPECT_DOUBLE_EQ(l.valVinzCtva, -47.6);
    EXPECT_DOUBLE_EQ(l.adaos, -20);
    EXPECT_EQ(scalar(QStringLiteral("select CANTITATE || '|' || PRETVANZAREFTVA || '|' || IDCLIENT || '|' || ID from IESTMP "
                                    "where IDUNIC = %1").arg(l.idIesTmp)),
              QStringLiteral("-2.0000|20.0000|1|101"));
    // this invoice and any other live one see only what is left of the sale
    EXPECT_EQ(centralizat(f).value(QStringLiteral("101/20")), 1);
    EXPECT_EQ(centralizat(factura(QStringLiteral("S9"))).value(QStringLiteral("101/20")), 1);
    // the work row holds nothing back from the lot's stock
    EXPECT_EQ(stoc(101), 0);

    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select IDINDEX || '|' || CANTITATE || '|' || PREVINZFTVA || '|' || VALOAREVINZ || '|' || "
                                    "PRETUNITAR from OUTART where IDDOC = %1").arg(f.idDoc)),
              QStringLiteral("101|-2.0000|20.0000|-40.0000|10.0000"));
    t->exec(QStringLiteral("execute procedure DELETE_IESTMP('S1')"));
    EXPECT_EQ(stoc(101), 2);
    EXPECT_EQ(centralizat(factura(QStringLiteral("S9"))).value(QStringLiteral("101/20")), 1);
    // the detailed list keeps the whole sale row
    platform::db::Transaction r(t->db);
    platform::db::Query q(r);
    interogareIesiriDetaliate(q, {0, QStringLiteral("S9"), 1, false, QStringLiteral("Cod bare"), QStringLiteral("L1")});
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field("CANTITATE").asDouble(), 3);
    EXPECT_EQ(q.field("ID").asInt(), count(QStringLiteral("select min(ID) from OUTART where IDDOC = %1").arg(vanzare)));
}

TEST_F(InvoiceReversalDb, TheSaveRefusesAReversalAboveWhatIsLeftOfTheSale)
{
    // another live invoice holds 2 of the 3 sold from the first lot, not saved yet
    Factura a = storno(QStringLiteral("S1"), QStringLiteral("201"));
    adaugaStorno(a, 101, 2);
    Factura b = storno(QStringLiteral("S2"), QStringLiteral("202"));
    adaugaStorno(b, 101, 2);
    EXPECT_FALSE(salveaza(b));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Cantitatea stornata la pozitia 1 depaseste cantitatea vanduta care mai poate fi "
                                                "stornata (%1) !!! ").arg(QLocale().toString(1.0, 'f', 4)));
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOCIES where NRDOC = '202'")), 0);

    // two lines of the same lot and price count together; within the sale they pass
    Factura c = storno(QStringLiteral("S3"), QStringLiteral("203"));
    // both closed without saving
    t->exec(QStringLiteral("execute procedure DELETE_IESTMP('S1')"));
    t->exec(QStringLiteral("execute procedure DELETE_IESTMP('S2')"));
    adaugaStorno(c, 101, 2);
    adaugaStorno(c, 101, 2);
    EXPECT_FALSE(salveaza(c));
    EXPECT_TRUE(mesaje.lastText().startsWith(QStringLiteral("Cantitatea stornata la pozitia 2 ")));
    c.linii.removeLast();
    adaugaStorno(c, 102, 2);
    ASSERT_TRUE(salveaza(c)) << mesaje.lastText().toStdString();

    // a reversal priced apart from the sale it names has no sale to give back
    Factura d = storno(QStringLiteral("S4"), QStringLiteral("204"));
    adaugaStorno(d, 101, 1);
    d.linii[0].pretVinz = 25;
    EXPECT_FALSE(salveaza(d));
    EXPECT_TRUE(mesaje.lastText().contains(QStringLiteral("(%1)").arg(QLocale().toString(0.0, 'f', 4))));
}

TEST(InvoiceReversalQuantity, AnEntryAboveTheLimitOrNegativeIsRefused)
{
    const struct {
        std::optional<double> tastat;
        std::optional<double> pastrat;
    } cazuri[] = {{std::nullopt, 0.0}, {2.5, 2.5}, {3.0, 3.0}, {3.0001, std::nullopt}, {-1.0, std::nullopt}, {0.0, 0.0}};
    for (const auto& c : cazuri)
        EXPECT_EQ(cantitateStornoAcceptata(c.tastat, 3), c.pastrat) << c.tastat.value_or(-99);
}

} // namespace
} // namespace sales::test
