// Endorsements: the instrument marked settled, refused when it already is,
// reopened by a modification to another instrument and by the deletion.

#include "shell/core/write_pattern.h"
#include "treasury/endorsement.h"
#include "treasury/tests/order_fixture.h"

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

// Adds two instruments received from partner 1 and a payable of partner 2, so that an instrument
// of one can be handed over to pay the other.
class EndorsementDb : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        // two promissory notes received from Alfa SRL; a payable of Beta SA
        admin::test::runAll(t->db, {
            QStringLiteral("insert into EFECTE (IDDOC, NRDOC, IDPART, VALOARE) values (700, 'BO1', 1, 1000)"),
            QStringLiteral("insert into EFECTE (IDDOC, NRDOC, IDPART, VALOARE) values (701, 'BO2', 1, 800)"),
            QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, VALINVALUTA, SIMBOLMONEDA, FELDOCUMENT, IDPARTENER, "
                           "IDCONT) values (401, 'F401', '2024-11-03', 1500, 1500, 'RON', 'De plata', 2, 10)"),
        });
    }

    // Builds an endorsement that passes verificaGirare. Of its 1000, only 600 are allocated to
    // invoice 401, so 400 remain to be justified. The instrument is a parameter because the tests
    // move between 700 and 701.
    Endorsement girare(int idEfect)
    {
        Endorsement g;
        g.nrDoc = QStringLiteral("G1");
        g.data = QDate(2024, 11, 15);
        g.dataText = QStringLiteral("15.11.2024");
        g.valoare = 1000;
        g.idEfect = idEfect;
        // The instrument's partner ends up on the credit side of the journal line and idPartener,
        // the one being paid, on the debit side.
        g.idPartenerEfect = 1;
        g.idPartener = 2;
        g.partener = QStringLiteral("Beta SA");
        g.idContDebit = 10;
        g.contDebit = QStringLiteral("401");
        g.idContCredit = 20;
        g.contCredit = QStringLiteral("4111");
        g.idNota = 1;
        g.explicatii = QStringLiteral("girare BO");
        AllocationLine l = linie(401, 600);
        l.idpart = 2;
        l.totdoc = 1500;
        l.factCont = QStringLiteral("401");
        g.facturi = {l};
        return g;
    }

    // A refusal raised during the write comes back as false with its text in mesaje, and the step
    // after the save is then skipped. The new ids are left in g.
    bool salveaza(Endorsement& g)
    {
        const ContextSalvare ctx{t->db, *w, *r, QStringLiteral("11"), QStringLiteral("2024"), QStringLiteral("Ion Pop"),
                                 QStringLiteral("statie"), 0, jurnal, mesaje};
        if (!shell::ScrieInBaza(*w, mesaje, QStringLiteral("Girari"), [&] { scrieGirare(g, ctx); }))
            return false;
        dupaSalvareGirare(g, ctx);
        return true;
    }

    QString efect(int id)
    {
        // In SQL a null makes a whole concatenation null, so each column is replaced by a dash
        // when it is empty.
        return scalar(QStringLiteral("select coalesce(ISFINAL, '-') || ' ' || coalesce(NRDOCDECONT, '-') || ' ' || "
                                     "coalesce(OPERATORDECONTARE, '-') from EFECTE where IDDOC = %1").arg(id));
    }
};

TEST_F(EndorsementDb, MarksTheInstrumentAndReopensItOnModifyAndDelete)
{
    Endorsement g = girare(700);
    ASSERT_EQ(verificaGirare(g, QStringLiteral("11"), QStringLiteral("2024")), std::nullopt);
    ASSERT_TRUE(salveaza(g)) << mesaje.lastText().toStdString();
    EXPECT_EQ(efect(700), QStringLiteral("T G1 Ion Pop"));
    EXPECT_EQ(scalar(QStringLiteral("select TIPDOC || ' ' || VALOARE || ' ' || IDPARTD || ' ' || IDPARTC || ' ' || IDEFECT from "
                                    "JURNCONT112024 where IDJURNCONT = %1").arg(g.idJurnCont)),
              QStringLiteral("CS 1000.00 2 1 700"));
    // TRIMESTRU and SAPTAMINA come from the document's date: 15 November 2024 lies in the fourth
    // quarter and in week 46.
    EXPECT_EQ(scalar(QStringLiteral("select FELDOC || ' ' || SUMA || ' ' || TRIMESTRU || ' ' || SAPTAMINA from PTREZORERIE "
                                    "where IDDOCTREZ = %1").arg(g.idDoc)),
              QStringLiteral("Girare 600.00 4 46"));
    // 600 allocated out of 1000 leaves 400.
    EXPECT_EQ(scalar(QStringLiteral("select REZOLVAT || ' ' || RAMASDEREZOLVAT from GIRARI_REZ where IDDOC = %1").arg(g.idDoc)),
              QStringLiteral("600.00 400.00"));

    // a second endorsement of the same instrument (another user) is refused, nothing written
    Endorsement doua = girare(700);
    doua.nrDoc = QStringLiteral("G2");
    // verificaGirare is not called here, so it is the write itself that finds instrument 700
    // already settled.
    EXPECT_FALSE(salveaza(doua));
    EXPECT_TRUE(mesaje.lastText().contains(QStringLiteral("a fost deja girat")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GIRARI")), QStringLiteral("1"));

    // moved to the second instrument: the first is fully reopened
    g.modificare = 1;
    // The save needs the previous instrument as well as the new one: 700 is to be reopened and 701
    // marked.
    g.idEfectInitial = 700;
    g.idEfect = 701;
    ASSERT_TRUE(salveaza(g)) << mesaje.lastText().toStdString();
    // All three columns are null again, unlike after a deletion, which clears ISFINAL alone.
    EXPECT_EQ(efect(700), QStringLiteral("- - -"));
    EXPECT_EQ(efect(701), QStringLiteral("T G1 Ion Pop"));
    // The modification replaces the journal line instead of adding a second one.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT = %1").arg(g.idJurnCont)), QStringLiteral("1"));

    // the deletion reopens it but keeps its settlement details
    ASSERT_TRUE(shell::ScrieInBaza(*w, mesaje, QString(), [&] {
        // The instrument to reopen is passed in by the caller, and must be the one the endorsement
        // holds now, 701.
        stergeGirare(*w, QStringLiteral("11"), QStringLiteral("2024"), g.idDoc, g.idJurnCont, 701);
    }));
    EXPECT_EQ(efect(701), QStringLiteral("- G1 Ion Pop"));
    for (const char* sql : {"select count(*) from GIRARI where IDDOC = %1", "select count(*) from PTREZORERIE where IDDOCTREZ = %1"})
        EXPECT_EQ(scalar(QString::fromLatin1(sql).arg(g.idDoc)), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT = %1").arg(g.idJurnCont)), QStringLiteral("0"));
}

TEST_F(EndorsementDb, ChecksInOrder)
{
    struct Case {
        const char* name;
        std::function<void(Endorsement&)> change;
        QString message;
        CampGirare camp;
    };
    // Each case spoils one thing in a valid endorsement. The accounts are compared by id: in that
    // case the credit id becomes 10 while its text still reads 4111. In the last case the middle
    // of three rows gets another id, so the equal ones are not neighbours, and positions are
    // counted from 1.
    const Case cases[] = {
        {"outside the month", [](Endorsement& g) { g.data = QDate(2024, 12, 2); }, QStringLiteral("Trebuie introdus luna si anul curent"),
         CampGirare::Data},
        {"no instrument", [](Endorsement& g) { g.idEfect = 0; }, QStringLiteral("Introduceti efectul girat"), CampGirare::Efect},
        {"same accounts", [](Endorsement& g) { g.idContCredit = 10; }, QStringLiteral("Conturile sunt identice "), CampGirare::Nimic},
        {"zero row", [](Endorsement& g) { g.facturi[0].curent = 0; },
         QStringLiteral("La pozitia  1 nu ati introdus nici o suma curenta !!!!"), CampGirare::Nimic},
        {"same invoice twice", [](Endorsement& g) { g.facturi << g.facturi[0] << g.facturi[0]; g.facturi[1].iddocfact = 999; },
         QStringLiteral("La pozitiile  1si 3 este introdus acelasi document !!!! "), CampGirare::Nimic},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Endorsement g = girare(700);
        k.change(g);
        const auto m = verificaGirare(g, QStringLiteral("11"), QStringLiteral("2024"));
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->first, k.message);
        // The second half of the result names the input concerned; the checks on accounts and
        // invoice rows give Nimic.
        EXPECT_EQ(m->second, k.camp);
    }
}

} // namespace
} // namespace treasury::test
