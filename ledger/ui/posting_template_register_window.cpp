/*
 * Shows posting templates with their lines and lets the user change them singly or in bulk.
 * TForm66 lists the SABLOANE rows that pass the filter and, for the current row, its PSABLOANE
 * lines; TForm1084 joins both tables so that settings can be put on lines of many templates
 * together. Queries run on rTrans_ inside shell::readScoped, while changes go with wTrans_ to
 * helper functions, and the grid is then queried again to show what the database holds. TForm66
 * also acts as a picker once a non-zero mode is set before it is shown.
 * inregistreazaRegistrulSabloanelor connects that picker, and the account choices meant for
 * TForm61, to the shared picker service.
 */
#include "ledger/ui/posting_template_register_window.h"

#include "ledger/ui/month_end_parts.h"
#include "ledger/ui/posting_template_editor_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/ui/picked_rows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Sabloane aplicate");

// The first argument of each column is the key used by value(r, "...") elsewhere in TForm66.
// Renaming IDSABLON, TIPOP, SURSA, DEST or CODSABLON here means changing the selection, deletion,
// cloning and editing code as well.
QVector<GridColumn> coloaneSabloane()
{
    return {GridColumn("IDSABLON", "Cod unic", ValueKind::Integer, 70).count("#"),
            GridColumn("CODSABLON", "Cod sablon", ValueKind::Text, 80),
            GridColumn("DENUMIRESABLON", "Denumire sablon", ValueKind::Text, 180),
            GridColumn("SURSA", "Sursa", ValueKind::Text, 80), GridColumn("DEST", "Destinatia", ValueKind::Text, 80),
            GridColumn("TIPOP", "Aplicat la ...", ValueKind::Text, 120), GridColumn("NRNOTA", "Nr. nota", ValueKind::Integer, 60),
            GridColumn("TVALAINCASARE", "Tva la incasare", ValueKind::Boolean, 95),
            GridColumn("TAXAREINVERSA", "Taxare inversa receptii", ValueKind::Boolean, 140),
            GridColumn("OPERATOR", "Operator", ValueKind::Text, 100), GridColumn("DATAOP", "Data op.", ValueKind::Date, 80),
            GridColumn("ORAOP", "Ora op.", ValueKind::Time, 70),
            GridColumn("OPERATORMOD", "Operator modificare", ValueKind::Text, 120),
            GridColumn("DATAOPMOD", "Data op.  mod.", ValueKind::Date, 90), GridColumn("ORAOPMOD", "Ora op. mod.", ValueKind::Time, 80),
            GridColumn("IDARTICOL", "IDARTICOL", ValueKind::Integer).hidden(false),
            GridColumn("IDNOTA", "IDNOTA", ValueKind::Integer).hidden(false)};
}

// The keys are PSABLOANE fields, since the grid is filled from a plain "select a.*" on that table.
// Captions can change freely, keys cannot.
QVector<GridColumn> coloanePozitii()
{
    return {GridColumn("POZITIA", "Pozitia", ValueKind::Integer, 55), GridColumn("DEBIT", "Debit", ValueKind::Text, 80),
            GridColumn("CREDIT", "Credit", ValueKind::Text, 80), GridColumn("FORMULA", "Formula", ValueKind::Text, 150),
            GridColumn("ISDISTINCT", "Inregistrare distincta", ValueKind::Text, 130),
            GridColumn("NEGATIV", "Negativ (suma inversa)", ValueKind::Text, 140),
            GridColumn("FARAJURNAL", "Fara jurnal TVA", ValueKind::Boolean, 100),
            GridColumn("OBSERVATII", "Observatii", ValueKind::Text, 160),
            GridColumn("TAXDEBITCREDIT", "Raportare taxe (SAF-T)", ValueKind::Text, 140),
            GridColumn("ID", "ID", ValueKind::Integer).hidden(false)};
}

// The template list's filter: the chosen column begins with the text, any letter case.
QString coloanaFiltrului(const QString& optiune)
{
    // The texts compared here must stay identical to the items put into optiuni by the
    // constructor, because an unmatched text falls through to DENUMIRESABLON. The result is pasted
    // into the SQL as a column name, which cannot be a bound parameter, so it must come from this
    // fixed set and not from typed text.
    if (optiune == QLatin1String("Cod sablon"))
        return QStringLiteral("CODSABLON");
    if (optiune == QLatin1String("Sursa"))
        return QStringLiteral("SURSA");
    if (optiune == QLatin1String("Destinatia"))
        return QStringLiteral("DEST");
    if (optiune == QLatin1String("Aplicat la ..."))
        return QStringLiteral("TIPOP");
    return QStringLiteral("DENUMIRESABLON");
}

// Kept in the services' state and not in TForm66, so the reference outlives the register window
// that opened the TForm1084. The QPointer turns null by itself when that window is destroyed.
struct CentralizatorDeschis {
    QPointer<TForm1084> fereastra;
};

} // namespace

// ---- TForm66 ----

TForm66::TForm66(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm66"));
    setWindowTitle(QStringLiteral("Dosar sabloane contabile"));
    filtru = new QLineEdit(this);
    filtru->setObjectName(QStringLiteral("filtru"));
    filtru->setPlaceholderText(QStringLiteral("Filtru ..."));
    optiuni = new QComboBox(this);
    optiuni->setObjectName(QStringLiteral("optiuni"));
    optiuni->setToolTip(QStringLiteral("Optiuni filtru"));
    // The first item becomes the current one, so a new window filters on CODSABLON until another
    // option is chosen.
    optiuni->addItems({QStringLiteral("Cod sablon"), QStringLiteral("Sursa"), QStringLiteral("Destinatia"),
                       QStringLiteral("Aplicat la ..."), QStringLiteral("Denumire sablon")});
    sabloane = grilaNumita(this, "sabloane", coloaneSabloane());
    sabloane->setContextMenuPolicy(Qt::CustomContextMenu);
    pozitii = grilaNumita(this, "pozitii", coloanePozitii());
    nou = buton(this, "nou", QStringLiteral("Sablon &nou"));
    modifica = buton(this, "modifica", QStringLiteral("&Modifica"));
    sterge = buton(this, "sterge", QStringLiteral("&Sterge"));
    valideaza = buton(this, "valideaza", QStringLiteral("&Valideaza alegerea"));
    centralizator = buton(this, "centralizator", QStringLiteral("&Centralizator pozitii"));
    iesire = buton(this, "iesire", QStringLiteral("&Iesire"));
    panou = new QWidget(this);
    panou->setObjectName(QStringLiteral("panou"));
    panouEticheta = new QLabel(panou);
    panouText = new QLineEdit(panou);
    panouText->setObjectName(QStringLiteral("panouText"));
    panouSalveaza = buton(panou, "panouSalveaza", QStringLiteral("Sa&lveaza"));
    panouIesire = buton(panou, "panouIesire", QStringLiteral("Iesi&re"));
    auto* p = new QHBoxLayout(panou);
    p->addWidget(panouEticheta);
    p->addWidget(panouText, 1);
    p->addWidget(panouSalveaza);
    p->addWidget(panouIesire);
    // The panel stays hidden until arataPanoul sets its label and length limit for one of its two
    // uses.
    panou->hide();

    auto* sus = new QHBoxLayout;
    sus->addWidget(filtru, 1);
    sus->addWidget(optiuni);
    sus->addWidget(valideaza);
    sus->addWidget(centralizator);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(sabloane, 3);
    lay->addWidget(panou);
    lay->addWidget(pozitii, 2);
    lay->addLayout(bara({nou, modifica, sterge}, {iesire}));
    resize(1250, 660);

    // Every change of the filter text runs the query again; the column is read from optiuni at
    // that moment.
    connect(filtru, &QLineEdit::textChanged, this, &TForm66::InterogareSabloane);
    connect(sabloane, &platform::ui::Grid::currentRowChanged, this, &TForm66::InterogarePSabloane);
    connect(sabloane, &platform::ui::Grid::rowChosen, this, &TForm66::ValideazaAlegerea);
    connect(valideaza, &QPushButton::clicked, this, &TForm66::ValideazaAlegerea);
    connect(nou, &QPushButton::clicked, this, &TForm66::sablonNou);
    connect(modifica, &QPushButton::clicked, this, &TForm66::modificaSablon);
    connect(sterge, &QPushButton::clicked, this, &TForm66::stergeSabloanele);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    // At most one TForm1084 is opened from here: a second click raises the existing one. It is
    // created without a parent, so closing the register does not close it, and its delete-on-close
    // attribute is what empties the pointer and lets the next click build a new window.
    connect(centralizator, &QPushButton::clicked, this, [this] {
        QPointer<TForm1084>& c = s_.state<CentralizatorDeschis>().fereastra;
        if (!c)
            c = new TForm1084(s_);
        c->show();
        c->raise();
    });
    connect(sabloane, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu m(this);
        m.addAction(QStringLiteral("Cloneaza contarea ..."), this, &TForm66::cloneaza);
        m.addAction(QStringLiteral("Aplica cod sablon ..."), this, [this] { arataPanoul(true); });
        m.addAction(QStringLiteral("Aplica denumire sablon ..."), this, [this] { arataPanoul(false); });
        m.exec(sabloane->mapToGlobal(pos));
    });
    connect(panouSalveaza, &QPushButton::clicked, this, &TForm66::salveazaPanoul);
    connect(panouIesire, &QPushButton::clicked, panou, &QWidget::hide);
}

// The list is queried at each show and not in the constructor, so a window shown again starts from
// current data.
void TForm66::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    InterogareSabloane();
    filtru->setFocus();
}

// Matches the beginning of the chosen column, ignoring case on both sides. With "Sursa" chosen and
// " 40A " typed, the condition becomes lower(a.SURSA) like '40a%'. An empty filter gives '%',
// which accepts any value except null. A typed % or _ works as a wildcard, because the text is
// bound but not escaped.
void TForm66::InterogareSabloane()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select a.* from sabloane a  where lower(a.%1) like :filtru")
                     .arg(coloanaFiltrului(optiuni->currentText())));
        q.set("filtru", filtru->text().trimmed().toLower() + QLatin1Char('%'));
        q.open();
        sabloane->fill(q);
    });
    // Called directly so that the lower grid follows the new list even when it comes back empty;
    // the lines of an earlier template must not stay on view.
    InterogarePSabloane();
}

void TForm66::InterogarePSabloane()
{
    const int r = sabloane->currentRow();
    // With no current template there is no id to query by, so the old lines are removed by hand
    // and the grid repainted.
    if (r < 0) {
        pozitii->data().clearRows();
        pozitii->refresh();
        return;
    }
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select a.* from psabloane a where a.idsablon=:param order by a.pozitia  "));
        q.set("param", sabloane->value(r, "IDSABLON").toInt());
        q.open();
        pozitii->fill(q);
    });
}

// Hands the current template to whoever opened the picker. Nothing happens without a current row,
// when the template has no lines loaded, or when modAlegere_ is 0, its value when the window was
// opened for plain management; a chosen row then has no receiver. The dialog closes only if the
// receiver's handler accepts the row; otherwise it stays open for another choice.
void TForm66::ValideazaAlegerea()
{
    const int r = sabloane->currentRow();
    if (r < 0 || pozitii->data().rowCount() == 0 || modAlegere_ == 0)
        return;
    if (s_.pickers().choose(QStringLiteral("TForm66"), modAlegere_, {shell::pickedRow(*sabloane, r)}))
        accept();
}

// The order matters: the list is filled first, since a refill replaces the rows, then the saved
// template is looked up by id, and last its lines are loaded. The filter still applies, so a
// template that does not match it is not in the list to be found.
void TForm66::dupaEditare(int idSablon)
{
    InterogareSabloane();
    sabloane->positionOn(QStringLiteral("IDSABLON"), idSablon);
    InterogarePSabloane();
}

// Ids come from the selected rows, which may differ from the current row used by modificaSablon
// and cloneaza. Negative row numbers stand for no data row and are skipped.
QList<int> TForm66::idSelectate() const
{
    QList<int> ids;
    for (int r : sabloane->selectedRows())
        if (r >= 0)
            ids << sabloane->value(r, "IDSABLON").toInt();
    return ids;
}

// Passes mode 1, the editor's value for a new template, before showing it. sharedWindow may give
// no window, and then nothing is opened.
void TForm66::sablonNou()
{
    TForm61* e = s_.commands().sharedWindow<TForm61>();
    if (!e)
        return;
    e->SeteazaModificare(1);
    e->show();
    e->raise();
}

void TForm66::modificaSablon()
{
    const int r = sabloane->currentRow();
    if (r < 0)
        return;
    // The template is read from the database by id and not rebuilt from the grid row, so the
    // editor gets the stored state, not the values of the last list query.
    SablonContabil s;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(),
                      [&] { s = IncarcaSablonContabil(rTrans_, sabloane->value(r, "IDSABLON").toInt()); });
    TForm61* e = s_.commands().sharedWindow<TForm61>();
    if (!e)
        return;
    e->incarca(s);
    e->show();
    e->raise();
}

void TForm66::stergeSabloanele()
{
    // The current row only decides whether the question is asked; the deletion itself works on the
    // selected rows. Refusing the confirmation leaves everything as it was.
    if (sabloane->currentRow() < 0
        || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg sabloanele selectate din baza de date ??? "), 1))
        return;
    // The type, accounts and code travel with each id, taken from the grid before the deletion,
    // because the reload below replaces these rows.
    QVector<SablonSelectat> selectate;
    for (int r : sabloane->selectedRows())
        if (r >= 0)
            selectate.push_back({sabloane->value(r, "IDSABLON").toInt(), sabloane->value(r, "TIPOP").toString(),
                                 sabloane->value(r, "SURSA").toString(), sabloane->value(r, "DEST").toString(),
                                 sabloane->value(r, "CODSABLON").toString()});
    StergeSabloane(selectate, wTrans_, s_.context(), s_.messages());
    InterogareSabloane();
}

// Clones the current template alone, even if several rows are selected. The reload follows
// whatever the outcome, so a copy appears if one was made and the filter admits it.
void TForm66::cloneaza()
{
    const int r = sabloane->currentRow();
    if (r < 0)
        return;
    CloneazaSablon(sabloane->value(r, "IDSABLON").toInt(), wTrans_, s_.context(), s_.messages());
    InterogareSabloane();
}

// One panel serves two commands, and panouCod_ remembers which one until salveazaPanoul runs. The
// limit is 10 characters for a code and 100 for a name. The text is cleared each time, so a name
// typed earlier is not offered as a code.
void TForm66::arataPanoul(bool cod)
{
    panouCod_ = cod;
    panouEticheta->setText(cod ? QStringLiteral("Cod sablon") : QStringLiteral("Denumire sablon"));
    panouText->setMaxLength(cod ? 10 : 100);
    panouText->clear();
    panou->show();
    panouText->setFocus();
}

void TForm66::salveazaPanoul()
{
    // The ids are collected on saving, not when the panel was opened, so a selection changed in
    // between is the one that counts. They must also be taken before the reload, which replaces
    // the rows they are read from.
    const QList<int> ids = idSelectate();
    if (panouCod_)
        AplicaCodSablon(ids, panouText->text(), wTrans_, s_.messages());
    else
        AplicaDenumireSablon(ids, panouText->text(), wTrans_, s_.messages());
    InterogareSabloane();
    panou->hide();
}

// ---- TForm1084 ----

TForm1084::TForm1084(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm1084"));
    setWindowTitle(QStringLiteral("Centralizator pozitii sabloane contabile"));
    // Needed by the register's button, which builds a new window only after this one has been
    // destroyed and its QPointer has become null.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    cxGrid1DBTableView1 = grilaNumita(
        this, "cxGrid1DBTableView1",
        {GridColumn("IDSABLON", "Cod unic", ValueKind::Integer, 70).count("#"), GridColumn("SURSA", "Sursa", ValueKind::Text, 80),
         GridColumn("DEST", "Destinatie", ValueKind::Text, 80), GridColumn("TIPOP", "Aplicat la", ValueKind::Text, 120),
         GridColumn("CODSABLON", "Cod sablon", ValueKind::Text, 80),
         GridColumn("DENUMIRESABLON", "Denumire sablon", ValueKind::Text, 160),
         GridColumn("TAXAREINVERSA", "Taxare invesa", ValueKind::Boolean, 90),
         GridColumn("TVALAINCASARE", "Tva la incasare", ValueKind::Boolean, 95),
         GridColumn("POZITIA", "Pozitia", ValueKind::Integer, 55), GridColumn("DEBIT", "Debit", ValueKind::Text, 80),
         GridColumn("CREDIT", "Credit", ValueKind::Text, 80), GridColumn("FORMULA", "Formula", ValueKind::Text, 150),
         GridColumn("TAXDEBITCREDIT", "Raportare taxe (SAF-T)", ValueKind::Text, 140),
         GridColumn("FARAJURNAL", "Fara jurnal TVA", ValueKind::Boolean, 100),
         GridColumn("ISDISTINCT", "Inregistrare distincta", ValueKind::Text, 130),
         GridColumn("NEGATIV", "Negativ (suma inversa)", ValueKind::Text, 140), GridColumn("ID", "ID", ValueKind::Integer).hidden(false)});
    cxGrid1DBTableView1->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    cxGroupBox3 = new QWidget(this);
    cxGroupBox3->setObjectName(QStringLiteral("cxGroupBox3"));
    raportare = new QComboBox(cxGroupBox3);
    raportare->setObjectName(QStringLiteral("raportare"));
    // The chosen text itself is passed to AplicaRaportareTaxe, so these items are data as well as
    // labels and should not be translated or reworded on their own.
    raportare->addItems({QStringLiteral("-"), QStringLiteral("Debit"), QStringLiteral("Credit")});
    cxButton13 = buton(cxGroupBox3, "cxButton13", QStringLiteral("Sa&lveaza"));
    cxButton14 = buton(cxGroupBox3, "cxButton14", QStringLiteral("Iesi&re"));
    auto* p = new QHBoxLayout(cxGroupBox3);
    p->addWidget(new QLabel(QStringLiteral("Raportare taxe (SAF-T)"), cxGroupBox3));
    p->addWidget(raportare, 1);
    p->addWidget(cxButton13);
    p->addWidget(cxButton14);
    cxGroupBox3->hide();
    AdvGlowButton6 = buton(this, "AdvGlowButton6", QStringLiteral("&Iesire"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addWidget(cxGroupBox3);
    lay->addLayout(bara({}, {AdvGlowButton6}));
    resize(1250, 600);
    // The first two commands write at once, while the third only opens the panel where a value is
    // chosen and then saved.
    connect(cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu m(this);
        m.addAction(QStringLiteral("Aplica \"Fara jurnal TVA\""), this, &TForm1084::AplicaFarajurnalTVA1Click);
        m.addAction(QStringLiteral("Aplica \"Cu jurnal TVA\""), this, &TForm1084::AplicaCujurnalTVA1Click);
        m.addSeparator();
        m.addAction(QStringLiteral("Aplica raportare taxe (SAF-T)"), this, &TForm1084::AplicaraportaretaxeSAFT1Click);
        m.exec(cxGrid1DBTableView1->mapToGlobal(pos));
    });
    connect(cxButton13, &QPushButton::clicked, this, &TForm1084::cxButton13Click);
    connect(cxButton14, &QPushButton::clicked, this, &TForm1084::cxButton14Click);
    connect(AdvGlowButton6, &QPushButton::clicked, this, &QWidget::close);
}

void TForm1084::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogareSabloane();
}

// Gives one row for each template line, with the template's own fields repeated: a template with
// three lines takes three rows with the same SURSA and DEST. The inner join leaves out templates
// without lines. There is no "order by", so the row order is up to the database.
void TForm1084::InterogareSabloane()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select b.SURSA, b.DEST, b.CODSABLON, b.DENUMIRESABLON, b.TIPOP, b.TAXAREINVERSA, "
                                "b.TVALAINCASARE, a.* from PSABLOANE a join SABLOANE b on b.IDSABLON = a.IDSABLON"));
        q.open();
        cxGrid1DBTableView1->fill(q);
    });
}

// Returns PSABLOANE ids, not template ids, so a change touches just the selected lines and not
// their whole templates.
QList<int> TForm1084::pozitiileSelectate() const
{
    // the selected rows only: a focused row that is not selected takes no change
    QList<int> ids;
    for (int r : cxGrid1DBTableView1->view()->selectedDataRows())
        if (r >= 0)
            ids << cxGrid1DBTableView1->value(r, "ID").toInt();
    return ids;
}

// The value 1 sets FARAJURNAL, meaning no VAT journal for the line; AplicaCujurnalTVA1Click passes
// 0 to undo it. The reload shows the stored result.
void TForm1084::AplicaFarajurnalTVA1Click()
{
    AplicaFaraJurnal(pozitiileSelectate(), 1, wTrans_, s_.messages());
    InterogareSabloane();
}

void TForm1084::AplicaCujurnalTVA1Click()
{
    AplicaFaraJurnal(pozitiileSelectate(), 0, wTrans_, s_.messages());
    InterogareSabloane();
}

// Nothing is written here. The grid stays usable while the panel is open, and the selection is
// read only when cxButton13Click runs.
void TForm1084::AplicaraportaretaxeSAFT1Click()
{
    cxGroupBox3->show();
}

// Uses the selection of this moment together with the combo's text, "-" included. The panel closes
// and the grid is reloaded whatever the outcome.
void TForm1084::cxButton13Click()
{
    AplicaRaportareTaxe(pozitiileSelectate(), raportare->currentText(), wTrans_, s_.messages());
    cxGroupBox3->hide();
    InterogareSabloane();
}

void TForm1084::cxButton14Click()
{
    cxGroupBox3->hide();
}

// The handlers keep a reference to services, so services must live as long as the pickers can call
// them.
void inregistreazaRegistrulSabloanelor(shell::Services& services)
{
    // The mode must be set before exec(), which returns only when the dialog closes. The choice is
    // delivered from inside ValideazaAlegerea, so nothing is left to read from the window
    // afterwards and it can live on the stack.
    services.pickers().setOpener(QStringLiteral("TForm66"), [&services](int mode) {
        TForm66 w(services);
        w.SeteazaModAlegere(mode);
        w.exec();
    });
    // Answers for accounts chosen in TForm33 on behalf of the template editor. Mode 3 writes to
    // the focused account column of the current line and passes on false when neither column is
    // focused. Mode 4 fills the first account box and mode 5 the second. Without an editor window
    // the choice is refused.
    for (const int mod : {3, 4, 5})
        services.pickers().add(QStringLiteral("TForm33"), mod, [&services, mod](const shell::PickedRow& r) {
            TForm61* e = services.commands().window<TForm61>();
            if (!e)
                return false;
            if (mod == 3)
                return e->contPeLinie(r.text("DENCONT"));
            e->contInCaseta(mod == 4, r.text("DENCONT"));
            return true;
        });
}

} // namespace ledger
