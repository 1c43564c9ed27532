// Finding a document line's posting template: the two search orders over
// exact accounts and patterns, the document's keys, the cache of choices.

#include "ledger/posting_search.h"
#include "ledger/tests/month_end_fixture.h"

using namespace ledger;
using namespace ledger::test;

namespace {

// Drives the template search with small sets of SABLOANE rows and checks which row wins and which
// patterns it matched by. A table of cases pairs such rows with two accounts and a search order,
// and one loop runs them. The later tests follow a found choice into CACHESABLOANE, where a second
// search of the same document can read it back, and check the message given when nothing is found.
struct Sablon {
    int id;
    const char* sursa;
    const char* dest;
    const char* tipOp = "Receptie";
    int tvaLaIncasare = 0;
    const char* cod = "";
};

// One search and its expected answer. vSursa and vDest are compared only when gasit is not 0, so a
// case that finds nothing may leave them out.
struct Caz {
    const char* nume;
    QVector<Sablon> sabloane;
    const char* sursa;
    const char* dest;
    OrdineCautare ordine;
    int gasit;   // 0: none
    const char* vSursa = "";
    const char* vDest = "";
    CheiSablon chei = {};
    const char* tipOp = "Receptie";
};

class PostingSearchDb : public MonthEndFixture {
protected:
    // Each arg call fills the lowest-numbered markers still left, so the calls have to follow the
    // order of the columns: %1, then %2 to %4 together, then %5 and %6.
    void sabloane(const QVector<Sablon>& s)
    {
        QStringList sql;
        for (const Sablon& x : s)
            sql << QStringLiteral("insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, TVALAINCASARE, CODSABLON) "
                                  "values (%1, '%2', '%3', '%4', %5, '%6')")
                       .arg(x.id).arg(QLatin1String(x.sursa), QLatin1String(x.dest), QLatin1String(x.tipOp))
                       .arg(x.tvaLaIncasare).arg(QLatin1String(x.cod));
        runAll(t->db, sql);
    }
};

const Caz kCazuri[] = {
    {"Exact", {{1, "401*", "371*"}, {2, "401.01", "371.01"}}, "401.01", "371.01", OrdineCautare::AmbeleConturi, 2,
     "401.01", "371.01"},
    // the exact destination is kept while the source's patterns are tried: B before A
    {"DestinatiaIntai", {{1, "401*", "371*"}, {2, "4*", "371.01"}}, "401.01", "371.01", OrdineCautare::AmbeleConturi, 2,
     "4*", "371.01"},
    {"TiparPeAmbele", {{1, "401*", "371*"}}, "401.01", "371.01", OrdineCautare::AmbeleConturi, 1, "401*", "371*"},
    // the exact source with a destination pattern comes only in the source-first pass
    {"SursaExactaDestinatieTipar", {{3, "401.01", "37*"}}, "401.01", "371.01", OrdineCautare::AmbeleConturi, 3,
     "401.01", "37*"},
    {"StelutaSinguraNuEsteGasita", {{1, "*", "*"}}, "401.01", "371.01", OrdineCautare::AmbeleConturi, 0},
    {"AltaOperatie", {{1, "401*", "371*", "Vinzari"}}, "401.01", "371.01", OrdineCautare::AmbeleConturi, 0},
    {"PreverificareaPrimeiLitere", {{1, "5*", "371*"}}, "401.01", "371.01", OrdineCautare::AmbeleConturi, 0},
    {"TvaLaIncasare", {{1, "401*", "371*", "Receptie", 0}, {2, "401*", "371*", "Receptie", 1}}, "401.01", "371.01",
     OrdineCautare::AmbeleConturi, 2, "401*", "371*", CheiSablon{1, std::nullopt, {}}},
    {"CodSablon", {{1, "401*", "371*", "Receptie", 0, "R1"}, {2, "401*", "371*", "Receptie", 0, "R2"}}, "401.01", "371.01",
     OrdineCautare::AmbeleConturi, 2, "401*", "371*", CheiSablon{std::nullopt, std::nullopt, QStringLiteral("R2")}},
    {"SursaIntai", {{1, "371*", "3*", "Transferuri"}, {2, "37*", "371.02", "Transferuri"}}, "371.01", "371.02",
     OrdineCautare::SursaIntai, 1, "371*", "3*", {}, "Transferuri"},
    // the source is fixed at its first hit: a destination only another source has is not reached
    {"SursaIntaiFaraDestinatie", {{1, "371*", "401", "Transferuri"}, {2, "37*", "371.02", "Transferuri"}}, "371.01",
     "371.02", OrdineCautare::SursaIntai, 0, "", "", {}, "Transferuri"},
};

TEST_F(PostingSearchDb, TabelulCautarilor)
{
    for (const Caz& c : kCazuri) {
        SCOPED_TRACE(c.nume);
        // The cases reuse the same ids, so the rows of the case before must be gone before new
        // ones are inserted.
        t->exec("delete from SABLOANE");
        sabloane(c.sabloane);
        // Declared before the search that works on it, so it is destroyed after the search.
        platform::db::Transaction tr(t->db);
        CautareSablon cautare(tr, QLatin1String(c.tipOp), c.chei);
        const auto r = cautare.CautaSablon(QLatin1String(c.sursa), QLatin1String(c.dest), c.ordine);
        if (c.gasit == 0) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        // A failed ASSERT leaves the whole test, not just this case; it must come before r is
        // dereferenced below.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->idSablon, c.gasit);
        EXPECT_EQ(r->vSursa, QLatin1String(c.vSursa));
        EXPECT_EQ(r->vDest, QLatin1String(c.vDest));
    }
}


TEST(PostingSearch, GeneralizareaCoboaraPinaLaStelutaSiTextulGol)
{
    QStringList pasi;
    // The loop ends because the text after a lone star is empty. A first step turns the last
    // character into a star, 371.01 to 371.0*, and later steps drop the character before the star,
    // 371.* to 371* to 37*.
    for (QString s = QStringLiteral("371.01"); !s.isEmpty(); s = GeneralizeazaCont(s))
        pasi << s;
    EXPECT_EQ(pasi.join(QLatin1Char(' ')), QStringLiteral("371.01 371.0* 371.* 371* 37* 3* *"));
}

// Finding a template and storing the choice are two steps: GasesteSablon notes the choice in the
// search object, and SalveazaAlegerile writes it to CACHESABLOANE through the transaction it is
// given.
TEST_F(PostingSearchDb, AlegereaInregistrataScurteazaCautareaUrmatoareiLinii)
{
    runAll(t->db, {"insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, TVALAINCASARE) values (5, '401*', '371*', 'Vinzari', 0)"});
    platform::db::Transaction tr(t->db), trCache(t->db);
    const CheiSablon chei{0, std::nullopt, {}};
    CautareSablon cautare(tr, QStringLiteral("Vinzari"), chei);
    CerereSablon cerere{QStringLiteral("DOC-1"), QStringLiteral("401.01"), QStringLiteral("371.01")};
    ASSERT_TRUE(GasesteSablon(cautare, cerere, mesaje).has_value());
    ASSERT_TRUE(cautare.SalveazaAlegerile(trCache));
    tr.commit();
    // another search of the same document (the window opened again) reads the table
    CautareSablon alta(tr, QStringLiteral("Vinzari"), chei);
    // The cache is asked with the full accounts, not the patterns, and gives back the template id
    // along with the pattern that had matched.
    const auto dinCache = alta.CautaInBazaDeDate(QStringLiteral("401.01"), QStringLiteral("371.01"), QStringLiteral("DOC-1"));
    ASSERT_TRUE(dinCache.has_value());
    EXPECT_EQ(dinCache->idSablon, 5);
    EXPECT_EQ(dinCache->vSursa, QStringLiteral("401*"));
    // another document does not see it; the reception records nothing
    EXPECT_EQ(count("select count(*) from CACHESABLOANE where IDDOC='DOC-1' and VDEST='371*' and TVALAINCASARE=0"), 1);
    EXPECT_FALSE(alta.CautaInBazaDeDate(QStringLiteral("401.01"), QStringLiteral("371.01"), QStringLiteral("DOC-2")));
    cerere.idDoc = QStringLiteral("DOC-2");
    // The search still finds template 5, but the choice is not noted, so saving succeeds with
    // nothing to write for DOC-2.
    cerere.inregistreaza = false;
    ASSERT_TRUE(GasesteSablon(alta, cerere, mesaje).has_value());
    ASSERT_TRUE(alta.SalveazaAlegerile(trCache));
    EXPECT_EQ(count("select count(*) from CACHESABLOANE where IDDOC='DOC-2'"), 0);
    // DOC-2 left no row, so removing DOC-1 empties the table.
    StergeCacheSabloane(trCache, QStringLiteral("DOC-1"));
    trCache.commit();
    EXPECT_EQ(count("select count(*) from CACHESABLOANE"), 0);
}

// No template is inserted here, so both accounts are widened without a hit. The caller gets an
// empty result and the user a message, whose text is compared to the last space.
TEST_F(PostingSearchDb, FaraSablonDocumentulAflaDeCe)
{
    platform::db::Transaction tr(t->db);
    CautareSablon cautare(tr, QStringLiteral("Receptie"), {});
    EXPECT_FALSE(GasesteSablon(cautare, {QStringLiteral("D"), QStringLiteral("401"), QStringLiteral("371")}, mesaje));
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Korvane"));
    EXPECT_EQ(mesaje.lastText(),
              QStringLiteral("Nu pot efectua nota contabila. Nu gasesc nici un sablon pentru aceste operatiuni !!!! "));
}

} // namespace
