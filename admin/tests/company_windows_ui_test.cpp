/*
 * Drives the administration module's company windows through their own widgets and checks what
 * reaches the databases. A test builds a Ferestre, which copies a users database into a temporary
 * folder and adds two companies and a user, then opens a window on its services. Rows are picked
 * with selecteaza, buttons and actions are triggered, and results are read back with SQL as well
 * as from the window. Steps inside a test build on one another: names, blocks and rights written
 * early are what the later checks count on, so moving a step changes the expected values after it.
 */
#include "admin/company_create.h"
#include "admin/tests/db_scalar.h"
#include "admin/tests/grid_selection.h"
#include "admin/tests/links_fixture.h"
#include "admin/ui/admin_commands.h"
#include "admin/ui/companies_window.h"
#include "admin/ui/company_data_window.h"
#include "admin/ui/company_rights_window.h"
#include "admin/ui/new_company_window.h"

#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/testing/test_databases.h"
#include "shell/commands/command_registry.h"
#include "shell/core/company_choice.h"
#include "shell/core/data_module.h"
#include "shell/testing/scripted_messages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using admin::TForm42;
using admin::TForm437;
using admin::TForm444;
using admin::TForm54;

namespace {

using admin::test::scalar;
using admin::test::selecteaza;

// Commits before returning, because scalar() reads in a transaction of its own, which would not
// see rows still uncommitted here.
void exec(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    tr.commit();
}


// A users database with two companies and a user, the windows' links.
struct Ferestre : admin::test::LegaturiTest {
    // Works on a copy of the users database, so a test may change or delete rows without touching
    // another test's data.
    Ferestre()
    {
        deschideUseri(platform::testing::copyDatabase(QStringLiteral("users"), dir, QStringLiteral("useri.fdb")));
        // The server path does not exist, so an attempt to reach this company's business file
        // fails; the renaming of that file further down relies on it.
        exec(tg.useri, QStringLiteral("insert into FIRMENEW (ID, DENUMIRE, CODSERVER, CALESERVER, LUNACUR, ANULCUR, "
                                      "LUNASTR) values (1, 'Alfa', 'alfa.fdb', '/nu/exista/', '03', '2026', 'Martie')"));
        // Beta has no file name or path. Its month differs from Alfa's, so a month copied from the
        // wrong company would show in the rights test.
        exec(tg.useri, QStringLiteral("insert into FIRMENEW (ID, DENUMIRE, LUNACUR, ANULCUR, LUNASTR) values "
                                      "(2, 'Beta', '01', '2025', 'Ianuarie')"));
        // The IDs 1 and 2 were written by hand, past the sequence. Moving it on keeps the next
        // company from colliding with them: the clone and the new company are both expected under
        // ID 3.
        exec(tg.useri, QStringLiteral("alter sequence GFIRMENEW restart with 2"));
        exec(tg.useri, QStringLiteral("insert into UTILIZATORI (ID, NUMEPREN, USERNAME, ACTIV) values (7, 'Ion Pop', "
                                      "'ion', 1)"));
        ctx.IdUtilizator = 0;
        ctx.CaleIni = dir.filePath(QStringLiteral("korvane.ini"));
    }
    // Reads one value from the users database in a fresh transaction, so it sees what a window
    // committed and not what the window merely shows.
    QString s(const QString& sql) { return scalar(tg.useri, sql); }

    // Holds the copied databases, the ini file and the folders the windows make; QTemporaryDir
    // removes it with the fixture.
    QTemporaryDir dir;
};

} // namespace

TEST(CompanyWindowsUi, CompaniesWindowBlocksCorrectsAndClones)
{
    Ferestre f;
    TForm437 w(f.services);
    // Folders named in the window are made below this one, which keeps them inside the temporary
    // directory.
    w.folderProgram = f.dir.path();
    w.show();
    // An assertion and not an expectation: the steps below index rows 0 and 1.
    ASSERT_EQ(w.grila->data().rowCount(), 2);
    EXPECT_EQ(w.grila->footerText(0), QStringLiteral("2"));

    selecteaza(*w.grila, {0, 1});
    w.bBlocheaza->click();
    // LIST skips NULLs, so "TT" proves that both companies hold a T. With one row blocked it would
    // read "T".
    EXPECT_EQ(f.s(QStringLiteral("select list(BLOCAT, '') from FIRMENEW")), QStringLiteral("TT"));
    // The grid shows a word where the column stores the code T.
    EXPECT_EQ(w.grila->value(0, QStringLiteral("BLOCAT")).toString(), QStringLiteral("Blocat"));
    selecteaza(*w.grila, {1});
    w.bDeblocheaza->click();
    // Unblocking clears the column to NULL instead of writing another code, which is why coalesce
    // yields the dash.
    EXPECT_EQ(f.s(QStringLiteral("select coalesce(BLOCAT, '-') from FIRMENEW where ID = 2")), QStringLiteral("-"));

    // the name: an empty text is refused, then both selected rows take the new name
    w.aModificari[0]->trigger();
    EXPECT_TRUE(w.panou->isVisible());
    EXPECT_EQ(w.titluPanou->text(), QStringLiteral("Modifica nume firma"));
    // Blanks alone count as empty, so the check has to look at the trimmed text.
    w.eText->setText(QStringLiteral("   "));
    w.bSalveaza->click();
    EXPECT_EQ(f.mesaje.lastText(), admin::kMesajCampGol);
    // Just row 1 was still selected from the unblocking. The panel stays open after the refusal,
    // and saving applies to the rows selected at that moment.
    selecteaza(*w.grila, {0, 1});
    w.eText->setText(QStringLiteral(" Gama SRL "));
    w.bSalveaza->click();
    EXPECT_FALSE(w.panou->isVisible());
    // The blanks around the typed name are gone, and both companies carry it.
    EXPECT_EQ(f.s(QStringLiteral("select list(DENUMIRE, '|') from FIRMENEW")), QStringLiteral("Gama SRL|Gama SRL"));

    // the business file name is tried on the local path first: unreachable, nothing written
    selecteaza(*w.grila, {0});
    w.aModificari[1]->trigger();
    w.eText->setText(QStringLiteral("nou.fdb"));
    w.bSalveaza->click();
    EXPECT_EQ(f.mesaje.lastText(), admin::kMesajConexiuneEsuata);
    // After a failed connection the panel stays open with what was typed, and the stored file name
    // below is still the old one.
    EXPECT_TRUE(w.panou->isVisible());
    EXPECT_EQ(f.s(QStringLiteral("select CODSERVER from FIRMENEW where ID = 1")), QStringLiteral("alfa.fdb"));

    // the local folder is made under the program's folder
    w.aModificari[7]->trigger();
    // Row 0 is still selected from the step before, so the folder goes to company 1.
    w.eText->setText(QStringLiteral("SIGLE"));
    w.bSalveaza->click();
    EXPECT_TRUE(QDir(f.dir.filePath(QStringLiteral("SIGLE"))).exists());
    EXPECT_EQ(f.s(QStringLiteral("select FOLDER from FIRMENEW where ID = 1")), QStringLiteral("SIGLE"));

    selecteaza(*w.grila, {0});
    w.bCloneaza->click();
    EXPECT_EQ(w.grila->data().rowCount(), 3);
    // Joining with || gives NULL as soon as one part is NULL, so this match also proves that name,
    // file and folder were all copied to the clone.
    EXPECT_EQ(f.s(QStringLiteral("select DENUMIRE || '|' || CODSERVER || '|' || FOLDER from FIRMENEW where ID = 3")),
              QStringLiteral("Gama SRL|alfa.fdb|SIGLE"));

    // the filter row narrows the list
    w.grila->filterEdit(1)->setText(QStringLiteral("Neblocat"));
    // Company 1 is blocked and company 2 was unblocked above. A single match among three rows
    // therefore means the clone took over the block of company 1. arrangedRows() counts what the
    // filter leaves, data() keeps all rows.
    EXPECT_EQ(w.grila->model().arrangedRows().size(), 1u);
}

TEST(CompanyWindowsUi, RightsWindowGrantsFromBothSidesAndRemoves)
{
    Ferestre f;
    TForm444 w(f.services);
    w.show();
    ASSERT_EQ(w.grilaFirme->data().rowCount(), 2);
    ASSERT_EQ(w.grilaUtilizatori->data().rowCount(), 1);

    // by company: the user comes from the users register in picker mode 1
    selecteaza(*w.grilaFirme, {0, 1});
    w.aAdaugaFirme->trigger();
    // Stands in for the picker's callback: the window receives the ID and the name to show, as it
    // would after a choice in the users register.
    w.SeteazaIdUtilizator(7, QStringLiteral("Ion Pop"));
    EXPECT_EQ(w.eUtilizator->text(), QStringLiteral("Ion Pop"));
    w.bSalveazaFirme->click();
    EXPECT_FALSE(w.panouFirme->isVisible());
    // A right carries the month name of its own company: company 1 gives "1Martie", company 2
    // "2Ianuarie". The ordered inner select fixes the sequence in which LIST joins them.
    EXPECT_EQ(f.s(QStringLiteral("select list(IDFIRMA || LUNASTR, ' ') from (select * from DREPTURIFIRME where IDUSER = 7 "
                                 "order by IDFIRMA)")),
              QStringLiteral("1Martie 2Ianuarie"));

    // by user: the company comes from the companies window in picker mode 1
    TForm437 picker(f.services);
    picker.SeteazaModAlegere(1);
    // The callback connects the two windows: the picker hands over ID and name and knows nothing
    // of the rights window.
    picker.SeteazaAlegere([&w](int id, const QString& d) { w.SeteazaIdFirma(id, d); });
    picker.show();
    selecteaza(*picker.grila, {1});
    // Passes on the selected row, here row 1, which is company 2, "Beta".
    picker.Alege();
    EXPECT_EQ(w.eFirma->text(), QStringLiteral("Beta"));
    w.pagini->setCurrentIndex(1);
    selecteaza(*w.grilaUtilizatori, {0});
    w.aAdaugaUtilizatori->trigger();
    w.bSalveazaUtilizatori->click();   // already granted: skipped without a message
    EXPECT_TRUE(f.mesaje.empty());
    // Still the two rights granted from the company side, so granting the same pair again added no
    // duplicate.
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from DREPTURIFIRME")), QStringLiteral("2"));

    // the user's companies, then removing one of them
    selecteaza(*w.grilaUtilizatori, {0});
    // Loads the companies of the selected user, so the user has to be selected first.
    w.InterogareFirmeUtilizator();
    ASSERT_EQ(w.grilaFirmeUtilizator->data().rowCount(), 2);
    // Row 1 is company 2; after the removal the remaining right is the one for company 1.
    selecteaza(*w.grilaFirmeUtilizator, {1});
    w.aStergeUtilizator->trigger();
    EXPECT_EQ(f.s(QStringLiteral("select list(IDFIRMA) from DREPTURIFIRME")), QStringLiteral("1"));

    // a company's users, then removing them
    w.pagini->setCurrentIndex(0);
    selecteaza(*w.grilaFirme, {0});
    // The same reload from the other side: it lists the users of the company selected just before.
    w.InterogareDrepturiGrupatDupaFirme();
    ASSERT_EQ(w.grilaUtilizatoriFirma->data().rowCount(), 1);
    EXPECT_EQ(w.grilaUtilizatoriFirma->value(0, QStringLiteral("NUMEPREN")).toString(), QStringLiteral("Ion Pop"));
    selecteaza(*w.grilaUtilizatoriFirma, {0});
    w.aStergeFirma->trigger();
    EXPECT_EQ(f.s(QStringLiteral("select count(*) from DREPTURIFIRME")), QStringLiteral("0"));
}

TEST(CompanyWindowsUi, CompanyDataWindowRequiresNameLocalityCountyThenSavesAndCloses)
{
    Ferestre f;
    // The window edits the company's own database, not the users one, so a copy is opened as dgest
    // before the window is built.
    f.tg.dgest.setPath(platform::testing::copyDatabase(QStringLiteral("company"), f.dir, QStringLiteral("firma.fdb")));
    f.tg.dgest.open();
    exec(f.tg.dgest, QStringLiteral("insert into DATEFIRMA (IDFIRMA, DENUMIRE, ISPLATITOR, FORMAJURIDICA) values "
                                    "(1, 'Alfa', 'T', 'PersoanaFizica')"));
    // Allocated with new because WA_DeleteOnClose makes the window delete itself; on the stack it
    // would be destroyed twice. The QPointer turns null when that happens.
    auto* w = new TForm54(f.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TForm54> viu(w);
    w->show();
    // Editors are looked up by column name, and the cast also checks the kind of widget: text,
    // tick or list.
    auto* nume = qobject_cast<QLineEdit*>(w->Editor(QStringLiteral("DENUMIRE")));
    auto* tva = qobject_cast<QCheckBox*>(w->Editor(QStringLiteral("ISPLATITOR")));
    auto* juridica = qobject_cast<QComboBox*>(w->Editor(QStringLiteral("FORMAJURIDICA")));
    ASSERT_TRUE(nume && tva && juridica);
    EXPECT_EQ(nume->text(), QStringLiteral("Alfa"));
    EXPECT_TRUE(tva->isChecked());
    EXPECT_EQ(juridica->currentText(), QStringLiteral("PersoanaFizica"));

    // With name and locality present, the county is the first required field left empty, so its
    // message is the one expected.
    qobject_cast<QLineEdit*>(w->Editor(QStringLiteral("LOCALITATEA")))->setText(QStringLiteral("Iasi"));
    w->AdvGlowButton2->click();
    ASSERT_FALSE(f.mesaje.empty());
    EXPECT_EQ(f.mesaje.last().titlu, QStringLiteral("Date firma"));
    EXPECT_EQ(f.mesaje.lastText(), QStringLiteral("Introduceti judetul firmei!"));
    ASSERT_TRUE(viu);

    qobject_cast<QLineEdit*>(w->Editor(QStringLiteral("JUDETUL")))->setText(QStringLiteral("Iasi"));
    qobject_cast<QLineEdit*>(w->Editor(QStringLiteral("RN")))->setText(QStringLiteral("x"));
    w->AdvGlowButton2->click();   // refused by the database: shown untitled, window stays
    // The window titles its own checks "Date firma"; an empty title tells a database error from
    // them.
    EXPECT_EQ(f.mesaje.last().titlu, QString());
    ASSERT_TRUE(viu);

    qobject_cast<QLineEdit*>(w->Editor(QStringLiteral("RN")))->setText(QStringLiteral("100"));
    tva->setChecked(false);
    w->AdvGlowButton2->click();
    // Closing only posts the deletion, and no event loop runs in the test, so the pending
    // deletions are delivered by hand before viu is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viu);
    // The unticked box is stored as F, between RN 100 and the legal form. FORMAORGANIZARE was
    // never set and must stay NULL, shown as the dash, not become an empty text or a list default.
    EXPECT_EQ(scalar(f.tg.dgest, QStringLiteral("select DENUMIRE || LOCALITATEA || JUDETUL || RN || ISPLATITOR || "
                                                "FORMAJURIDICA || coalesce(FORMAORGANIZARE, '-') from DATEFIRMA")),
              QStringLiteral("AlfaIasiIasi100FPersoanaFizica-"));
}

namespace {

// Records the state of "&Start" whenever the window asks or tells something.
struct MesajeCuStart : shell::ScriptedMessages {
    // Must be set before the window asks or reports anything, since both overrides dereference it.
    QPushButton* start = nullptr;
    std::vector<bool> activLaIntrebare, activLaMesaj;
    bool confirma(const QString& titlu, const QString& text, int icoana) override
    {
        // Recorded before the scripted answer is returned, so it is the button's state while the
        // question is open.
        activLaIntrebare.push_back(start->isEnabled());
        return ScriptedMessages::confirma(titlu, text, icoana);
    }
    void eroare(const QString& titlu, const QString& text) override
    {
        activLaMesaj.push_back(start->isEnabled());
        ScriptedMessages::eroare(titlu, text);
    }
};

} // namespace

TEST(CompanyWindowsUi, NewCompanyWindowCreatesTheCompanyAndSwitchesToIt)
{
    Ferestre f;
    f.ctx.IdUtilizator = 7;
    f.ctx.CaleDBServer = f.dir.filePath(QStringLiteral("DBServer"));
    // Must run before the window creates a company from this server folder.
    admin::PregatesteSabloane(f.ctx.CaleDBServer);
    // a program folder without "DataBase", as in a fresh installation
    const QByteArray home = qgetenv("KORVANE_HOME");
    // Points at a folder that does not exist yet. The variable matters until the window is shown,
    // and it is put back right after that.
    qputenv("KORVANE_HOME", f.dir.filePath(QStringLiteral("program")).toUtf8());
    MesajeCuStart mesaje;
    // Shares the fixture's context, databases and file answers but replaces its messages, so what
    // the window says is read from mesaje and not from f.mesaje.
    shell::Services servicii(f.ctx, f.tg, mesaje, f.files);

    auto* w = new TForm42(servicii);
    mesaje.start = w->BitBtn1;
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TForm42> viu(w);
    w->show();
    qputenv("KORVANE_HOME", home);
    const QString folder = f.dir.filePath(QStringLiteral("program/DataBase"));
    EXPECT_EQ(w->cale->text(), folder + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());   // the proposed folder is usable as it stands

    // readable lists, stored codes behind them; the current year first
    EXPECT_EQ(w->cxComboBox3->currentText(), QStringLiteral("Societate cu raspundere limitata (SRL)"));
    EXPECT_EQ(w->cxComboBox3->currentData().toString(), QStringLiteral("SocietateCuRaspundereLimitata"));
    EXPECT_EQ(w->cxComboBox4->currentText(), QStringLiteral("Persoana juridica"));
    EXPECT_EQ(w->cxComboBox3->count(), 47);
    EXPECT_EQ(w->cxComboBox5->count(), 44);
    EXPECT_EQ(w->cxComboBox5->itemText(0), QStringLiteral("Municipiul Bucuresti"));
    // no code shows: neither "_B" nor words run together
    static const QRegularExpression cod(QStringLiteral("^_|[a-z][A-Z]"));
    // The pattern finds a leading underscore or a capital right after a small letter:
    // "SocietateCuRaspundereLimitata" matches at "eC", while the readable "Societate cu raspundere
    // limitata (SRL)" does not match.
    for (QComboBox* lista : {w->cxComboBox3, w->cxComboBox4, w->cxComboBox5})
        for (int i = 0; i < lista->count(); ++i)
            EXPECT_FALSE(cod.match(lista->itemText(i)).hasMatch()) << lista->itemText(i).toStdString();
    EXPECT_EQ(w->cxComboBox1->currentText(), QString::number(QDate::currentDate().year()));

    // file names stay ASCII
    w->cxTextEdit13->setText(QStringLiteral("Școala Țării Mele"));
    // Setting the text moves no focus, so the exit handler that derives the file names is called
    // directly.
    w->cxTextEdit13Exit();
    // The expected names fit a cut made before the blanks are dropped: the first 15 characters,
    // "SCOALA TARII ME", give 13 letters, and for the documents file the first 10, "SCOALA TAR",
    // give 9 after "DOC_".
    EXPECT_EQ(w->cxTextEdit1->text(), QStringLiteral("SCOALATARIIME.fdb"));
    EXPECT_EQ(w->cxTextEdit38->text(), QStringLiteral("SCOALATARIIME"));
    EXPECT_EQ(w->cxTextEdit39->text(), QStringLiteral("DOC_SCOALATAR.fdb"));
    w->bAlegeCale->click();   // cancelled: the path stays
    EXPECT_EQ(w->cale->text(), folder + QLatin1Char('/'));
    f.files.answer(folder);
    w->bAlegeCale->click();
    EXPECT_EQ(w->cale->text(), QDir::toNativeSeparators(folder));
    w->cxTextEdit13->setText(QStringLiteral("Societatea Mea de Test"));
    w->cxTextEdit13Exit();
    // The same cuts: "SOCIETATEA MEA" with the blank after it is 15 characters, and the first 10
    // are "SOCIETATEA", one letter more than before because no blank falls inside them.
    EXPECT_EQ(w->cxTextEdit1->text(), QStringLiteral("SOCIETATEAMEA.fdb"));
    EXPECT_EQ(w->cxTextEdit39->text(), QStringLiteral("DOC_SOCIETATEA.fdb"));

    // a missing fiscal code stops the action and takes the focus there
    w->BitBtn1->click();
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Introduceti codul unic de inregistrare !!!"));
    EXPECT_EQ(mesaje.last().titlu, QStringLiteral("Societate noua "));

    w->cxTextEdit6->setText(QStringLiteral("12345678"));
    w->cxLookupComboBox1->setEditText(QStringLiteral("6201"));
    w->cxTextEdit3->setText(QStringLiteral("Str. Lunga 1"));
    w->cxTextEdit2->setText(QStringLiteral("Iasi"));
    w->cxTextEdit4->setText(QStringLiteral("Iasi"));
    w->cxTextEdit9->setText(QStringLiteral("RO49AAAA1B31007593840000"));
    w->cxTextEdit26->setText(QStringLiteral("Pop"));
    w->cxTextEdit7->setText(QStringLiteral("Ion"));
    w->cxTextEdit27->setText(QStringLiteral("Administrator"));
    // Selected by stored code, so the test does not depend on the order of the list.
    w->cxComboBox5->setCurrentIndex(w->cxComboBox5->findData(QStringLiteral("IS")));
    EXPECT_EQ(w->cxComboBox5->currentText(), QStringLiteral("Iasi"));
    w->cxComboBox3->setCurrentIndex(w->cxComboBox3->findData(QStringLiteral("SocietatePeActiuni")));
    w->cxComboBox1->setCurrentText(QStringLiteral("2026"));
    // Indexes start at 0, so 2 is the third month, stored below as 03 and "Martie".
    w->cxComboBox2->setCurrentIndex(2);
    w->cxCheckBox1->setChecked(true);

    // "&Nu" to the question: nothing copied, the button usable all along
    mesaje.answer(false);
    w->BitBtn1->click();
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("SOCIETATEAMEA.fdb"))));
    // A single entry: the earlier click, stopped by the missing fiscal code, never reached the
    // question.
    EXPECT_EQ(mesaje.activLaIntrebare, std::vector<bool>{true});
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // The missing-field message is cleared away here, but activLaIntrebare is kept, so the next
    // check expects two entries, one for each question.
    mesaje.log.clear();
    mesaje.activLaMesaj.clear();
    mesaje.answer(true);
    w->BitBtn1->click();
    // enabled while asked, disabled from the answer on
    EXPECT_EQ(mesaje.activLaIntrebare, (std::vector<bool>{true, true}));
    // Also proves that eroare was called exactly once since the clearing.
    EXPECT_EQ(mesaje.activLaMesaj, std::vector<bool>{false});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viu);
    ASSERT_FALSE(mesaje.empty());
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Societatea a fost creata cu succes !!!"));
    // Month, year and month name are joined without separators: 03, 2026 and Martie give
    // "032026Martie".
    EXPECT_EQ(f.s(QStringLiteral("select DENUMIRE || '|' || LUNACUR || ANULCUR || LUNASTR || '|' || FOLDER from FIRMENEW "
                                 "where ID = 3")),
              QStringLiteral("Societatea Mea de Test|032026Martie|SOCIETATEAMEA"));
    EXPECT_EQ(f.ctx.IdFirma, 3);
    // Month before year, the same suffix that ends the monthly table name checked last.
    EXPECT_EQ(f.ctx.sufixLuna(), QStringLiteral("032026"));
    EXPECT_EQ(f.ctx.DenumireFirma, QStringLiteral("Societatea Mea de Test"));
    EXPECT_EQ(QFileInfo(f.tg.dgest.path()).fileName(), QStringLiteral("SOCIETATEAMEA.fdb"));
    EXPECT_EQ(QFileInfo(f.ctx.CaleBazaDocumente).fileName(), QStringLiteral("DOC_SOCIETATEA.fdb"));
    // no company choice afterwards: the ini keeps no company
    EXPECT_FALSE(platform::ini::IniFile(f.ctx.CaleIni).keyExists(QStringLiteral("CALE"), QStringLiteral("IdFirma")));
    // The fiscal code fills two columns, and the lists store their codes, IS and
    // SocietatePeActiuni, not the texts shown.
    EXPECT_EQ(scalar(f.tg.dgest, QStringLiteral("select CODFISCAL || '|' || CF || '|' || ISPLATITOR || '|' || CODFNUASS "
                                                "|| '|' || FORMAORGANIZARE || '|' || FORMAJURIDICA from DATEFIRMA")),
              QStringLiteral("12345678|12345678|T|IS|SocietatePeActiuni|PersoanaJuridica"));
    // Firebird's catalogue lists each table once, so a count of 1 means the table for March 2026
    // was created along with the company.
    EXPECT_EQ(scalar(f.tg.dgest, QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'JURNCONT032026'")),
              QStringLiteral("1"));
}

TEST(CompanyWindowsUi, CommandsOpenEveryCompanyWindowAfterTheRightsCheck)
{
    Ferestre f;
    QList<int> cerute;
    // Notes each operation asked about and refuses 463 alone, so one command opens its window and
    // the other is denied.
    f.services.setRightsCheck([&](int op) {
        cerute << op;
        return op != 463;
    });
    admin::registerWindows(f.registry, f.services);
    EXPECT_EQ(f.registry.runHandler(QStringLiteral("dxBarLargeButton295Click")), shell::CommandOutcome::Opened);
    EXPECT_EQ(f.registry.runHandler(QStringLiteral("dxBarLargeButton296Click")), shell::CommandOutcome::Denied);
    EXPECT_EQ(cerute, (QList<int>{462, 463}));
    // Closes the opened window while the fixture it works on still exists; the denied command left
    // none to close.
    if (auto* w = f.registry.window<TForm437>())
        w->close();
}
