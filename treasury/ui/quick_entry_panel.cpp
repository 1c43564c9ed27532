/*
 * Builds a floating entry panel in which the lei amount, the foreign amount and the rate are kept
 * in step, and copies the result into an IntrareRapida. The constructor makes the shared controls
 * and leaves campuri empty for the owner's rows. deschide has to run before the panel is used,
 * because it fills the currency list that the other methods read. After that, finishing an edit in
 * one of the three number boxes recalculates another, chosen by calculManual and the selected
 * currency.
 */
#include "treasury/ui/quick_entry_panel.h"

#include "platform/db/query.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/text/month_dates.h"
#include "treasury/ui/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace treasury {

namespace {
// Compared with the combo's item data, which comes from the SIMBOL column, so the spelling must
// match that column.
const QString kRon = QStringLiteral("RON");
}

QDate dataDinText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    // DataDinText signals unreadable text by throwing; the catch turns that into a null date, so
    // callers need to test just isNull.
    try {
        return shell::DataDinText(text.trimmed());
    } catch (const std::exception&) {
        return {};
    }
}

PanouIntrare::PanouIntrare(QWidget* window, shell::Services& services, const NumePanou& n)
    : FloatingPanel(window, QString::fromLatin1(n.panou), QString::fromUtf8(n.titlu)), s_(services)
{
    nrDoc = textEdit(this, n.nrDoc, 30);
    dataEdit = textEdit(this, n.data);
    dataEdit->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    explicatii = textEdit(this, n.explicatii, 200);
    nrManual = named<QCheckBox>(this, n.nrManual, "Nr. generat manual");
    lei = amountEdit(this, n.lei);
    valuta = amountEdit(this, n.valuta);
    moneda = new QComboBox(this);
    moneda->setObjectName(QString::fromLatin1(n.moneda));
    curs = amountEdit(this, n.curs, 4);
    curs->setValue(1);
    cursBnr = named<QPushButton>(this, n.cursBnr, "&Curs BNR");
    cursBnr->setToolTip(QStringLiteral("Necesita conexiune la internet"));

    // Added to the body before the common rows, so whatever the owner puts in it appears above
    // them.
    campuri = new QFormLayout;
    auto* comune = new QFormLayout;
    auto* nr = new QHBoxLayout;
    nr->addWidget(nrDoc);
    nr->addWidget(nrManual);
    comune->addRow(QStringLiteral("Nr. doc."), nr);
    comune->addRow(QStringLiteral("Data"), dataEdit);
    comune->addRow(QStringLiteral("Explicatii"), explicatii);
    comune->addRow(QString::fromUtf8(n.eticLei), lei);
    comune->addRow(QString::fromUtf8(n.eticValuta), valuta);
    auto* mon = new QHBoxLayout;
    mon->addWidget(moneda, 1);
    mon->addWidget(new QLabel(QStringLiteral("Curs valutar"), this));
    mon->addWidget(curs);
    mon->addWidget(cursBnr);
    comune->addRow(QStringLiteral("Moneda"), mon);
    body()->addLayout(campuri);
    body()->addLayout(comune);
    salveaza = addButton(n.salveaza, QStringLiteral("&Salveaza"));
    addExitButton(n.iesire);

    // editingFinished comes from the user leaving the box or pressing Enter, not from setValue, so
    // the handlers can write into each other's boxes without calling one another in a loop.
    connect(lei, &QDoubleSpinBox::editingFinished, this, &PanouIntrare::leiModificat);
    connect(valuta, &QDoubleSpinBox::editingFinished, this, &PanouIntrare::valutaModificata);
    connect(curs, &QDoubleSpinBox::editingFinished, this, &PanouIntrare::cursModificat);
    connect(cursBnr, &QPushButton::clicked, this, &PanouIntrare::cursulZilei);
}

void PanouIntrare::deschide(platform::db::Transaction& rTrans, FelIntrare fel, const QDate& deLa)
{
    // Read before clear(), which empties the current item; on the first opening there is none and
    // RON is taken.
    const QString inainte = simbolMoneda().isEmpty() ? kRon : simbolMoneda();
    moneda->clear();
    shell::readScoped(rTrans, s_.messages(), QStringLiteral(" "), [&] {
        platform::db::Query q(rTrans);
        q.setSql(QStringLiteral("select * from monede order by IDMONEDA"));
        q.execute();
        for (; !q.eof(); q.next())
            moneda->addItem(q["DENUMIRE"].asString().trimmed(), q["SIMBOL"].asString().trimmed());
        // The call returns the number before the proposed one: if it gives 41, the box shows 42.
        nrDoc->setText(QString::number(shell::UrmatoareaValoareGenerator(GeneratorNumar(fel), s_.tg().dgest, rTrans, 0) + 1));
    });
    // Guarantees a RON entry even when the table has none, so the combo cannot end up empty.
    if (moneda->findData(kRon) < 0)
        moneda->insertItem(0, kRon, kRon);
    // findData gives -1 when the earlier currency is no longer listed; max then selects the first
    // entry.
    moneda->setCurrentIndex(std::max(0, moneda->findData(inainte)));
    // A date already typed is kept when the panel is reopened.
    if (!deLa.isNull() && dataEdit->text().trimmed().isEmpty())
        dataEdit->setText(shell::TextDinData(deLa));
    showCentred();
}

QDate PanouIntrare::data() const
{
    return dataDinText(dataEdit->text());
}

QString PanouIntrare::simbolMoneda() const
{
    return moneda->currentData().toString();
}

// e.data is null when the date text is empty or unreadable; judging that is left to the caller.
void PanouIntrare::citeste(IntrareRapida& e) const
{
    e.nrDoc = nrDoc->text();
    e.data = data();
    e.explicatii = explicatii->text();
    e.nrManual = nrManual->isChecked();
    e.sumaRon = lei->value();
    e.sumaValuta = valuta->value();
    e.curs = CursValid(curs->value());
    e.simbolMoneda = simbolMoneda();
    e.numeMoneda = moneda->currentText();
}

void PanouIntrare::leiModificat()
{
    // In manual mode both typed amounts stand and the rate gives way. calculManual stays null
    // unless the owner supplies the box, hence the pointer test.
    if (calculManual && calculManual->isChecked())
        curs->setValue(CursManual(lei->value(), valuta->value(), curs->value()));
    else
        valuta->setValue(ValutaDinLei(lei->value(), curs->value()));
}

void PanouIntrare::valutaModificata()
{
    if (calculManual && calculManual->isChecked())
        curs->setValue(CursManual(lei->value(), valuta->value(), curs->value()));
    else
        lei->setValue(LeiDinValuta(valuta->value(), curs->value()));
}

void PanouIntrare::cursModificat()
{
    // Normalised first, so the box and the calculation below use the same rate.
    curs->setValue(CursValid(curs->value()));
    if (calculManual && calculManual->isChecked())
        return;
    // With a foreign currency the foreign amount is held and lei recalculated; with RON the lei
    // amount is held instead.
    if (simbolMoneda() != kRon)
        lei->setValue(LeiDinValuta(valuta->value(), curs->value()));
    else
        valuta->setValue(ValutaDinLei(lei->value(), curs->value()));
}

void PanouIntrare::cursulZilei()
{
    const QString simbol = simbolMoneda();
    if (simbol == kRon)
        return;
    // The rate lookup needs a date, so an empty or unreadable one is replaced by today's.
    if (data().isNull())
        dataEdit->setText(shell::TextDinData(QDate::currentDate()));
    // When no rate is returned, the one in the box is kept; 0 and -1 count as no rate and become
    // 1.
    double c = s_.state<shell::CursuriValutare>().cursCuDescarcare(simbol, data()).value_or(curs->value());
    if (c == 0 || c == -1)
        c = 1;
    curs->setValue(c);
}

} // namespace treasury
