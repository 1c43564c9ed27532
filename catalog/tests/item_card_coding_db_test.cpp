// Automatic codes on the item card: read while typing, drawn again and advanced
// inside the save, burned at once by "Genereaza alt cod".

#include "catalog/item_card_coding.h"
#include "catalog/tests/item_card_fixture.h"
#include "platform/db/query.h"

namespace {

using catalog::FisaArticol;
using catalog::RezultatSalvare;

// Checks how automatic item codes are read from counters and when those counters move. Reading a
// proposal leaves the counter alone, a save draws a fresh number and stores the advanced counter
// with the item, and asking for another code advances it straight away. Letter counters live in
// ALFABET and class counters in CLASE. The tests insert the counters they need, then compare the
// returned code, the card and the stored counter.
class ItemCardCodingDb : public catalog::test::FisaArticolDb {
protected:
    QString cod(const QString& litera, bool numeric = false) { return catalog::ReturneazaCod(litera, numeric, t.db, r); }

    FisaArticol automat(const QString& denumire, const QString& propus)
    {
        FisaArticol f;
        f.cod = propus;
        f.denumire = denumire;
        f.idUm = buc;
        f.codGeneratAutomat = true;
        return f;
    }

    catalog::CerereAltCod cerere(const QString& denumire)
    {
        catalog::CerereAltCod c;
        c.denumire = denumire;
        return c;
    }
};

TEST_F(ItemCardCodingDb, LetterCodesAreOnlyRead)
{
    // Each counter holds the last number used. For 'A' the next is 41 + 1 = 42, padded to four
    // digits as A0042.
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('A', 41, 4)");
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('b', 9999, 4)");
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('@', 9, 3)");
    EXPECT_EQ(cod("a"), "A0042");
    EXPECT_EQ(cod("A"), "A0042");
    // The lookup ignores case, but the code takes the letter as stored, hence the small b. 9999 +
    // 1 needs five digits and is kept whole instead of being cut to the length of 4.
    EXPECT_EQ(cod("B"), "b10000");
    EXPECT_EQ(cod("x"), "");
    // A numeric code ignores the given letter and counts on "@": 9 + 1 padded to three digits,
    // with no letter in front.
    EXPECT_EQ(cod("q", true), "010");
    t.exec("update ALFABET set LUNGIME = 1 where LITERA = 'A'");
    EXPECT_EQ(cod("a"), "A42");
    // Still 41 after several reads, so a proposal reserves nothing and another user may be shown
    // the same code.
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA = 'A'"), "41");
}

TEST_F(ItemCardCodingDb, TheSaveDrawsAgainAndAdvancesOnce)
{
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('A', 41, 4)");
    FisaArticol f = automat(QStringLiteral("Apa"), cod("A"));
    EXPECT_EQ(f.cod, "A0042");
    // another workstation saved A0042 meanwhile
    t.exec("update ALFABET set CONTOR = 42 where LITERA = 'A'");
    ASSERT_EQ(salveaza(f), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    // The save writes the drawn code back into the card: 42 + 1 = 43, not the A0042 proposed
    // earlier. Callers must read the code from the card after saving.
    EXPECT_EQ(f.cod, "A0043");
    EXPECT_EQ(t.scalar("select IDPROD from PRODUSE where DENUMIRE = 'Apa'"), "A0043");
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA = 'A'"), "43");

    // numeric codes count on "@" whatever the name
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('@', 9, 3)");
    FisaArticol n = automat(QStringLiteral("Zar"), QStringLiteral("010"));
    n.codPeNrOrdine = true;
    ASSERT_EQ(salveaza(n), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    EXPECT_EQ(n.cod, "010");
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA = '@'"), "10");

    // no counter for the letter: refused, nothing written
    FisaArticol q = automat(QStringLiteral("Quartz"), QStringLiteral("Q1"));
    // The card carries "Q1", but an automatic code has to come from a counter, so the proposal
    // does not stand in for it.
    EXPECT_EQ(salveaza(q), RezultatSalvare::Refuzat);
    EXPECT_EQ(mesaje.lastText(), "Introduceti codul articolului");
    EXPECT_EQ(numar("select count(*) from PRODUSE where DENUMIRE = 'Quartz'"), 0);
}

TEST_F(ItemCardCodingDb, ClassCounterCodes)
{
    t.exec("insert into CLASE (ID, DENUMIRE, COD, LUNGIME, CONTOR) values (1, 'Table', 'AB', 4, 9)");
    FisaArticol f;
    f.denumire = QStringLiteral("Tabla");
    f.idUm = buc;
    f.idClasa = 1;
    f.codClasa = QStringLiteral("AB");
    f.codDinClasa = true;
    f.cod = QStringLiteral("AB0012");   // proposals do not count
    ASSERT_EQ(salveaza(f), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    // Drawn from the class counter as 9 + 1 = 10, padded to four digits after the class code.
    EXPECT_EQ(f.cod, "AB0010");
    EXPECT_EQ(t.scalar("select CONTOR from CLASE where ID = 1"), "10");

    // The copy still carries AB0010, which is now taken, so it needs another code to get past the
    // check. The draw then gives 10 + 1 = 11, with the point added.
    FisaArticol g = f;
    g.cod = QStringLiteral("AB.0011");   // the shown code is checked before the draw
    g.delimitatPunct = true;
    ASSERT_EQ(salveaza(g), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    EXPECT_EQ(g.cod, "AB.0011");
}

TEST_F(ItemCardCodingDb, ALockedCounterFailsTheSaveAndLeavesTheCountersUnchanged)
{
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('A', 41, 4)");
    t.exec("insert into CLASE (ID, DENUMIRE, COD, LUNGIME, CONTOR) values (1, 'Table', 'AB', 4, 9)");
    // A second connection to the same database plays another workstation. Its updates stay
    // uncommitted, which keeps both counter rows locked while the saves below run.
    platform::db::Database alta(t.path);
    alta.open();
    platform::db::Transaction altaTr(alta);
    platform::db::Query q(altaTr);
    q.setRawSql("update ALFABET set CONTOR = CONTOR + 1 where LITERA = 'A'");
    q.execute();
    q.setRawSql("update CLASE set CONTOR = CONTOR + 1 where ID = 1");
    q.execute();

    FisaArticol f = automat(QStringLiteral("Apa"), QStringLiteral("A0042"));
    // A locked counter gives Eroare, unlike the missing counter above, which gives Refuzat.
    EXPECT_EQ(salveaza(f), RezultatSalvare::Eroare);
    EXPECT_EQ(mesaje.last().titlu, "Articole");
    FisaArticol g;
    g.denumire = QStringLiteral("Tabla");
    g.idUm = buc;
    g.idClasa = 1;
    g.codClasa = QStringLiteral("AB");
    g.codDinClasa = true;
    g.cod = QStringLiteral("AB0010");
    EXPECT_EQ(salveaza(g), RezultatSalvare::Eroare);
    // A failed save must not leave the write transaction open, or its work could end up in the
    // next save.
    EXPECT_FALSE(w.inTransaction());

    // Ends the other connection's updates before the counters are read. Values of 41 and 9 then
    // show that neither side's increment stayed.
    altaTr.rollback();
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA = 'A'"), "41");
    EXPECT_EQ(t.scalar("select CONTOR from CLASE where ID = 1"), "9");
    EXPECT_EQ(numar("select count(*) from PRODUSE where DENUMIRE in ('Apa', 'Tabla')"), 0);
    // "Genereaza alt cod" meets the same lock
    q.setRawSql("update ALFABET set CONTOR = CONTOR + 1 where LITERA = 'A'");
    q.execute();
    EXPECT_FALSE(catalog::GenereazaAltCod(cerere(QStringLiteral("Apa")), t.db, r, w, mesaje));
    EXPECT_EQ(mesaje.last().titlu, " ");
    altaTr.rollback();
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA = 'A'"), "41");
}

TEST_F(ItemCardCodingDb, AnotherCodeBurnsTheNumberAtOnce)
{
    t.exec("insert into ALFABET (LITERA, CONTOR, LUNGIME) values ('A', 41, 4)");
    std::optional<catalog::AltCod> c = catalog::GenereazaAltCod(cerere(QStringLiteral("apa")), t.db, r, w, mesaje);
    ASSERT_TRUE(c);
    // The stored counter goes from 41 to 42, and the returned code is the one after it, A0043. A
    // save that follows would draw 42 + 1 and arrive at the same code.
    EXPECT_EQ(c->cod, "A0043");
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA = 'A'"), "42");

    c = catalog::GenereazaAltCod(cerere(QString()), t.db, r, w, mesaje);
    // Without a name there is no letter to count on: the call still succeeds, with an empty code
    // and the counter untouched.
    ASSERT_TRUE(c);
    EXPECT_EQ(c->cod, "");
    EXPECT_EQ(t.scalar("select CONTOR from ALFABET where LITERA = 'A'"), "42");

    t.exec("insert into CLASE (ID, DENUMIRE, COD, LUNGIME, CONTOR) values (1, 'Table', 'AB', 4, 9)");
    catalog::CerereAltCod k = cerere(QStringLiteral("Tabla"));
    k.codDinClasa = true;
    k.idClasa = 1;
    k.codClasa = QStringLiteral("AB");
    k.punct = true;
    c = catalog::GenereazaAltCod(k, t.db, r, w, mesaje);
    ASSERT_TRUE(c);
    // Same pattern with the class counter: 9 becomes 10 in the table and the code shown is the
    // next, 11.
    EXPECT_EQ(c->cod, "AB.0011");
    EXPECT_EQ(t.scalar("select CONTOR from CLASE where ID = 1"), "10");
    EXPECT_TRUE(mesaje.empty());
}

} // namespace
