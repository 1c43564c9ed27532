/*
 * Edits one warehouse, new or existing, reading through one transaction and writing through
 * another. The mode has to be set before the window is shown, since showing it decides whether a
 * partner may be chosen. Saving gathers the controls into a WarehouseFields and leaves the checks
 * and the write to SalveazaGestiune. A text snapshot of the editors, savedState_, is taken on
 * show, load and save, and closing compares against it before dropping edits. A partner choice
 * comes in from outside, through the handler registered with the pickers.
 */
#include "catalog/ui/warehouse_window.h"
#include "catalog/ui/store_controls.h"
#include "catalog/ui/picker_choice.h"
#include "catalog/ui/warehouse_register_window.h"
#include "catalog/warehouses.h"
#include "platform/db/query.h"
#include "platform/ui/unsaved_edits.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Depozit/gestiune noua");
const QString kPickerParteneri = QStringLiteral("TForm68");
// The button opens the picker with this pair of name and mode, and registerWarehousePartnerMode
// registers its handler under the same pair; if the two differed, a choice would not reach this
// window.
constexpr int kModGestiune = 37;

} // namespace

TForm173::TForm173(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm173"));
    setWindowTitle(kTitlu);

    cxButtonEdit1 = new QLineEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    // Read-only because the text merely mirrors idGestionar_: both are set together in
    // SeteazaIdGestionar, and saving uses the number, not this text.
    cxButtonEdit1->setReadOnly(true);
    alegePartener = commandButton(this, "Din dosarul de &parteneri ...");
    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    dxEdit2 = new QLineEdit(this);
    dxEdit2->setObjectName(QStringLiteral("dxEdit2"));
    dxEdit2->setMaxLength(30);
    cxCheckBox1 = new QCheckBox(QStringLiteral("Stoc so&cietate"), this);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    cxCheckBox2 = new QCheckBox(QStringLiteral("A&rhivat"), this);
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    LMDButton2 = commandButton(this, "&Salveaza");
    LMDButton2->setObjectName(QStringLiteral("LMDButton2"));
    LMDButton1 = commandButton(this, "&Iesire");
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));

    auto* partener = new QHBoxLayout;
    partener->addWidget(cxButtonEdit1, 1);
    partener->addWidget(alegePartener);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cod partener"), partener);
    form->addRow(QStringLiteral("Denumire depozit/gestiune(Selectati din dosar parteneri)"), dxEdit1);
    form->addRow(QStringLiteral("Cod"), dxEdit2);
    form->addRow(QString(), cxCheckBox1);
    form->addRow(QString(), cxCheckBox2);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(LMDButton2);
    jos->addWidget(LMDButton1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addStretch();
    lay->addLayout(jos);
    resize(720, 240);

    connect(alegePartener, &QPushButton::clicked, this, [this] { openFor(s_, this, kPickerParteneri, kModGestiune); });
    connect(LMDButton2, &QPushButton::clicked, this, &TForm173::LMDButton2Click);
    // QDialog also sends Escape and the title bar's close button to reject, so every one of these
    // exits passes the unsaved-edits question.
    connect(LMDButton1, &QPushButton::clicked, this, &TForm173::reject);
}

void TForm173::SeteazaModificare(int modificare)
{
    modificare_ = modificare;
}

// Zero stands for no partner chosen and shows as an empty box, while 57 shows as "57".
void TForm173::SeteazaIdGestionar(int id)
{
    idGestionar_ = id;
    cxButtonEdit1->setText(id != 0 ? QString::number(id) : QString());
}

void TForm173::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // the key of a warehouse stays; a new one comes from the partner register when it is there
    alegePartener->setEnabled(modificare_ == 0 && s_.pickers().canOpen(kPickerParteneri));
    // Values put in before the window appears thus count as unchanged, and only later edits
    // trigger the question on closing.
    savedState_ = platform::ui::editorsState(this);
    dxEdit1->setFocus();
}

void TForm173::incarca(int id)
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from GESTIONAR where IDGESTIONAR = :id"));
        q.set("id", id);
        q.execute();
        // With no such row the lambda leaves the id and the controls as they were.
        if (q.eof())
            return;
        SeteazaIdGestionar(id);
        dxEdit1->setText(q.field("DENUMIRE").asString().trimmed());
        dxEdit2->setText(q.field("COD").asString().trimmed());
        // The two flags are stored differently: ISGEST is the letter T when set, ARHIVAT a number
        // where anything but 0 means archived.
        cxCheckBox1->setChecked(q.field("ISGEST").asString() == u"T");
        cxCheckBox2->setChecked(q.field("ARHIVAT").asInt() != 0);
    });
    // Retaken here as well, so that loading into a window already on screen does not look like an
    // edit.
    savedState_ = platform::ui::editorsState(this);
}

void TForm173::LMDButton2Click()
{
    WarehouseFields f;
    f.idGestionar = idGestionar_;
    f.denumire = dxEdit1->text();
    f.cod = dxEdit2->text();
    f.stocSocietate = cxCheckBox1->isChecked();
    f.arhivat = cxCheckBox2->isChecked();
    // On a refusal or a failed write the window stays open with the typed values and the old
    // snapshot, so closing it still asks.
    if (!SalveazaGestiune(wTrans_, s_.messages(), modificare_, f))
        return;
    savedState_ = platform::ui::editorsState(this);
    // The register may not be open, hence the null test; it is queried again only after the write
    // has succeeded.
    if (auto* registru = s_.commands().window<TForm174>())
        registru->Interogare();
    accept();
}

void TForm173::reject()
{
    // The question is asked only when the editors differ from the snapshot; returning without the
    // base call keeps the window open.
    if (platform::ui::editorsState(this) != savedState_ && !shell::confirmaRenuntarea(s_.messages(), kTitlu))
        return;
    QDialog::reject();
}

void registerWarehousePartnerMode(shell::Services& services)
{
    // The handler keeps a reference to services, which must therefore outlive the registration. It
    // returns false when no TForm173 is waiting for the choice.
    services.pickers().add(kPickerParteneri, kModGestiune, [&services](const shell::PickedRow& r) {
        TForm173* w = waitingCaller<TForm173>(services);
        if (!w)
            return false;
        w->dxEdit1->setText(r.text(QStringLiteral("DENUMIRE")));
        // The partner's key becomes the warehouse's key: choosing partner 57 makes this warehouse
        // 57.
        w->SeteazaIdGestionar(r.integer(QStringLiteral("IDPARTENER")));
        return true;
    });
}

} // namespace catalog
