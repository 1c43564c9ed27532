/*
 * Lets the user pick one warehouse and an optional period, writes its stock to a workbook and
 * passes that file to the mail client. The warehouse is settled either by lookUpWarehouse, from
 * the typed text, or by the picker window, which finds this dialog through shown(); both end in
 * SeteazaIdGestionarExport. exportWorkbook relies on the id stored there and stops at the first
 * step that fails or yields nothing.
 */
#include "stock/ui/warehouse_stock_mail_dialog.h"

#include "platform/db/query.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/services.h"
#include "shell/core/mail_routines.h"
#include "shell/core/read_scope.h"
#include "stock/ui/stock_controls.h"
#include "stock/warehouse_stock_mail.h"

#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>

namespace stock {

namespace {

// The dialog created last, or null. It is not owned here: the constructor sets it and the
// destructor clears it.
WarehouseStockMailDialog* openDialog = nullptr;

// Empty or unreadable text gives an invalid QDate, not an error.
QDate typedDate(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

WarehouseStockMailDialog::WarehouseStockMailDialog(shell::Services& services, QWidget* parent)
    : QDialog(parent), s_(services), rTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("WarehouseStockMailDialog"));
    setWindowTitle(QStringLiteral("Stoc gestiune e-mail"));
    eGestiune = new QLineEdit(this);
    eGestiune->setObjectName(QStringLiteral("eGestiune"));
    bAlege = button(this, QStringLiteral("..."), "bAlege");
    bAlege->setToolTip(QStringLiteral("Alege gestiunea (F1)"));
    bAlege->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm174")));
    eDeLa = new QLineEdit(this);
    ePanaLa = new QLineEdit(this);
    for (QLineEdit* e : {eDeLa, ePanaLa})
        e->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    eCatre = new QLineEdit(this);
    eCatre->setObjectName(QStringLiteral("eCatre"));
    bExport = button(this, QStringLiteral("&Export"), "bExport");
    auto* inchide = button(this, QStringLiteral("I&nchide"), "bInchide");

    auto* gestiune = new QHBoxLayout;
    gestiune->addWidget(eGestiune, 1);
    gestiune->addWidget(bAlege);
    auto* f = new QFormLayout;
    auto* eticheta = new QLabel(QStringLiteral("&Gestiunea"), this);
    eticheta->setBuddy(eGestiune);
    f->addRow(eticheta, gestiune);
    f->addRow(QStringLiteral("De la &data"), eDeLa);
    f->addRow(QStringLiteral("Pana la d&ata"), ePanaLa);
    f->addRow(QStringLiteral("&Catre"), eCatre);
    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(bExport);
    jos->addWidget(inchide);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(jos);

    auto alege = [this] {
        // F1 reaches this lambda without going through the button, so the button's enabled state
        // is tested here too; otherwise the shortcut would open a picker that the button refuses.
        if (bAlege->isEnabled())
            s_.pickers().open(QStringLiteral("TForm174"), 45);
    };
    connect(bAlege, &QPushButton::clicked, this, alege);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, alege);
    connect(eGestiune, &QLineEdit::editingFinished, this, &WarehouseStockMailDialog::lookUpWarehouse);
    connect(bExport, &QPushButton::clicked, this, &WarehouseStockMailDialog::exportWorkbook);
    connect(inchide, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::closeOnEscape(this);
    openDialog = this;
}

WarehouseStockMailDialog::~WarehouseStockMailDialog()
{
    // Cleared only by the dialog it points to. If A is open, B is created and A is then destroyed,
    // the pointer must still lead to B.
    if (openDialog == this)
        openDialog = nullptr;
}

WarehouseStockMailDialog* WarehouseStockMailDialog::shown() { return openDialog; }

// Id and name are set together, so that the name in the workbook and the mail belongs to the id
// being queried. Signals are blocked because the text is set by code, not typed.
void WarehouseStockMailDialog::SeteazaIdGestionarExport(int id, const QString& name)
{
    idGestionar_ = id;
    const QSignalBlocker b(eGestiune);
    eGestiune->setText(name.trimmed());
}

// Runs when editing of the warehouse field ends and turns the text into an id by a
// case-insensitive prefix search. Typing "dep" searches for "dep%": a single match stores its id
// and completes the name, no match clears the field, and several matches open the picker with the
// text as its search. The id stays 0 until one warehouse is settled, which is what exportWorkbook
// tests.
void WarehouseStockMailDialog::lookUpWarehouse()
{
    const QString text = eGestiune->text().trimmed();
    if (text.isEmpty()) {
        idGestionar_ = 0;
        return;
    }
    QList<std::pair<int, QString>> gasite;
    shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select IDGESTIONAR, DENUMIRE from GESTIONAR where lower(DENUMIRE) like :P"));
        q.set("P", text.toLower() + u'%');
        // Two rows are enough to know that the text is ambiguous, so reading stops there.
        for (q.execute(); !q.eof() && gasite.size() < 2; q.next())
            gasite << std::pair(q.field(0).asInt(), q.field(1).asString().trimmed());
    });
    if (gasite.size() == 1) {
        SeteazaIdGestionarExport(gasite[0].first, gasite[0].second);
        return;
    }
    idGestionar_ = 0;
    if (gasite.isEmpty()) {
        const QSignalBlocker b(eGestiune);
        eGestiune->clear();
        return;
    }
    if (bAlege->isEnabled()) {
        s_.pickers().setSearch(QStringLiteral("TForm174"), {1, text});
        s_.pickers().open(QStringLiteral("TForm174"), 45);
    }
}

void WarehouseStockMailDialog::exportWorkbook()
{
    if (idGestionar_ == 0) {
        s_.messages().eroare(QString(), QStringLiteral("Selectati sau introduceti gestiunea !!! "));
        eGestiune->setFocus();
        return;
    }
    const shell::WorkingContext& c = s_.context();
    const WarehouseStockRequest r{idGestionar_, eGestiune->text().trimmed(), typedDate(eDeLa), typedDate(ePanaLa)};
    QList<WarehouseStockRow> rows;
    // Nothing is written or mailed when the read fails or the warehouse has no rows.
    if (!shell::readScoped(rTr_, s_.messages(), windowTitle(), [&] { rows = warehouseStock(rTr_, r); }) || rows.isEmpty())
        return;
    const QString folder = c.CaleDocumente.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                                     : c.CaleDocumente;
    const QString path = warehouseWorkbookPath(folder, QDate::currentDate());
    if (const auto scris = writeWarehouseWorkbook(path, r, rows); !scris) {
        s_.messages().eroare(windowTitle(), scris.error);
        return;
    }
    // The mail is prepared only if the file is really on disk. The path is put in quotes so that
    // spaces in it do not split it.
    if (QFile::exists(path))
        shell::TrimiteEmailPrinClient(eCatre->text().trimmed(),
                                      QStringLiteral("Stocuri  ") + r.warehouseName + u' ' + c.DenumireFirma,
                                      QStringLiteral("Situatia stocurilor la gestiunea ") + r.warehouseName,
                                      u'"' + path + u'"', c.MailOutlook);
}

} // namespace stock
