/*
 * Runs a script typed by the user against databases and shows the progress in a log. The
 * constructor builds the script editor, the log and the options; cxButton4Click packs them into a
 * CerereActualizare for the company databases, while cxButton1Click sends the script text alone to
 * the users database. Both pass jurnal as the callback for log lines. The work runs on the
 * window's own thread, so jurnal also keeps the window painted.
 */
#include "admin/ui/structure_script_window.h"

#include "admin/structure_script.h"
#include "admin/ui/tool_controls.h"
#include "platform/ui/window_keys.h"
#include "shell/core/configuration.h"
#include "shell/core/data_module.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kKorvane = QStringLiteral("Korvane");
} // namespace

TForm10::TForm10(shell::Services& services, QWidget* parent) : QWidget(parent, Qt::Window), s_(services)
{
    setObjectName(QStringLiteral("TForm10"));
    setWindowTitle(QStringLiteral("Actualizare Korvane"));
    platform::ui::closeOnEscape(this);
    resize(980, 660);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    // The log can be selected and copied but not typed into; jurnal is what adds to it.
    Memo2->setReadOnly(true);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(Memo1);
    split->addWidget(Memo2);

    cxCheckBox1 = bifaNumita(this, "cxCheckBox1", QStringLiteral("Actualizeaza &tabele lunare"));
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    // The choices come from the list the update code supplies, and the chosen text goes back to it
    // unchanged as c.baza.
    cxComboBox1->addItems(BazeTabeleLunare());
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit2 = new QLineEdit(this);
    cxTextEdit2->setObjectName(QStringLiteral("cxTextEdit2"));
    cxCheckBox2 = bifaNumita(this, "cxCheckBox2", QStringLiteral("Actualizeaza &numai serverul curent"));
    cxCheckBox3 = bifaNumita(this, "cxCheckBox3", QStringLiteral("Servere &documente"));
    cxButton4 = butonNumit(this, "cxButton4", QStringLiteral("&Actualizare"));
    cxButton1 = butonNumit(this, "cxButton1", QStringLiteral("Actualizare ad&min"));
    cxButton2 = butonNumit(this, "cxButton2", QStringLiteral("&Iesire"));

    auto* lunar = new QHBoxLayout;
    lunar->addWidget(cxCheckBox1);
    lunar->addWidget(cxTextEdit1, 1);
    lunar->addWidget(cxComboBox1);
    lunar->addWidget(cxTextEdit2, 1);
    auto* optiuni = new QHBoxLayout;
    optiuni->addWidget(cxCheckBox2);
    optiuni->addWidget(cxCheckBox3);
    optiuni->addStretch();
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(cxButton4);
    butoane->addWidget(cxButton1);
    butoane->addStretch();
    butoane->addWidget(cxButton2);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(split, 1);
    lay->addLayout(lunar);
    lay->addLayout(optiuni);
    lay->addLayout(butoane);

    connect(cxButton4, &QPushButton::clicked, this, &TForm10::cxButton4Click);
    connect(cxButton1, &QPushButton::clicked, this, &TForm10::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &QWidget::close);
}

// Adds one line to the log and lets it appear at once, although the click handler that started the
// run has not returned yet.
void TForm10::jurnal(const QString& linie)
{
    Memo2->appendPlainText(linie);
    // User input is held back while these events run, so a click on a button cannot start a second
    // update inside the first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm10::cxButton4Click()
{
    const shell::WorkingContext& ctx = s_.context();
    CerereActualizare c;
    c.script = Memo1->toPlainText();
    c.tabeleLunare = cxCheckBox1->isChecked();
    c.baza = cxComboBox1->currentText();
    c.inainte = cxTextEdit1->text();
    c.dupa = cxTextEdit2->text();
    c.numaiServerulCurent = cxCheckBox2->isChecked();
    c.serverDocumente = cxCheckBox3->isChecked();
    c.caleBazaCurenta = ctx.CaleBazaFirma;
    // A run over the monthly tables keeps the earlier log, so several such runs can be read one
    // after another; the other kind starts with an empty log.
    if (!c.tabeleLunare)
        Memo2->clear();
    // With the current-server option the list stays empty and is not read at all; the target is
    // then given by c.caleBazaCurenta. Otherwise a failed read ends the click here, before any
    // database is changed.
    QVector<SocietateDeActualizat> societati;
    if (!c.numaiServerulCurent
        && !shell::readScoped(s_.tg().rUsers, s_.messages(), kKorvane,
                              [&] { societati = SocietatiDeActualizat(s_.tg().rUsers, ctx.AccesWeb); }))
        return;
    // An exception stops the run and is shown as a database error text; lines already logged stay
    // visible. The success message needs a true result from the call.
    try {
        if (ActualizeazaSocietatile(c, societati, shell::CredentialeInstalare(ctx.CaleIni),
                                    [this](const QString& l) { jurnal(l); }))
            s_.messages().eroare(kKorvane, QStringLiteral("Actualizare realizata cu succes"));
    } catch (const std::exception& e) {
        s_.messages().eroare(kKorvane, shell::MesajEroareBD(e));
    }
}

// Uses just the script text: the monthly, server and document options have no effect here. The log
// is not cleared, so new lines follow those of earlier runs.
void TForm10::cxButton1Click()
{
    const shell::WorkingContext& ctx = s_.context();
    try {
        ActualizeazaBazaUtilizatori(ctx.CaleBazaUseri, shell::CredentialeInstalare(ctx.CaleIni), Memo1->toPlainText(),
                                    [this](const QString& l) { jurnal(l); });
    } catch (const std::exception& e) {
        s_.messages().eroare(kKorvane, shell::MesajEroareBD(e));
    }
}
} // namespace admin
