// Sales zones and customer groupings on the shared register operations: a name
// saved once, a second time refused, listed by its beginning.

#include "catalog/sales_zones.h"
#include "catalog/tests/partner_fixture.h"

namespace catalog::test {
namespace {

using SalesZonesDb = PartnerFixture;

// Runs the same steps over two registers, since both are described by a Nomenclature and share the
// save and list functions. Each pass saves a name, provokes the two refusals, saves a second name
// and then lists by prefix. The expected messages come from the register's own first field, so the
// test holds for either wording.
TEST_F(SalesZonesDb, NamesSavedOnceAndListedByPrefix)
{
    for (const Nomenclature* n : {&salesZones(), &customerGroupings()}) {
        platform::db::Transaction w(db);
        ASSERT_TRUE(saveNomenclatureRow(w, mesaje, *n, {{QStringLiteral("DENUMIRE"), QStringLiteral(" Nord ")}}, std::nullopt));
        // The first name was stored trimmed, so Nord collides with the earlier " Nord ".
        EXPECT_FALSE(saveNomenclatureRow(w, mesaje, *n, {{QStringLiteral("DENUMIRE"), QStringLiteral("Nord")}}, std::nullopt));
        EXPECT_EQ(mesaje.lastText(), n->fields.first().duplicateText);
        EXPECT_FALSE(saveNomenclatureRow(w, mesaje, *n, {{QStringLiteral("DENUMIRE"), QStringLiteral("  ")}}, std::nullopt));
        EXPECT_EQ(mesaje.lastText(), n->fields.first().requiredText);
        ASSERT_TRUE(saveNomenclatureRow(w, mesaje, *n, {{QStringLiteral("DENUMIRE"), QStringLiteral("Sud")}}, std::nullopt));
        // A separate transaction sees only committed rows, so finding Nord here also shows that
        // the save committed it.
        platform::db::Transaction r(db);
        platform::db::Query q(r);
        // The lower-case prefix must match Nord and leave Sud out, hence exactly one row.
        openNomenclatureList(q, *n, QStringLiteral("no"), false);
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.field(QStringLiteral("DENUMIRE")).asString(), QStringLiteral("Nord"));
        q.next();
        EXPECT_TRUE(q.eof());
    }
}

} // namespace
} // namespace catalog::test
