// The nomenclature and template windows: the shared register's edit panel,
// the registers that double as pickers writing into a caller, and the modes
// other areas' pickers answer into these windows.

#include "catalog/status_templates.h"
#include "catalog/ui/line_table.h"
#include "catalog/ui/location_register_window.h"
#include "catalog/ui/machine_register_window.h"
#include "catalog/ui/nir_picker_window.h"
#include "catalog/ui/nomenclature_windows.h"
#include "catalog/ui/production_template_register_window.h"
#include "catalog/ui/production_template_window.h"
#include "catalog/ui/status_template_register_window.h"
#include "catalog/ui/status_template_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "store_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using catalog::test::StoreFixture;

// Reads the rows as the grid arranges them, so the order is the one on screen and rows hidden by a
// filter are left out.
QStringList listed(const platform::ui::Grid& g, const QString& field)
{
    QStringList out;
    for (int r : g.model().arrangedRows())
        out << g.value(r, field).toString();
    return out;
}

// A picker of another area answering with one row, as its area will.
void answerWith(shell::Services& s, const QString& picker, const QList<std::pair<QString, QVariant>>& values)
{
    // Takes the place of the picker's window: opening it chooses the given row at once, in
    // whatever mode the caller asked for. The name and values are captured by copy because the
    // opener runs after this function has returned, while the services are held by reference and
    // must outlive it. The expectation fails if the choice is not accepted.
    s.pickers().setOpener(picker, [&s, picker, values](int mode) {
        shell::PickedRow r;
        for (const auto& [k, v] : values)
            r.set(k, v);
        EXPECT_TRUE(s.pickers().choose(picker, mode, {r}));
    });
}

using NomenclatureWindowsUi = StoreFixture;

TEST_F(NomenclatureWindowsUi, TheSharedRegisterAddsChangesAndDeletesThroughItsPanel)
{
    auto* w = ts.registry.sharedWindow<catalog::TForm20>();
    w->show();
    EXPECT_FALSE(w->panel->isVisible());
    w->AdaugaClick();
    EXPECT_TRUE(w->panel->isVisible());
    EXPECT_FALSE(w->adauga->isVisible());
    auto* nume = qobject_cast<QLineEdit*>(w->editors.value("DENUMIRE"));
    nume->setText("Export");
    w->SalveazaClick();
    EXPECT_FALSE(w->panel->isVisible());
    EXPECT_EQ(listed(*w->grid, "DENUMIRE"), QStringList{"Export"});
    // The row just added becomes the current one. ModificaClick below depends on this, since it
    // loads the current row into the panel.
    EXPECT_EQ(w->grid->currentValue("DENUMIRE").toString(), u"Export");

    w->ModificaClick();
    EXPECT_EQ(nume->text(), u"Export");
    nume->setText("Export UE");
    // leaving with an edit asks first
    w->reject();
    EXPECT_TRUE(w->isVisible());
    // No answer was prepared, so the question counts as declined. The window stays and the edit is
    // kept, which lets the next save write Export UE.
    EXPECT_EQ(ts.mesaje.lastText(), u"Sigur renuntati la modificarile nesalvate ? ");
    w->SalveazaClick();
    EXPECT_EQ(scalar("select DENUMIRE from GRUPAREDESTINATIE"), u"Export UE");

    // The yes must be in place before the click, because the delete asks its question while the
    // click is being handled.
    ts.mesaje.answer(true);
    w->StergeClick();
    EXPECT_EQ(w->grid->data().rowCount(), 0);
    EXPECT_EQ(scalar("select count(*) from GRUPAREDESTINATIE"), u"0");
}

TEST_F(NomenclatureWindowsUi, CostCategoriesHandEverySelectedRowToAModeThatTakesThemAll)
{
    exec("insert into CATEGOFERTARE (ID, DENCATEGORIE, GRUPCATEG, ARHIVAT) values (1, 'Materiale', 'Cheltuieli directe', 0)");
    exec("insert into CATEGOFERTARE (ID, DENCATEGORIE, GRUPCATEG, ARHIVAT) values (2, 'Manopera', 'Manopera', 0)");
    // The archived category is there to be left out: in mode 2 the list shows just the first two,
    // so selecting everything cannot hand this one over.
    exec("insert into CATEGOFERTARE (ID, DENCATEGORIE, GRUPCATEG, ARHIVAT) values (3, 'Vechi', 'Profit', 1)");
    QStringList budget;
    // The closing true makes this a mode that takes all selected rows. The callback runs once for
    // each row, so the list collects both ids in grid order.
    ts.services.pickers().add("TForm973", 2, {[&](const shell::PickedRow& r) {
                                                  budget << QString::number(r.integer("ID")) + u':' + r.text("DENCATEGORIE");
                                                  return true;
                                              },
                                              true});
    catalog::TForm973 w(ts.services);
    w.show();
    // from the menu nothing is chosen
    w.grid->view()->selectAll();
    w.ValideazaAlegerea();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.valideaza->isVisible());

    // Setting a mode is what turns the register into a picker. Before it, validating did nothing
    // and its button was hidden.
    w.SeteazaModAlegere(2);
    EXPECT_TRUE(w.valideaza->isVisible());
    EXPECT_EQ(listed(*w.grid, "DENCATEGORIE"), (QStringList{"Materiale", "Manopera"}));
    w.grid->view()->selectAll();
    w.ValideazaAlegerea();
    EXPECT_EQ(budget, (QStringList{"1:Materiale", "2:Manopera"}));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(NomenclatureWindowsUi, ASublocationIsAddedUnderTheCurrentLocation)
{
    exec("insert into LOCATII (IDLOCATIE, DENLOCATIE, PARINTE, AMPRENTA) values (5, 'DC', 0, 'DC')");
    catalog::TForm164 w(ts.services);
    w.show();
    // The new sublocation takes the current row as its parent, so the grid has to stand on
    // location 5 before the click.
    ASSERT_TRUE(w.grid->positionOn("IDLOCATIE", 5));
    w.AdaugaSublocatieClick();
    qobject_cast<QLineEdit*>(w.editors.value("DENLOCATIE"))->setText("R1");
    qobject_cast<QLineEdit*>(w.editors.value("TIP"))->setText("Raft");
    w.SalveazaClick();
    // A location's code is its parent's code, a dash and its own name: R1 under DC becomes DC-R1.
    // At the top it is the name alone.
    EXPECT_EQ(listed(*w.grid, "AMPRENTA"), (QStringList{"DC", "DC-R1"}));
    EXPECT_EQ(scalar("select PARINTE || ':' || TIP from LOCATII where AMPRENTA = 'DC-R1'"), u"5:Raft");
    // "&Adauga" adds at the top again
    w.AdaugaClick();
    qobject_cast<QLineEdit*>(w.editors.value("DENLOCATIE"))->setText("MC");
    w.SalveazaClick();
    EXPECT_EQ(scalar("select PARINTE from LOCATII where AMPRENTA = 'MC'"), u"0");
}

TEST_F(NomenclatureWindowsUi, AMachinesWorkCentreComesFromTheMachineRegister)
{
    auto* w = ts.registry.sharedWindow<catalog::TForm694>();
    w->show();
    w->AdaugaClick();
    // Nothing answers for TForm185 yet, so the button is off. The check is made when the panel
    // opens, which is why the test cancels and adds again after setting the opener.
    EXPECT_FALSE(w->alegeUtilaj->isEnabled());
    answerWith(ts.services, "TForm185", {{"IDUTILAJ", 8}, {"UTILAJ", "Centru frezare "}});
    w->RenuntaClick();
    w->AdaugaClick();
    ASSERT_TRUE(w->alegeUtilaj->isEnabled());
    w->alegeUtilaj->click();
    // The trailing space of the picked name is dropped.
    EXPECT_EQ(w->utilaj->text(), u"Centru frezare");
    EXPECT_EQ(w->idUtilaj(), 8);
    qobject_cast<QLineEdit*>(w->editors.value("DENUMIRE"))->setText("CNC 2");
    w->SalveazaClick();
    // OPERATIE was never typed; a new machine gets Fara stare by itself.
    EXPECT_EQ(scalar("select DENUMIRE || ':' || IDUTILAJ || ':' || OPERATIE from MASINIPREL"), u"CNC 2:8:Fara stare");
}

TEST_F(NomenclatureWindowsUi, AStatusTemplateIsWrittenAndHandedToTheOfferSummaryInMode1)
{
    ts.registry.sharedWindow<catalog::TForm921>()->show();
    // The command is run by its handler name, as the menu would, and opens the editor that is
    // fetched below.
    ASSERT_EQ(ts.registry.runHandler("dxBarLargeButton887Click"), shell::CommandOutcome::Opened);
    auto* editor = ts.registry.window<catalog::TForm920>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->cxComboBox1->currentIndex(), -1);
    editor->cxTextEdit1->setText("Oferta standard");
    editor->cxComboBox1->setCurrentIndex(0);
    editor->adaugaLinie->click();
    // Cells are addressed by line and column. The line has to be added first, and the picker
    // further down writes into this same line.
    editor->sb->setText(0, catalog::TForm920::Etapa, "Proiectare");
    editor->sb->setText(0, catalog::TForm920::NrZile, "3");
    editor->sb->setText(0, catalog::TForm920::Procent, "40,5");
    // the responsible from the employee register (mode 254)
    EXPECT_FALSE(editor->alegeResponsabil->isEnabled());
    answerWith(ts.services, "TForm144", {{"NUMESIPRENUME", "Ana Pop"}, {"EMAIL", "ana@firma.ro"}});
    // The editor was shown before an opener existed, so its button is still off. The test switches
    // it on by hand instead of showing the editor again.
    editor->alegeResponsabil->setEnabled(true);
    editor->alegeResponsabil->click();
    EXPECT_EQ(editor->sb->text(0, catalog::TForm920::sbResponsabil), u"Ana Pop");
    EXPECT_EQ(editor->sb->text(0, catalog::TForm920::sbmail), u"ana@firma.ro");
    editor->BitBtn5Click();
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    // The percentage typed as 40,5 is stored as the number 40.5. The cast fixes the number of
    // decimals so that the text can be compared.
    EXPECT_EQ(scalar("select ETAPA || ':' || NRZILE || ':' || cast(PROCENT as decimal(9, 1)) || ':' || RESPONSABIL from SABLONSTATUSP"),
              u"Proiectare:3:40.5:Ana Pop");

    // A second template, applied to something else (INDEXAPLICARE 1), is added so that the mode 1
    // list has a row to leave out. The one saved through the editor used the first entry of the
    // combo.
    exec("insert into SABLONSTATUS (ID, DENSABLON, APLICATLA, INDEXAPLICARE, ARHIVAT) values (90, 'Proiect', 'Proiecte', 1, 0)");
    int chosen = 0;
    ts.services.pickers().add("TForm921", 1, [&](const shell::PickedRow& r) {
        chosen = r.integer("ID");
        return true;
    });
    catalog::TForm921 picker(ts.services);
    picker.SeteazaModAlegere(1);
    picker.show();
    EXPECT_EQ(listed(*picker.sabloane, "DENSABLON"), QStringList{"Oferta standard"});
    EXPECT_EQ(listed(*picker.linii, "ETAPA"), QStringList{"Proiectare"});
    picker.cxButton39Click();
    EXPECT_FALSE(picker.isVisible());
    platform::db::Transaction tr(ts.tg.dgest);
    // The chosen id is used to read the stages back. The 3 days typed in the editor show that the
    // picker handed over the right template.
    EXPECT_EQ(catalog::EtapeSablonStatus(tr, chosen).value(0).nrZile, 3);
}

TEST_F(NomenclatureWindowsUi, AProductionTemplateTakesItsOperationsFromThePickersAndIsChosenForTheItemCard)
{
    catalog::TForm538 editor(ts.services);
    editor.show();
    EXPECT_FALSE(editor.alegeOperatia->isEnabled());
    answerWith(ts.services, "TForm309", {{"IDOPERTEHN", 4}, {"DENUMIRE", "Sudura"}});
    answerWith(ts.services, "TForm185", {{"IDUTILAJ", 9}, {"UTILAJ", "Robot"}, {"IDSECTIA", 2}, {"SECTIA", "Sudura"}});
    // The buttons look for their pickers when the window is shown, so it is hidden and shown again
    // now that both openers exist.
    editor.hide();
    editor.show();
    editor.cxTextEdit1->setText("SP1");
    editor.cxTextEdit2->setText("Sudura robotizata");
    // The operation and the machine are written into a line of the table, so one must exist before
    // either button is clicked.
    editor.adaugaLinie->click();
    editor.alegeOperatia->click();
    editor.alegeUtilajul->click();
    editor.BitBtn5Click();
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    // The section comes with the machine, not with the operation: the operation's answer has no
    // section, while the machine's brings section 2, Sudura. One machine pick therefore fills four
    // of the six columns.
    EXPECT_EQ(scalar("select IDOPERATIE || ':' || OPERATIE || ':' || IDSECTIE || ':' || SECTIA || ':' || IDUTILAJ || ':' || UTILAJ "
                     "from SABLONPRODUCTIE"),
              u"4:Sudura:2:Sudura:9:Robot");

    QString card;
    ts.services.pickers().add("TForm537", 2, [&](const shell::PickedRow& r) {
        card = r.text("COD") + u'/' + r.text("DENUMIRE");
        return true;
    });
    catalog::TForm537 picker(ts.services);
    // This picker takes its mode as a Qt property by name, set before it is shown.
    picker.setProperty("ModAlegere", 2);
    picker.show();
    EXPECT_EQ(listed(*picker.linii, "OPERATIE"), QStringList{"Sudura"});
    picker.ValidezaAlegerea();
    EXPECT_EQ(card, u"SP1/Sudura robotizata");
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(NomenclatureWindowsUi, TheNirPickerHandsTheReceptionItsNumberAndSupplier)
{
    exec("insert into RECEPTII (NRDOC, NRNIR, ANUL, IDPARTENER, PARTENER) values ('F-10', '101', 2026, 5, 'Furnizor A')");
    exec("insert into RECEPTII (NRDOC, NRNIR, ANUL, IDPARTENER, PARTENER) values ('F-11', '102', 2026, 6, 'Furnizor B')");
    QString reception;
    // Mode 1 has to be registered before the window validates its choice. The callback joins the
    // four values so that one comparison covers them all.
    ts.services.pickers().add("TForm271", 1, [&](const shell::PickedRow& r) {
        reception = r.text("NRDOC") + u'|' + r.text("NRNIR") + u'|' + r.text("PARTENER") + u'|' +
                    QString::number(r.integer("IDPARTENER"));
        return true;
    });
    catalog::TForm271 w(ts.services);
    w.ModAlegere = 1;
    w.show();
    EXPECT_EQ(listed(*w.cxGrid1DBTableView1, "NRNIR"), (QStringList{"101", "102"}));
    // The combo selects what the text box searches by; here the search for 102 leaves a single
    // row.
    w.dxPickEdit1->setCurrentIndex(1);
    w.dxEdit1->setText("102");
    // This stops the test if the search failed, since the choice below takes its row from what is
    // left in the grid.
    ASSERT_EQ(listed(*w.cxGrid1DBTableView1, "NRNIR"), QStringList{"102"});
    w.ValideazaAlegerea();
    EXPECT_EQ(reception, u"F-11|102|Furnizor B|6");
    EXPECT_FALSE(w.isVisible());
}

} // namespace
