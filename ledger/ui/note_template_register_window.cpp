/*
 * Lists the stored journal-note templates in one grid and the lines of the current one in a
 * second, and opens the editor for new and changed templates. The list query fills lista_ and the
 * grid in the same order, so a grid row number doubles as an index into lista_, and the lines are
 * read by the id found there. Showing the window, adding, editing and deleting end in that query,
 * which reloads the lines too. In mode 1 a chosen row goes to a callback and the window closes.
 */
#include "ledger/ui/note_template_register_window.h"

#include "ledger/ui/month_end_parts.h"
#include "ledger/ui/note_template_editor_window.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Dosar sabloane note contabile");
// Shared by all instances rather than kept per window: a mode set to 1 stays in force until
// setModAlegere is called again.
int gModAlegere = 0;

} // namespace

int TForm156::modAlegere()
{
    return gModAlegere;
}

void TForm156::setModAlegere(int mod)
{
    gModAlegere = mod;
}

// Queries run in rTrans_ and the delete in wTrans_, two separate transactions on the same
// database.
TForm156::TForm156(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm156"));
    setWindowTitle(kTitlu);
    sabloane = grilaNumita(this, "sabloane", {GridColumn("DENUMIRE", "Denumire", ValueKind::Text, 260),
                                              GridColumn("NRNOTA", "Nr. nota", ValueKind::Integer, 70)});
    linii = grilaNumita(this, "linii", {GridColumn("CONTD", "Cont debitor", ValueKind::Text, 100),
                                        GridColumn("CONTC", "Cont creditor", ValueKind::Text, 100),
                                        GridColumn("JURNAL", "Jurnal", ValueKind::Text, 160),
                                        GridColumn("FORMULA", "Formula", ValueKind::Text, 130),
                                        GridColumn("OBSERVATII", "Observatii", ValueKind::Text, 200)});
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Sablon nou"));
    cxButton2 = buton(this, "cxButton2", QStringLiteral("&Modifica"));
    cxButton3 = buton(this, "cxButton3", QStringLiteral("S&terge"));
    cxButton4 = buton(this, "cxButton4", QStringLiteral("&Iesire"));
    auto* grile = new QHBoxLayout;
    grile->addWidget(sabloane, 2);
    grile->addWidget(linii, 3);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grile, 1);
    lay->addLayout(bara({cxButton1, cxButton2, cxButton3}, {cxButton4}));
    resize(1050, 520);
    connect(sabloane, &platform::ui::Grid::currentRowChanged, this, &TForm156::InterogarePSablon);
    // The mode is tested when a row is chosen, not when the window is built, so it may be set
    // after construction. In other modes choosing a row does nothing.
    connect(sabloane, &platform::ui::Grid::rowChosen, this, [this] {
        if (modAlegere() == 1)
            ValideazaAlegereaSab();
    });
    connect(cxButton1, &QPushButton::clicked, this, &TForm156::SablonNou);
    connect(cxButton2, &QPushButton::clicked, this, &TForm156::Modifica);
    connect(cxButton3, &QPushButton::clicked, this, &TForm156::Sterge);
    connect(cxButton4, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm156::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    InterogareSablon();
}

void TForm156::InterogareSablon()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { lista_ = SabloaneleNotelor(rTrans_); });
    platform::ui::GridData& d = sabloane->data();
    d.clearRows();
    for (const SablonNota& s : lista_) {
        const int r = d.appendRow();
        d.setValue(r, d.columnIndex(QStringLiteral("DENUMIRE")), s.denumire);
        d.setValue(r, d.columnIndex(QStringLiteral("NRNOTA")), s.nrNota.toInt());
    }
    sabloane->refresh();
    // Called directly so that the lines match the new list even if the refill leaves the current
    // row number unchanged.
    InterogarePSablon();
}

SablonNota TForm156::sablonulCurent() const
{
    // Relies on the grid rows having been appended in lista_ order. With no current row, or one
    // past the end, it returns an empty template, which callers recognise by idSabNote being 0.
    const int r = sabloane->currentRow();
    return r >= 0 && r < lista_.size() ? lista_[r] : SablonNota{};
}

void TForm156::InterogarePSablon()
{
    // Cleared before the test, so that an empty list or no selection also empties the lines grid
    // instead of leaving the previous template's lines.
    liniile_.clear();
    if (sablonulCurent().idSabNote != 0)
        shell::readScoped(rTrans_, s_.messages(), kTitlu,
                          [&] { liniile_ = LiniileSablonuluiNota(rTrans_, sablonulCurent().idSabNote); });
    platform::ui::GridData& d = linii->data();
    d.clearRows();
    for (const LinieSablonNota& l : liniile_) {
        const int r = d.appendRow();
        const auto pune = [&](const char* c, const QString& v) { d.setValue(r, d.columnIndex(QLatin1String(c)), v); };
        pune("CONTD", l.contD);
        pune("CONTC", l.contC);
        // An idJurnal of 0 means the line has no journal, and its cell stays blank whatever text
        // came with it.
        pune("JURNAL", l.idJurnal != 0 ? l.jurnal : QString());
        pune("FORMULA", l.formula);
        pune("OBSERVATII", l.observatii);
    }
    linii->refresh();
}

void TForm156::ValideazaAlegereaSab()
{
    const SablonNota s = sablonulCurent();
    if (s.idSabNote == 0)
        return;
    // The callback runs before accept(), while this window is still open, and is optional: without
    // one the window just closes.
    if (alege_)
        alege_(s);
    accept();
}

void TForm156::SablonNou()
{
    TForm155 e(s_);
    e.SeteazaModificare(0);
    e.exec();
    InterogareSablon();
}

void TForm156::Modifica()
{
    const SablonNota s = sablonulCurent();
    if (s.idSabNote == 0
        || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur modific sablonul ") + s.denumire.trimmed() + QStringLiteral(" ?"), 3))
        return;
    TForm155 e(s_);
    e.SeteazaModificare(1);
    // The lines are read again by the id of the copy taken before the question, so the editor gets
    // the header and lines of the same template.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { liniile_ = LiniileSablonuluiNota(rTrans_, s.idSabNote); });
    e.incarca(s, liniile_);
    e.exec();
    InterogareSablon();
}

void TForm156::Sterge()
{
    const SablonNota s = sablonulCurent();
    if (s.idSabNote == 0
        || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg sablonul ") + s.denumire.trimmed() + QStringLiteral(" ?"), 1))
        return;
    StergeSablonNota(s.idSabNote, wTrans_, s_.messages());
    InterogareSablon();
}

} // namespace ledger
