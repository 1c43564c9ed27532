/*
 * Prints barcode labels for a list of goods, with a label count per row and a sheet or label
 * format chosen by radio button. adaugaRanduri supplies the rows, held both in rows_ and in the
 * grid under the same index; each change of a count has to reach both. SalveazaCodBare works from
 * rows_: it empties the user's buffer, writes the labels of each row at running positions, then
 * reads the buffer back into the report for the chosen format. The first showing preselects the
 * format from a stored setting.
 */
#include "receptions/ui/barcode_labels_window.h"

#include "platform/report/row_buffer.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "receptions/ui/reception_controls.h"
#include "receptions/ui/report_output.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"

#include <QCheckBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace receptions {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kKorvane = QStringLiteral("Korvane");

} // namespace

// The grid's cell handler and the button loops rely on the member pointers, so the controls are
// created before the layout and the connections.
TForm169::TForm169(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm169"));
    setWindowTitle(QStringLiteral("Coduri de bare"));
    platform::ui::closeOnEscape(this);
    GridColumn labels(QStringLiteral("nrcoduri"), QStringLiteral("Nr coduri listate"), ValueKind::Integer, 110);
    labels.editableInPlace().sum(QStringLiteral("#"));
    lav1 = new platform::ui::Grid(this, {GridColumn(QStringLiteral("poz"), QStringLiteral("Pozitia"), ValueKind::Integer, 60)
                                             .count(QStringLiteral("#")),
                                         GridColumn(QStringLiteral("depozit"), QStringLiteral("Gestiune"), ValueKind::Text, 120),
                                         GridColumn(QStringLiteral("idprod"), QStringLiteral("Cod articol"), ValueKind::Text, 100),
                                         GridColumn(QStringLiteral("denumire"), QStringLiteral("Denumire"), ValueKind::Text, 220),
                                         GridColumn(QStringLiteral("codbare"), QStringLiteral("Cod bare"), ValueKind::Text, 110),
                                         GridColumn(QStringLiteral("cantitate"), QStringLiteral("Cantitate"), ValueKind::Number, 80),
                                         GridColumn(QStringLiteral("furnizor"), QStringLiteral("Furnizor"), ValueKind::Text, 150),
                                         labels});
    lav1->setObjectName(QStringLiteral("lav1"));
    lav1->setMultiSelect(true);
    lav1->setFilterRowVisible(true);
    const int nr = lav1->data().columnIndex(QStringLiteral("nrcoduri"));
    // Takes over a count typed in the grid. The text is rounded to a whole number, with halves
    // going to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // Text that is no number gives 0.
    lav1->model().setCellEdit(nr, [this, nr](int row, const QString& text) {
        // an empty or negative count is no label
        const int n = std::max(0, static_cast<int>(std::nearbyint(QLocale().toDouble(text.trimmed()))));
        // The grid only displays the count; printing reads rows_, so a value stored in just one of
        // them would show one number and print another.
        lav1->data().setValue(row, nr, n);
        rows_[row].labels = n;
        lav1->model().rowChanged(row);
        return true;
    });

    // The order of the captions is part of the logic: the button at index i stands for the
    // LabelFormat value i + 1, both here and in formatAles. A caption moved on its own would
    // select another format. Sharing one parent makes the buttons mutually exclusive.
    for (const char* caption : {"Foie cu &44 coduri", "Foie cu 40 cod&uri", "Foie cu 10 co&duri", "Eticheta 58x43 &mm",
                                "Eticheta 58x43 mm cu da&ta si schimb", "Eticheta 57x74 mm cu data si sc&himb",
                                "Foie cu &24 coduri"})
        formate << new QRadioButton(QString::fromUtf8(caption), this);
    directLaImprimanta = checkBox(this, QStringLiteral("Direct la im&primanta"), "cxCheckBox1");
    nrCoduri = lineEdit(this, "dxCurrencyEdit1");
    cxButton1 = button(this, QStringLiteral("&Aplica"), "cxButton1");
    tipareste = button(this, QStringLiteral("Tipareste cod &bare"), "LMDButton1");
    iesire = button(this, QStringLiteral("&Iesire"), "LMDButton2");

    auto* panou = new QVBoxLayout;
    for (QRadioButton* r : formate)
        panou->addWidget(r);
    panou->addWidget(directLaImprimanta);
    auto* aplica = new QHBoxLayout;
    aplica->addWidget(buddyLabel(this, QStringLiteral("&Nr. coduri"), nrCoduri));
    aplica->addWidget(nrCoduri);
    aplica->addWidget(cxButton1);
    panou->addLayout(aplica);
    panou->addStretch();
    panou->addWidget(tipareste);
    panou->addWidget(iesire);
    auto* l = new QHBoxLayout(this);
    l->addWidget(lav1, 1);
    l->addLayout(panou);
    resize(1150, 600);

    connect(cxButton1, &QPushButton::clicked, this, &TForm169::cxButton1Click);
    connect(tipareste, &QPushButton::clicked, this, &TForm169::SalveazaCodBare);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
}

// The preset is applied at the first showing only, so a format the user picked is kept when the
// dialog is hidden and shown again.
void TForm169::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    // Stays in force when the setting cannot be read or is not a whole number: a stored "24"
    // replaces it, an empty text does not.
    int setare = 44;
    shell::readScoped(rTr_, s_.messages(), kKorvane, [&] {
        bool ok = false;
        const int n = shell::CautaValoare(s_.tg().dgest, rTr_, QStringLiteral("constante"), QStringLiteral("valoare"),
                                          QStringLiteral("denumire"), QStringLiteral("Nr coduri bare print"))
                          .trimmed()
                          .toInt(&ok);
        if (ok)
            setare = n;
    });
    // LabelFormat::None checks no button. Otherwise the value is one more than the index, so value
    // 3 checks formate[2], the sheet of 10 codes.
    const LabelFormat f = presetFormat(setare);
    if (f != LabelFormat::None)
        formate[static_cast<int>(f) - 1]->setChecked(true);
    // This format also starts with direct printing ticked; the user can still clear it.
    if (f == LabelFormat::Label5843)
        directLaImprimanta->setChecked(true);
}

// Replaces the earlier rows and does not append to them. The values must follow the order of the
// grid's columns in the constructor, and the position shown is the index plus one.
void TForm169::adaugaRanduri(const QList<BarcodeRow>& rows)
{
    rows_ = rows;
    lav1->fillRows(static_cast<int>(rows_.size()), [this](int i) {
        const BarcodeRow& r = rows_[i];
        return QVariantList{i + 1, r.warehouse, r.idprod, r.name, r.barcode, r.quantity, r.supplier, r.labels};
    });
}

// Reverses the mapping used for the preset: the fourth button, at index 3, gives the value 4. With
// no button checked the result is None, which SalveazaCodBare takes as nothing to print.
LabelFormat TForm169::formatAles() const
{
    for (int i = 0; i < formate.size(); ++i)
        if (formate[i]->isChecked())
            return static_cast<LabelFormat>(i + 1);
    return LabelFormat::None;
}

// Gives the typed count to the selected rows, in the grid and in rows_ alike. A count of 0 or less
// takes a row out of the printing, because SalveazaCodBare skips it. Without a current row nothing
// changes.
void TForm169::cxButton1Click()
{
    const int n = static_cast<int>(std::nearbyint(QLocale().toDouble(nrCoduri->text().trimmed())));
    const int c = lav1->data().columnIndex(QStringLiteral("nrcoduri"));
    for (int r : lav1->currentRow() < 0 ? QList<int>() : lav1->selectedRows()) {
        lav1->data().setValue(r, c, n);
        rows_[r].labels = n;
    }
    lav1->refresh();
}

void TForm169::SalveazaCodBare()
{
    const int user = s_.context().IdUtilizator;
    // The buffer is emptied first because the report later reads it back by user and idDoc_;
    // labels left from an earlier run would be printed again.
    shell::ScrieInBaza(wTr_, s_.messages(), kKorvane, [&] { clearBarcodeBuffer(wTr_, user); });
    const LabelFormat f = formatAles();
    int pozitie = 0;
    for (const BarcodeRow& r : rows_) {
        if (r.labels <= 0)
            continue;
        // Kept because the write may already have moved pozitie before it fails. If 10 positions
        // are taken and a row of 5 labels fails, the count goes on from 15. Each row has its own
        // write, so one failure does not undo the others.
        const int inainte = pozitie;
        // a failed row loses its labels; its positions are not given again
        if (!shell::ScrieInBaza(wTr_, s_.messages(), kKorvane,
                                [&] { pozitie = writeBarcodeLabels(wTr_, user, idDoc_, r, f, data_, schimb_, pozitie); }))
            pozitie = inainte + r.labels;
    }
    // Without a format the labels have been written to the buffer, but there is no report to show.
    if (f == LabelFormat::None)
        return;
    platform::report::Report* raport = documentReport(s_, labelModule(f), labelReport(f), kKorvane);
    if (!raport)
        return;
    // The column order must match the query's first two fields, since the rows are filled by
    // position.
    platform::report::RowBuffer randuri({QStringLiteral("DENUMIRE"), QStringLiteral("CODBARE")});
    if (!shell::readScoped(rTr_, s_.messages(), kKorvane, [&] {
            platform::db::Query q(rTr_);
            prepareBarcodeBuffer(q, user, idDoc_);
            for (q.execute(); !q.eof(); q.next())
                randuri.addRow({q.field(0).asString(), q.field(1).asString()});
        }))
        return;
    // The layout itself names the pipeline it reads from, so the same code serves the reports of
    // all formats.
    raport->bind(raport->layout().pipeline, &randuri);
    // the sheets always go to the preview
    previewOrPrint(s_, this, *raport, labelModule(f) == u"rv" && directLaImprimanta->isChecked());
    // randuri is local to this method, so the report must let go of it before the method returns.
    raport->bind(raport->layout().pipeline, nullptr);
}

} // namespace receptions
