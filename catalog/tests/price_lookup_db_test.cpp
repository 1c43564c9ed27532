// The sales price of a document line: from the chosen list, else the default one.

#include "catalog/price_lookup.h"
#include "platform/testing/test_databases.h"

#include <gtest/gtest.h>

namespace {

// Looks prices up in a company database holding two lists, list 1 flagged as the default and list
// 2 reached only by its id. A table of requests goes through CautaPretInLista on one read
// transaction. The list flags are then changed with t.exec to show when a request without a chosen
// list finds nothing. An id of 0 in a request means no list was chosen.
TEST(PriceLookupDb, TheChosenListElseTheDefaultGoodsByCodeServicesByName)
{
    platform::testing::TestDb t{"company"};
    t.exec("insert into PRODUSE (IDPROD, DENUMIRE) values ('P1', 'Surub')");
    t.exec("insert into SERVICIIFACTURATE (ID, DENUMIRE, UM) values (5, 'Montaj', 'ora')");
    t.exec("insert into LISTAPRET (ID, DENUMIRE, BAZAPRET, IMPLICITA, ARHIVATA) values (1, 'Vanzare', 'Pret fara TVA (RON)', 1, 0)");
    t.exec("insert into LISTAPRET (ID, DENUMIRE, BAZAPRET, IMPLICITA, ARHIVATA) values (2, 'Export', 'Pret in Euro fara tva', 0, 0)");
    t.exec("insert into LISTAPRET1 (IDLISTA, IDPROD, ISSERVICIU, PRET, BAZAPRET) values (1, 'P1', 0, 1.5, 'Pret fara TVA (RON)')");
    // The price row points at the service by key 5 while the request carries the name Montaj, so
    // the lookup has to pass through SERVICIIFACTURATE to reach it.
    t.exec("insert into LISTAPRET1 (IDLISTA, IDDSERVICIU, ISSERVICIU, PRET, BAZAPRET) values (1, 5, 1, 120, 'Pret fara TVA (RON)')");
    t.exec("insert into LISTAPRET1 (IDLISTA, IDPROD, ISSERVICIU, PRET, BAZAPRET) values (2, 'P1', 0, 0.3, 'Pret in Euro fara tva')");
    platform::db::Transaction tr(t.db);

    struct Caz {
        catalog::CererePret cerere;
        std::optional<double> pret;
        const char* baza;
    };
    // List 2 prices only P1, so asking it for Montaj gives nothing although list 1 has it at 120:
    // a chosen list is not completed from the default one.
    const Caz cazuri[] = {
        {{0, false, QStringLiteral("P1")}, 1.5, "Pret fara TVA (RON)"},
        {{2, false, QStringLiteral("P1")}, 0.3, "Pret in Euro fara tva"},
        {{0, true, QStringLiteral("Montaj")}, 120, "Pret fara TVA (RON)"},
        // a service is not found by an item code, nor the item by the service's name
        {{0, false, QStringLiteral("Montaj")}, std::nullopt, ""},
        {{2, true, QStringLiteral("Montaj")}, std::nullopt, ""},
        {{0, false, QStringLiteral("P9")}, std::nullopt, ""},
    };
    for (const Caz& c : cazuri) {
        const auto p = catalog::CautaPretInLista(tr, c.cerere);
        // Stops the test on a mismatch, so the price and basis below are compared only when both
        // sides have a value.
        ASSERT_EQ(p.has_value(), c.pret.has_value()) << c.cerere.idLista << c.cerere.articol.toStdString();
        if (p) {
            EXPECT_DOUBLE_EQ(p->pret, *c.pret);
            EXPECT_EQ(p->bazaPret, c.baza);
        }
    }
    tr.commit();

    // no default list (the only one archived): nothing without a chosen list
    t.exec("update LISTAPRET set ARHIVATA = 1 where ID = 1");
    EXPECT_FALSE(catalog::CautaPretInLista(tr, {0, false, QStringLiteral("P1")}));
    // Both lists are now active but neither is flagged as default, the second way to have no
    // default list.
    t.exec("update LISTAPRET set IMPLICITA = 0, ARHIVATA = 0");
    EXPECT_FALSE(catalog::CautaPretInLista(tr, {0, false, QStringLiteral("P1")}));
    // A list asked for by its id needs no default flag.
    EXPECT_TRUE(catalog::CautaPretInLista(tr, {1, false, QStringLiteral("P1")}));
    tr.commit();
}

} // namespace
