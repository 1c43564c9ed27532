/*
 * Builds a complete register window from a Nomenclature description: the grid columns, the search
 * box and one editor per editable field. Adding and changing share one panel; editing_ tells them
 * apart, empty for a new row and holding the key for an existing one. Saving collects the editors'
 * values, lets the derived window complete them, stores them, then closes the panel, reloads the
 * list and moves to the saved row. Derived windows step in through panelOpened(),
 * completeValues(), save() and remove().
 */
#include "catalog/ui/nomenclature_register.h"
#include "catalog/ui/store_controls.h"
#include "catalog/ui/picker_choice.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

// Turns the fields into grid columns, a tick taking precedence over the integer flag. The key is
// appended when no field shows it, because editing, deleting and repositioning read it from the
// grid. At least one field is required, as the first column carries the count.
QVector<platform::ui::GridColumn> columnsOf(const Nomenclature& n)
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> c;
    bool keyShown = false;
    for (const NomenclatureField& f : n.fields) {
        c << GridColumn(f.column, f.caption,
                        f.kind == FieldKind::Tick ? ValueKind::Boolean : f.integer ? ValueKind::Integer : ValueKind::Text, f.width);
        keyShown = keyShown || f.column == n.key;
    }
    c.front().count(QStringLiteral("#"));
    if (!keyShown)
        c << GridColumn(n.key, n.key, ValueKind::Integer, 60).hidden(false);
    return c;
}

// False for combos, ticks and a null pointer, since the cast then gives null.
bool isReadOnlyLine(QWidget* e)
{
    auto* line = qobject_cast<QLineEdit*>(e);
    return line && line->isReadOnly();
}

} // namespace

// Only a reference to `n` is kept, so the description must outlive the window.
NomenclatureRegister::NomenclatureRegister(shell::Services& services, const Nomenclature& n, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest), n_(n)
{
    setWindowTitle(n.title);

    dxEdit1 = filterBox(this);
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(n.fields.front().caption, this));
    sus->addWidget(dxEdit1, 1);
    // Without an archived column the box is never created and `arhivate` stays null, which
    // Interogare() checks before using it.
    if (!n.archived.isEmpty()) {
        arhivate = new QCheckBox(QStringLiteral("Ar&hivate"), this);
        sus->addWidget(arhivate);
        connect(arhivate, &QCheckBox::toggled, this, &NomenclatureRegister::Interogare);
    }
    valideaza = commandButton(this, "&Valideaza alegerea");
    valideaza->setVisible(false);
    sus->addWidget(valideaza);

    grid = new platform::ui::Grid(this, columnsOf(n));
    grid->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    grid->setMultiSelect(n.picker);

    bar_ = new QWidget(this);
    buttonRow_ = new QHBoxLayout(bar_);
    buttonRow_->setContentsMargins(0, 0, 0, 0);
    adauga = commandButton(bar_, "&Adauga");
    modifica = commandButton(bar_, "&Modifica");
    sterge = commandButton(bar_, "&Sterge");
    iesire = commandButton(bar_, "&Iesire");
    buttonRow_->addWidget(adauga);
    buttonRow_->addWidget(modifica);
    buttonRow_->addWidget(sterge);
    buttonRow_->addStretch();
    buttonRow_->addWidget(iesire);

    panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    auto* panelLay = new QVBoxLayout(panel);
    panelLay->setContentsMargins(0, 0, 0, 0);
    form_ = new QFormLayout;
    for (const NomenclatureField& f : n.fields) {
        QWidget* e = nullptr;
        if (f.kind == FieldKind::Text) {
            e = new QLineEdit(panel);
        } else if (f.kind == FieldKind::Choice) {
            auto* c = new QComboBox(panel);
            c->addItems(f.choices);
            e = c;
        } else if (f.kind == FieldKind::Tick) {
            e = new QCheckBox(panel);
        } else {
            // Other kinds get no editor; their values can be supplied in completeValues().
            continue;
        }
        e->setObjectName(f.column);
        editors.insert(f.column, e);
        form_->addRow(f.caption, e);
    }
    panelLay->addLayout(form_);
    auto* jos = new QHBoxLayout;
    salveaza = commandButton(panel, "&Salveaza");
    renunta = commandButton(panel, "&Renunta");
    jos->addStretch();
    jos->addWidget(salveaza);
    jos->addWidget(renunta);
    panelLay->addLayout(jos);
    panel->setVisible(false);
    // Held in an optional because the panel it watches is created only in this constructor body.
    edits_.emplace(panel);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(grid, 1);
    lay->addWidget(panel);
    lay->addWidget(bar_);
    int width = 80;
    for (const auto& c : grid->data().columns())
        width += c.visible ? c.width : 0;
    // Kept between 520 and 1200: visible columns of 150 and 250 give 80 + 400 = 480, raised to
    // 520.
    resize(qBound(520, width, 1200), 520);

    connect(dxEdit1, &QLineEdit::textChanged, this, &NomenclatureRegister::Interogare);
    connect(dxEdit1, &QLineEdit::returnPressed, this, &NomenclatureRegister::ValideazaAlegerea);
    connect(grid, &platform::ui::Grid::rowChosen, this, &NomenclatureRegister::ValideazaAlegerea);
    connect(valideaza, &QPushButton::clicked, this, &NomenclatureRegister::ValideazaAlegerea);
    connect(adauga, &QPushButton::clicked, this, &NomenclatureRegister::AdaugaClick);
    connect(modifica, &QPushButton::clicked, this, &NomenclatureRegister::ModificaClick);
    connect(sterge, &QPushButton::clicked, this, &NomenclatureRegister::StergeClick);
    connect(iesire, &QPushButton::clicked, this, &NomenclatureRegister::reject);
    connect(salveaza, &QPushButton::clicked, this, &NomenclatureRegister::SalveazaClick);
    connect(renunta, &QPushButton::clicked, this, &NomenclatureRegister::RenuntaClick);
}

void NomenclatureRegister::SeteazaModAlegere(int mode)
{
    mode_ = mode;
    valideaza->setVisible(n_.picker && mode != 0);
}

void NomenclatureRegister::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    dxEdit1->setFocus();
    Interogare();
}

void NomenclatureRegister::Interogare()
{
    // Read before the refill replaces the rows, so the same row can be made current again
    // afterwards. It is looked up by key, as a new filter may shift its position.
    const QVariant current = grid->currentValue(n_.key);
    shell::readScoped(rTrans_, s_.messages(), n_.title, [&] {
        platform::db::Query q(rTrans_);
        openNomenclatureList(q, n_, dxEdit1->text(), arhivate && arhivate->isChecked());
        grid->fill(q);
    });
    if (current.isValid())
        grid->positionOn(n_.key, current);
}

void NomenclatureRegister::ValideazaAlegerea()
{
    if (n_.picker && chooseRows(s_, objectName(), mode_, *grid))
        accept();
}

void NomenclatureRegister::openPanel(int dataRow)
{
    // Cleared first, so that a new row does not inherit the key of an earlier edit and overwrite
    // that row.
    editing_.reset();
    if (dataRow >= 0)
        editing_ = grid->value(dataRow, n_.key);
    for (const NomenclatureField& f : n_.fields) {
        QWidget* e = editors.value(f.column);
        // For a new row the invalid value empties the text and clears the tick. A combo shows
        // nothing when the value is not among its choices, as findText() then returns -1.
        const QVariant v = dataRow >= 0 ? grid->value(dataRow, f.column) : QVariant();
        if (auto* line = qobject_cast<QLineEdit*>(e))
            line->setText(v.toString().trimmed());
        else if (auto* combo = qobject_cast<QComboBox*>(e))
            combo->setCurrentIndex(combo->findText(v.toString().trimmed()));
        else if (auto* tick = qobject_cast<QCheckBox*>(e))
            tick->setChecked(v.toInt() != 0);
    }
    // a typed key is not changed: the rows of other tables follow it
    if (n_.generator.isEmpty())
        if (auto* line = qobject_cast<QLineEdit*>(editors.value(n_.fields.front().column)))
            line->setReadOnly(dataRow >= 0);
    panelOpened(dataRow);
    bar_->setVisible(false);
    panel->setVisible(true);
    // Comes after the editors are filled and panelOpened() has run, so that only what the user
    // changes later counts as an edit.
    edits_->markSaved();
    // Focus goes to the first editor that can be typed in; with a locked key in the first field,
    // that is the next one.
    for (const NomenclatureField& f : n_.fields)
        if (QWidget* e = editors.value(f.column); e && !isReadOnlyLine(e)) {
            e->setFocus();
            break;
        }
}

void NomenclatureRegister::closePanel()
{
    panel->setVisible(false);
    bar_->setVisible(true);
    editing_.reset();
    grid->setFocus();
}

void NomenclatureRegister::AdaugaClick()
{
    openPanel(-1);
}

void NomenclatureRegister::ModificaClick()
{
    const int r = grid->currentRow();
    if (r >= 0)
        openPanel(r);
}

void NomenclatureRegister::StergeClick()
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    // The list is read again only if the row was really removed.
    if (remove(grid->value(r, n_.key), grid->value(r, n_.fields.front().column).toString()))
        Interogare();
}

// Values are keyed by column name, so the hash's arbitrary order does not matter. A combo with no
// selection gives an empty string, and a tick gives 1 or 0.
NomenclatureValues NomenclatureRegister::panelValues() const
{
    NomenclatureValues v;
    for (auto it = editors.cbegin(); it != editors.cend(); ++it) {
        if (auto* line = qobject_cast<QLineEdit*>(it.value()))
            v.insert(it.key(), line->text());
        else if (auto* combo = qobject_cast<QComboBox*>(it.value()))
            v.insert(it.key(), combo->currentIndex() < 0 ? QString() : combo->currentText());
        else if (auto* tick = qobject_cast<QCheckBox*>(it.value()))
            v.insert(it.key(), tick->isChecked() ? 1 : 0);
    }
    return v;
}

void NomenclatureRegister::SalveazaClick()
{
    NomenclatureValues values = panelValues();
    // Runs after the panel is read and before saving, so the window can add columns that have no
    // editor.
    completeValues(values);
    const std::optional<QVariant> saved = save(values, editing_);
    // On failure the panel stays open with the typed values, ready for another try.
    if (!saved)
        return;
    edits_->markSaved();
    closePanel();
    Interogare();
    // Needed after the reload, which returns to the row that was current before; for a new row the
    // key is known only from what save() returned.
    grid->positionOn(n_.key, *saved);
}

void NomenclatureRegister::RenuntaClick()
{
    closePanel();
}

std::optional<QVariant> NomenclatureRegister::save(const NomenclatureValues& values, const std::optional<QVariant>& key)
{
    return saveNomenclatureRow(wTrans_, s_.messages(), n_, values, key);
}

bool NomenclatureRegister::remove(const QVariant& key, const QString& name)
{
    return deleteNomenclatureRow(wTrans_, s_.messages(), n_, key, name);
}

// Also reached by Escape and the title bar's close button, which QDialog routes here. It asks only
// when the panel is open with changes, and a refusal keeps everything as it was. RenuntaClick()
// drops the edits without asking.
void NomenclatureRegister::reject()
{
    if (panel->isVisible() && edits_->changed() && !shell::confirmaRenuntarea(s_.messages(), n_.title))
        return;
    // Restores the button row, so a window shown again does not start with the old panel open.
    closePanel();
    QDialog::reject();
}

} // namespace catalog
