// Codes and names composed from a class's parameters.

#include "catalog/item_card_coding.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using catalog::RandGenerator;

// Checks composing an item's code and name from a class's parameter rows, without a database. This
// helper builds one row, the fixture holds five of them with a small lookup table for value codes,
// and each test changes rows or settings before generating again. Since the generator works on the
// fixture's own rows, changes carry over from one call to the next within a test.
RandGenerator rand(const char* tip, const char* valoare, int lungime, int idParam)
{
    RandGenerator r;
    r.parametru = QStringLiteral("P%1").arg(idParam);
    r.tip = QString::fromLatin1(tip);
    r.valoare = QString::fromUtf8(valoare);
    r.lungime = lungime;
    r.idParam = idParam;
    r.componenta = QStringLiteral("T");
    r.compDen = QStringLiteral("T");
    return r;
}

class ClassCode : public ::testing::Test {
protected:
    // "D" rows contribute a code looked up by parameter id and value, while "C" rows contribute
    // their own value padded with zeros to the given length, so "7" with length 3 becomes 007.
    std::vector<RandGenerator> randuri{rand("D", "otel", 0, 1), rand("D", "rosu", 0, 2), rand("C", "7", 3, 3),
                                       rand("D", "mare", 0, 4), rand("C", "12", 2, 5)};
    std::map<std::pair<int, QString>, QString> coduri{
        {{1, "otel"}, "X1"}, {{2, "rosu"}, "X2"}, {{4, "mare"}, "Y"}};
    catalog::IntrareGenerare in;
    // Answers nullopt for a pair that is not in the table, which is how the generator learns that
    // a value has no code.
    catalog::CodValoare codValoare = [this](int id, const QString& v) -> std::optional<QString> {
        const auto it = coduri.find({id, v});
        return it == coduri.end() ? std::nullopt : std::optional<QString>(it->second);
    };

    catalog::RezultatGenerare genereaza() { return catalog::GenereazaCodSiDenumire(in, randuri, codValoare); }

    void SetUp() override
    {
        in.codClasa = QStringLiteral("AB");
        in.denumireClasa = QStringLiteral("Tabla ");
        in.punct = true;
    }
};

TEST_F(ClassCode, ComposedFromTheParameters)
{
    // Neighbouring "D" codes are joined without a point, giving X1X2; a point separates them from
    // the "C" parts.
    EXPECT_EQ(genereaza().cod, "AB.X1X2.007.Y.12");
    in.punct = false;
    EXPECT_EQ(genereaza().cod, "ABX1X2007Y12");
    in.punct = true;
    in.revizie = 2;
    in.revizieText = QStringLiteral("2");
    EXPECT_EQ(genereaza().cod, "AB.X1X2.007.Y.12/2");
    // The generator also writes each part back into its row, so the rows are output as well as
    // input.
    EXPECT_EQ(randuri[2].codPropus, "007");
}

TEST_F(ClassCode, NamesWithPrefixesSuffixesAndAttributes)
{
    in.compuneDenumirea = true;
    randuri[0].prefix = QStringLiteral("din");
    randuri[0].valoare1 = QStringLiteral("steel");
    randuri[1].sufix = QStringLiteral(" ");
    // "F" keeps this row out of the name, which is why 7 does not appear in it although it is part
    // of the code.
    randuri[2].compDen = QStringLiteral("F");
    randuri[3].tipStas = QStringLiteral("Atribut 2");
    const catalog::RezultatGenerare r = genereaza();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.denumire, "Tabla din otel rosu mare 12");
    // The alternative name uses valoare1 where there is one (steel) and the ordinary value for the
    // other rows.
    EXPECT_EQ(r.denumireAlternativa, "Tabla din steel rosu mare 12");
    EXPECT_EQ(r.atribut2, QStringLiteral("mare"));
    EXPECT_FALSE(r.atribut1);
}

TEST_F(ClassCode, FromTheClassCounter)
{
    in.dinContor = true;
    in.contorClasa = 9;
    in.lungimeClasa = 4;
    in.punct = false;
    catalog::RezultatGenerare r = genereaza();
    // The parameter rows play no part here: the number is 9 + 1 padded to four digits. The
    // advanced counter, 10, is returned in the result.
    EXPECT_EQ(r.cod, "AB0010");
    EXPECT_TRUE(r.codDinClasa);
    EXPECT_EQ(r.contorClasa, 10);
    in.punct = true;
    in.contorClasa = 9999;
    EXPECT_EQ(genereaza().cod, "AB.10000");
}

TEST_F(ClassCode, RefusalsInRowOrder)
{
    // Five characters against a length of 4. The message counts positions from 1, so index 2 is
    // reported as 3.
    randuri[2].valoare = QStringLiteral("12345");
    randuri[2].lungime = 4;
    catalog::RezultatGenerare r = genereaza();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.titlu, "Clasa de incadrare");
    EXPECT_EQ(r.mesaj, "La pozitia 3 lungimea parametrului este mai mare decat lungimea introdusa!");

    // Row 3 is still too long, yet the empty value in row 2 is reported, because the first failing
    // row ends the run.
    randuri[1].valoare.clear();
    r = genereaza();
    EXPECT_EQ(r.titlu, "Articol nou");
    EXPECT_EQ(r.mesaj, "Pentru parametrul P2 nu ati completat valoarea!");

    // a discrete value without a code stops without a message
    randuri[1].valoare = QStringLiteral("verde");
    // Makes row 3 valid again, so that only the missing code for "verde" can stop the run.
    randuri[2].valoare = QStringLiteral("7");
    r = genereaza();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.mesaj.isEmpty());
    EXPECT_TRUE(r.cod.isEmpty());
}

TEST(ItemName, RunsOfSpacesCollapse)
{
    // Each run of blanks becomes a single one, and blanks at the ends are reduced but not trimmed
    // away.
    EXPECT_EQ(catalog::EliminSpatii("a   b  c "), "a b c ");
    EXPECT_EQ(catalog::EliminSpatii("  x"), " x");
    EXPECT_EQ(catalog::EliminSpatii(""), "");
}

} // namespace
