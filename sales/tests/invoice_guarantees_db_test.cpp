// Good-execution guarantees: the phase amounts and percentages following
// each other, the checks, and the phase documents with their allocations
// written, rewritten and removed by the saves.

#include "sales/invoice_guarantees.h"
#include "sales/invoice_read.h"
#include "sales/tests/invoice_fixture.h"

namespace sales::test {
namespace {

TEST(InvoiceGuarantees, PercentagesAndAmountsFollowEachOther)
{
    // `fa` makes one edit on a phase; `procent` and `valoare` are what the phase must hold
    // afterwards.
    struct Caz {
        const char* nume;
        std::function<void(GarantieFaza&)> fa;
        double procent, valoare;
    };
    // Worked numbers: 5% of 333.33 is 16.6665, rounded to 16.67; 50 out of 400 is 12.5%.
    const Caz cazuri[] = {
        {"a percentage of the total, to the cent", [](GarantieFaza& g) { schimbaProcentGarantie(g, 5, 333.33); }, 5, 16.67},
        {"an amount sets its percentage", [](GarantieFaza& g) { schimbaValoareGarantie(g, 50, 400); }, 12.5, 50},
        {"an amount on a zero total keeps the percentage", [](GarantieFaza& g) { schimbaValoareGarantie(g, 50, 0); }, 3, 50},
        {"a percentage on a zero total keeps the amount", [](GarantieFaza& g) { schimbaProcentGarantie(g, 7, 0); }, 7, 9},
        {"an emptied percentage clears both", [](GarantieFaza& g) { schimbaProcentGarantie(g, std::nullopt, 400); }, 0, 0},
        {"an emptied amount clears both", [](GarantieFaza& g) { schimbaValoareGarantie(g, std::nullopt, 400); }, 0, 0},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // Every case starts from 3% and 9 lei, so a 3 or a 9 in the expected values means that
        // this side was left alone.
        GarantieFaza g{3, 9};
        c.fa(g);
        EXPECT_DOUBLE_EQ(g.procent, c.procent);
        EXPECT_DOUBLE_EQ(g.valoare, c.valoare);
    }

    Garantie g;
    bifeazaGarantie(g, std::nullopt, 1000);
    EXPECT_TRUE(g.activa);
    EXPECT_EQ(g.total(), 0) << "no contract: nothing to retain";
    bifeazaGarantie(g, std::pair{5.0, 2.5}, 333.33);
    EXPECT_DOUBLE_EQ(g.faza1.valoare, 5 * 333.33 / 100) << "not rounded when ticked";
    // Recalculating rounds each phase by itself: 16.6665 becomes 16.67 and 8.33325 becomes 8.33,
    // 25.00 together.
    recalculeazaGarantie(g, 333.33);
    EXPECT_DOUBLE_EQ(g.total(), 16.67 + 8.33);

    GarantieFaza z;
    schimbaZileGarantie(z, 30, QDate(2024, 11, 15));
    EXPECT_EQ(z.scadenta, QDate(2024, 12, 15));
    // The reverse direction, a due date that sets the days: 15 days left in November, 31 in
    // December and 14 in January make 60.
    schimbaScadentaGarantie(z, QDate(2025, 1, 14), QDate(2024, 11, 15));
    EXPECT_EQ(z.nrZile, 60);
}

class InvoiceGuaranteesDb : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        // Works 8 reach client 1 through customer order 5, and contract 4 belongs to the same
        // client; facturaCuGarantie() looks both up by text.
        admin::test::runAll(t->db, {
            QStringLiteral("insert into COMENZICLIENTI (ID, IDCLIENT) values (5, 1)"),
            QStringLiteral("insert into LUCRARIPRODUCTIE (IDLUCRARE, DENUMIRE, IDCOMCLIENT) values (8, 'Hala Nord', 5)"),
            QStringLiteral("insert into CONTRACTEVANZARI (ID, NRCONTRACT, IDPARTENER, PROCGARANPIF, PROCGARANEXP) "
                           "values (4, 'CV-4', 1, 5, 2.5)"),
        });
    }
    // 400 lei without VAT, guaranteed 5% and 2.5% under contract CV-4, on works 8.
    Factura facturaCuGarantie()
    {
        Factura f = factura();
        // 4 units use up lot 101 (3) and take 1 from lot 102, so the invoice has two lines.
        adaugaMarfa(f, 4, 100);
        platform::db::Transaction r(t->db);
        // Found in lower case although stored as CV-4. The result is used unchecked, so the
        // contract row from SetUp has to be there.
        const std::optional<ContractGasit> c = cautaContract(r, 1, QStringLiteral("cv-4"));
        f.idContract = c->id;
        f.nrContract = c->nr;
        // 400 is the value of the lines above (4 x 100) and has to change with them. It gives 20
        // for phase 1 and 10 for phase 2.
        bifeazaGarantie(f.garantie, procenteGarantieContract(r, f.idContract), 400);
        // Only phase 1 gets a due date, which is why phase 2 is later expected with "-" and 0
        // days.
        f.garantie.faza1.scadenta = QDate(2024, 12, 15);
        f.garantie.faza1.nrZile = 30;
        f.garantie.explicatii = QStringLiteral("Garantie hala");
        f.idLucrare = cautaLucrare(r, QStringLiteral("hala"))->id;
        return f;
    }
    // Loads the stored invoice again under a new temporary key, as the base of a second save.
    // `cheie` differs from the keys used before it in the test.
    Factura redeschide(const Factura& f, const QString& cheie)
    {
        platform::db::Transaction r(t->db), w(t->db);
        Factura g = *incarcaFactura(r, w, f.idDoc, cheie, mesaje);
        QString lucrare;
        // The guarantees are read separately and need the document ids of the loaded invoice, so
        // the load comes first.
        citesteGarantii(r, g.idDoc, g.garantie.idDocVechi, g.garantie, g.idLucrare, lucrare);
        EXPECT_EQ(lucrare, u"Hala Nord");
        r.commit();
        t->exec(QStringLiteral("execute procedure DELETE_IESTMP('%1')").arg(cheie));
        return g;
    }
    // The allocations as "amount/currency value/quarter/week/document", smallest amount first, so
    // phase 2 stands before phase 1. Empty when there are none.
    QString alocari(int idDoc)
    {
        return scalar(QStringLiteral("select list(SUMA || '/' || VALINVALUTA || '/' || TRIMESTRU || '/' || SAPTAMINA || '/' || FELDOC, ' ') "
                                     "from (select * from PTREZORERIE where TIPDOC = 'Garantii' and IDDOCFACT = %1 order by SUMA)")
                          .arg(idDoc));
    }
};

TEST_F(InvoiceGuaranteesDb, ChecksRefuseAGuaranteeWithoutAmountOrWorks)
{
    Factura f = facturaCuGarantie();
    // The amounts 20 and 10 stay in place, yet the save refuses: zero percentages count as no
    // guarantee.
    f.garantie.faza1.procent = f.garantie.faza2.procent = 0;
    EXPECT_FALSE(salveaza(f));
    EXPECT_EQ(mesaje.lastText(), u"Introduceti valoarea garantiei !!!");
    f = facturaCuGarantie();
    f.idLucrare = 0;
    EXPECT_FALSE(salveaza(f));
    EXPECT_EQ(mesaje.lastText(), u"Selectati obiectivul !!!");
    // percentages without the box: asked, "Nu" ends the save
    f = facturaCuGarantie();
    f.garantie.activa = false;
    mesaje.answer(false);
    platform::db::Transaction w(t->db), r(t->db);
    // Built by hand because salveaza() answers every question with "Da", and this case needs a
    // "Nu".
    MediuSalvare m{t->db, w, r, mesaje, QStringLiteral("Ion Pop"), QStringLiteral("STATIE"), QStringLiteral("11"),
                   QStringLiteral("2024"), postare, partide, jurnal, {901, 902}};
    EXPECT_FALSE(salveazaFactura(f, m));
    EXPECT_EQ(mesaje.lastText(), u"Pentru acest contract exista garantii de buna executie !!! Nu ati introdus garantiile !!! Continui ???");
    // Covers all three attempts: none of them may leave an invoice behind.
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOCIES")), 0);
}

TEST_F(InvoiceGuaranteesDb, SavesWriteRewriteAndRemoveThePhaseDocuments)
{
    Factura f = facturaCuGarantie();
    f.curs = 4.9;   // a rate kept on a lei invoice: the allocation's currency value follows it
    // The lines were priced before the rate changed, so they are priced again to agree with it.
    for (LinieMarfa& l : f.linii)
        editeazaValoare(l, CelulaValoare::PretFaraTva, 100, f.curs);
    ASSERT_TRUE(salveaza(f)) << mesaje.lastText().toStdString();
    t->exec(QStringLiteral("execute procedure DELETE_IESTMP('T1')"));
    // 20 + 10 = 30. IDDOCGARANTIE stays 0 because the phase documents are not linked through it.
    EXPECT_EQ(scalar(QStringLiteral("select ISGARANTIE || '|' || SUMAGARANTIE || '|' || IDDOCGARANTIE from DOCIES")), u"1|30.00|0");
    // The base 476.00 is the value with VAT (400 x 1.19), while the amounts 20 and 10 are
    // percentages of the 400 without VAT.
    EXPECT_EQ(scalar(QStringLiteral("select list(FAZAGARANTIE || ':' || VALOARE || ':' || PROCENTGARANT || ':' || ISSCRISOARE || ':' "
                                    "|| TIPGARANTIE || ':' || TIPOPERATIE || ':' || BAZACALCGARANTIE || ':' || IDLUCRARE || ':' "
                                    "|| coalesce(DATASCADENTA, '-') || ':' || NRZILESCADENTA, ' ') "
                                    "from (select * from GARANTIINEW order by FAZAGARANTIE)")),
              u"1:20.00:5.00:0:De executie:Garantie constituita:476.00:8:2024-12-15:30 2:10.00:2.50:0:De executie:Garantie constituita:476.00:8:-:0");
    // 20 / 4.9 = 4.0816 -> 4.08; 15 November 2024 is in quarter 4, ISO week 46
    EXPECT_EQ(alocari(f.idDocument), u"10.00/2.04/4/46/Garantii 20.00/4.08/4/46/Garantii");

    // covered by a bank letter, phase 2 dropped: the same phase-1 document, no allocation left
    Factura g = redeschide(f, QStringLiteral("M1"));
    EXPECT_TRUE(g.garantie.activa);
    EXPECT_EQ(g.garantie.faza1.idDoc, f.garantie.faza1.idDoc);
    EXPECT_EQ(g.garantie.faza2.valoare, 10);
    g.garantie.scrisoare = true;
    g.garantie.dataExpirare = QDate(2025, 6, 30);
    // A zero percentage is enough to drop the phase; its amount of 10 is still set here.
    g.garantie.faza2.procent = 0;
    ASSERT_TRUE(salveaza(g)) << mesaje.lastText().toStdString();
    // One row with the id from the first save: phase 1 was rewritten in place and phase 2 removed.
    EXPECT_EQ(scalar(QStringLiteral("select list(IDDOC || ':' || ISSCRISOARE || ':' || DATAEXPSGB) from GARANTIINEW")),
              QStringLiteral("%1:1:2025-06-30").arg(f.garantie.faza1.idDoc));
    EXPECT_EQ(alocari(f.idDocument), QString());
    EXPECT_EQ(scalar(QStringLiteral("select ISSGB || '|' || SUMAGARANTIE from DOCIES")), u"1|20.00");

    // unticked: every guarantee document goes, an older single one too
    t->exec(QStringLiteral("delete from GARANTIINEW"));
    // IDFACTURA is 0, so this document can be reached only through IDDOCGARANTIE, set in the next
    // statement.
    t->exec(QStringLiteral("insert into GARANTIINEW (IDDOC, IDFACTURA, IDPARTENER, IDLUCRARE, VALOARE, VALPIF) values (900, 0, 1, 8, 5, 5)"));
    t->exec(QStringLiteral("update DOCIES set IDDOCGARANTIE = 900"));
    g = redeschide(f, QStringLiteral("M2"));
    EXPECT_EQ(g.garantie.idDocVechi, 900);
    EXPECT_EQ(g.garantie.faza1.valoare, 5);
    // The contract still has percentages, so the question about missing guarantees can come up;
    // salveaza() answers it with "Da".
    g.garantie.activa = false;
    ASSERT_TRUE(salveaza(g)) << mesaje.lastText().toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from GARANTIINEW")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select ISGARANTIE || '|' || IDDOCGARANTIE from DOCIES")), u"0|0");
}

} // namespace
} // namespace sales::test
