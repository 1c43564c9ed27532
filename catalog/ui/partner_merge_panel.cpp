// The register's merge panel ("Unificare partener"): the focused partner is the
// one replaced, the kept one comes from the picker (mode 127) or its typed id.

#include "catalog/partner_merge.h"
#include "catalog/ui/partner_register_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace catalog {

// Builds the merge panel hidden and wires its command. The two boxes of the kept partner,
// cxTextEdit8 and cxButtonEdit3, are not created here but moved in from elsewhere, so they must
// exist before this runs.
void TForm68::addMergePanel()
{
    panouUnificare = new QFrame(this);
    panouUnificare->setObjectName(QStringLiteral("panouUnificare"));
    panouUnificare->setFrameShape(QFrame::Panel);
    panouUnificare->setAutoFillBackground(true);
    cxTextEdit7 = new QLineEdit(panouUnificare);
    cxTextEdit7->setObjectName(QStringLiteral("cxTextEdit7"));
    cxButtonEdit2 = new QLineEdit(panouUnificare);
    cxButtonEdit2->setObjectName(QStringLiteral("cxButtonEdit2"));
    // The panel floats over the window outside its layouts, so nothing else gives it a size, and
    // the centring in Unificarepartener1Click() relies on that size.
    cxButtonEdit2->setReadOnly(true);
    cxButtonEdit3->setParent(panouUnificare);
    cxTextEdit8->setParent(panouUnificare);
    auto* alege = cxButtonEdit3->addAction(style()->standardIcon(QStyle::SP_FileDialogStart), QLineEdit::TrailingPosition);
    cxButton20 = new QPushButton(QStringLiteral("S&tart"), panouUnificare);
    cxButton20->setObjectName(QStringLiteral("cxButton20"));
    auto* iesire = new QPushButton(QStringLiteral("Iesi&re"), panouUnificare);
    iesire->setObjectName(QStringLiteral("cxButton21"));
    auto* g = new QGridLayout(panouUnificare);
    g->addWidget(new QLabel(QStringLiteral("Partenerul de sters"), panouUnificare), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Cod unic"), panouUnificare), 1, 0);
    g->addWidget(cxTextEdit7, 1, 1);
    g->addWidget(cxButtonEdit2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Partenererul corect"), panouUnificare), 2, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Cod unic"), panouUnificare), 3, 0);
    g->addWidget(cxTextEdit8, 3, 1);
    g->addWidget(cxButtonEdit3, 3, 2);
    g->addWidget(cxButton20, 4, 1);
    g->addWidget(iesire, 4, 2);
    g->setColumnMinimumWidth(2, 320);
    panouUnificare->adjustSize();
    panouUnificare->hide();

    Unificarepartener1 = new QAction(QStringLiteral("Unificare partener"), this);
    Unificarepartener1->setObjectName(QStringLiteral("Unificarepartener1"));
    connect(Unificarepartener1, &QAction::triggered, this, &TForm68::Unificarepartener1Click);
    connect(alege, &QAction::triggered, this, [this] { openPartnerPicker(s_, 127); });
    // Emitted on Enter and when the box loses focus. A rejected entry stores 0, so an earlier id
    // does not linger behind an emptied box.
    connect(cxTextEdit7, &QLineEdit::editingFinished, this, [this] {
        idPartenerVechi_ = validateMergeId(cxTextEdit7, cxButtonEdit2);
    });
    connect(cxTextEdit8, &QLineEdit::editingFinished, this, [this] {
        SeteazaIdPartenerNou(validateMergeId(cxTextEdit8, cxButtonEdit3));
    });
    connect(cxButton20, &QPushButton::clicked, this, &TForm68::cxButton20Click);
    connect(iesire, &QPushButton::clicked, panouUnificare, &QWidget::hide);
}

// Turns typed text into a partner id and shows the partner's name beside it. For " 42 " it looks
// up partner 42, rewrites the box as "42" and returns 42. For "abc" the conversion fails, no query
// runs, both boxes are cleared and 0 comes back, which stands for no partner.
int TForm68::validateMergeId(QLineEdit* id, QLineEdit* name)
{
    bool ok = false;
    const int v = id->text().trimmed().toInt(&ok);
    QString den;
    if (ok)
        shell::readScoped(rTrans_, s_.messages(), QStringLiteral("Dosar parteneri"), [&] {
            platform::db::Query q(rTrans_);
            q.setSql(QStringLiteral("select DENUMIRE from PARTENERI where IDPARTENER = :ID"));
            q.set(QStringLiteral("ID"), v);
            q.execute();
            // From here ok no longer means that the text was a number but that a partner with this
            // id was found.
            ok = !q.eof();
            if (ok)
                den = q.field(0).asString();
        });
    if (!ok) {
        id->clear();
        name->clear();
        return 0;
    }
    id->setText(QString::number(v));
    name->setText(den);
    return v;
}

void TForm68::Unificarepartener1Click()
{
    // Needs both a selection and a focused row, yet only the focused row is used, however many are
    // selected.
    if (cxGridDBTableView2->selectedRows().isEmpty() || cxGridDBTableView2->currentRow() < 0)
        return;
    idPartenerVechi_ = cxGridDBTableView2->currentValue(QStringLiteral("IDPARTENER")).toInt();
    cxTextEdit7->setText(QString::number(idPartenerVechi_));
    cxButtonEdit2->setText(cxGridDBTableView2->currentValue(QStringLiteral("DENUMIRE")).toString());
    // Centred again on each opening, as the window may have been resized since; raise() then puts
    // the panel above its sibling widgets.
    panouUnificare->move((width() - panouUnificare->width()) / 2, (height() - panouUnificare->height()) / 2);
    panouUnificare->show();
    panouUnificare->raise();
}

void TForm68::cxButton20Click()
{
    const MergeRequest r{idPartenerVechi_, idPartenerNou(), cxButtonEdit2->text(), cxButtonEdit3->text()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors, so each one set needs one restore. Doing it in a destructor
    // covers a normal return and an exception alike.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    // The callback lets pending events run whenever the merge calls it, so the window can repaint
    // during a long run. The request is put together before that, from the ids and names in force
    // at the click.
    UnificaParteneri(rTrans_, wTrans_, s_.messages(), r, [] { QApplication::processEvents(); });
}

} // namespace catalog
