/*
 * Lists the bank accounts in a grid, edits them in a panel beneath it and hands a chosen one to
 * the window that asked for a pick. Typing in the filter or toggling the archived box reruns the
 * query, and so does a successful save, delete or flag change. contNou and modifica prepare the
 * panel together with the ids behind it, and salveaza reads both back. Those ids have no widget of
 * their own: they sit in members and must be kept in step with the texts beside them. Reads run on
 * rTrans_, writes on wTrans_.
 */
#include "treasury/ui/bank_accounts_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/picked_rows.h"
#include "shell/ui/picker_keys.h"
#include "treasury/bank_accounts.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Dosar conturi bancare");

// The field names are a contract beyond display: modifica, sterge and indicator read cells by
// them, and the handlers that receive a picked TForm508 row ask for CODBANCA, CONT, BANCA, IDNOTA
// and others by the same spelling. Renaming or dropping one here breaks those lookups, not just a
// heading.
QVector<platform::ui::GridColumn> coloane()
{
    return {column("CODBANCA", "Cod cont bancar").count(QStringLiteral("#")),
            column("CONT", "Contul bancar"),
            column("BANCA", "Banca"),
            column("DENCONT", "Cont contab. coresp."),
            column("DESCRIERECONT", "Descriere"),
            column("PLATA", "Plata"),
            column("INCASARE", "Incasare"),
            column("NRNOTA", "Nr. nota", ValueKind::Integer),
            column("IMPORTANT", "Flux bani conturi bancare", ValueKind::Boolean),
            column("ARHIVAT", "Arhivat", ValueKind::Boolean),
            column("OPERATOR", "Operator"),
            column("DATAOP", "Data op.", ValueKind::Date),
            column("ORAOP", "Ora op.", ValueKind::Time),
            column("IDCONT", "IDCONT", ValueKind::Integer).hidden(false),
            column("IDCONTCONTABIL", "IDCONTCONTABIL", ValueKind::Integer).hidden(false),
            column("IDNOTA", "IDNOTA", ValueKind::Integer).hidden(false)};
}

} // namespace

// Builds the widgets first and connects the signals last, so the initial values set on the way
// trigger no handler; the first query waits for showEvent.
TForm508::TForm508(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm508"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    filtru = textEdit(this, "filtru");
    optiune = new QComboBox(this);
    optiune->addItems({QStringLiteral("Cod cont bancar"), QStringLiteral("Contul bancar"), QStringLiteral("Banca"),
                       QStringLiteral("Cont contab. coresp.")});
    valideaza = named<QPushButton>(this, nullptr, "&Valideaza alegerea");
    grila = new platform::ui::Grid(this, coloane());
    grila->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    grila->setMultiSelect(true);
    grila->setFilterRowVisible(true);
    grila->setFooterVisible(true);
    grila->setEmptyText(QStringLiteral("Nu sunt date de afisat"));

    panou = new QWidget(this);
    codBanca = textEdit(panou, "codBanca");
    cont = textEdit(panou, "cont");
    banca = textEdit(panou, "banca");
    descriere = textEdit(panou, "descriere");
    // Mode 45 identifies this request to the chart picker; its answer arrives through
    // alegeContContabil. The edit is read-only because typed text would have no matching
    // idContContabil_.
    contContabil = buttonEdit(panou, "contContabil", [this] { s_.pickers().open(QStringLiteral("TForm33"), 45); });
    contContabil->edit->setReadOnly(true);
    incasarea = new QComboBox(panou);
    plata = new QComboBox(panou);
    for (QComboBox* c : {incasarea, plata})
        c->addItems({QStringLiteral("Debit"), QStringLiteral("Credit")});
    // Index 1 is "Credit". The receipts combo stays at index 0, "Debit", so the two sides start
    // out opposite.
    plata->setCurrentIndex(1);
    nrNota = amountEdit(panou, "nrNota", 0);
    flux = named<QCheckBox>(panou, nullptr, "Flux bani conturi bancare");
    auto* salveazaButon = named<QPushButton>(panou, nullptr, "&Salveaza");
    auto* renunta = named<QPushButton>(panou, nullptr, "&Renunta");
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Cod cont bancar"), codBanca);
    f->addRow(QStringLiteral("Contul bancar"), cont);
    f->addRow(QStringLiteral("Banca"), banca);
    f->addRow(QStringLiteral("Descriere cont"), descriere);
    f->addRow(QStringLiteral("Contul contabil corespondent"), contContabil);
    f->addRow(QStringLiteral("Incasarea reprezinta"), incasarea);
    f->addRow(QStringLiteral("Plata reprezinta"), plata);
    f->addRow(QStringLiteral("Nr. nota contabila"), nrNota);
    f->addRow(QString(), flux);
    auto* pb = new QHBoxLayout;
    pb->addStretch();
    pb->addWidget(salveazaButon);
    pb->addWidget(renunta);
    auto* pl = new QVBoxLayout(panou);
    pl->addLayout(f);
    pl->addLayout(pb);
    panou->hide();

    bara = new QWidget(this);
    nou = named<QPushButton>(bara, nullptr, "&Cont bancar nou");
    modificaButon = named<QPushButton>(bara, nullptr, "&Modifica");
    stergeButon = named<QPushButton>(bara, nullptr, "&Sterge");
    iesire = named<QPushButton>(bara, nullptr, "&Iesire");
    arhivate = named<QCheckBox>(bara, nullptr, "Conturi arhivate");
    auto* bl = new QHBoxLayout(bara);
    bl->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{nou, modificaButon, stergeButon, arhivate})
        bl->addWidget(w);
    bl->addStretch();
    bl->addWidget(iesire);

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(filtru, 1);
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    sus->addWidget(optiune);
    sus->addWidget(valideaza);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(grila, 1);
    l->addWidget(panou);
    l->addWidget(bara);
    resize(1100, 600);

    // With this policy Qt builds the context menu from the actions added to the grid itself, so
    // adding them in the loop below is enough.
    grila->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Each entry gives the menu text, the flag column and the value to write: "Arhiveaza" sets
    // ARHIVAT to 1, "Dezarhiveaza" sets it back to 0.
    const std::tuple<const char*, const char*, int> actiuni[] = {{"Aplica  Flux bani conturi bancare", "IMPORTANT", 1},
                                                                 {"Sterge din Flux bani conturi bancare", "IMPORTANT", 0},
                                                                 {"Arhiveaza", "ARHIVAT", 1},
                                                                 {"Dezarhiveaza", "ARHIVAT", 0}};
    for (const auto& [text, coloana, valoare] : actiuni) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        grila->addAction(a);
        // The init-captures copy the values because C++17 lambdas cannot capture structured
        // bindings directly. Keeping the bare column pointer is fine, as it points to a string
        // literal that lives as long as the program.
        connect(a, &QAction::triggered, this, [this, coloana = coloana, valoare = valoare] { indicator(QLatin1String(coloana), valoare); });
    }

    connect(filtru, &QLineEdit::textChanged, this, &TForm508::InterogareconturiBancare);
    shell::installPickerKeys(filtru, grila, [this] { ValideazaAlegerea(); }, {Qt::Key_Down}, {Qt::Key_Up});
    connect(arhivate, &QCheckBox::toggled, this, &TForm508::InterogareconturiBancare);
    connect(valideaza, &QPushButton::clicked, this, &TForm508::ValideazaAlegerea);
    connect(grila, &platform::ui::Grid::rowChosen, this, &TForm508::ValideazaAlegerea);
    connect(nou, &QPushButton::clicked, this, &TForm508::contNou);
    connect(modificaButon, &QPushButton::clicked, this, &TForm508::modifica);
    connect(stergeButon, &QPushButton::clicked, this, &TForm508::sterge);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(salveazaButon, &QPushButton::clicked, this, &TForm508::salveaza);
    connect(renunta, &QPushButton::clicked, this, [this] { arataPanoul(false); });
    connect(nrNota, &QDoubleSpinBox::editingFinished, this, &TForm508::cautaNota);
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored; they are skipped so that the list, the current row and the focus stay as the user left
// them.
void TForm508::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    contContabil->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm33")));
    InterogareconturiBancare();
    filtru->setFocus();
}

// The combo index is cast straight to OptiuneFiltruBanca, so the item order in the constructor
// must follow that enum: "Banca" is passed as 2. An index of -1, a combo without a selection, is
// raised to 0. The treasury:: prefix is needed because this method hides the free function of the
// same name.
void TForm508::InterogareconturiBancare()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        treasury::InterogareconturiBancare(q, OptiuneFiltruBanca(std::max(0, optiune->currentIndex())), filtru->text(),
                                           arhivate->isChecked());
        grila->fill(q);
    });
}

// Mode 0 means the window was opened for maintenance and not as a picker, so choosing a row then
// does nothing. Otherwise the row goes out with the mode, and the window closes only if choose
// reports true.
void TForm508::ValideazaAlegerea()
{
    const int r = grila->currentRow();
    if (r < 0 || modAlegere_ == 0)
        return;
    if (s_.pickers().choose(QStringLiteral("TForm508"), modAlegere_, {shell::pickedRow(*grila, r)}))
        close();
}

// Shows either the panel or the button bar, never both, so a new edit, a delete or the archived
// switch cannot be started from the bar while the panel is open.
void TForm508::arataPanoul(bool vizibil)
{
    panou->setVisible(vizibil);
    bara->setVisible(!vizibil);
    if (vizibil)
        codBanca->setFocus();
}

void TForm508::contNou()
{
    // Mode 0 makes salveaza send id 0, which marks a new account. The ledger account id is zeroed
    // along with its edit, or the one from the account edited before would be saved with the new
    // one.
    modificare_ = 0;
    idCont_ = 0;
    idContContabil_ = 0;
    for (QLineEdit* e : {codBanca, cont, banca, descriere, contContabil->edit})
        e->clear();
    arataPanoul(true);
}

// Fills the panel from the grid's current row without asking the database again, so it shows the
// values as of the last query. The ids are copied along with the texts, since salveaza takes them
// from the members.
void TForm508::modifica()
{
    const int r = grila->currentRow();
    if (r < 0)
        return;
    const auto text = [&](const char* c) { return grila->value(r, QLatin1String(c)).toString().trimmed(); };
    idContContabil_ = grila->value(r, QStringLiteral("IDCONTCONTABIL")).toInt();
    idCont_ = grila->value(r, QStringLiteral("IDCONT")).toInt();
    cont->setText(text("CONT"));
    codBanca->setText(text("CODBANCA"));
    banca->setText(text("BANCA"));
    descriere->setText(text("DESCRIERECONT"));
    contContabil->edit->setText(text("DENCONT"));
    // These combos are not editable, so setCurrentText selects only an item with exactly the same
    // text; trimming the cell lets a padded "Debit " match.
    plata->setCurrentText(text("PLATA"));
    incasarea->setCurrentText(text("INCASARE"));
    // The id has to come from the row: setValue on the spin box does not emit editingFinished, so
    // cautaNota does not run here to find it.
    idNota_ = grila->value(r, QStringLiteral("IDNOTA")).toInt();
    nrNota->setValue(grila->value(r, QStringLiteral("NRNOTA")).toInt());
    flux->setChecked(grila->value(r, QStringLiteral("IMPORTANT")).toInt() == 1);
    modificare_ = 1;
    arataPanoul(true);
}

// Sets the id and the visible symbol together; salveaza passes both on, so they must describe the
// same ledger account.
void TForm508::alegeContContabil(int id, const QString& simbol)
{
    idContContabil_ = id;
    contContabil->edit->setText(simbol);
}

// Turns the typed note number into the id that is saved. Number 0 means no note and gives id 0
// without a lookup. If number 12 belongs to the note with id 340, idNota_ becomes 340; if no note
// has it, the user is told and both number and id return to 0, so an unknown number is not kept
// beside an older id.
void TForm508::cautaNota()
{
    const int nr = qRound(nrNota->value());
    if (nr == 0) {
        idNota_ = 0;
        return;
    }
    std::optional<int> id;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { id = notaDupaNumar(rTrans_, nr); });
    if (!id) {
        s_.messages().eroare(kTitlu, QStringLiteral("Nu gasesc nota introdusa"));
        idNota_ = 0;
        nrNota->setValue(0);
        return;
    }
    idNota_ = *id;
}

// Gathers the panel into a ContBancar, checks it and writes it. A failed check or a failed write
// returns early and leaves the panel open with the input intact; only after a successful write is
// the list reread and the panel closed.
void TForm508::salveaza()
{
    ContBancar c;
    c.idCont = modificare_ == 0 ? 0 : idCont_;
    c.codBanca = codBanca->text();
    c.cont = cont->text();
    c.banca = banca->text();
    c.descriere = descriere->text();
    c.idContContabil = idContContabil_;
    c.contContabil = contContabil->edit->text();
    c.plata = plata->currentText();
    c.incasare = incasarea->currentText();
    c.idNota = idNota_;
    c.nrNota = qRound(nrNota->value());
    c.important = flux->isChecked();
    if (const auto e = verificaContBancar(c)) {
        s_.messages().eroare(kTitlu, *e);
        return;
    }
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu,
                            [&] { salveazaContBancar(wTrans_, c, s_.context().NumePrenumeUtilizator); }))
        return;
    InterogareconturiBancare();
    arataPanoul(false);
}

void TForm508::sterge()
{
    const int r = grila->currentRow();
    // The row test comes first, so no confirmation is asked when no row is current.
    if (r < 0 || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg inregistrarea ???"), 1))
        return;
    const int id = grila->value(r, QStringLiteral("IDCONT")).toInt();
    if (shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { stergeContBancar(wTrans_, id); }))
        InterogareconturiBancare();
}

// Writes one flag for the whole selection in a single call, so archiving five selected accounts is
// one write with five ids. Negative row indexes are skipped, as they address no row with an
// IDCONT.
void TForm508::indicator(const QString& coloana, int valoare)
{
    QList<int> ids;
    for (int r : grila->selectedRows())
        if (r >= 0)
            ids << grila->value(r, QStringLiteral("IDCONT")).toInt();
    if (shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { seteazaIndicatorConturi(wTrans_, ids, coloana, valoare); }))
        InterogareconturiBancare();
}

} // namespace treasury
