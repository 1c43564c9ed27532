/*
 * Creates users from a spreadsheet: a workbook is loaded, three of its columns are matched by
 * letter, a role is chosen and every row with data is written as a user. IncarcaFisier copies the
 * first sheet into randuri_, which feeds both the grid and StartImportClick, so the import works
 * on the rows as loaded and does not open the file again. StartImportClick refuses to run until
 * SeteazaIdRolImport has set a role, then sends each row through its own ScrieInBaza call on wTr_.
 * It ends by emitting importat, which tells the owner that the users may have changed.
 */
#include "admin/ui/users_import_panel.h"
#include "admin/ui/role_picker_window.h"
#include "admin/users.h"
#include "platform/files/workbook.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/grid.h"
#include "shell/core/error_texts.h"
#include "shell/core/write_pattern.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <algorithm>

namespace admin {

namespace {

const QString kTitlu = QStringLiteral("Korvane");

// The letters A to G as a chooser. The index of an item is the zero-based column number that
// celula looks up, so implicit 1 preselects B and reads the second cell of a row.
QComboBox* litere(QWidget* parent, int implicit)
{
    auto* c = new QComboBox(parent);
    for (char l = 'A'; l <= 'G'; ++l)
        c->addItem(QString(QChar(l)));
    c->setCurrentIndex(implicit);
    return c;
}

// The text of a chosen cell, trimmed; a row shorter than the column gives an empty text.
QString celula(const QStringList& rand, const QComboBox* coloana)
{
    return rand.value(coloana->currentIndex()).trimmed();
}

} // namespace

PanouImportUtilizatori::PanouImportUtilizatori(shell::Services& services, QWidget* parent)
    : QWidget(parent), s_(services), wTr_(services.tg().useri)
{
    eCale = new QLineEdit(this);
    eCale->setReadOnly(true);
    bCale = new QPushButton(QStringLiteral("..."), this);
    cCodUtilizator = litere(this, 0);
    cNumeUtilizator = litere(this, 1);
    cObservatii = litere(this, 2);
    eRol = new QLineEdit(this);
    eRol->setReadOnly(true);
    bRol = new QPushButton(QStringLiteral("..."), this);
    // the letters before are the register's and this panel's own (shown in place of the role panel)
    bStart = new QPushButton(QStringLiteral("Start im&port"), this);
    bIesire = new QPushButton(QStringLiteral("Iesi&re"), this);
    foaie = new platform::ui::Grid(this);
    // a view of the file: the import reads every row as the file holds it
    foaie->setFilterRowVisible(false);
    foaie->setGroupPanelVisible(false);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Cale fisier"), this), 0, 0);
    g->addWidget(eCale, 0, 1, 1, 4);
    g->addWidget(bCale, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Cod utilizator"), this), 1, 0);
    g->addWidget(cCodUtilizator, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Nume utilizator"), this), 1, 2);
    g->addWidget(cNumeUtilizator, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Observatii"), this), 1, 4);
    g->addWidget(cObservatii, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Rol utilizator"), this), 2, 0);
    g->addWidget(eRol, 2, 1, 1, 4);
    g->addWidget(bRol, 2, 5);
    g->addWidget(foaie, 3, 0, 1, 6);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(bStart);
    butoane->addStretch();
    butoane->addWidget(bIesire);
    g->addLayout(butoane, 4, 0, 1, 6);

    connect(bCale, &QPushButton::clicked, this, [this] {
        const QString ales = platform::ui::fileDialogs().openSpreadsheet(this, QStringLiteral("Cale fisier"));
        // An empty path means that no file was chosen; the sheet loaded before then stays.
        if (!ales.isEmpty())
            IncarcaFisier(ales);
    });
    connect(bRol, &QPushButton::clicked, this, [this] {
        // exec() returns when the picker closes, so the picker can live on the stack and its
        // callback can hold this panel's pointer.
        TfRoluriSelect picker(s_, this);
        picker.SeteazaModAlegere(3);
        picker.SeteazaAlegere([this](int id, const QString& d) { SeteazaIdRolImport(id, d); });
        picker.exec();
    });
    connect(bStart, &QPushButton::clicked, this, &PanouImportUtilizatori::StartImportClick);
    // Hiding keeps the loaded rows, the chosen columns and the role for the next time the panel is
    // shown.
    connect(bIesire, &QPushButton::clicked, this, &QWidget::hide);
}

void PanouImportUtilizatori::SeteazaIdRolImport(int id, const QString& denumire)
{
    // 0 stands for no role chosen; StartImportClick tests for it.
    idRol_ = id;
    eRol->setText(denumire);
}

bool PanouImportUtilizatori::IncarcaFisier(const QString& cale)
{
    try {
        // Both lines come before randuri_ is cleared, so a workbook that cannot be opened leaves
        // the earlier rows in place.
        platform::files::Workbook registru(cale);
        platform::files::Worksheet& f = registru.firstSheet();
        randuri_.clear();
        for (int r = 0; r < f.rowCount(); ++r)
            randuri_.push_back(f.row(r));
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(kTitlu, e.message());
        return false;
    }
    eCale->setText(cale);
    // Rows can differ in length, so the longest one sets the number of columns: rows of 3, 5 and 2
    // cells give A to E.
    int coloane = 0;
    for (const QStringList& r : randuri_)
        coloane = qMax(coloane, static_cast<int>(r.size()));
    QVector<platform::ui::GridColumn> antet;
    for (int c = 0; c < coloane; ++c) {
        const QString litera = platform::files::columnLetters(c);
        antet << platform::ui::GridColumn(litera, litera, platform::ui::ValueKind::Text, 120);
    }
    foaie->setColumns(antet);
    foaie->fillRows(int(randuri_.size()), [this](int i) {
        QVariantList celule;
        for (const QString& t : randuri_[static_cast<size_t>(i)])
            celule << t;
        return celule;
    });
    return true;
}

int PanouImportUtilizatori::StartImportClick()
{
    if (idRol_ == 0) {
        s_.messages().eroare(kTitlu, admin::kMesajFaraRol);
        return 0;
    }
    // a fixed initial password would be known to everybody; each import draws its own
    parolaInitiala_.clear();
    // bounded(26) gives 0 to 25, so each draw lands between a and z; a draw of 3 gives d.
    for (int i = 0; i < 4; ++i)
        parolaInitiala_ += QChar(u'a' + QRandomGenerator::system()->bounded(26));
    // n numbers the rows that hold data, create counts those written; they part when a write
    // fails.
    int n = 0, create = 0;
    for (const QStringList& rand : randuri_) {
        // Blank rows take no number: data, blank, data are numbered 1 and 2. all_of is true for an
        // empty list, so a row without cells is skipped too.
        if (std::all_of(rand.begin(), rand.end(), [](const QString& t) { return t.trimmed().isEmpty(); }))
            continue;
        ++n;
        admin::RandImportUtilizator r;
        const QString cod = celula(rand, cCodUtilizator);
        bool ok = false;
        r.codUtilizator = cod.toInt(&ok);
        // break leaves the loop, not the method: the closing message and importat still follow,
        // and create keeps the rows written so far. An empty code, or a heading such as "Cod" in
        // this column, also ends the import here.
        if (!ok) {
            s_.messages().eroare(kTitlu, QStringLiteral("\"%1\" nu este un numar intreg.").arg(cod));
            break;
        }
        r.numeUtilizator = celula(rand, cNumeUtilizator);
        r.observatii = celula(rand, cObservatii);
        // A row that fails is not counted, but the loop goes on and its number stays used: with
        // rows 1 to 3 and a failure at 2, create is 2 and the last row is still 3.
        if (shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] {
                admin::ImportaUtilizator(s_.tg().useri, wTr_, r, n, idRol_, parolaInitiala_);
            }))
            ++create;
    }
    // The password is shown only when at least one user was created. With a drawn text of "kdzq"
    // the example in the message reads "kdzq1".
    s_.messages().eroare(kTitlu, create == 0 ? QStringLiteral("Gata")
                                          : QStringLiteral("Gata\nParola initiala a utilizatorilor importati: \"%1\" "
                                                           "urmat de numarul randului (user1: %2).")
                                                .arg(parolaInitiala_, parolaInitiala_ + QStringLiteral("1")));
    // Emitted even when create is 0; only the missing role returns before this point.
    emit importat();
    return create;
}

} // namespace admin
