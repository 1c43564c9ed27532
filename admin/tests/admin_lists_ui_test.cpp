// The administration windows' list commands: users, roles and profiles exported to
// a workbook, the users list and the access rights printed with the company
// header, and users imported from a workbook.
#include "admin/tests/links_fixture.h"
#include "admin/tests/users_fixture.h"
#include "admin/ui/access_views_window.h"
#include "admin/ui/profiles_window.h"
#include "admin/ui/roles_window.h"
#include "admin/ui/users_import_panel.h"
#include "admin/ui/users_window.h"
#include "platform/files/workbook.h"
#include "platform/testing/qt_printers.h"
#include "platform/ui/grid.h"
#include "platform/ui/file_dialogs.h"
#include "shell/core/passwords.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

using admin::test::UsersDb;
using admin::TfUtilizatoriD;
using admin::TfRoluriD;
using admin::TfProfileD;
using admin::TForm753;

namespace {

// Test setup shared by the window tests: a users database, company header data, and the save
// dialog and print preview replaced by hooks that need no user. Each test builds it as a local
// object, and the windows under test take its `services`.
struct Fixture : admin::test::LegaturiTest {
    Fixture()
    {
        deschideUseri(f.t.path);
        ctx.DataFirma.denumire = QStringLiteral("Demo SRL");
        ctx.DataFirma.codfiscal = QStringLiteral("RO123");
        ctx.DataFirma.adresa = QStringLiteral("Str. Lunga 1");
        // An empty exportTo answers as a cancelled dialog does; otherwise the export goes into the
        // test's own temporary folder, which disappears with the fixture.
        platform::ui::fileDialogs().saveSpreadsheet = [this](QWidget*, const QString&, const QString&) {
            return exportTo.isEmpty() ? QString() : dir.filePath(exportTo);
        };
        shell::ArataPrevizualizarea() = [this](shell::TForm56& f) {
            // the preview lays pages out on demand: take every page as printed
            auto& pagini = const_cast<platform::report::ReportPages&>(f.Pagini());
            printed.page = pagini.pageSetup();
            pagini.forEachPage(0, pagini.pageCount() - 1,
                               [this](int, const platform::report::Page& p, const QVector<platform::report::Font>&) {
                                   // Pages are appended and not cleared between prints, so a test
                                   // that prints twice would see both jobs in `printed`.
                                   printed.pages << p;
                               });
        };
    }
    ~Fixture()
    {
        // The hooks are global and hold `this`; left in place they would point to a destroyed
        // fixture in the next test.
        platform::ui::fileDialogs() = dialogs;
        shell::ArataPrevizualizarea() = preview;
    }

    // Reads back the first sheet, one string per row with cells joined by "|", so that a test can
    // check neighbouring columns with a single prefix.
    QStringList rows(const QString& file)
    {
        platform::files::Workbook book(dir.filePath(file));
        QStringList out;
        for (int r = 0; r < book.firstSheet().rowCount(); ++r)
            out << book.firstSheet().row(r).join(u'|');
        return out;
    }
    // Clicks an export button answering the file dialog with `file`; the rows written.
    QStringList exported(QPushButton* button, const QString& file)
    {
        exportTo = file;
        const size_t before = mesaje.log.size();
        button->click();
        // A successful export is silent: the message count has to stay the same, and a new message
        // is shown as the reason for the failure.
        EXPECT_EQ(mesaje.log.size(), before) << mesaje.lastText().toStdString();
        return rows(file);
    }
    // Collects the non-empty text pieces page by page. Each piece is one drawing operation, so
    // `contains` on the result needs the full text of a cell or header line, not a fragment.
    QStringList printedTexts() const
    {
        QStringList out;
        for (const platform::report::Page& p : printed.pages)
            for (const platform::report::DrawOp& op : p.ops)
                if (op.kind == platform::report::DrawOp::Text && !op.text.isEmpty())
                    out << op.text;
        return out;
    }

    // The original hooks are saved by member initializers, which run before the constructor's body
    // replaces them. Moving the saving below the replacement would make the destructor restore the
    // test hooks.
    const platform::ui::FileDialogs dialogs = platform::ui::fileDialogs();
    const std::function<void(shell::TForm56&)> preview = shell::ArataPrevizualizarea();
    UsersDb f;
    QTemporaryDir dir;
    QString exportTo;
    platform::report::Document printed;
};

} // namespace

TEST(AdminListsUi, UsersExportedAndPrinted)
{
    Fixture u;
    const int rol = u.f.rol(QStringLiteral("Contabili"), 1, {});
    u.f.utilizator(QStringLiteral("ana"), QStringLiteral("p"), rol);
    TfUtilizatoriD w(u.services);
    w.show();

    const QStringList rows = u.exported(w.bExport, QStringLiteral("Utilizatori.xlsx"));
    // One heading row and one user. The "|" after "Contabili" further down pins the role cell's
    // whole text, so a longer role name would not pass.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QLatin1String("Nume si prenume|Nume login|Rol atasat|Data login")));
    EXPECT_TRUE(rows[1].startsWith(QLatin1String("Nume ana|ana|Contabili|"))) << rows[1].toStdString();

    // The folder does not exist, so the save must fail. The button is clicked directly because
    // `exported` treats a message as an error.
    u.exportTo = QStringLiteral("nu/exista/Utilizatori.xlsx");
    w.bExport->click();
    ASSERT_FALSE(u.mesaje.empty());
    EXPECT_TRUE(u.mesaje.lastText().startsWith(QLatin1String("Eroare la exportul in Excel! Fisierul")));
    EXPECT_TRUE(u.mesaje.lastText().contains(QLatin1String("nu exista")));

    w.bTipareste->click();
    ASSERT_EQ(u.printed.pageCount(), 1);
    EXPECT_EQ(u.printed.page.orientation, QPageLayout::Landscape);
    const QStringList texts = u.printedTexts();
    // The first three texts come from the company data set in the fixture, with "CF " put before
    // the fiscal code; the others are a column title and the user's own cells.
    for (const char* t : {"Demo SRL", "CF RO123", "Str. Lunga 1", "Nume si prenume", "Nume ana", "Contabili"})
        EXPECT_TRUE(texts.contains(QLatin1String(t))) << t;
}

TEST(AdminListsUi, RolesTreeAndProfilesExported)
{
    Fixture u;
    // Role 1 is the parent of "Sefi", which is the parent of "Adjuncti", so the deepest role
    // stands two levels under the root. That is the outline level 2 looked for in the sheet.
    const int sef = u.f.rol(QStringLiteral("Sefi"), 1, {});
    u.f.rol(QStringLiteral("Adjuncti"), sef, {});
    u.f.profil(QStringLiteral("Vanzari"), {});
    TfRoluriD roluri(u.services);
    roluri.show();
    const QStringList rows = u.exported(roluri.bExport, QStringLiteral("Roluri.xlsx"));
    // The whole row must equal "Adjuncti": no further columns and no indent in the text, so the
    // depth has to show in the outline.
    EXPECT_TRUE(rows.contains(QStringLiteral("Adjuncti"))) << rows.join(u'\n').toStdString();
    // the tree's levels become the sheet's outline
    int err = 0;
    // An xlsx file is a zip archive. The sheet's XML is read directly because `rows` returns cell
    // values alone and would not show outline levels.
    zip_t* z = zip_open(QFile::encodeName(u.dir.filePath(u.exportTo)).constData(), ZIP_RDONLY, &err);
    ASSERT_NE(z, nullptr);
    zip_file_t* sheet = zip_fopen(z, "xl/worksheets/sheet1.xml", 0);
    // The buffer takes up to 65536 bytes and is then cut to what was read; a sheet larger than
    // that would be searched only in its first part.
    QByteArray xml(1 << 16, '\0');
    xml.truncate(zip_fread(sheet, xml.data(), xml.size()));
    zip_fclose(sheet);
    zip_discard(z);
    EXPECT_TRUE(xml.contains("outlineLevel=\"2\"")) << xml.toStdString();

    TfProfileD profile(u.services);
    profile.show();
    const QStringList profiles = u.exported(profile.bExport, QStringLiteral("Profile.xlsx"));
    EXPECT_TRUE(profiles.contains(QStringLiteral("Vanzari"))) << profiles.join(u'\n').toStdString();
}

TEST(AdminListsUi, AccessRightsOfTheCurrentUserPrinted)
{
    Fixture u;
    // The rights reach the user through a chain: the profile holds right 461, the role holds the
    // profile, and the user "ion" has the role.
    const int profil = u.f.profil(QStringLiteral("Vanzari"), {461});
    const int rol = u.f.rol(QStringLiteral("Vanzatori"), 1, {profil});
    u.f.utilizator(QStringLiteral("ion"), QStringLiteral("p"), rol);
    TForm753 w(u.services);
    w.show();
    // The last row is made current and its name read from the grid, so the expected title follows
    // the selected row whatever order the users are listed in.
    ASSERT_TRUE(w.grilaUtilizatori->positionOnRow(w.grilaUtilizatori->data().rowCount() - 1));
    const QString user = w.grilaUtilizatori->currentValue(QStringLiteral("NUMEPREN")).toString();
    w.bTipareste->click();
    // The page count depends on how long the list of rights is, so only a lower bound is checked.
    ASSERT_GE(u.printed.pageCount(), 1);
    const QStringList texts = u.printedTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Drepturi de acces pentru utilizatorul ") + user))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("CF RO123")));
}

TEST(AdminListsUi, UsersImportedFromAWorkbook)
{
    Fixture u;
    const QString path = u.dir.filePath(QStringLiteral("useri.xlsx"));
    {
        lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        // Column A holds the employee code, B the name and C the remarks, with no heading row. The
        // spaces around "Ana Pop" are there to show where trimming happens.
        worksheet_write_number(ws, 0, 0, 17, nullptr);
        worksheet_write_string(ws, 0, 1, " Ana Pop ", nullptr);
        worksheet_write_string(ws, 0, 2, "obs", nullptr);
        worksheet_write_number(ws, 1, 0, 18, nullptr);
        worksheet_write_string(ws, 1, 1, "Ion Ionescu", nullptr);
        // row 3 is empty and skipped
        worksheet_write_string(ws, 3, 0, "cod", nullptr);
        worksheet_write_string(ws, 3, 1, "Titlu", nullptr);
        worksheet_write_number(ws, 4, 0, 19, nullptr);
        // The file is written at close, so this has to come before IncarcaFisier.
        workbook_close(wb);
    }
    admin::PanouImportUtilizatori panou(u.services);
    ASSERT_TRUE(panou.IncarcaFisier(path));
    // The empty row is counted in the preview grid, and the name still has its spaces: loading
    // shows the sheet as it is, and the import does the trimming.
    EXPECT_EQ(panou.foaie->data().rowCount(), 5);
    EXPECT_EQ(panou.foaie->value(0, QStringLiteral("B")).toString(), QStringLiteral(" Ana Pop "));
    // Without a role chosen, the first click must give just the message. The count of two users
    // below would be too high if it had imported anything.
    panou.StartImportClick();
    EXPECT_EQ(u.mesaje.lastText(), admin::kMesajFaraRol);

    panou.SeteazaIdRolImport(1, QStringLiteral("Administratori"));
    // The result is the number of users imported: codes 17 and 18. Code 19 comes after the bad row
    // and is not reached.
    EXPECT_EQ(panou.StartImportClick(), 2);
    // the title row's code is not a number: the import stops there, the rows before it stay
    ASSERT_GE(u.mesaje.log.size(), 3u);
    // The conversion error comes just before the closing "Gata" message, hence the last but one
    // entry.
    EXPECT_EQ(u.mesaje.log[u.mesaje.log.size() - 2].text, QStringLiteral("\"cod\" nu este un numar intreg."));
    EXPECT_TRUE(u.mesaje.lastText().startsWith(QLatin1String("Gata")));
    EXPECT_EQ(u.f.s(QStringLiteral("select count(*) from UTILIZATORI where USERNAME starting with 'user'")),
              QStringLiteral("2"));
    // Joining with "||" gives null if one part is null, so this single comparison also proves that
    // all four fields were filled.
    EXPECT_EQ(u.f.s(QStringLiteral("select NUMEPREN || '|' || IDSALARIAT || '|' || OBSERVATII || '|' || CHANGEPASWD "
                                   "from UTILIZATORI where USERNAME = 'user1'")),
              QStringLiteral("Ana Pop|17|obs|T"));
    // The initial password ends in the same number as the login: "user2" gets the common part
    // followed by "2". The stored value is checked through VerificaParola, not compared as text.
    EXPECT_TRUE(shell::VerificaParola(panou.ParolaInitiala() + QStringLiteral("2"),
                                      u.f.s(QStringLiteral("select PAROLA from UTILIZATORI where USERNAME = 'user2'"))));
    // Each imported user must be linked to role 1, the one set on the panel before the second
    // click.
    EXPECT_EQ(u.f.s(QStringLiteral("select count(*) from LEG_USER_ROLURI l join UTILIZATORI x on x.ID = l.IDUSER "
                                   "where x.USERNAME starting with 'user' and l.IDROLURI = 1")),
              QStringLiteral("2"));

    const int mesaje = static_cast<int>(u.mesaje.log.size());
    // A missing file is reported by one message and a false result, with no exception.
    EXPECT_FALSE(panou.IncarcaFisier(u.dir.filePath(QStringLiteral("lipsa.xlsx"))));
    EXPECT_EQ(static_cast<int>(u.mesaje.log.size()), mesaje + 1);
    EXPECT_TRUE(u.mesaje.lastText().contains(QLatin1String("nu exista")));
}
