/*
 * Checks the menu list's query, save and validation functions directly against a test database,
 * without any window. MeniuDb holds the database and wraps the query and the save, committing
 * after each one that returns. Ids, counts and joined row texts are then read back with plain SQL,
 * so a wrong result cannot hide behind the functions under test. The save that collides with a
 * taken id leaves its helper by exception before the commit, which is why that test rolls back by
 * hand.
 */
#include "admin/quick_menu_editor.h"
#include "platform/db/db_error.h"
#include "platform/testing/test_databases.h"

#include <gtest/gtest.h>

using namespace admin;

namespace {

// Both helpers work in the one transaction t.tr and commit it only when the call returns. After an
// exception it is still open with whatever was done in it, and the test has to end it.
struct MeniuDb {
    platform::testing::TestDb t{QStringLiteral("users")};

    // The option is the label text a user would choose; ColoanaFiltru turns it into the column
    // that the query filters on. The rows are fetched before the commit, so the returned list no
    // longer needs the transaction.
    QList<IntrareMeniuKorvane> lista(const QString& optiune, const QString& filtru)
    {
        auto r = InterogareMeniuKorvane(t.db, t.tr, ColoanaFiltru(optiune), filtru);
        t.tr.commit();
        return r;
    }
    int salveaza(ModMeniu mod, const IntrareMeniuKorvane& e)
    {
        const int id = SalveazaMeniu(t.db, t.tr, mod, e);
        t.tr.commit();
        return id;
    }
    // In SQL a null operand makes a whole || expression null, so coalesce keeps the row readable
    // when the keywords are null. It also tells the two cases apart: null ends in '<null>', an
    // empty string ends in a bare '|'.
    QString rand(int id)
    {
        return t.scalar(QStringLiteral("select DESCRIERE || '|' || CATEGORIE || '|' || coalesce(CUVINTECHEIE, '<null>') "
                                       "from MENIUKORVANE where ID = %1")
                            .arg(id));
    }
};

QList<int> ids(const QList<IntrareMeniuKorvane>& l)
{
    QList<int> r;
    for (const auto& e : l)
        r << e.id;
    return r;
}

} // namespace

TEST(QuickMenuEditorDb, ListingFiltersTheChosenColumnByPrefixInAnyCase)
{
    MeniuDb f;
    f.salveaza(ModMeniu::Modificare, {1, QStringLiteral("Articol nou"), QStringLiteral("Nomenclatoare"),
                                      QStringLiteral("produs Nou")});
    f.salveaza(ModMeniu::Modificare, {2, QStringLiteral("Dosar articole"), QStringLiteral("Nomenclatoare"),
                                      QStringLiteral("fisa produs")});

    // The expected totals come from the table itself and are taken after the two saves, which may
    // move entries between categories. The assertion below keeps the Salarii case from passing as
    // 0 equal to 0.
    const int toate = f.t.scalar(QStringLiteral("select count(*) from MENIUKORVANE")).toInt();
    const int salarii = f.t.scalar(QStringLiteral("select count(*) from MENIUKORVANE where CATEGORIE = 'Salarii'")).toInt();
    ASSERT_GT(salarii, 0);

    // Each case is one call of lista() and the number of rows it must give. For "_rodus" the
    // underscore stands for one character, so "produs Nou" matches, while "fisa produs" does not
    // because the match starts at the first letter.
    struct Caz {
        const char* optiune;
        const char* filtru;
        int numar;
    } cazuri[] = {
        {"Denumire meniu", "", toate},
        {"alta optiune", "", toate},                 // unknown option: the name
        {"Categorie", "  SALARII ", salarii},        // trimmed, any case
        {"Categorie", "alarii", 0},                  // a prefix, not a part
        {"Cuvinte cheie", "", 2},                    // entries without keywords are never listed
        {"Cuvinte cheie", "PRODUS", 1},
        {"Cuvinte cheie", "_rodus", 1},              // LIKE wildcards pass through
    };
    for (const auto& c : cazuri)
        EXPECT_EQ(f.lista(QString::fromLatin1(c.optiune), QString::fromLatin1(c.filtru)).size(), c.numar)
            << c.optiune << " / " << c.filtru;

    // Entry 1, "Articol nou", must come first. Entry 2, "Dosar articole", contains the text but
    // does not begin with it, so the startsWith check below would catch it.
    const auto articole = f.lista(QStringLiteral("Denumire meniu"), QStringLiteral("ARTICOL"));
    ASSERT_FALSE(articole.isEmpty());
    EXPECT_EQ(articole.first().id, 1);
    EXPECT_EQ(articole.first().cuvinteCheie, QStringLiteral("produs Nou"));
    for (const auto& e : articole)
        EXPECT_TRUE(e.descriere.toLower().startsWith(QStringLiteral("articol"))) << e.descriere.toStdString();
    // Comparing the ids with a sorted copy of themselves proves that the list comes in ascending
    // id order, whatever entries the database holds.
    QList<int> ordonate = ids(articole);
    std::sort(ordonate.begin(), ordonate.end());
    EXPECT_EQ(ids(articole), ordonate);
}

TEST(QuickMenuEditorDb, ModifyRewritesTheTrimmedTextsAndNewTakesTheGenerator)
{
    MeniuDb f;
    // In Modificare mode the given id is kept and returned. The blanks around the category and the
    // keywords are typed in on purpose and must be gone from the stored row.
    EXPECT_EQ(f.salveaza(ModMeniu::Modificare, {81, QStringLiteral("Factura noua"), QStringLiteral(" Comercial "),
                                                QStringLiteral("  factura vanzare  ")}),
              81);
    EXPECT_EQ(f.rand(81), QStringLiteral("Factura noua|Comercial|factura vanzare"));

    // gen_id with a step of 0 reads the generator without moving it, so the next value handed out
    // is this one plus 1. It has to be read before the save that uses it.
    const int urmator = f.t.scalar(QStringLiteral("select gen_id(GEN_MENIUKORVANE_ID, 0) from rdb$database")).toInt() + 1;
    // The entry still carries id 81, as it would after editing that row, but Nou mode must ignore
    // it and leave row 81 as it was. The empty keywords are stored as an empty string, not as
    // null.
    const int nou = f.salveaza(ModMeniu::Nou, {81, QStringLiteral(" Factura noua "), QStringLiteral("Comercial"),
                                               QStringLiteral("")});
    EXPECT_EQ(nou, urmator);
    EXPECT_EQ(f.rand(nou), QStringLiteral("Factura noua|Comercial|"));
    EXPECT_EQ(f.rand(81), QStringLiteral("Factura noua|Comercial|factura vanzare"));
}

TEST(QuickMenuEditorDb, ValidationNamesTheFirstMissingField)
{
    struct Caz {
        const char* denumire;
        const char* categorie;
        // nullopt means that the entry is accepted. With both texts empty the name is reported, so
        // the name is checked before the category.
        std::optional<CampMeniu> camp;
    } cazuri[] = {
        {"  ", "Comercial", CampMeniu::Denumire},
        {"", "", CampMeniu::Denumire},
        {"Factura", " ", CampMeniu::Categorie},
        {"Factura", "Comercial", std::nullopt},
    };
    for (const auto& c : cazuri) {
        const auto e = ValidareMeniu({0, QString::fromLatin1(c.denumire), QString::fromLatin1(c.categorie), {}});
        // This must be an ASSERT: once both sides agree on whether there is an error, *c.camp may
        // be read in the branch below.
        ASSERT_EQ(e.has_value(), c.camp.has_value()) << c.denumire << "/" << c.categorie;
        if (e) {
            EXPECT_EQ(e->camp, *c.camp);
            EXPECT_EQ(e->mesaj, *c.camp == CampMeniu::Denumire ? kMesajFaraDenumireMeniu : kMesajFaraCategorieMeniu);
        }
    }
}

TEST(QuickMenuEditorDb, NewEntryOnATakenIdFailsWithoutWriting)
{
    MeniuDb f;
    // The next generator value is now 5. The test relies on the database already holding an entry
    // with that id, so the insert breaks the key.
    f.t.exec(QStringLiteral("set generator GEN_MENIUKORVANE_ID to 4"));
    EXPECT_THROW(f.salveaza(ModMeniu::Nou, {0, QStringLiteral("Dublura"), QStringLiteral("Gestiune"), {}}),
                 platform::db::DbError);
    // salveaza() threw before its commit, so the transaction is still open. Ending it here makes
    // the count below speak of what really stayed in the table.
    f.t.tr.rollback();
    EXPECT_EQ(f.t.scalar(QStringLiteral("select count(*) from MENIUKORVANE where DESCRIERE = 'Dublura'")),
              QStringLiteral("0"));
}
