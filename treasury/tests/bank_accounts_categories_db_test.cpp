// The bank accounts and treasury categories: their checks, the lookup of a
// typed code and the pickers' lists.

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "treasury/bank_accounts.h"
#include "treasury/treasury_categories.h"

#include <gtest/gtest.h>

namespace treasury {
namespace {

// Follows one account from refused to accepted, saved, found and archived. The steps build on each
// other: c is completed field by field, and the archiving uses the id read back by the lookup.
TEST(BankAccountsDb, AnAccountIsCheckedSavedAndFoundByItsCodeInAnyCase)
{
    platform::testing::TestDb t(QStringLiteral("company"));
    // The chart account that idContContabil 30 below refers to.
    t.exec(QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                          "values (30, '5121', 'Banca', 5, 51, 0, 0, 1)"));
    ContBancar c;
    c.codBanca = QStringLiteral(" BT ");
    c.cont = QStringLiteral("RO49");
    // Bank name and ledger account are both missing here, and the bank name is reported first.
    // value_or turns an accepted account into an empty text, so an unexpected pass shows up as a
    // failed comparison.
    EXPECT_EQ(verificaContBancar(c).value_or(QString()), QStringLiteral("Introduceti banca "));
    c.banca = QStringLiteral("Banca Transilvania");
    EXPECT_EQ(verificaContBancar(c).value_or(QString()), QStringLiteral("Selectati contul contabil corespondent !!!"));
    c.contContabil = QStringLiteral("5121");
    c.idContContabil = 30;
    c.incasare = QStringLiteral("Credit");
    EXPECT_FALSE(verificaContBancar(c));

    platform::db::Transaction tr(t.db);
    salveazaContBancar(tr, c, QStringLiteral("Ion Pop"));
    // Saved as " BT " and searched as "bt", the code comes back as "BT": neither outer spaces nor
    // letter case matter.
    const std::optional<ContBancar> gasit = contDupaCod(tr, QStringLiteral("bt"));
    ASSERT_TRUE(gasit);
    EXPECT_EQ(gasit->codBanca, QStringLiteral("BT"));
    EXPECT_EQ(gasit->contContabil, QStringLiteral("5121"));
    EXPECT_EQ(gasit->incasare, QStringLiteral("Credit"));
    seteazaIndicatorConturi(tr, {gasit->idCont}, QStringLiteral("ARHIVAT"), 1);
    // the documents' code edits find archived accounts; the register hides them
    EXPECT_TRUE(contDupaCod(tr, QStringLiteral("BT")));
    platform::db::Query q(tr);
    // The last argument decides whether archived accounts are listed. With false the only account
    // is hidden; with true it appears again, and the partial text "512" is enough to match 5121.
    InterogareconturiBancare(q, OptiuneFiltruBanca::Cod, QString(), false);
    EXPECT_TRUE(q.eof());
    InterogareconturiBancare(q, OptiuneFiltruBanca::ContContabil, QStringLiteral("512"), true);
    EXPECT_FALSE(q.eof());
}

// Everything runs in one transaction that is not committed here, so the later checks and lists see
// the categories saved at the start.
TEST(TreasuryCategoriesDb, CodesAreUniqueInAnyCaseAndThePickersListTheirKind)
{
    platform::testing::TestDb t(QStringLiteral("company"));
    platform::db::Transaction tr(t.db);
    // Id 0 stands for a new category; the renaming case below passes inc->id instead.
    salveazaCategorie(tr, {0, QStringLiteral(" INC "), QStringLiteral("Incasari clienti"), QStringLiteral("Incasari")}, QStringLiteral("Ion"));
    salveazaCategorie(tr, {0, QStringLiteral("COM"), QStringLiteral("Comisioane"), QStringLiteral("Plati")}, QStringLiteral("Ion"));
    const std::optional<CategorieTrezorerie> inc = categorieDupaCod(tr, QStringLiteral("inc"), QStringLiteral("Incasari"));
    ASSERT_TRUE(inc);
    EXPECT_EQ(inc->cod, QStringLiteral("INC"));

    struct Caz {
        CategorieTrezorerie c;
        const char* mesaj;
    } cazuri[] = {
        {{0, QStringLiteral(" inc"), QStringLiteral("Alta"), QStringLiteral("Plati")},
         "Codul categoriei trebuie sa fie unic in baza de date ! Codul introdus exista !"},
        {{inc->id, QStringLiteral("INC"), QStringLiteral("Redenumita"), QStringLiteral("Incasari")}, ""},
        {{0, QStringLiteral("X"), QStringLiteral("X"), QString()}, "Selectati la ce se aplica categoria "},
        {{0, QStringLiteral("X"), QStringLiteral(" "), QStringLiteral("Plati")}, "Introduceti denumirea categoriei "},
    };
    // " inc" for Plati clashes with the saved INC of Incasari, so a code is unique across both
    // kinds. INC under its own id passes, because a category does not clash with itself; its empty
    // message means accepted.
    for (const Caz& c : cazuri)
        EXPECT_EQ(verificaCategorie(tr, c.c).value_or(QString()), QString::fromLatin1(c.mesaj)) << c.c.cod.toStdString();

    // a receipt's commission looks for a payment category
    EXPECT_FALSE(categorieDupaCod(tr, QStringLiteral("INC"), QStringLiteral("Plati")));
    arhiveazaCategorii(tr, {inc->id}, true);
    const auto lista = [&](int mod, const QString& fel) {
        platform::db::Query q(tr);
        // The call leaves q open on its first row, so the loop starts without an open().
        InterogareCategorii(q, QString(), QString(), mod, fel, false);
        QStringList coduri;
        for (; !q.eof(); q.next())
            coduri << q.field("CODCATEG").asString();
        // Sorted here so that the expected text does not depend on the order the query returns.
        coduri.sort();
        return coduri.join(u',');
    };
    EXPECT_EQ(lista(12, QStringLiteral("Plati")), "COM");
    EXPECT_EQ(lista(11, QStringLiteral("Incasari")), "");   // archived
    arhiveazaCategorii(tr, {inc->id}, false);
    // Mode 17 lists both kinds although fel is Plati, and INC is back because it was unarchived
    // just before.
    EXPECT_EQ(lista(17, QStringLiteral("Plati")), "COM,INC");
}

} // namespace
} // namespace treasury
