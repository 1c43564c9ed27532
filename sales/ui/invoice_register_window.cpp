/*
 * Shows the register of issued invoices with the details of the current one in tabs, and starts
 * the work done on them: new, change, delete, cancel, e-invoice, attached files. InterogareFacturi
 * fills the main grid and InterogarePozSelectiv then loads only the visible tab. Reads go through
 * rTrans_ and changes to invoices through wTrans_, while attached files live in a separate
 * database with transactions of their own. Commands check rights and refusals, ask for
 * confirmation, write, and then read the list again. The user's rights, the settings and the first
 * rows are loaded when the window is shown, not when it is built.
 */
#include "sales/ui/invoice_register_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_data.h"
#include "platform/ui/floating_panel.h"
#include "platform/ui/named_control.h"
#include "platform/ui/window_keys.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/default_program.h"
#include "sales/efactura_read.h"
#include "sales/efactura_writer.h"
#include "sales/invoice_attachments.h"
#include "sales/invoice_bulk_edit.h"
#include "sales/invoice_delete.h"
#include "sales/invoice_register_query.h"
#include "sales/invoice_reopen.h"
#include "sales/ui/invoice_bulk_edit_panels.h"
#include "sales/ui/invoice_print_actions.h"
#include "sales/ui/invoice_exchange_menu.h"
#include "sales/ui/invoice_email_notice.h"
#include "platform/net/smtp.h"
#include "sales/ui/invoice_followups_menu.h"
#include "sales/ui/invoice_notes_menu.h"
#include "sales/ui/invoice_serials_panel.h"
#include "sales/ui/sales_history_menu.h"
#include "sales/ui/invoice_window.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/posted_note_viewer.h"
#include "shell/core/audit.h"
#include "shell/core/configuration.h"
#include "shell/core/data_module.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"
#include "shell/ui/grid_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;
using platform::ui::named;

const QString kTitlu = QStringLiteral("Dosar facturi emise");

GridColumn col(const char* f, const char* c, ValueKind k = ValueKind::Text) {
    return GridColumn(QLatin1String(f), QString::fromUtf8(c), k);
}
// An amount column: two decimals, with a total in the same format.
GridColumn suma(const char* f, const char* c) { return col(f, c, ValueKind::Number).formatted(",0.00").sum(",0.00"); }

// Other methods read the grid by these field names, so a rename must be followed there: IDDOC
// identifies the current invoice, IDJURNCONT its journal note, STATUSROFACT its sending state.
// XMLRASPUNS, IDCLIENT and AUTORIZARE are also read from the rows though they have no column here,
// so the register query has to supply them.
QVector<GridColumn> coloaneFacturi() {
    return {col("STAREANAF", "Status factura ANAF"), col("ISANULAT", "Factura anulata", ValueKind::Boolean),
            col("PERSFIZICA", "Persoana fizica", ValueKind::Boolean), col("NRDOC", "Nr.doc").count("#"),
            col("SERIADOC", "Seria"), col("DATADOC", "Data document", ValueKind::Date), col("DATA", "Data", ValueKind::Date),
            col("ANUL", "Anul", ValueKind::Integer), col("LUNA1", "Luna", ValueKind::Integer), col("DENUMIRE", "Client"),
            col("DENCONT", "Cont client"), col("CURSVAL", "Curs val.", ValueKind::Number), suma("VALTVA", "Valoare TVA"),
            suma("VALCTVA", "Valoare cu TVA"), suma("VALFTVA", "Valoare fara TVA"),
            suma("VALINVALUTA", "Valoarea in valuta"), col("ISOPERAT", "Prelucrat in contabilitate"),
            col("SCADENTA", "Data scadenta", ValueKind::Date),
            col("TVALAINCASARE", "Tva la incasare", ValueKind::Boolean), col("TAXAINVERSA", "Taxare inversa"),
            col("OPERATOR", "Operator"), col("DATAOP", "Data op.", ValueKind::Date), col("ORAOP", "Ora op.", ValueKind::Time),
            col("TIPFACTURA", "Tip document"), col("MONEDA", "Moneda"), col("NRCOMANDA", "Nr. comanda"),
            col("INDEXINCARCARE", "Index incarcare ANAF", ValueKind::Integer),
            col("INDEXDESCARCARE", "Index descarcare ANAF", ValueKind::Integer), col("OBS", "Explicatii"),
            col("IDDOC", "IDDOC", ValueKind::Integer).hidden(false), col("IDJURNCONT", "IDJURNCONT", ValueKind::Integer).hidden(false),
            col("STATUSROFACT", "STATUSROFACT", ValueKind::Integer).hidden(false)};
}

QVector<GridColumn> coloanePozitii() {
    return {col("POZITIA", "Poz.", ValueKind::Integer), col("IDPROD", "Cod articol"), col("DENUMIRE", "Denumire"),
            col("UM1", "UM"), col("UMEFACT", "UM e-Factura"), col("CANTITATE", "Cantitate", ValueKind::Number),
            col("PREVINZFTVA", "Pret fara tva", ValueKind::Number), suma("VALOAREVINZ", "Valoare fara TVA"),
            suma("VALTVAVINZ", "TVA"), suma("VALCTVAVINZ", "Valoare cu TVA"), col("SURSA", "Cont gestiune")};
}

QVector<GridColumn> coloaneServicii() {
    return {col("POZITIA", "Poz.", ValueKind::Integer), col("DENUMIRE", "Denumire serviciu"), col("UM", "UM"),
            col("CANTITATE", "Cantitate", ValueKind::Number), col("PRETUNITAR", "Pret unitar", ValueKind::Number),
            suma("VALOARE", "Valoare fara TVA"), suma("VALTVA", "TVA"), suma("VALCTVA", "Valoare cu TVA"),
            col("PRETINVALUTA", "Pret in valuta", ValueKind::Number), col("VALINVALUTA", "Valoare in valuta", ValueKind::Number),
            col("DENCONT", "Cont corespondent"), col("AVANS", "Avans")};
}

QVector<GridColumn> coloaneSumar() {
    return {col("IDPROD", "Cod articol"), col("DENTIPARIBIL", "Tiparibil pe document"),
            col("DENENGLEZA", "Tiparibil pe document (engleza)"), col("UMEFACT", "Cod UM E-factura"), col("UM", "U.M."),
            col("CANTITATE", "Cantitate", ValueKind::Number), col("PRETUNITAR", "Pret de vinzare", ValueKind::Number),
            suma("VALFTVA", "Valoare fara TVA"), suma("VALTVA", "TVA"), suma("VALCTVA", "Valoare cu tva"),
            col("PRETINVALUTA", "Pret in valuta", ValueKind::Number), suma("VALINVALUTA", "Valoare in valuta"),
            suma("VALINVALUTATVA", "TVA in valuta"), col("OBS", "Observatii")};
}

QVector<GridColumn> coloaneDispozitii() {
    return {col("IDDISP", "Nr. dispozitie", ValueKind::Integer), col("NRAVIZ", "Nr. aviz"), col("DATA", "Data", ValueKind::Date),
            col("DENUMIRE", "Partener"), col("CUMPARATOR", "Cumparator")};
}

// ID is carried for DeschideFisier and Stergefisierul1Click, which need it to find the stored
// file.
QVector<GridColumn> coloaneFisiere() {
    return {col("NUMEFISIER", "Nume fisier"), col("EXTENSIE", "Extensie"), col("OBS", "Observatii"), col("OPERATOR", "Operator"),
            col("DATAOP", "Data op.", ValueKind::Date), col("ORAOP", "Ora op.", ValueKind::Time),
            col("ID", "ID", ValueKind::Integer).hidden(false)};
}

QVector<GridColumn> coloaneIncasari() {
    return {col("TIPDOC", "Tip document"), col("NRDOC", "Nr. doc"), col("DATA", "Data", ValueKind::Date), col("DENUMIRE", "Partener"),
            suma("SUMA", "Suma"), col("SIMBOLMONEDA", "Moneda"), col("VALINVALUTA", "Suma in valuta", ValueKind::Number)};
}

platform::ui::Grid* grila(QWidget* parent, const char* nume, QVector<GridColumn> coloane) {
    auto* g = new platform::ui::Grid(parent, std::move(coloane));
    g->setObjectName(QLatin1String(nume));
    g->setFilterRowVisible(true);
    g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    return g;
}

}  // namespace

// The query behind the summary tab, handed out by reference so that the print controls can install
// theirs. It is one function for every register window, and while it is empty the tab shows no
// rows.
std::function<void(platform::db::Query&, int)>& TForm51::interogareSumar() {
    static std::function<void(platform::db::Query&, int)> f;
    return f;
}

// The parent argument is ignored: the register is a top-level window. Both transactions are on the
// main database, one for reading and one for writing, so a write does not share the read
// transaction.
TForm51::TForm51(shell::Services& services, QWidget*)
    : QWidget(nullptr, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest) {
    setObjectName(QStringLiteral("TForm51"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);

    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    cxComboBox4 = new QComboBox(this);
    cxComboBox4->setObjectName(QStringLiteral("cxComboBox4"));
    // The entries must keep the order of OptiuneFiltruFacturi, because InterogareFacturi casts the
    // index straight to it.
    cxComboBox4->addItems({"Nr. doc", "Client", "Facturi care contin articole cu denumirea",
                           "Facturi care contin articole cu cod lot", "Facturi care contin articole cu cod articol",
                           "Facturi care contin servicii cu denumire"});
    cxCheckBox1 = named<QCheckBox>(this, "cxCheckBox1", "&Toti anii");
    toateFacturile = named<QCheckBox>(this, "toateFacturile", "Toate facturi&le");
    cxCheckBox19 = named<QCheckBox>(this, "cxCheckBox19", "Clienti e&xterni");
    cxCheckBox21 = named<QCheckBox>(this, "cxCheckBox21", "Ata&seaza fisier in XML");
    cxCheckBox22 = named<QCheckBox>(this, "cxCheckBox22", "Persoana fi&zica fara CNP");

    facturi = grila(this, "cxGrid2DBTableView2", coloaneFacturi());
    // Deleting and the bulk edits work on all the selected rows; the other commands use the
    // current one.
    facturi->setMultiSelect(true);
    facturi->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
    pozitii = grila(this, "cxGrid1DBTableView1", coloanePozitii());
    servicii_ = grila(this, "cxGrid3DBTableView1", coloaneServicii());
    sumar = grila(this, "cxGrid4DBTableView1", coloaneSumar());
    dispozitii = grila(this, "cxGrid5DBTableView1", coloaneDispozitii());
    incasari = grila(this, "cxGrid7DBTableView1", coloaneIncasari());
    observatii = new QPlainTextEdit(this);
    observatii->setReadOnly(true);
    auto* paginaFisiere = new QWidget(this);
    fisiere = grila(paginaFisiere, "cxGrid6DBTableView1", coloaneFisiere());
    cxTextEdit2 = new QLineEdit(paginaFisiere);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxTextEdit2->setPlaceholderText(QStringLiteral("Observatii pentru fisierele adaugate"));
    auto* vf = new QVBoxLayout(paginaFisiere);
    vf->setContentsMargins(0, 0, 0, 0);
    vf->addWidget(cxTextEdit2);
    vf->addWidget(fisiere, 1);
    raspuns = new QPlainTextEdit(this);
    raspuns->setReadOnly(true);
    // InterogarePozSelectiv goes by tab position: 4 is the notes, 5 the files, 7 the ANAF answer,
    // and the rest index its query table. A tab inserted or moved here must be matched there.
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->addTab(pozitii, QStringLiteral("Pozitii factura produse finite/Marfuri"));
    cxPageControl1->addTab(servicii_, QStringLiteral("Pozitii factura servicii /avansuri"));
    cxPageControl1->addTab(sumar, QStringLiteral("Sumar factura"));
    cxPageControl1->addTab(dispozitii, QStringLiteral("Dispozitii de livrare/avize facturate"));
    cxPageControl1->addTab(observatii, QStringLiteral("Observatii factura"));
    cxPageControl1->addTab(paginaFisiere, QStringLiteral("Fisiere"));
    cxPageControl1->addTab(incasari, QStringLiteral("Incasari efectuate"));
    cxPageControl1->addTab(raspuns, QStringLiteral("Raspuns RO E-factura"));
    // Files dropped on the window are attached to the current invoice by dropEvent.
    setAcceptDrops(true);

    BitBtn1 = named<QPushButton>(this, "BitBtn1", "&Adauga");
    AdvGlowButton4 = named<QPushButton>(this, "AdvGlowButton4", "&Modifica");
    AdvGlowButton5 = named<QPushButton>(this, "AdvGlowButton5", "&Sterge");
    operatiiContabile = named<QPushButton>(this, "cxButton4", "&Operatii contabile");
    cxButton20 = named<QPushButton>(this, "cxButton20", "&RO e-factura");
    cxButton20->setToolTip(QStringLiteral("Genereaza XML pentru RO e-factura"));
    BitBtn7 = named<QPushButton>(this, "BitBtn7", "&Iesire");

    cxButton25 = named<QPushButton>(this, "cxButton25", "Anaf RO-Fa&ct");
    cxButton25->setToolTip(QStringLiteral("Transmite catre ANAF XML pentru RO e-factura"));
    auto* panou = new platform::ui::FloatingPanel(this, QStringLiteral("cxTabControl14"), QStringLiteral("RO e-factura"));
    cxTabControl14 = panou;
    panou->body()->addWidget(cxCheckBox19);
    panou->body()->addWidget(cxCheckBox21);
    panou->body()->addWidget(cxCheckBox22);
    cxLabel15 = new QLabel(panou);
    panou->body()->addWidget(cxLabel15);
    cxButton27 = panou->addButton("cxButton27", QStringLiteral("&Transmite XML"));
    cxButton28 = panou->addButton("cxButton28", QStringLiteral("Raspuns A&NAF"));
    cxButton28->setToolTip(QStringLiteral(
        "Verificare index de incarcare . Se primeste feedback de la ANAF daca factura transmisa este corecta"));
    cxButton29 = panou->addButton("cxButton29", QStringLiteral("&Descarca rasp."));
    cxButton29->setToolTip(QStringLiteral("Descarcare XML factura"));
    panou->addExitButton("cxButton26");
    panou->hide();

    auto* bara = new QHBoxLayout;
    bara->addWidget(new QLabel(QStringLiteral("Cauta"), this));
    bara->addWidget(dxEdit1, 1);
    bara->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    bara->addWidget(cxComboBox4);
    bara->addWidget(cxCheckBox1);
    bara->addWidget(toateFacturile);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(facturi);
    split->addWidget(cxPageControl1);
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, AdvGlowButton4, AdvGlowButton5, operatiiContabile, cxButton20, cxButton25}) jos->addWidget(b);
    jos->addStretch();
    // printing and serials get a row of their own: one row would not fit the screen
    auto* tiparire = new QHBoxLayout;
    tiparire->addWidget(butonSeriiProduse(*this, s_));
    tiparire->addStretch();
    jos->addWidget(BitBtn7);
    auto* l = new QVBoxLayout(this);
    l->addLayout(bara);
    l->addWidget(split, 1);
    l->addLayout(tiparire);
    l->addLayout(jos);
    resize(1200, 680);

    // Kept as a replaceable function; it returns an empty string when the dialog is cancelled, and
    // cxButton20Click then writes nothing.
    alegeFisierXml = [this](const QString& nume) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Ro e-Factura"), nume, QStringLiteral("*.xml"));
    };
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm51::InterogareFacturi);
    connect(cxCheckBox1, &QCheckBox::clicked, this, &TForm51::InterogareFacturi);
    connect(toateFacturile, &QCheckBox::clicked, this, &TForm51::InterogareFacturi);
    // Both a new current row and a new tab lead to the same method, which works out for itself
    // what has to be loaded.
    connect(facturi, &platform::ui::Grid::currentRowChanged, this, &TForm51::InterogarePozSelectiv);
    connect(cxPageControl1, &QTabWidget::currentChanged, this, &TForm51::InterogarePozSelectiv);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm51::BitBtn1Click);
    connect(AdvGlowButton4, &QPushButton::clicked, this, &TForm51::AdvGlowButton4Click);
    connect(AdvGlowButton5, &QPushButton::clicked, this, &TForm51::AdvGlowButton5Click);
    connect(operatiiContabile, &QPushButton::clicked, this, &TForm51::OperatiiContabileClick);
    connect(fisiere, &platform::ui::Grid::rowChosen, this, &TForm51::DeschideFisier);
    auto* meniuFisiere = new QMenu(this);
    meniuFisiere->addAction(QStringLiteral("Sterge fisierul ..."), this, &TForm51::Stergefisierul1Click);
    fisiere->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fisiere, &QWidget::customContextMenuRequested, this,
            [this, meniuFisiere](const QPoint& p) { meniuFisiere->popup(fisiere->mapToGlobal(p)); });
    connect(cxButton20, &QPushButton::clicked, this, &TForm51::cxButton20Click);
    connect(BitBtn7, &QPushButton::clicked, this, &QWidget::close);
    connect(cxButton25, &QPushButton::clicked, panou, &platform::ui::FloatingPanel::showCentred);
    connect(cxButton27, &QPushButton::clicked, this, &TForm51::cxButton27Click);
    connect(cxButton28, &QPushButton::clicked, this, &TForm51::cxButton28Click);
    connect(cxButton29, &QPushButton::clicked, this, &TForm51::cxButton29Click);
    auto* meniu = new QMenu(this);
    // Has to be set before the first adaugaComanda call below, which adds to this menu.
    PopupMenu1 = meniu;
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    panouri = new PanouriCorectii(*this);
    // The object name is how showEvent finds this action again to enable it by right.
    adaugaComanda({}, QStringLiteral("Anuleaza factura ..."), [this] { Anuleazafactura1Click(); })->setObjectName(QStringLiteral("Anuleazafactura1"));
    meniu->addAction(QStringLiteral("Anuleaza status factura ANAF ..."), this, &TForm51::AnuleazastatusfacturaANAF1Click);
    adaugaComenzileSchimbului(*this, *meniu, s_);
    adaugaComenziNote(*this, s_, meniu);
    adaugaComenziIstoric(*this, s_, meniu);
    adaugaComenziUrmariri(*this, s_, meniu);
    facturi->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(facturi, &QWidget::customContextMenuRequested, this, [this, meniu](const QPoint& p) { meniu->popup(facturi->mapToGlobal(p)); });
    adaugaComanda({}, QStringLiteral("Salveaza configuratia"), [this] { facturi->saveLayout(); });
    adaugaComanda({}, QStringLiteral("Export in Excel"), [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*facturi), QStringLiteral("Facturi emise"),
                              QStringLiteral("Facturi emise"));
    });
    // commands of other parts of the sales area join the bars and this menu below
    adaugaTiparire(*this, s_, facturi, bara, tiparire, meniu);
    // Goes into a submenu, which adaugaComanda creates if the menu does not have it yet.
    adaugaComanda(QStringLiteral("Alte optiuni"), QStringLiteral("Tipareste centralizator facturi emise"), [this] {
        platform::report::GridReportSetup antet;
        antet.headerLeft = shell::AntetFirma(s_.context());
        antet.headerCentre = QStringLiteral("Dosar vanzari");
        antet.headerRight = QStringLiteral("{page}");
        antet.landscape = true;
        antet.shrinkToPageWidth = true;
        const auto lista = platform::ui::gridReport(*facturi, antet);
        shell::TiparesteLista(s_.messages(), this, *lista);
    });
    // The sending function is passed in, so the notice itself does not depend on the mail
    // transport.
    adaugaComanda({}, QStringLiteral("Notificare factura pe e-mail client"), [this] {
        notificaFacturaPeEmail(*this, s_, [](const auto& cont, const auto& mesaj) { platform::net::sendMail(cont, mesaj); });
    });
}

// Adds a command under a submenu path whose levels are parted by ">": "A > B" puts it in B inside
// A, and an empty path puts it on the menu itself. Levels that already exist are reused, so
// several callers can share one submenu.
QAction* TForm51::adaugaComanda(const QString& submeniu, const QString& text, std::function<void()> fn) {
    QMenu* m = PopupMenu1;
    // SkipEmptyParts makes an empty path give no levels at all, where a plain split would give one
    // empty name.
    for (const QString& nume : submeniu.split(u'>', Qt::SkipEmptyParts)) {
        QMenu* sub = nullptr;
        for (QAction* a : m->actions())
            if (a->menu() && a->text() == nume.trimmed()) sub = a->menu();
        if (!sub) sub = m->addMenu(nume.trimmed());
        m = sub;
    }
    QAction* a = m->addAction(text);
    // The register is the connection's context, so whatever `fn` captures from it is not used
    // after it is gone.
    connect(a, &QAction::triggered, this, [fn = std::move(fn)] { fn(); });
    return a;
}

void TForm51::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They must not reread the list and move the user off the current row.
    if (e->spontaneous()) return;
    const bool invizibile = s_.hasRight(1203);
    // Two separate rights: 1203 shows the box and 1208 ticks it. InterogareFacturi reads the tick
    // even while the box is hidden, so a user may have the wider list without being able to switch
    // it off.
    toateFacturile->setVisible(invizibile);
    toateFacturile->setChecked(s_.hasRight(1208));
    BitBtn1->setEnabled(s_.hasRight(107));
    AdvGlowButton4->setEnabled(s_.hasRight(528));
    AdvGlowButton5->setEnabled(s_.hasRight(529));
    operatiiContabile->setEnabled(s_.state<shell::VizualizareNote>().disponibila());
    for (QAction* a : PopupMenu1->findChildren<QAction*>())
        if (a->objectName() == QLatin1String("Anuleazafactura1")) a->setEnabled(s_.hasRight(1260));
    panouri->aplicaDrepturi();
    if (!s_.hasRight(1168)) {
        // no values or prices for this user
        const std::pair<platform::ui::Grid*, QStringList> valori[] = {
            {facturi, {"VALFTVA", "VALTVA", "VALCTVA", "VALINVALUTA"}},
            {pozitii, {"PREVINZFTVA", "VALOAREVINZ", "VALTVAVINZ", "VALCTVAVINZ"}},
            {servicii_, {"PRETUNITAR", "VALOARE", "VALTVA", "VALCTVA", "PRETINVALUTA", "VALINVALUTA"}},
            {sumar, {"PRETUNITAR", "VALFTVA", "VALTVA", "VALCTVA", "PRETINVALUTA", "VALINVALUTA", "VALINVALUTATVA"}}};
        // Columns are looked up by field name, and a name the grid does not have gives a negative
        // index and is skipped.
        for (const auto& [g, campuri] : valori)
            for (const QString& c : campuri)
                if (const int i = g->data().columnIndex(c); i >= 0) g->setColumnVisible(i, false);
    }
    // Without a configuration folder no layout file is attached to the grid.
    if (!s_.context().CaleSaveConfig.isEmpty())
        facturi->setLayoutFile(QDir(s_.context().CaleSaveConfig).filePath(QStringLiteral("dosarvanzari.ini")),
                               QStringLiteral("Facturi"));
    citesteSetari();
    // Filled after citesteSetari, which reads the expiry date.
    cxLabel15->setText(QStringLiteral("Expira la data ") + expiraToken_);
    InterogareFacturi();
    // Opens on the last row. An empty grid gives -1, and the details are then cleared by the call
    // that follows.
    facturi->positionOnRow(facturi->data().rowCount() - 1);
    InterogarePozSelectiv();
}

// Reads the settings used for e-invoices. It runs each time the program shows the window, so a
// changed setting is picked up by closing the register and opening it again.
void TForm51::citesteSetari() {
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        auto& db = s_.tg().dgest;
        optiuni_.transmiteSerie = shell::ConstantaDa(db, rTrans_, QStringLiteral("Transmite serie factura in E-Factura"));
        optiuni_.transmiteContract = shell::ConstantaDa(db, rTrans_, QStringLiteral("Transmite contract in E-Factura"));
        mediuTest_ = shell::ConstantaDa(db, rTrans_, QStringLiteral("RO-Factura ANAF mediu de test"));
        adresaAnaf_ = shell::CautaValoare(db, rTrans_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                                          QStringLiteral("DENUMIRE"), QStringLiteral("Adresa serviciu ANAF"))
                          .trimmed();
        // The public ANAF service is used when no address has been set.
        if (adresaAnaf_.isEmpty()) adresaAnaf_ = QStringLiteral("https://api.anaf.ro");
        expiraToken_ = shell::CautaValoare(db, rTrans_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                                           QStringLiteral("DENUMIRE"), QStringLiteral("Expira Token Anaf"));
        // Emptied first, so that if the lookup fails no earlier token stays in use.
        token_.clear();
        token_ = shell::CautaValoare(db, rTrans_, QStringLiteral("ANAFCONST"), QStringLiteral("VALOARE"),
                                     QStringLiteral("NUME"), QStringLiteral("TokenANAF"));
    });
}

void TForm51::InterogareFacturi() {
    FiltruFacturi f;
    // A combo box with nothing selected has index -1; max turns that into the first option, the
    // document number.
    f.optiune = OptiuneFiltruFacturi(std::max(0, cxComboBox4->currentIndex()));
    f.text = dxEdit1->text();
    f.totiAnii = cxCheckBox1->isChecked();
    f.toateFacturile = toateFacturile->isChecked();
    f.anul = s_.context().AnulCurent.toInt();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // The namespace is needed: the member of the same name would otherwise hide the free
        // function.
        sales::InterogareFacturi(q, f);
        facturi->fill(q);
    });
    // After a refill the current row may be another invoice, so the details are loaded again. This
    // also happens when the read failed.
    InterogarePozSelectiv();
}

// Returns -1 when no row is current; callers test for a negative id before they do anything.
int TForm51::facturaCurenta() const {
    return facturi->currentRow() < 0 ? -1 : facturi->currentValue(QStringLiteral("IDDOC")).toInt();
}

// Loads the details of the current invoice for the visible tab alone, so moving through the list
// costs one query per row at most; the other tabs are loaded when they are turned to.
void TForm51::InterogarePozSelectiv() {
    const int id = facturaCurenta();
    auto& note = s_.state<shell::VizualizareNote>();
    // If the journal note viewer is already on screen, it follows the current invoice. It is not
    // opened from here; that is left to OperatiiContabileClick.
    if (id >= 0 && note.peEcran())
        note.arata(facturi->currentValue(QStringLiteral("IDJURNCONT")).toInt(), facturi->currentValue(QStringLiteral("DATA")).toDate(),
                   QStringLiteral("Vanzare ") + facturi->currentValue(QStringLiteral("NRDOC")).toString().trimmed());
    const int pagina = cxPageControl1->currentIndex();
    // Both text tabs show fields that the register query has already brought into the grid, so
    // they need no query of their own.
    if (pagina == 4 || pagina == 7) {
        QPlainTextEdit* e = pagina == 4 ? observatii : raspuns;
        e->setPlainText(id < 0 ? QString() : facturi->currentValue(QLatin1String(pagina == 4 ? "OBS" : "XMLRASPUNS")).toString());
        return;
    }
    if (pagina == 5) {
        InterogFisiere();
        return;
    }
    using Interogare = std::function<void(platform::db::Query&, int)>;
    // Indexed by tab position. The two empty entries stand for tabs 4 and 5, dealt with above, and
    // keep the payments at index 6.
    const struct {
        platform::ui::Grid* grila;
        Interogare interogare;
    } pagini[] = {{pozitii, sales::InterogarePFacturi}, {servicii_, sales::InterogareServicii}, {sumar, interogareSumar()},
                  {dispozitii, sales::InterogareDispozitii}, {}, {}, {incasari, sales::InterogareIncasari}};
    if (pagina < 0 || pagina >= 7) return;
    platform::ui::Grid* g = pagini[pagina].grila;
    const Interogare& interogare = pagini[pagina].interogare;
    // Empties the grid so that it does not go on showing the rows of the invoice looked at before.
    // This covers both an empty register and a summary query not yet installed.
    if (id < 0 || !interogare) {
        g->fillRows(0, [](int) { return QVariantList(); });
        return;
    }
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        interogare(q, id);
        g->fill(q);
    });
}

void TForm51::InterogFisiere() {
    const int id = facturaCurenta();
    auto& doc = s_.tg().dbDoc;
    // The files database may be closed; the tab is then simply empty, without a message.
    if (id < 0 || !doc.isOpen()) {
        fisiere->fillRows(0, [](int) { return QVariantList(); });
        return;
    }
    platform::db::Transaction tr(doc);
    shell::readScoped(tr, s_.messages(), kTitlu, [&] {
        platform::db::Query q(tr);
        // Lists the details of each file only; opening one goes back to the database by its ID.
        q.setSql(QStringLiteral("select ID, IDDOC, NUMEFISIER, EXTENSIE, OBS, OPERATOR, DATAOP, ORAOP from FISFACTURI "
                                "where IDDOC = :iddoc order by ID"));
        q.set("iddoc", id);
        q.open();
        fisiere->fill(q);
    });
}

// Reads the register again after a change and returns to the invoice by its id, since its row
// number may differ in the new list. The details are then loaded once more for the row finally
// reached.
void TForm51::dupaFactura(int idDoc) {
    InterogareFacturi();
    facturi->positionOn(QStringLiteral("IDDOC"), idDoc);
    InterogarePozSelectiv();
}

// Gets the shared invoice window and watches it for closing. It may return null, which both
// callers test.
TForm41* TForm51::ferestraFactura() {
    auto* w = s_.commands().sharedWindow<TForm41>();
    if (w) {
        // Removed before it is installed, so the filter sits on the window once however many times
        // the window is fetched.
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }
    return w;
}

bool TForm51::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Close)
        if (auto* w = qobject_cast<TForm41*>(o)) {
            // The id is taken now, while the window still holds its invoice. The zero timer puts
            // the refresh off until the close event has been handled, and with the register as
            // context it is dropped if the register has gone by then.
            const int id = w->factura().idDoc;
            QTimer::singleShot(0, this, [this, id] { dupaFactura(id); });
        }
    // The close event is passed on, so the invoice window can still handle or refuse it.
    return QWidget::eventFilter(o, e);
}

void TForm51::BitBtn1Click() {
    auto* w = ferestraFactura();
    if (!w) return;
    // 0 prepares the window for a new invoice; AdvGlowButton4Click passes 1 to change an existing
    // one.
    w->SeteazaModificare(0);
    w->show();
    w->raise();
}

// Adds the two panel boxes to the stored settings on a copy, so the ticks of one document do not
// stay behind in optiuni_.
EfacturaOptions TForm51::optiuniEfactura() const {
    EfacturaOptions o = optiuni_;
    o.ataseazaFisiere = cxCheckBox21->isChecked();
    o.persoanaFizicaFaraCnp = cxCheckBox22->isChecked();
    return o;
}

// Reads the current invoice as an e-invoice and checks it. `in` may be used only when this returns
// true; on false, any message has already been shown. `pentruTrimitere` goes to the check, which
// is told apart for a saved file and for a sending.
bool TForm51::documentEfactura(bool pentruTrimitere, EfacturaInput& in) {
    const int id = facturaCurenta();
    if (id < 0) return false;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            in = citesteEfactura(rTrans_, id, efacturaCompany(s_.context().DataFirma), optiuniEfactura());
        }))
        return false;
    if (const auto problema = efacturaCheck(in, pentruTrimitere)) {
        s_.messages().eroare(kTitlu, *problema);
        return false;
    }
    return true;
}

void TForm51::cxButton20Click() {
    EfacturaInput in;
    if (!documentEfactura(false, in)) return;
    const QByteArray xml = writeEfactura(in);
    // Number 125 with series AB proposes F_125_AB.xml.
    const QString fisier = alegeFisierXml("F_" + in.header.nrDoc.trimmed() + "_" + in.header.seriaDoc.trimmed() + ".xml");
    if (fisier.isEmpty()) return;
    QFile f(fisier);
    // A write that stores fewer bytes than given counts as a failure too, as on a full disk.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(xml) != xml.size())
        s_.messages().eroare(kTitlu, QStringLiteral("Nu pot scrie fisierul ") + fisier);
}

// Put together anew for each call from the settings read when the window was shown and the current
// company data.
ServiciuAnaf TForm51::serviciuAnaf() const {
    ServiciuAnaf s;
    s.adresa = adresaAnaf_;
    s.mediuTest = mediuTest_;
    s.token = token_;
    s.cifFirma = s_.context().DataFirma.codfiscal.trimmed();
    s.folder = shell::FolderDocumente();
    return s;
}

// A database error of a state change: rolled back by the service, the server's message shown.
template <typename F>
void TForm51::cuBaza(F&& f) {
    // The caller goes on after the failed call, so a result it hands out by reference keeps its
    // starting value.
    try {
        f();
    } catch (const std::exception& e) {
        s_.messages().eroare(QString(), QString::fromUtf8(e.what()));
    }
}

void TForm51::arata(const RezultatAnaf& r, int idDoc) {
    // The list is refreshed before the message appears, so the user sees the new state behind it.
    if (r.modificat) dupaFactura(idDoc);
    if (!r.mesaj.isEmpty()) s_.messages().eroare(r.titlu, r.mesaj);
}

// Sends the current invoice to ANAF. The steps run from cheap to final: an unfinished earlier
// sending, an invoice already sent, the checks on the document, the question about the missing
// CNP, and only then the XML and the sending itself.
void TForm51::cxButton27Click() {
    const int id = facturaCurenta();
    if (id < 0) return;
    auto& db = s_.tg().dgest;
    bool inCurs = false;
    cuBaza([&] { inCurs = areTrimitereInCurs(db, id); });
    if (inCurs) {
        // An unfinished sending may still have reached ANAF, so the user has to confirm that the
        // invoice is not there before the record of it is given up.
        if (!s_.messages().confirma(kTitlu, QString::fromUtf8(kMesajTrimitereInCurs) +
                                                QStringLiteral(" Ati verificat lista de mesaje si factura nu a ajuns in SPV ? "),
                                    5))
            return;
        cuBaza([&] { renuntaLaTrimitereaInCurs(db, id); });
    }
    const int stare = facturi->currentValue(QStringLiteral("STATUSROFACT")).toInt();
    // An upload index means the invoice was sent already. State 3 is the exception that allows
    // sending again: index 5001 with state 3 goes on, while the same index with state 1 stops
    // here.
    if (facturi->currentValue(QStringLiteral("INDEXINCARCARE")).toLongLong() != 0 && stare != 3) {
        s_.messages().eroare(kTitlu, QStringLiteral("Factura a fost transmisa in spatiu SPV !!! Nu este posibil sa o transmiteti inca odata !!!"));
        return;
    }
    EfacturaInput in;
    if (!documentEfactura(true, in)) return;
    // The XML is left empty for now and written only after the last question has been answered.
    TrimitereEfactura t{id, in.header.nrDoc.trimmed(), in.header.seriaDoc.trimmed(), {}, in.client.persFizica,
                        cxCheckBox19->isChecked()};
    if (cxCheckBox22->isChecked()) {
        if (!s_.messages().confirma(kTitlu,
                                    QStringLiteral("Atentie !!! Ati pus bifa pentru \"Persoana fizica fara CNP\". Esti sigur ca "
                                                   "factura emisa este catre o persoana fizica fara CNP ??? "),
                                    5))
            return;
        // The tick settles it: the client is treated as a private person even if the invoice's own
        // data say otherwise.
        t.persoanaFizica = true;
    }
    t.xml = writeEfactura(in);
    // Disabled while the sending runs, so a second click cannot start another. cuBaza catches
    // standard exceptions, so the button is enabled again after an error as well.
    cxButton27->setEnabled(false);
    cuBaza([&] { arata(transmiteEfactura(db, serviciuAnaf(), t), id); });
    cxButton27->setEnabled(true);
}

void TForm51::cxButton28Click() {
    const int id = facturaCurenta();
    // Asks for the state of the sending; arata reloads the list only if the result says something
    // was changed.
    if (id >= 0) cuBaza([&] { arata(stareEfactura(s_.tg().dgest, serviciuAnaf(), id), id); });
}

void TForm51::cxButton29Click() {
    const int id = facturaCurenta();
    if (id >= 0) cuBaza([&] { arata(descarcaRaspunsEfactura(s_.tg().dgest, serviciuAnaf(), id), id); });
}

void TForm51::AnuleazastatusfacturaANAF1Click() {
    const int id = facturaCurenta();
    // The right is tested on the click, as showEvent does not disable this menu entry; without it
    // the command quietly does nothing.
    if (id < 0 || !s_.hasRight(1317)) return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg status factura pentru documentul cu nr. ") +
                                            facturi->currentValue(QStringLiteral("NRDOC")).toString().trimmed() + QStringLiteral(" ?"),
                                1))
        return;
    cuBaza([&] {
        anuleazaStareEfactura(s_.tg().dgest, id);
        // Inside cuBaza with the change, so a failed change skips the refresh and only the message
        // is shown.
        dupaFactura(id);
    });
}

// Builds the invoice from the values in the grid row, without a query, so they are as old as the
// last fill. Number and series are trimmed because they go into messages and the journal.
FacturaEmisa TForm51::facturaRand(int row) const {
    FacturaEmisa f;
    const auto v = [&](const char* c) { return facturi->value(row, QLatin1String(c)); };
    f.idDoc = v("IDDOC").toInt();
    f.data = v("DATA").toDate();
    f.nrDoc = v("NRDOC").toString().trimmed();
    f.seria = v("SERIADOC").toString().trimmed();
    f.client = v("DENUMIRE").toString();
    f.statusRoFact = v("STATUSROFACT").toInt();
    // Kept as a variant, not turned into a number, so that a null, an invoice without a note,
    // stays different from 0.
    f.idJurnCont = v("IDJURNCONT");
    f.autorizare = v("AUTORIZARE").toInt();
    return f;
}

QList<FacturaSelectata> TForm51::facturiSelectate() const {
    QList<FacturaSelectata> l;
    // With no rows in the grid there is nothing to read, so the empty list is returned at once.
    if (facturi->data().rowCount() == 0) return l;
    for (int r : facturi->selectedRows()) {
        if (r < 0) continue;
        FacturaSelectata f;
        // Assigns only the base part, so the common fields are filled in one place; the fields
        // added by FacturaSelectata follow.
        static_cast<FacturaEmisa&>(f) = facturaRand(r);
        f.idClient = facturi->value(r, QStringLiteral("IDCLIENT")).toInt();
        f.isOperat = facturi->value(r, QStringLiteral("ISOPERAT")).toString();
        f.curs = facturi->value(r, QStringLiteral("CURSVAL")).toDouble();
        f.valFtva = facturi->value(r, QStringLiteral("VALFTVA")).toDouble();
        l << f;
    }
    return l;
}

bool TForm51::corecteaza(const QString& titlu, const std::function<void(platform::db::Transaction&)>& lucru) {
    // Taken before the write, so that dupaFactura returns to the invoice the user was on.
    const int id = facturaCurenta();
    // Everything `lucru` does goes into one write unit. When it fails, the register is left as it
    // is and false tells the caller so.
    const bool ok = shell::ScrieInBazaServer(wTrans_, s_.messages(), titlu, [&] { lucru(wTrans_); });
    if (ok) dupaFactura(id);
    return ok;
}

namespace {
// Gathers what the refusal checks for delete, cancel and change need to know. It reads a setting,
// so it must be called inside a read scope on `rTr`; the rights function refers to `s`, which has
// to outlive the result.
ContextStergere contextStergere(shell::Services& s, platform::db::Transaction& rTr) {
    ContextStergere c;
    c.luna = s.context().LunaCurenta;
    c.an = s.context().AnulCurent;
    c.areDrept = [&s](int op) { return s.hasRight(op); };
    c.restrictieModificare = shell::ConstantaDa(s.tg().dgest, rTr, QStringLiteral("Restrictii la modificat documente privind gestiunea"));
    return c;
}
void afiseaza(shell::Mesaje& m, const Refuz& r) { m.eroare(r.titlu, r.text); }
}  // namespace

// Opens the current invoice for changing. Refusals are looked up in the database first, so the
// user is asked to confirm only what can really be done.
void TForm51::AdvGlowButton4Click() {
    const int id = facturaCurenta();
    if (id < 0) return;
    std::optional<Refuz> refuz;
    bool gasita = false;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            ContextModificare c;
            const ContextStergere cs = contextStergere(s_, rTrans_);
            c.luna = cs.luna;
            c.an = cs.an;
            c.areDrept = cs.areDrept;
            c.restrictieModificare = cs.restrictieModificare;
            c.lunaInchisa = s_.context().LunaInchisa;
            refuz = refuzModificare(rTrans_, id, c, gasita);
        }))
        return;
    // The invoice is in the grid but no longer in the database; nothing is opened.
    if (!gasita) return;
    if (refuz) return afiseaza(s_.messages(), *refuz);
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur modific factura ") + facturi->currentValue(QStringLiteral("NRDOC")).toString().trimmed() +
                                            QStringLiteral(" din baza de date"),
                                3))
        return;
    auto* w = ferestraFactura();
    if (!w) return;
    w->SeteazaModificare(1);
    const QString cheie = shell::IdTemporar(s_.tg());
    // Needs both temporary keys, the one the window has now and the new one, so it runs before
    // SeteazaIdDocTmp replaces the old. The invoice is loaded last, when the window already has
    // its new key.
    pregatesteCheiaNoua(wTrans_, w->factura().idDocTmp, cheie, id, s_.messages());
    w->SeteazaIdDocTmp(cheie);
    w->IncarcaFactura(id);
    w->show();
    w->raise();
}

void TForm51::AdvGlowButton5Click() {
    if (facturi->data().rowCount() == 0) return;
    // Copied out of the grid first, so the checks, the deletes and the journal all work on the
    // same values.
    QList<FacturaEmisa> alese;
    for (int r : facturi->selectedRows())
        if (r >= 0) alese << facturaRand(r);
    std::optional<Refuz> refuz;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            const ContextStergere c = contextStergere(s_, rTrans_);
            // Every selected invoice is checked before any is deleted, and the first refusal stops
            // the whole command. With five selected and the third refused, none is deleted.
            for (const FacturaEmisa& f : alese)
                if ((refuz = refuzStergere(rTrans_, f, c))) return;
        }))
        return;
    if (refuz) return afiseaza(s_.messages(), *refuz);
    if (s_.context().LunaInchisa) return s_.messages().eroare(QString(), QStringLiteral("Luna este inchisa  !!! Nu se pot face modificari !"));
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg facturile selectate din baza de date"), 1)) return;
    const int rand = facturi->currentRow();
    const shell::WorkingContext& ctx = s_.context();
    for (const FacturaEmisa& f : alese) {
        // each invoice in its own unit: those deleted before an error stay deleted
        if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), kTitlu, [&] { stergeFactura(wTrans_, f, ctx.LunaCurenta, ctx.AnulCurent); }))
            return;
        // Journalled only after its own delete has succeeded, so the journal holds no invoice that
        // is still there.
        shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QStringLiteral("Vanzari"), f.client,
                              f.nrDoc + u' ' + f.seria + u' ' + shell::TextDinData(f.data), QStringLiteral("Stergere"), s_.tg().dgest,
                              wTrans_);
    }
    InterogareFacturi();
    // Stays near the old place in the shorter list: from row 9 of ten, with two deleted, min(9, 7)
    // gives row 7, the last one. An empty list gives -1.
    facturi->positionOnRow(std::min(rand, facturi->data().rowCount() - 1));
    InterogarePozSelectiv();
}

void TForm51::Anuleazafactura1Click() {
    const int rand = facturi->currentRow();
    // The right is tested here again, besides the disabled menu entry.
    if (rand < 0 || !s_.hasRight(1260)) return;
    const FacturaEmisa f = facturaRand(rand);
    std::optional<Refuz> refuz;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { refuz = refuzAnulare(rTrans_, f, contextStergere(s_, rTrans_)); }))
        return;
    if (refuz) return afiseaza(s_.messages(), *refuz);
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur anulez factura ") + f.nrDoc + QStringLiteral(" din baza de date"), 1)) return;
    const shell::WorkingContext& ctx = s_.context();
    if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), kTitlu,
                                  [&] { anuleazaFactura(wTrans_, f, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator); }))
        return;
    InterogareFacturi();
    // A cancelled invoice is marked and not deleted, so the same row number is used again after
    // the refill.
    facturi->positionOnRow(rand);
    InterogarePozSelectiv();
    shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QStringLiteral("Vanzari"), f.client,
                          f.nrDoc + u' ' + f.seria + u' ' + shell::TextDinData(f.data), QStringLiteral("Anulare"), s_.tg().dgest, wTrans_);
}

void TForm51::OperatiiContabileClick() {
    auto& note = s_.state<shell::VizualizareNote>();
    const QVariant nota = facturi->currentValue(QStringLiteral("IDJURNCONT"));
    // An invoice with no journal note has a null IDJURNCONT, and there is nothing to show.
    if (facturaCurenta() < 0 || nota.isNull() || !note.disponibila()) return;
    note.arata(nota.toInt(), facturi->currentValue(QStringLiteral("DATA")).toDate(),
               QStringLiteral("Vanzare ") + facturi->currentValue(QStringLiteral("NRDOC")).toString().trimmed());
}

// Qt delivers the drop only if the drag was accepted here; anything without URLs, such as plain
// text, is turned away.
void TForm51::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void TForm51::dropEvent(QDropEvent* e) {
    QStringList cai;
    // Links to web pages also arrive as URLs; only files on disk have a path to read from.
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile()) cai << u.toLocalFile();
    ataseazaFisiere(cai);
    e->acceptProposedAction();
}

void TForm51::ataseazaFisiere(const QStringList& cai) {
    const int id = facturaCurenta();
    auto& doc = s_.tg().dbDoc;
    if (id < 0 || !doc.isOpen()) return;
    // One transaction object serves all the files, but each file is a write unit of its own.
    platform::db::Transaction tr(doc);
    for (const QString& cale : cai) {
        // a file that fails stops the rest; those stored before stay
        const bool ok = shell::ScrieInBazaServer(tr, s_.messages(), QStringLiteral("Documente comenzi clienti"), [&] {
            try {
                ataseazaFisierFactura(tr, id, cale, cxTextEdit2->text(), s_.context().NumePrenumeUtilizator);
            } catch (const platform::files::AttachmentError& e) {
                // Rethrown as a standard exception with the same text, so the write unit meets an
                // ordinary error and can show its message.
                throw std::runtime_error(e.message().toStdString());
            }
        });
        // Read again after each file, also after one that failed, so the tab shows what was really
        // stored.
        InterogFisiere();
        if (!ok) return;
    }
}

void TForm51::DeschideFisier() {
    const QVariant id = fisiere->currentValue(QStringLiteral("ID"));
    auto& doc = s_.tg().dbDoc;
    if (!id.isValid() || !doc.isOpen()) return;
    platform::db::Transaction tr(doc);
    QString cale;
    // Any error while reading leaves the path empty, so one message below covers both a file that
    // could not be fetched and one that no program would open.
    try {
        // The read scope ends with the try block, before the outside program is started.
        shell::ReadScope rs(tr);
        cale = fisiereFacturi().writeForOpening(doc, tr, id.toLongLong());
    } catch (const std::exception&) {
    }
    if (cale.isEmpty() || !platform::ui::openWithDefaultProgram(cale))
        s_.messages().eroare(QStringLiteral("Dosar parteneri"), QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
}

void TForm51::Stergefisierul1Click() {
    const QVariant id = fisiere->currentValue(QStringLiteral("ID"));
    auto& doc = s_.tg().dbDoc;
    // With no current row the ID is an invalid variant, so the command ends before the question is
    // asked.
    if (!id.isValid() || !doc.isOpen()) return;
    if (!s_.messages().confirma(QStringLiteral("Dosar receptii"),
                                QStringLiteral("Sigur sterg fisierul ") + fisiere->currentValue(QStringLiteral("NUMEFISIER")).toString().trimmed() +
                                    QStringLiteral(" din baza de date"),
                                1))
        return;
    platform::db::Transaction tr(doc);
    // The list is read again only when the delete went through; otherwise the file is still there
    // and still shown.
    if (shell::ScrieInBazaServer(tr, s_.messages(), QStringLiteral("Certificate de calitate"),
                                 [&] { fisiereFacturi().remove(doc, tr, id.toLongLong()); }))
        InterogFisiere();
}

}  // namespace sales
