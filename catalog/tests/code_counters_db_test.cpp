// The counter editor and the production lot-code sets.

#include "catalog/code_counters.h"
#include "catalog/tests/item_card_fixture.h"

namespace {

// Exercises the letter counters stored in ALFABET and the lot-code sets stored in CONFIGCOMENZI. A
// test calls the catalogue functions on the write transaction w, queues answers and reads refusals
// through mesaje, and checks the stored rows through t; these members are inherited. Removing a
// set takes two calls, a mark and then a save, so the second test depends on their order.
class CodeCountersDb : public catalog::test::FisaArticolDb {};

TEST_F(CodeCountersDb, LettersTakeAnyValueTheNumericCounterIsChecked)
{
    for (const char* l : {"A", "B", "C", "@"})
        t.exec(QStringLiteral("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('%1', 5, 4)").arg(QLatin1String(l)));
    ASSERT_TRUE(catalog::AplicaLaLitere({"A", "B"}, catalog::ColoanaContor::Contor, 100, w, mesaje));
    // A length of -2 is stored as given for a letter, while SalveazaContorNumeric below refuses
    // even a length of 0.
    ASSERT_TRUE(catalog::AplicaLaLitere({"C"}, catalog::ColoanaContor::Lungime, -2, w, mesaje));
    EXPECT_EQ(t.scalar("select list(LITERA || CONTOR || '/' || LUNGIME) from (select * from ALFABET order by LITERA)"),
              "@5/4,A100/4,B100/4,C5/-2");
    EXPECT_FALSE(catalog::SalveazaContorNumeric(-1, 3, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), "Contorul nu poate fi negativ !!!");
    EXPECT_FALSE(catalog::SalveazaContorNumeric(1, 0, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), "Lungimea trebuie sa fie mai mare ca zero !!!");
    // The numeric counter is the row of the letter '@', so 41/6 lands there and A keeps its 100.
    ASSERT_TRUE(catalog::SalveazaContorNumeric(41, 6, w, mesaje));
    EXPECT_EQ(t.scalar("select CONTOR || '/' || LUNGIME from ALFABET where LITERA = '@'"), "41/6");
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA = 'A'"), "100");
}

TEST_F(CodeCountersDb, SetsAreDeletedOnlyByTheNextSave)
{
    // An empty QVariant is stored as null, which coalesce makes visible: prefix V-, number 41 and
    // no suffix read back as "V-41null".
    const std::vector<catalog::SetLoturi> seturi{{0, "Vopsitorie", "V-", 41, QVariant()}, {0, "Montaj", QVariant(), 7, "-M"}};
    mesaje.answers = {true};
    ASSERT_TRUE(catalog::SalveazaSeturile(1, QStringLiteral(" P "), QStringLiteral("S"), seturi, w, mesaje));
    EXPECT_EQ(t.scalar("select list(coalesce(PREFIX, 'null') || NUMAR || coalesce(SUFIX, 'null')) from (select * from CONFIGCOMENZI "
                       "where ID <> 0 order by ID)"),
              "V-41null,null7-M");
    // The prefix and suffix passed beside the sets go to the row with ID 0, trimmed: " P " and "S"
    // give "PS".
    EXPECT_EQ(t.scalar("select PREFIX || SUFIX from CONFIGCOMENZI where ID = 0"), "PS");
    const int vopsitorie = t.scalar("select ID from CONFIGCOMENZI where DESCRIERE = 'Vopsitorie'").toInt();
    EXPECT_GT(vopsitorie, 0);

    // marked, then the window closed without saving: the next opening brings it back
    ASSERT_TRUE(catalog::MarcheazaSeturile({vopsitorie}, w, mesaje));
    ASSERT_TRUE(catalog::DemarcheazaSeturile(w, mesaje));
    ASSERT_TRUE(catalog::MarcheazaSeturile({vopsitorie}, w, mesaje));
    EXPECT_EQ(numar("select count(*) from CONFIGCOMENZI where ID <> 0"), 2);
    mesaje.answers = {true};
    // The list is empty, yet one set survives: the save deletes the marked Vopsitorie and leaves
    // the unmarked Montaj.
    ASSERT_TRUE(catalog::SalveazaSeturile(1, QString(), QString(), {}, w, mesaje));
    EXPECT_EQ(numar("select count(*) from CONFIGCOMENZI where ID <> 0"), 1);

    EXPECT_FALSE(catalog::SalveazaSeturile(1, QString(), QString(), {{0, "Debitare", QVariant(), 0, QVariant()}}, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), " Introduceti numarul de incrementare la pozitia 1");
    EXPECT_FALSE(catalog::SalveazaSeturile(0, QString(), QString(), {}, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), " Cimpul Cod lot implicit pentru productie trebuie sa aiba o valoare pozitiva !!!  ");
}

} // namespace
