/*
 * Generates blocks of barcodes for one item, lists the codes and prints the selected ones as
 * labels. cautaArticol settles the item in idProd_, without which LMDButton10Click refuses to
 * generate. That click writes the block through wTr_ and keeps its bounds in primul_ and ultimul_;
 * InterogareCoduri then refills the grid through rTr_ and flags the rows within those bounds,
 * which the row background colours. LMDButton7Click queues the selected codes with their copy
 * counts, reads the queue back and renders it. Prefix and suffix live in the ini file between
 * openings.
 */
#include "receptions/ui/barcode_generator_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/row_background.h"
#include "platform/ui/window_keys.h"
#include "receptions/barcode_generator.h"
#include "receptions/reception_lookups.h"
#include "receptions/reception_quality_reports.h"
#include "receptions/ui/reception_controls.h"
#include "receptions/ui/report_output.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/reports/query_rows.h"
#include "shell/ui/picked_rows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QVBoxLayout>

namespace receptions {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Generator coduri bare receptii");

} // namespace

// Qt::Window gives the widget a window of its own even when it has a parent. The controls are
// created before the layout and the connections, which use their pointers.
TForm1025::TForm1025(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm1025"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    cxButtonEdit6 = lineEdit(this, "cxButtonEdit6");
    cxButtonEdit1 = lineEdit(this, "cxButtonEdit1");
    cxTextEdit1 = lineEdit(this, "cxTextEdit1");
    cxTextEdit2 = lineEdit(this, "cxTextEdit2");
    cxCurrencyEdit4 = lineEdit(this, "cxCurrencyEdit4");
    cxCheckBox2 = checkBox(this, QStringLiteral("P&DF"), "cxCheckBox2");
    cxCheckBox1 = checkBox(this, QStringLiteral("Coduri a&locate sau anulate"), "cxCheckBox1");
    LMDButton10 = button(this, QStringLiteral("&Genereaza"), "LMDButton10");
    LMDButton7 = button(this, QStringLiteral("&Tipareste coduri generate"), "LMDButton7");
    LMDButton2 = button(this, QStringLiteral("&Iesire"), "LMDButton2");
    // The one column opened for editing: the copies wanted of a code, read back from the grid by
    // LMDButton7Click when it queues the selection.
    GridColumn copii = gridColumn("NRCODURI", "Nr. coduri tiparite", ValueKind::Integer);
    copii.editableInPlace();
    cl = new platform::ui::Grid(this, {gridColumn("ISTIPARIT", "Tiparit", ValueKind::Boolean), gridColumn("IDPROD", "Cod articol"),
                                       gridColumn("DENUMIRE", "Denumire articol"), gridColumn("ID", "Cod unic", ValueKind::Integer).count(QStringLiteral("#")),
                                       gridColumn("CODBARE", "Cod bare"), copii, gridColumn("ISALOCAT", "Status cod bare", ValueKind::Integer),
                                       gridColumn("ISNEW", "Cod Nou", ValueKind::Boolean), gridColumn("PARTENER", "Furnizor"),
                                       gridColumn("NRDOC", "Nr. doc receptie"), gridColumn("SARJA", "Sarja"), gridColumn("NRCOMANDA", "Nr. comanda"),
                                       gridColumn("CODEXTERNFURN", "Alte specificatii"), gridColumn("OPERATOR", "Operator"),
                                       gridColumn("DATAOP", "Data op", ValueKind::Date), gridColumn("ORAOP", "Ora op", ValueKind::Time),
                                       gridColumn("OPTIPARIRE", "Op. tiparire"), gridColumn("DATAOPTIPARIRE", "Data tiparire", ValueKind::Date),
                                       gridColumn("ORAOPTIPARIRE", "Ora tiparire", ValueKind::Time),
                                       gridColumn("CODBAREINT", "CODBAREINT", ValueKind::Integer).hidden(false)});
    cl->setObjectName(QStringLiteral("cl"));
    cl->setMultiSelect(true);
    cl->setFilterRowVisible(true);
    cl->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    // the codes of the last generation stand out
    new platform::ui::RowBackground(cl, [this](int row) {
        return cl->value(row, QStringLiteral("ISNEW")).toInt() == 1 ? QColor(0xff, 0xff, 0xb3) : QColor();
    });

    auto* g = new QGridLayout;
    g->addWidget(buddyLabel(this, QStringLiteral("Cod a&rticol"), cxButtonEdit6), 0, 0);
    g->addWidget(cxButtonEdit6, 0, 1);
    g->addWidget(buddyLabel(this, QStringLiteral("De&numire articol"), cxButtonEdit1), 0, 2);
    g->addWidget(cxButtonEdit1, 0, 3);
    g->addWidget(buddyLabel(this, QStringLiteral("&Prefix cod"), cxTextEdit1), 1, 0);
    g->addWidget(cxTextEdit1, 1, 1);
    g->addWidget(buddyLabel(this, QStringLiteral("&Sufix cod"), cxTextEdit2), 1, 2);
    g->addWidget(cxTextEdit2, 1, 3);
    g->addWidget(buddyLabel(this, QStringLiteral("Nr. &coduri"), cxCurrencyEdit4), 2, 0);
    g->addWidget(cxCurrencyEdit4, 2, 1);
    g->addWidget(LMDButton10, 2, 2);
    g->setColumnStretch(3, 1);
    auto* jos = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{LMDButton7, cxCheckBox2, cxCheckBox1})
        jos->addWidget(w);
    jos->addStretch();
    jos->addWidget(LMDButton2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(cl, 1);
    l->addLayout(jos);
    resize(1200, 650);

    for (QLineEdit* e : {cxButtonEdit6, cxButtonEdit1, cxCurrencyEdit4, cxTextEdit1, cxTextEdit2})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // Enter can raise editingFinished more than once, by the key and by the focus leaving the
    // edit. setText resets the modified flag, so a value filled in by the lookup is not searched
    // again.
    connect(cxButtonEdit6, &QLineEdit::editingFinished, this, [this] {
        if (cxButtonEdit6->isModified())
            cautaArticol(false);
    });
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, [this] {
        if (cxButtonEdit1->isModified())
            cautaArticol(true);
    });
    connect(cxCheckBox1, &QCheckBox::toggled, this, &TForm1025::InterogareCoduri);
    connect(cxCheckBox2, &QCheckBox::toggled, this, &TForm1025::InterogareCoduri);
    connect(LMDButton10, &QPushButton::clicked, this, &TForm1025::LMDButton10Click);
    connect(LMDButton7, &QPushButton::clicked, this, &TForm1025::LMDButton7Click);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
}

// Spontaneous show events come from the window system, as when a minimised window is restored;
// they are skipped so that the highlighted block and a prefix being typed survive.
void TForm1025::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    // -1 stands for "no block yet", so a reopened window starts without highlighted rows. It must
    // be set before the query, which uses the bounds.
    primul_ = ultimul_ = -1;
    InterogareCoduri();
    if (!s_.context().CaleIni.isEmpty()) {
        QSettings ini(s_.context().CaleIni, QSettings::IniFormat);
        cxTextEdit1->setText(ini.value(QStringLiteral("CALE/PrefixCodBare")).toString());
        cxTextEdit2->setText(ini.value(QStringLiteral("CALE/SufixCodBare")).toString());
    }
}

void TForm1025::closeEvent(QCloseEvent* e)
{
    // Empty texts are saved too, so a prefix the user cleared stays cleared at the next opening.
    // Without an ini path nothing is kept.
    if (!s_.context().CaleIni.isEmpty()) {
        QSettings ini(s_.context().CaleIni, QSettings::IniFormat);
        ini.setValue(QStringLiteral("CALE/PrefixCodBare"), cxTextEdit1->text());
        ini.setValue(QStringLiteral("CALE/SufixCodBare"), cxTextEdit2->text());
    }
    QWidget::closeEvent(e);
}

// Refills the list, then sets the two columns the window manages itself, NRCODURI and ISNEW. The
// loop does not depend on the read's result: after a failed read it runs over whatever rows the
// grid holds.
void TForm1025::InterogareCoduri()
{
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        prepareItemBarcodes(q, cxCheckBox1->isChecked());
        q.execute();
        cl->fill(q);
    });
    const int nr = cl->data().columnIndex(QStringLiteral("NRCODURI")), nou = cl->data().columnIndex(QStringLiteral("ISNEW"));
    for (int r = 0; r < cl->data().rowCount(); ++r) {
        const qint64 k = cl->value(r, QStringLiteral("CODBAREINT")).toLongLong();
        // Each refill puts the copies back to 1, so counts typed earlier do not outlast a new
        // query.
        cl->data().setValue(r, nr, 1);
        // Both bounds belong to the block: with primul_ 1000 and ultimul_ 1004, key 1004 is
        // flagged 1 and key 1005 gets 0.
        cl->data().setValue(r, nou, primul_ >= 0 && k >= primul_ && k <= ultimul_ ? 1 : 0);
    }
    cl->refresh();
}

// Ends in one of three ways: a single match fills both edits and idProd_, no match clears all
// three, and several matches are left to the picker. Both edits and idProd_ change together, so
// the item shown is the one that will get the codes.
void TForm1025::cautaArticol(bool dupaDenumire)
{
    QLineEdit* editat = dupaDenumire ? cxButtonEdit1 : cxButtonEdit6;
    const QString text = editat->text().trimmed();
    const auto goleste = [this] {
        cxButtonEdit6->clear();
        cxButtonEdit1->clear();
        idProd_.clear();
    };
    // Emptying either edit drops the item as well; otherwise codes could still be generated for an
    // item no longer shown.
    if (text.isEmpty()) {
        goleste();
        return;
    }
    QList<shell::PickedRow> gasite;
    shell::readScoped(rTr_, s_.messages(), kTitlu,
                      [&] { gasite = findItems(rTr_, dupaDenumire ? ItemKey::NamePrefix : ItemKey::CodePrefix, text); });
    // A single match is accepted even if only its beginning was typed, and the edits then show its
    // full code and name.
    if (gasite.size() == 1) {
        cxButtonEdit1->setText(gasite.first().text(QStringLiteral("DENUMIRE")).trimmed());
        cxButtonEdit6->setText(gasite.first().text(QStringLiteral("IDPROD")).trimmed());
        idProd_ = cxButtonEdit6->text();
        return;
    }
    // A failed read also lands here, because gasite is then still empty.
    if (gasite.isEmpty() || !s_.pickers().canOpen(QStringLiteral("TForm67"))) {
        goleste();
        return;
    }
    // The edit is emptied first so that any text in it after the picker can only come from a
    // choice. If it is still empty when open returns, the search counts as abandoned and the item
    // is cleared.
    editat->clear();
    s_.pickers().setSearch(QStringLiteral("TForm67"), {dupaDenumire ? 1 : 0, text});
    s_.pickers().open(QStringLiteral("TForm67"), 107);
    if (editat->text().isEmpty())
        goleste();
}

void TForm1025::LMDButton10Click()
{
    if (idProd_.isEmpty()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti codul de articol "));
        return;
    }
    // Text that is not a number in the current locale converts to 0 and is refused below.
    // Fractions are cut off: two and a half gives 2 codes, a half gives none and is refused.
    const int n = static_cast<int>(QLocale().toDouble(cxCurrencyEdit4->text().trimmed()));
    if (n <= 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti nr. de coduri generate !!! "));
        return;
    }
    QPair<qint64, qint64> bloc;
    if (shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] {
            bloc = generateItemBarcodes(wTr_, idProd_, n, cxTextEdit1->text(), cxTextEdit2->text());
        })) {
        // The bounds are taken over only after a successful write, so a failed generation leaves
        // the previous block highlighted. They must be in place before InterogareCoduri flags the
        // rows.
        primul_ = bloc.first;
        ultimul_ = bloc.second;
    }
    InterogareCoduri();
}

// Works in two stages: the selection is written to the label queue, then the report is filled from
// that queue and not from the grid. The write has to be finished before rTr_ reads the rows back.
void TForm1025::LMDButton7Click()
{
    QList<QPair<int, int>> coduri;
    // Without a current row the selection is taken as empty.
    for (int r : cl->currentRow() < 0 ? QList<int>() : cl->selectedRows())
        coduri << qMakePair(cl->value(r, QStringLiteral("ID")).toInt(), cl->value(r, QStringLiteral("NRCODURI")).toInt());
    if (!shell::ScrieInBaza(wTr_, s_.messages(), QString(),
                            [&] { queueBarcodeLabels(wTr_, coduri, s_.context().NumePrenumeUtilizator); }))
        return;
    platform::report::Report* r = documentReport(s_, QStringLiteral("rv"), QStringLiteral("rcodbareReceptii"), kTitlu);
    if (!r)
        return;
    // Keeps a second click from starting another run during this one; it is enabled again whether
    // or not the read succeeded.
    LMDButton7->setEnabled(false);
    // The rows are copied into a buffer because the report is rendered after the query and its
    // read scope have ended.
    std::unique_ptr<platform::report::RowBuffer> etichete;
    if (shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTr_);
            prepareQueuedLabels(q);
            etichete = shell::bufferQueryRows(q);
        })) {
        const shell::DateFirma& f = s_.context().DataFirma;
        // Company details go into layout items named with the prefix "param_", such as
        // "param_adresa"; a layout without one of these items is simply left as it is.
        for (const auto& [p, v] : {std::pair{"numefirma", f.denumire}, {"adresa", f.adresa}, {"telefon", f.telefon},
                                   {"email", f.email}})
            if (platform::report::Item* i = r->layout().findItem(QStringLiteral("param_") + QLatin1String(p)))
                i->text = v;
        r->bind(QStringLiteral("rvCodRecceptii"), etichete.get());
        // The timestamp in the name gives each run its own PDF, so earlier label files are not
        // overwritten by later runs.
        if (cxCheckBox2->isChecked())
            renderToPdf(s_, *r,
                        QDir(s_.context().CaleDocumente)
                            .filePath(QStringLiteral("Etichete") + MarcaTimpFisier(QDateTime::currentDateTime()) +
                                      QStringLiteral(".pdf")),
                        kTitlu);
        else
            previewOrPrint(s_, this, *r, false);
        // The buffer is destroyed when this method returns, while the report is not deleted here;
        // unbinding keeps it from holding a dangling pointer.
        r->bind(QStringLiteral("rvCodRecceptii"), nullptr);
    }
    LMDButton7->setEnabled(true);
    // The refill replaces the rows, so the current one is remembered by its ID and found again by
    // it, not by its row number.
    const QVariant ultim = cl->currentValue(QStringLiteral("ID"));
    InterogareCoduri();
    if (ultim.isValid())
        cl->positionOn(QStringLiteral("ID"), ultim);
}

} // namespace receptions
