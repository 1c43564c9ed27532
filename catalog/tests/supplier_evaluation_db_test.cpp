// The supplier evaluation: criteria and scales, a supplier's yearly scores
// (scored against the scale, saved once per criterion), and the score table of
// the working year with a column per active criterion.

#include "catalog/supplier_evaluation.h"
#include "catalog/tests/partner_ui_fixture.h"
#include "catalog/ui/partner_register_window.h"
#include "catalog/ui/supplier_evaluation_windows.h"

#include "shell/commands/command_registry.h"
#include "shell/core/write_pattern.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

namespace catalog::test {
namespace {

// Follows supplier evaluation from the criteria and their scales, through a supplier's yearly
// scores, to the table for a year, first by direct calls and then through the questionnaire
// window. Criteria have to exist before an evaluation is read, because its rows are built from
// them. Each stage commits before another transaction reads its result.
class SupplierEvaluationDb : public PartnerUiFixture {
protected:
    // Saves a new criterion, marked by id 0, in a transaction of its own and returns its key. The
    // key leaves the write callback through the captured id, which stays 0 if the callback never
    // runs.
    int criterion(const QString& cod, bool arhivat, QList<ScaleRow> scala)
    {
        platform::db::Transaction w(ts.tg.dgest);
        int id = 0;
        EXPECT_TRUE(shell::ScrieInBaza(w, mesaje, QString(), [&] {
            id = SalveazaCriteriu(ts.tg.dgest, w, {0, cod, QStringLiteral("Criteriu ") + cod, {}, arhivat, scala}, "Ion Pop");
        }));
        return id;
    }
};

TEST_F(SupplierEvaluationDb, ACriterionNeedsACodeANameAndAFullScale)
{
    // Each case spoils one field; an empty refuz means the criterion is accepted. Positions in the
    // messages count from 1, so a missing score in the second scale row names position 2. A
    // missing score differs from 0, which is valid.
    struct Case {
        EvaluationCriterion c;
        const char* refuz;
    } cases[] = {
        {{0, " ", "Calitate", {}, false, {{1, "slab"}}}, "Introduceti codul criteriului !!!"},
        {{0, "C1", "", {}, false, {{1, "slab"}}}, "Introduceti denumirea criteriului !!!"},
        {{0, "C1", "Calitate", {}, false, {}}, "Introduceti minim o pozitie de punctaj !!!"},
        {{0, "C1", "Calitate", {}, false, {{1, "slab"}, {std::nullopt, "bun"}}}, "Introduceti punctajul la pozitia 2 !!!"},
        {{0, "C1", "Calitate", {}, false, {{0, ""}}}, "Introduceti descrierea la pozitia 1 !!!"},
        {{0, "C1", "Calitate", {}, false, {{0, "nu"}, {0, "nu"}}}, ""},   // 0 and a repeated score pass
    };
    for (const Case& c : cases)
        EXPECT_EQ(criterionRefusal(c.c), QString::fromUtf8(c.refuz));
}

TEST_F(SupplierEvaluationDb, ScoresAreSavedOncePerCriterionAndTabledByActiveCriterion)
{
    const int calitate = criterion(QStringLiteral("CAL"), false, {{1, "slab"}, {5, "foarte bun"}});
    const int pret = criterion(QStringLiteral("PRT"), false, {{3, "mediu"}});
    const int vechi = criterion(QStringLiteral("OLD"), true, {{2, "vechi"}});
    platform::db::Transaction w(ts.tg.dgest);
    // With nothing saved for that supplier and year, the result still has a row for each
    // criterion, and the invalid date marks it as not yet evaluated.
    Evaluation e = CautaEvaluarea(w, 6, 2024);
    EXPECT_FALSE(e.dataEvaluarii.isValid());
    ASSERT_EQ(e.randuri.size(), 3);   // every criterion, archived too, scored 0
    EXPECT_EQ(scaleDescription(w, calitate, 5), std::optional<QString>(QStringLiteral("foarte bun")));
    // A score absent from the scale gives no description at all, not an empty one.
    EXPECT_FALSE(scaleDescription(w, calitate, 4));
    e.randuri[0].nota = 5;
    e.randuri[0].descriere = QStringLiteral("foarte bun");
    e.randuri[2].nota = 2;
    SalveazaEvaluarea(w, 6, 2024, QDate(2024, 11, 20), e.randuri, QStringLiteral("Ion Pop"));
    e.randuri[1].nota = 3;
    // Saving the same supplier and year again replaces the earlier scores: the counts below find
    // three rows, not six, all with the later date.
    SalveazaEvaluarea(w, 6, 2024, QDate(2024, 11, 21), e.randuri, QStringLiteral("Ion Pop"));
    // A score for another supplier in another year, there to show that the table filters by year.
    SalveazaEvaluarea(w, 5, 2023, QDate(2023, 5, 1), {{pret, {}, 3, {}, {}, {}, {}}}, QStringLiteral("Ion Pop"));
    w.commit();
    EXPECT_EQ(count("select count(*) from EVALFURNIZORI where IDPARTENER = 6"), 3);
    EXPECT_EQ(count("select count(distinct DATAEVALUARII) from EVALFURNIZORI where IDPARTENER = 6"), 1);

    platform::db::Transaction r(ts.tg.dgest);
    const Evaluation citita = CautaEvaluarea(r, 6, 2024);
    EXPECT_EQ(citita.dataEvaluarii, QDate(2024, 11, 21));
    EXPECT_EQ(citita.randuri[0].descriere, QStringLiteral("foarte bun"));
    const ScoreTable t = scoreTable(r, 2024);
    ASSERT_EQ(t.coloane.size(), 2);   // the archived criterion has no column
    EXPECT_EQ(t.coloane[1].cod, QStringLiteral("PRT"));
    ASSERT_EQ(t.randuri.size(), 1);   // Alfa was evaluated in another year only
    EXPECT_EQ(t.randuri[0].furnizor, QStringLiteral("Beta SA"));
    // 5 + 3 + 2 = 10, where the 2 belongs to the archived criterion; the two visible columns add
    // up to only 8.
    EXPECT_EQ(t.randuri[0].total, 10);   // the archived criterion's score counts
    EXPECT_EQ(t.randuri[0].note.value(calitate), 5);
    EXPECT_FALSE(t.randuri[0].note.contains(vechi));
    r.commit();

    // a criterion deleted: its scale goes, its scores stay but no longer list
    platform::db::Transaction d(ts.tg.dgest);
    StergeCriteriu(d, vechi);
    d.commit();
    EXPECT_EQ(count(QStringLiteral("select count(*) from NOTECRITERIU where IDCRITERIU = %1").arg(vechi)), 0);
    platform::db::Transaction r2(ts.tg.dgest);
    // The evaluation lists existing criteria, so the deleted one drops out and two rows remain.
    EXPECT_EQ(CautaEvaluarea(r2, 6, 2024).randuri.size(), 2);
}

TEST_F(SupplierEvaluationDb, TheQuestionnaireTakesItsSupplierFromThePickerAndScoresAgainstTheScale)
{
    criterion(QStringLiteral("CAL"), false, {{1, "slab"}, {5, "foarte bun"}});
    // The questionnaire saves its scores under the working year of the context, checked as ANUL
    // below.
    ts.ctx.AnulCurent = QStringLiteral("2024");
    auto* q = ts.registry.sharedWindow<TForm967>();
    ASSERT_TRUE(q);
    q->show();
    // A second name beginning with Alfa makes the typed text ambiguous; this is what brings up the
    // picker.
    exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (8, 'Alfa Doi')");
    q->cxButtonEdit1->setText(QStringLiteral("alfa"));   // Alfa SRL and Alfa Doi: the picker
    // Queued before the signal below, because the modal picker holds up that call until it is
    // closed; the callback runs in the picker's own event loop and confirms partner 8.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<TForm68*>(QApplication::activeModalWidget());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->modAlegere(), 12);
        p->cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 8);
        p->ValideazaBanca();
    });
    // Setting the text from code does not emit editingFinished, so the test sends it by hand.
    emit q->cxButtonEdit1->editingFinished();
    EXPECT_EQ(q->idFurnizor(), 8);
    EXPECT_EQ(q->cxButtonEdit1->text(), QStringLiteral("Alfa Doi"));
    ASSERT_EQ(q->grid->rowCount(), 1);
    // Column 3 holds the score and column 4 its description. An edit is checked at once against
    // the scale, which has only 1 and 5 here.
    q->grid->item(0, 3)->setText(QStringLiteral("4"));   // not on the scale: 0
    EXPECT_EQ(q->grid->item(0, 3)->text(), QStringLiteral("0"));
    q->grid->item(0, 3)->setText(QStringLiteral("5"));
    EXPECT_EQ(q->grid->item(0, 4)->text(), QStringLiteral("foarte bun"));
    EXPECT_EQ(q->total->text(), QStringLiteral("5"));
    q->SalveazaClick();
    EXPECT_EQ(scalar("select NOTA || ':' || DESCRIERENOTA || ':' || ANUL from EVALFURNIZORI where IDPARTENER = 8"),
              QStringLiteral("5:foarte bun:2024"));
    // A successful save clears the supplier, so the second save is refused with a message instead
    // of writing the same scores again.
    EXPECT_EQ(q->idFurnizor(), 0);
    q->SalveazaClick();
    EXPECT_EQ(ts.mesaje.last().text, QStringLiteral("Selectati un funizor "));
    q->close();
}

} // namespace
} // namespace catalog::test
