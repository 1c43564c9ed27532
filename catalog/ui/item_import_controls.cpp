/*
 * Builds the small widgets that the import windows share and turns what the user picks or types in
 * them into values: a column index, a workbook path, a partner id. The functions keep no state of
 * their own; results go into the caller's widgets and references.
 */
#include "catalog/ui/item_import_controls.h"

#include "catalog/partner_item_codes_import.h"
#include "platform/files/workbook.h"
#include "shell/commands/services.h"
#include "shell/core/read_scope.h"
#include "shell/core/file_dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QToolButton>

namespace catalog {

QComboBox* sheetColumnChooser(QWidget* parent, const QString& name, int count, int current, bool emptyFirst)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    if (emptyFirst)
        c->addItem(QString());
    for (int i = 0; i < count; ++i)
        c->addItem(platform::files::columnLetters(i));
    // The empty entry shifts the letters by one: with it, current 2 ("C") selects entry 3 and -1
    // selects entry 0. Without it, -1 leaves nothing selected.
    c->setCurrentIndex(current < 0 ? (emptyFirst ? 0 : -1) : current + (emptyFirst ? 1 : 0));
    return c;
}

int chosenColumn(const QComboBox* chooser)
{
    const QString t = chooser->currentText();
    if (t.isEmpty())
        return -1;
    // Letters are read as base-26 digits from A = 1 to Z = 26: "AA" gives 1, then 1 * 26 + 1 = 27,
    // and the result is 26. The text must be uppercase letters, as columnLetters supplies them.
    int n = 0;
    for (const QChar ch : t)
        n = n * 26 + (ch.unicode() - 'A' + 1);
    return n - 1;
}

QHBoxLayout* workbookPathRow(QWidget* window, shell::FileDialogs& files, QLineEdit*& edit, const QString& editName,
                             const QString& filter)
{
    edit = new QLineEdit(window);
    edit->setObjectName(editName);
    edit->setReadOnly(true);
    auto* alege = new QToolButton(window);
    alege->setText(QStringLiteral("..."));
    // The handler runs long after this call returns, so it keeps a copy of the pointer. `files` is
    // held by reference and must outlive the window.
    QLineEdit* e = edit;
    const auto deschide = [window, e, filter, &files] {
        const QString cale = files.openFile(window->windowTitle(), QString(), filter);
        // A cancelled dialog gives an empty path, and the earlier choice stays.
        if (!cale.isEmpty())
            e->setText(cale);
    };
    QObject::connect(alege, &QToolButton::clicked, window, deschide);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), window), &QShortcut::activated, window, deschide);
    auto* rand = new QHBoxLayout;
    rand->addWidget(edit, 1);
    rand->addWidget(alege);
    return rand;
}

void fitImportColumns(QTableWidget* grid)
{
    // long imports are measured on their first rows only
    grid->horizontalHeader()->setResizeContentsPrecision(100);
    grid->resizeColumnsToContents();
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* rand = new QHBoxLayout;
    rand->addStretch(1);
    for (QPushButton* b : buttons)
        rand->addWidget(b);
    return rand;
}

void validateTypedPartner(shell::Services& services, platform::db::Transaction& rTr, QLineEdit* edit, int& id,
                          QString& confirmed, int mode)
{
    const QString titlu = QStringLiteral("Import Excel");
    const QString t = edit->text().trimmed();
    if (t.isEmpty()) {
        id = 0;
        return;
    }
    // The confirmed name is stored trimmed and written back to the edit, so an untouched edit
    // matches here and costs no query.
    if (t == confirmed)
        return;
    QList<PartenerGasit> gasiti;
    shell::readScoped(rTr, services.messages(), titlu, [&] { gasiti = ParteneriCuPrefix(t, 2, rTr); });
    if (gasiti.isEmpty()) {
        services.messages().eroare(titlu, QStringLiteral("Partenerul introdus nu exista"));
        edit->setFocus();
    } else if (gasiti.size() == 1) {
        id = gasiti.front().id;
        confirmed = gasiti.front().denumire.trimmed();
        edit->setText(confirmed);
    } else if (services.pickers().canOpen(QStringLiteral("TForm68"))) {
        services.pickers().setSearch(QStringLiteral("TForm68"), shell::PickerSearch{-1, t});
        services.pickers().open(QStringLiteral("TForm68"), mode);
    }
}

} // namespace catalog
