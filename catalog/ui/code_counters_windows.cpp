/*
 * Builds two settings windows for counters kept in the database. TForm927 lists the letters of
 * ALFABET and applies a counter or a code length to the selected ones, while the row '@' feeds a
 * separate numeric group; TForm886 edits the default production lot code and the sets in
 * CONFIGCOMENZI. Both read in showEvent through rTrans_ and hand their edits, with wTrans_, to
 * helper functions instead of running write statements themselves. A successful save of letters
 * reads the list again; a successful save of the lot sets closes that window.
 */
#include "catalog/ui/code_counters_windows.h"

#include "catalog/code_counters.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/card_widgets.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace catalog {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

QSpinBox* intreg(QWidget* p, const char* nume)
{
    auto* s = new QSpinBox(p);
    s->setObjectName(QLatin1String(nume));
    // A QSpinBox spans 0 to 99 by default and setValue clamps to the range, so without this a
    // stored counter of 1500 would show as 99 and go back as 99 on the next save.
    s->setRange(-1000000000, 1000000000);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return s;
}

} // namespace

TForm927::TForm927(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    pregatesteFereastra(this, "TForm927", QStringLiteral("Contor cod articol"));
    litere = new platform::ui::Grid(this, {GridColumn(QStringLiteral("LITERA"), QStringLiteral("Litera denumire articol"), ValueKind::Text, 160)
                                               .count(QStringLiteral("#")),
                                           GridColumn(QStringLiteral("CONTOR"), QStringLiteral("Contor"), ValueKind::Integer, 90),
                                           GridColumn(QStringLiteral("LUNGIME"), QStringLiteral("Lungime cod articol"), ValueKind::Integer, 140)});
    litere->setObjectName(QStringLiteral("litere"));
    litere->setMultiSelect(true);
    aAplicaContor = new QAction(QStringLiteral("Aplica contor"), this);
    aAplicaLungime = new QAction(QStringLiteral("Aplica lungime"), this);
    // With this policy Qt builds the right-click menu from the actions added to the view, so no
    // menu object is needed.
    litere->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    litere->view()->addAction(aAplicaContor);
    litere->view()->addAction(aAplicaLungime);

    auto* numeric = new QGroupBox(QStringLiteral("Contor cod articol pe baza nr. de ordine"), this);
    contor = intreg(this, "contor");
    lungime = intreg(this, "lungime");
    bSalveazaNumeric = butonNumit(this, "bSalveazaNumeric", "&Salveaza");
    auto* gn = new QGridLayout(numeric);
    adaugaCamp(gn, 0, 0, "Contor", contor);
    adaugaCamp(gn, 0, 2, "Lungime cod articol", lungime);
    gn->addWidget(bSalveazaNumeric, 0, 4);

    panouAplicare = new QWidget(this);
    auto* ga = new QHBoxLayout(panouAplicare);
    etichetaAplicata = new QLabel(QStringLiteral("Contor"), panouAplicare);
    valoareAplicata = intreg(this, "valoareAplicata");
    bSalveazaAplicare = butonNumit(this, "bSalveazaAplicare", "S&alveaza");
    bIesireAplicare = butonNumit(this, "bIesireAplicare", "I&esire");
    // The controls were created with the window as parent; adding them to this layout makes them
    // children of panouAplicare, so one hide() or show() covers the whole row.
    ga->addWidget(etichetaAplicata);
    ga->addWidget(valoareAplicata);
    ga->addWidget(bSalveazaAplicare);
    ga->addWidget(bIesireAplicare);
    ga->addStretch();
    panouAplicare->hide();
    bIesire = butonNumit(this, "bIesire", "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(bIesire);
    auto* v = new QVBoxLayout(this);
    v->addWidget(litere, 1);
    v->addWidget(panouAplicare);
    v->addWidget(numeric);
    v->addLayout(jos);
    resize(560, 560);

    // Stores the mode before the panel appears, because the save handler later reads modAplicare_
    // to choose the column. Mode 1 means CONTOR, and the label tells the user which of the two is
    // being set.
    const auto aplica = [this](int mod) {
        SeteazaModAplicare(mod);
        etichetaAplicata->setText(mod == 1 ? QStringLiteral("Contor") : QStringLiteral("Lungime"));
        panouAplicare->show();
    };
    // The lambda is copied into the connection: it is a local of the constructor and no longer
    // exists when the menu is used.
    connect(aAplicaContor, &QAction::triggered, this, [aplica] { aplica(1); });
    connect(aAplicaLungime, &QAction::triggered, this, [aplica] { aplica(2); });
    // The selection is read when the button is pressed, not when the menu was opened, so rows
    // selected in between count too. One value goes to all the chosen letters.
    connect(bSalveazaAplicare, &QPushButton::clicked, this, [this] {
        QStringList alese;
        for (int r : litere->selectedRows())
            alese << litere->value(r, QStringLiteral("LITERA")).toString();
        // The list is read again after a successful write, so the grid shows what is stored. The
        // panel is hidden whether or not the write succeeded.
        if (AplicaLaLitere(alese, modAplicare_ == 1 ? ColoanaContor::Contor : ColoanaContor::Lungime, valoareAplicata->value(), wTrans_,
                           s_.messages()))
            InterogareAlfabet();
        panouAplicare->hide();
    });
    connect(bIesireAplicare, &QPushButton::clicked, panouAplicare, &QWidget::hide);
    connect(bSalveazaNumeric, &QPushButton::clicked, this,
            [this] { SalveazaContorNumeric(contor->value(), lungime->value(), wTrans_, s_.messages()); });
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
}

void TForm927::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogareAlfabet();
}

void TForm927::InterogareAlfabet()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        // The row '@' is not a letter: it holds the numeric counter, so it is kept out of the grid
        // and read by the second query.
        q.setSql(QStringLiteral("select LITERA, CONTOR, LUNGIME from ALFABET where LITERA <> '@'"));
        q.open();
        litere->fill(q);
        q.setSql(QStringLiteral("select CONTOR, LUNGIME from ALFABET where LITERA = '@'"));
        q.open();
        contor->setValue(q.eof() ? 0 : q.field(0).asInt());
        // The eof test comes first so that the field is touched only when the row exists. With no
        // '@' row both boxes show 0, and a null LUNGIME also shows as 0.
        lungime->setValue(q.eof() || q.field(1).isNull() ? 0 : q.field(1).asInt());
    });
}

TForm886::TForm886(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    pregatesteFereastra(this, "TForm886", QStringLiteral("Configurator coduri loturi pentru productie"));
    codImplicit = intreg(this, "codImplicit");
    prefix = editNumit(this, "prefix", 50);
    sufix = editNumit(this, "sufix", 50);
    // The id column carries the database ID of each set; delete and save use it to tell stored
    // rows from new ones.
    lc = new GrilaFisa(QStringLiteral("lc"), {{"descriere", "Descriere"}, {"prefix", "Prefix"}, {"numar", "Numar (incrementare)"},
                                              {"sufix", "Sufix"}, {"id", "", true, false, 0}});
    bAdauga = butonNumit(this, "bAdauga", "&Adauga");
    bSterge = butonNumit(this, "bSterge", "Ster&ge");
    bSalveaza = butonNumit(this, "bSalveaza", "&Salveaza");
    bIesire = butonNumit(this, "bIesire", "&Iesire");
    auto* g = new QGridLayout;
    adaugaCamp(g, 0, 0, "Cod lot implicit pentru productie", codImplicit);
    adaugaCamp(g, 0, 2, "Prefix", prefix);
    adaugaCamp(g, 0, 4, "Sufix", sufix);
    auto* mijloc = new QHBoxLayout;
    mijloc->addWidget(new QLabel(QStringLiteral("Alte coduri pentru loturi de productie")));
    mijloc->addStretch();
    mijloc->addWidget(bAdauga);
    mijloc->addWidget(bSterge);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(bSalveaza);
    jos->addWidget(bIesire);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(mijloc);
    // The grid was created without a parent; adding it to the window's layout gives it one, so it
    // is freed with the window.
    v->addWidget(lc, 1);
    v->addLayout(jos);
    resize(760, 480);

    connect(bAdauga, &QPushButton::clicked, this, [this] { lc->adaugaRand(); });
    connect(bSterge, &QPushButton::clicked, this, [this] {
        if (!s_.messages().confirma(windowTitle(), QStringLiteral("Sigur sterg liniile selectate ?"), 1))
            return;
        QList<int> iduri;
        // An empty id reads as 0, which marks a row not stored yet. Such rows have nothing to mark
        // in the database, so with ids 4, empty and 7 selected the list is 4, 7.
        for (int r : lc->randuriSelectate())
            if (lc->valoare(r, "id").toInt() != 0)
                iduri << lc->valoare(r, "id").toInt();
        // The database step comes first, and the rows leave the grid only if it succeeded. All
        // selected rows are then removed, the unsaved ones included.
        if (MarcheazaSeturile(iduri, wTrans_, s_.messages()))
            lc->stergeRanduri(lc->randuriSelectate());
    });
    connect(bSalveaza, &QPushButton::clicked, this, [this] {
        std::vector<SetLoturi> seturi;
        for (int r = 0; r < lc->rowCount(); ++r) {
            const QVariant n = lc->valoare(r, "numar");
            // An empty number is passed as a null value, not as 0, so "no number" stays distinct
            // from a counter at zero: "" gives null, "12" gives 12. Text that is not a whole
            // number gives 0.
            seturi.push_back({lc->valoare(r, "id").toInt(), lc->valoare(r, "descriere"), lc->valoare(r, "prefix"),
                              n.isNull() || n.toString().isEmpty() ? QVariant() : QVariant(n.toString().toInt()), lc->valoare(r, "sufix")});
        }
        // On failure the window stays open with the edits still in it.
        if (SalveazaSeturile(codImplicit->value(), prefix->text(), sufix->text(), seturi, wTrans_, s_.messages()))
            close();
    });
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
}

void TForm886::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        codImplicit->setValue(shell::ValoareGenerator(QStringLiteral("gproductie"), s_.tg().dgest, rTrans_, 0));
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from CONFIGCOMENZI order by ID"));
        // The grid is emptied before each fill; otherwise showing the window a second time would
        // list every set twice.
        lc->goleste();
        for (q.open(); !q.eof(); q.next()) {
            const auto t = [&](const char* c) { return q.field(c).isNull() ? QString() : q.field(c).asString().trimmed(); };
            // The row with ID 0 holds the default prefix and suffix, so it goes to the two edits
            // above and never becomes a grid row.
            if (q.field("ID").asInt() == 0) {
                prefix->setText(t("PREFIX"));
                sufix->setText(t("SUFIX"));
                continue;
            }
            const int r = lc->adaugaRand();
            lc->faraSemnal([&] {
                lc->seteaza(r, "id", q.field("ID").asInt());
                // A null number stays empty in the cell, which the save turns back into null.
                lc->seteaza(r, "numar", q.field("NUMAR").isNull() ? QVariant() : QVariant(q.field("NUMAR").asInt()));
                lc->seteaza(r, "prefix", t("PREFIX"));
                lc->seteaza(r, "sufix", t("SUFIX"));
                lc->seteaza(r, "descriere", t("DESCRIERE"));
            });
        }
    });
    // Runs in the write transaction, once the read scope has ended. The select above has no
    // condition, so sets handed to MarcheazaSeturile but still in the table are listed again when
    // the window is shown.
    DemarcheazaSeturile(wTrans_, s_.messages());
}

} // namespace catalog
