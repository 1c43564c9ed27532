/*
 * Shows the company's master data as a two-column tree, with captions on the left and one editor
 * per field on the right. The list from CampuriDateFirma drives everything: the constructor builds
 * a row and an editor from each entry, puneValori fills the editors, and Valori collects them
 * again, all keyed by column name. Showing the window reads the data. Saving validates the
 * collected values, writes them and closes. modificari_ tracks edits since the last markSaved, so
 * every load and successful save has to end with that call.
 */
#include "admin/ui/company_data_window.h"
#include "platform/ui/window_keys.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace admin {

namespace {

const QString kTitlu = QStringLiteral("Date firma");

// Picks the editor from the field's type. puneValori and Valori later recognise it by its widget
// class, so a type that brings a new widget class needs a branch in both of them.
QWidget* editorPentru(const admin::CampDateFirma& c, QWidget* parinte)
{
    switch (c.tip) {
    case admin::TipCampFirma::Text: return new QLineEdit(parinte);
    case admin::TipCampFirma::Numar: {
        auto* e = new QDoubleSpinBox(parinte);
        e->setDecimals(c.zecimale);
        // A QDoubleSpinBox starts with a range of 0 to 99.99 and clamps what it is given, so
        // without this a stored 2500 would show as 99.99. Values are also rounded to the decimals
        // set above: with two of them, 12.346 becomes 12.35.
        e->setRange(-1e15, 1e15);
        e->setGroupSeparatorShown(c.zecimale > 0);
        return e;
    }
    case admin::TipCampFirma::Intreg: {
        auto* e = new QSpinBox(parinte);
        // The default range of a QSpinBox is 0 to 99; the full int range keeps a stored number
        // from being clamped.
        e->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return e;
    }
    // Both kinds of check box come out of Valori as a bool; how each is stored is not decided in
    // this window.
    case admin::TipCampFirma::BifaTF:
    case admin::TipCampFirma::Bifa01: return new QCheckBox(parinte);
    case admin::TipCampFirma::Lista: {
        auto* e = new QComboBox(parinte);
        e->addItems(c.lista);
        return e;
    }
    }
    return nullptr;
}

} // namespace

TForm54::TForm54(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest),
      modificari_(this)
{
    setObjectName(QStringLiteral("TForm54"));
    setWindowTitle(QStringLiteral("Date firma ..."));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    firma = new QTreeWidget(this);
    firma->setColumnCount(2);
    firma->setHeaderHidden(true);
    QHash<QString, QTreeWidgetItem*> randuri;
    for (const admin::CampDateFirma& c : admin::CampuriDateFirma()) {
        // A row hangs under its parent only if the parent's column is already in randuri, so
        // parents must come before their children in the list. A field whose parent is not found
        // becomes a top-level row.
        QTreeWidgetItem* parinte = randuri.value(c.parinte);
        auto* rand = parinte ? new QTreeWidgetItem(parinte) : new QTreeWidgetItem(firma);
        rand->setText(0, c.eticheta);
        QWidget* e = editorPentru(c, firma);
        e->setObjectName(c.coloana);
        // The tree takes ownership of the editor; editori_ keeps a plain pointer for finding it by
        // column.
        firma->setItemWidget(rand, 1, e);
        randuri.insert(c.coloana, rand);
        editori_.insert(c.coloana, e);
    }
    firma->expandAll();
    // the captions whole, however long
    firma->resizeColumnToContents(0);
    // 287 is a minimum: contents 200 wide still give 287, while contents 340 wide keep their 340.
    firma->setColumnWidth(0, std::max(firma->columnWidth(0), 287));
    AdvGlowButton2 = new QPushButton(QStringLiteral("&Salveaza"), this);
    AdvGlowButton1 = new QPushButton(QStringLiteral("&Iesire"), this);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(AdvGlowButton2);
    jos->addWidget(AdvGlowButton1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(firma, 1);
    lay->addLayout(jos);
    resize(750, 700);

    connect(AdvGlowButton2, &QPushButton::clicked, this, &TForm54::AdvGlowButton2Click);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &QWidget::close);
    platform::ui::closeOnEscape(this);
    // Takes the freshly built editors as the saved state, so closing after a failed first read
    // does not ask about edits nobody made.
    modificari_.markSaved();
}

void TForm54::showEvent(QShowEvent* e)
{
    InterogDateFirma();
    QWidget::showEvent(e);
}

// Filling the editors changes them, so markSaved has to come after puneValori. If the read fails,
// both the editors and the saved state stay as they were.
void TForm54::InterogDateFirma()
{
    admin::ValoriDateFirma v;
    if (shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { v = admin::CitesteDateFirma(s_.tg().dgest, rTrans_); })) {
        puneValori(v);
        modificari_.markSaved();
    }
}

// A column missing from v yields an invalid QVariant, which shows as empty text, zero or an
// unticked box. The widget classes tested here do not derive from one another, so the order of the
// tests does not matter.
void TForm54::puneValori(const admin::ValoriDateFirma& v)
{
    for (const admin::CampDateFirma& c : admin::CampuriDateFirma()) {
        QWidget* e = editori_.value(c.coloana);
        const QVariant x = v.value(c.coloana);
        if (auto* t = qobject_cast<QLineEdit*>(e))
            t->setText(x.toString());
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
            d->setValue(x.toDouble());
        else if (auto* i = qobject_cast<QSpinBox*>(e))
            i->setValue(x.toInt());
        else if (auto* b = qobject_cast<QCheckBox*>(e))
            b->setChecked(x.toBool());
        else if (auto* l = qobject_cast<QComboBox*>(e))
            // a stored value off the list shows nothing chosen
            l->setCurrentIndex(l->findText(x.toString()));
    }
}

// Each value has the type of its editor: text, double, int or bool, and the chosen entry's text
// for a list.
admin::ValoriDateFirma TForm54::Valori() const
{
    admin::ValoriDateFirma v;
    for (const admin::CampDateFirma& c : admin::CampuriDateFirma()) {
        QWidget* e = editori_.value(c.coloana);
        if (auto* t = qobject_cast<QLineEdit*>(e))
            v[c.coloana] = t->text();
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
            v[c.coloana] = d->value();
        else if (auto* i = qobject_cast<QSpinBox*>(e))
            v[c.coloana] = i->value();
        else if (auto* b = qobject_cast<QCheckBox*>(e))
            v[c.coloana] = b->isChecked();
        else if (auto* l = qobject_cast<QComboBox*>(e))
            v[c.coloana] = l->currentText();
    }
    return v;
}

// The editors are read once, so the values validated are exactly the values written. A validation
// message or a failed write leaves the window open with the edits still counted as unsaved.
void TForm54::AdvGlowButton2Click()
{
    const admin::ValoriDateFirma v = Valori();
    if (const auto mesaj = admin::ValideazaDateFirma(v)) {
        s_.messages().eroare(kTitlu, *mesaj);
        return;
    }
    if (shell::ScrieInBaza(wTrans_, s_.messages(), QString(),
                           [&] { admin::SalveazaDateFirma(s_.tg().dgest, wTrans_, v); })) {
        // Must come before close(), because closeEvent would otherwise ask about edits that have
        // just been saved.
        modificari_.markSaved();
        close();
    }
}

void TForm54::closeEvent(QCloseEvent* e)
{
    // The question is asked only when something has changed; ignoring the event keeps the window
    // open.
    if (modificari_.changed() && !shell::confirmaRenuntarea(s_.messages(), kTitlu))
        e->ignore();
    else
        QWidget::closeEvent(e);
}

} // namespace admin
