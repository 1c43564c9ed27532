/*
 * Lists the menu entries under a filter and edits one at a time in a panel that takes the place of
 * the main buttons. InterogareMeniuKorvane reads the entries into intrari_ and the grid; it runs
 * on show, on each change of the filter text and after a save. AdaugaClick and ModificaClick
 * record the mode and id before opening the panel, and SalveazaClick combines those with the
 * panel's fields, validates them and writes through wTr_. Grid row i must stay intrari_[i], since
 * ModificaClick looks entries up by row.
 */
#include "admin/ui/quick_menu_editor_window.h"
#include "admin/ui/grid_ids.h"
#include "platform/db/db_error.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitlu = QStringLiteral("Korvane");
}

TForm632::TForm632(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm632"));
    setWindowTitle(QStringLiteral("Meniu Korvane - Cautare rapida"));

    cOptiuneFiltru = new QComboBox(this);
    cOptiuneFiltru->addItems(admin::kOptiuniFiltruMeniu);
    eFiltru = new QLineEdit(this);
    eFiltru->setPlaceholderText(QStringLiteral("Filtru ..."));
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    grila = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("ID"), QStringLiteral("Cod unic"), ValueKind::Integer, 70).count(),
               GridColumn(QStringLiteral("DESCRIERE"), QStringLiteral("Denumire meniu"), ValueKind::Text, 300),
               GridColumn(QStringLiteral("CATEGORIE"), QStringLiteral("Categorie"), ValueKind::Text, 140),
               GridColumn(QStringLiteral("CUVINTECHEIE"), QStringLiteral("Cuvinte cheie - cautare meniu"), ValueKind::Text, 300)});

    butoane = new QWidget(this);
    bAdauga = new QPushButton(QStringLiteral("&Adauga"), butoane);
    bModifica = new QPushButton(QStringLiteral("&Modifica"), butoane);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), butoane);
    auto* hb = new QHBoxLayout(butoane);
    hb->addWidget(bAdauga);
    hb->addWidget(bModifica);
    hb->addStretch();
    hb->addWidget(bIesire);

    panou = new QWidget(this);
    eDenumire = new QLineEdit(panou);
    eDenumire->setReadOnly(true);
    // a fixed list: a category is chosen, never typed
    cCategorie = new QComboBox(panou);
    cCategorie->addItems(admin::kCategoriiMeniu);
    // Filling an empty combo box selects its first item; -1 undoes that, so no category is set
    // until one is picked.
    cCategorie->setCurrentIndex(-1);
    eCuvinteCheie = new QLineEdit(panou);
    bSalveaza = new QPushButton(QStringLiteral("&Salveaza"), panou);
    bIesirePanou = new QPushButton(QStringLiteral("&Iesire"), panou);
    auto* fp = new QFormLayout(panou);
    fp->addRow(QStringLiteral("Denumire meniu"), eDenumire);
    fp->addRow(QStringLiteral("Categorie"), cCategorie);
    fp->addRow(QStringLiteral("Cuvinte cheie"), eCuvinteCheie);
    auto* bp = new QHBoxLayout;
    bp->addStretch();
    bp->addWidget(bSalveaza);
    bp->addWidget(bIesirePanou);
    fp->addRow(bp);
    panou->hide();

    auto* filtre = new QHBoxLayout;
    filtre->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    filtre->addWidget(cOptiuneFiltru);
    filtre->addWidget(eFiltru, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(butoane);
    lay->addWidget(panou);
    lay->addLayout(filtre);
    lay->addWidget(grila);
    resize(1000, 600);

    connect(eFiltru, &QLineEdit::textChanged, this, &TForm632::InterogareMeniuKorvane);
    connect(bAdauga, &QPushButton::clicked, this, &TForm632::AdaugaClick);
    connect(bModifica, &QPushButton::clicked, this, &TForm632::ModificaClick);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    platform::ui::closeOnEscape(this);
    connect(bSalveaza, &QPushButton::clicked, this, &TForm632::SalveazaClick);
    connect(bIesirePanou, &QPushButton::clicked, this, &TForm632::IesirePanouClick);
}

void TForm632::SeteazaModificare(int mod)
{
    modificare_ = mod;
}

void TForm632::SeteazaIdMeniu(int id)
{
    idMeniu_ = id;
}

void TForm632::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogareMeniuKorvane();
    eFiltru->setFocus();
}

void TForm632::InterogareMeniuKorvane()
{
    // The id, not the row number, is remembered, because a new filter can move the same entry to
    // another row.
    const int curent = admin::IdCurent(*grila);
    const bool citit = shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        // The combo box text is turned into a column by ColoanaFiltru, so the items shown there
        // must be ones it knows.
        intrari_ = admin::InterogareMeniuKorvane(s_.tg().useri, rTr_, admin::ColoanaFiltru(cOptiuneFiltru->currentText()),
                                                 eFiltru->text());
    });
    // After a failed read the old entries are dropped, so the list and the grid are emptied
    // together and still agree.
    if (!citit)
        intrari_.clear();
    grila->fillRows(int(intrari_.size()), [this](int i) {
        const admin::IntrareMeniuKorvane& e = intrari_[i];
        return QVariantList{e.id, e.descriere, e.categorie, e.cuvinteCheie};
    });
    admin::Pozitioneaza(*grila, curent);
}

void TForm632::arataPanou(bool vizibil)
{
    // One of the two is visible at a time, so the mode and id cannot be changed through the main
    // buttons while the panel is open. The grid stays usable, which is why a save goes by idMeniu_
    // and not by the current row.
    butoane->setVisible(!vizibil);
    panou->setVisible(vizibil);
}

void TForm632::alegeCategoria(const QString& categorie)
{
    // findText matches exactly and with case by default, so a category differing only in case
    // counts as missing.
    int i = cCategorie->findText(categorie);
    // an entry written outside the editor may carry a category the list lacks
    if (i < 0 && !categorie.isEmpty()) {
        // The added item stays in the list for later edits, where findText will then find it.
        cCategorie->addItem(categorie);
        i = cCategorie->count() - 1;
    }
    // An empty category that is not in the list leaves i at -1, which clears the choice left by
    // the entry edited before.
    cCategorie->setCurrentIndex(i);
}

void TForm632::AdaugaClick()
{
    // Id 0 goes with mode 1, as there is no stored entry yet.
    SeteazaIdMeniu(0);
    SeteazaModificare(1);
    arataPanou(true);
    eDenumire->setFocus();
}

void TForm632::ModificaClick()
{
    const int rand = grila->currentRow();
    // Covers an empty list and a grid without a current row; `at` must not be given an index
    // outside the list.
    if (intrari_.isEmpty() || rand < 0 || rand >= intrari_.size())
        return;
    // `e` refers into intrari_, so the list must not be read again before its last use below.
    const admin::IntrareMeniuKorvane& e = intrari_.at(rand);
    SeteazaIdMeniu(e.id);
    eDenumire->setText(e.descriere);
    alegeCategoria(e.categorie);
    eCuvinteCheie->setText(e.cuvinteCheie);
    SeteazaModificare(2);
    arataPanou(true);
    eDenumire->setFocus();
}

void TForm632::SalveazaClick()
{
    const admin::IntrareMeniuKorvane e{idMeniu_, eDenumire->text(), cCategorie->currentText(), eCuvinteCheie->text()};
    // Checked before any write. The focus goes to the field at fault, with the category standing
    // for everything that is not the name.
    if (const auto eroare = admin::ValidareMeniu(e)) {
        s_.messages().eroare(kTitlu, eroare->mesaj);
        if (eroare->camp == admin::CampMeniu::Denumire)
            eDenumire->setFocus();
        else
            cCategorie->setFocus();
        return;
    }
    // Every mode but 1 counts as a change, including the initial 0.
    const auto mod = modificare_ == 1 ? admin::ModMeniu::Nou : admin::ModMeniu::Modificare;
    int id = 0;
    // When the write fails the panel stays open with what was typed, ready for another try.
    if (!shell::ScrieInBaza(wTr_, s_.messages(), QString(),
                            [&] { id = admin::SalveazaMeniu(s_.tg().useri, wTr_, mod, e); }))
        return;
    SeteazaIdMeniu(id);
    InterogareMeniuKorvane();
    // The read above has already gone back to the row that was current before it; this second call
    // moves to the saved entry, which may be another one.
    admin::Pozitioneaza(*grila, id);
    arataPanou(false);
}

void TForm632::IesirePanouClick()
{
    // Nothing is written, and the mode, id and fields stay set until the panel is next opened or
    // saved.
    arataPanou(false);
}

} // namespace admin
