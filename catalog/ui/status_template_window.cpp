#include "catalog/ui/status_template_window.h"
#include "catalog/status_templates.h"
#include "catalog/ui/line_table.h"
#include "catalog/ui/status_template_register_window.h"
#include "platform/ui/unsaved_edits.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {
const QString kTitlu = QStringLiteral("Sablon tracking and status");
const QString kRegistruPersonal = QStringLiteral("TForm144");
constexpr int kModResponsabil = 254;

QPushButton* button(QWidget* parent, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setAutoDefault(false);
    return b;
}
} // namespace

TForm920::TForm920(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm920"));
    setWindowTitle(kTitlu);
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxComboBox1 = new QComboBox(this);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems(moduleSablonStatus());
    cxComboBox1->setCurrentIndex(-1);
    sb = new LineTable(this, QStringLiteral("Nr. ordine"),
                       {{QStringLiteral("Etapa/Departament"), 200},
                        {QStringLiteral("Nr. zile alocate"), 100},
                        {QStringLiteral("Procent de realizare alocat"), 100},
                        {QStringLiteral("Grupare"), 120},
                        {QStringLiteral("Responsabil"), 160},
                        {QStringLiteral("Adrese de email"), 180},
                        {QStringLiteral("Obiective de realizat"), 220}});
    sb->setObjectName(QStringLiteral("sb"));
    adaugaEtapa = button(this, "&Adauga etapa");
    stergeEtapa = button(this, "Sterge &etapa");
    alegeResponsabil = button(this, "Alege &responsabil");
    BitBtn5 = button(this, "&Salveaza");
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    iesire = button(this, "&Iesire");

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Denumire sablon"), cxTextEdit1);
    form->addRow(QStringLiteral("Se aplica la"), cxComboBox1);
    auto* linii = new QHBoxLayout;
    linii->addWidget(adaugaEtapa);
    linii->addWidget(stergeEtapa);
    linii->addWidget(alegeResponsabil);
    linii->addStretch();
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn5);
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(linii);
    lay->addWidget(sb, 1);
    lay->addLayout(jos);
    resize(1200, 520);

    connect(adaugaEtapa, &QPushButton::clicked, this, [this] { sb->addLine(); });
    connect(stergeEtapa, &QPushButton::clicked, this, [this] { sb->removeCurrentLine(); });
    connect(alegeResponsabil, &QPushButton::clicked, this, [this] {
        if (sb->currentRow() >= 0)
            s_.pickers().open(kRegistruPersonal, kModResponsabil);
    });
    connect(BitBtn5, &QPushButton::clicked, this, &TForm920::BitBtn5Click);
    connect(iesire, &QPushButton::clicked, this, &TForm920::reject);
}

QString TForm920::state() const
{
    return platform::ui::editorsState(this) + sb->state();
}

void TForm920::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // the employee register belongs to the payroll area
    alegeResponsabil->setEnabled(s_.pickers().canOpen(kRegistruPersonal));
    saved_ = state();
    cxTextEdit1->setFocus();
}

void TForm920::incarca()
{
    StatusTemplate t;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { t = CitesteSablonStatus(rTrans_, idSablon_); });
    cxTextEdit1->setText(t.denumire);
    cxComboBox1->setCurrentIndex(t.indexAplicare);
    sb->setRowCount(0);
    for (const StatusStage& e : t.etape) {
        const int r = sb->addLine();
        sb->setText(r, Etapa, e.etapa);
        sb->setText(r, NrZile, QString::number(e.nrZile));
        sb->setText(r, Procent, QString::number(e.procent));
        sb->setText(r, Grupare, e.grupare);
        sb->setText(r, sbResponsabil, e.responsabil);
        sb->setText(r, sbmail, e.email);
        sb->setText(r, Obiectiv, e.obiectiv);
    }
    saved_ = state();
}

void TForm920::BitBtn5Click()
{
    StatusTemplate t;
    t.denumire = cxTextEdit1->text();
    t.indexAplicare = cxComboBox1->currentIndex();
    for (int r = 0; r < sb->rowCount(); ++r)
        t.etape << StatusStage{sb->text(r, Etapa),   sb->text(r, NrZile).toInt(),
                               sb->text(r, Procent).replace(u',', u'.').toDouble(),
                               sb->text(r, Grupare), sb->text(r, sbResponsabil), sb->text(r, sbmail), sb->text(r, Obiectiv)};
    const std::optional<int> id = SalveazaSablonStatus(wTrans_, s_.messages(), s_.context(), modificare_ == 0 ? 0 : idSablon_, t);
    if (!id)
        return;
    idSablon_ = *id;
    modificare_ = 1;
    saved_ = state();
    if (auto* registru = s_.commands().window<TForm921>())
        registru->Interogare();
    close();
}

void TForm920::reject()
{
    if (state() != saved_ && !shell::confirmaRenuntarea(s_.messages(), kTitlu))
        return;
    QDialog::reject();
}

void registerStatusTemplateModes(shell::Services& services)
{
    services.pickers().add(kRegistruPersonal, kModResponsabil, [&services](const shell::PickedRow& r) {
        TForm920* w = services.commands().window<TForm920>();
        if (!w || w->sb->currentRow() < 0)
            return false;
        w->sb->setText(w->sb->currentRow(), TForm920::sbResponsabil, r.text(QStringLiteral("NUMESIPRENUME")));
        w->sb->setText(w->sb->currentRow(), TForm920::sbmail, r.text(QStringLiteral("EMAIL")));
        return true;
    });
}

} // namespace catalog
