#include "stock/ui/current_stock_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/settings_lookup.h"
#include "shell/commands/stock_choice.h"
#include "shell/core/write_pattern.h"
#include "stock/current_stock.h"
#include "stock/lot_maintenance.h"
#include "stock/stock_ops_handover.h"
#include "stock/ui/chosen_lots_window.h"
#include "stock/ui/stock_card_window.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

QVector<GridColumn> detailColumns(const shell::WorkingContext& ctx)
{
    auto text = [](const char* f, const char* c, int w = 100) {
        return GridColumn(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Text, w);
    };
    auto num = [](const char* f, const char* c, const char* fmt, bool total) {
        GridColumn g(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Number);
        g.formatted(QString::fromLatin1(fmt));
        if (total)
            g.sum(QStringLiteral(",0.00"));
        return g;
    };
    return {
        text("ISFISIER", "Fisiere Atentionari", 60),
        GridColumn(QStringLiteral("BLOCAT"), QStringLiteral("Stoc blocat"), ValueKind::Boolean, 60),
        text("STATUSSTOC", "Status stoc"),
        text("GRUPA", "Grupa"),
        text("CODBARE", "Cod bare/Lot").count(QStringLiteral("#")),
        text("GESTIONAR", "Gestiune", 130),
        text("IDPROD", "Cod articol"),
        text("REVIZIE", "Revizie", 60),
        text("DENUMIRE", "Denumire", 220),
        GridColumn(QStringLiteral("CALITATEMATERIAL"),
                   ctx.AtributArticol2.isEmpty() ? QStringLiteral("Calitate material") : ctx.AtributArticol2),
        GridColumn(QStringLiteral("CODINTERN"),
                   ctx.AtributArticol1.isEmpty() ? QStringLiteral("Stas/Cod intern") : ctx.AtributArticol1),
        text("UM", "U.M.", 50),
        num("CANTITATE", "Intrari", ",0.####", true),
        num("CANTIES", "Iesiri", ",0.####", true),
        num("RAMASA", "Stoc", ",0.####", true),
        num("REZERVAT", "Rezervat", ",0.####", true),
        num("STOCDISPONIBIL", "Stoc disponibil", ",0.####", true),
        text("DENLUCRARE", "Lucrare obiectiv"),
        num("PRETUNITAR", "Pret unitar", ",0.####", false),
        num("VALOARE", "Valoare intrari", ",0.00", true),
        num("IESITA", "Valoare iesita", ",0.00", true),
        num("VALRAMASA", "Valoare ramasa", ",0.00", true),
        text("DENCONT", "Gest. cont.", 70),
        text("LOCATIA", "Locatia"),
        text("FURNIZOR", "Partener", 150),
        text("OBS", "Obs."),
        text("ATRIBUT3", "Serie").hidden(),
        text("NRDOC", "Nr. doc", 80),
        GridColumn(QStringLiteral("DATA"), QStringLiteral("Data intrarii"), ValueKind::Date, 80),
        GridColumn(QStringLiteral("DATARECEPTIEI"), QStringLiteral("Data receptiei"), ValueKind::Date, 80),
        GridColumn(QStringLiteral("DATAEXPIRARII"), QStringLiteral("Data expirarii"), ValueKind::Date, 80).hidden(),
        text("OPERATOR", "Operator"),
        GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Pozitie arhivata"), ValueKind::Boolean, 60),
        GridColumn(QStringLiteral("ID"), QStringLiteral("Cod unic"), ValueKind::Integer, 70),
        GridColumn(QStringLiteral("IDGESTIONAR"), QStringLiteral("IDGESTIONAR"), ValueKind::Integer).hidden(false),
    };
}

QLineEdit* filterEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

TForm319::TForm319(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm319"));
    setWindowTitle(QStringLiteral("Stocuri la zi"));
    eCodArticol = filterEdit(this, "eCodArticol");
    eCodBare = filterEdit(this, "eCodBare");
    eDenumire = filterEdit(this, "eDenumire");
    eGestiune = filterEdit(this, "eGestiune");
    cStocPozitiv = new QCheckBox(QStringLiteral("Stoc &pozitiv"), this);
    cStocPozitiv->setObjectName(QStringLiteral("cStocPozitiv"));
    cStocPozitiv->setChecked(true);
    cArhivate = new QCheckBox(QStringLiteral("Pozitii a&rhivate"), this);
    cArhivate->setObjectName(QStringLiteral("cArhivate"));
    cStocNegativ = new QCheckBox(QStringLiteral("Stoc &negativ"), this);
    cStocNegativ->setObjectName(QStringLiteral("cStocNegativ"));
    bActualizare = button(this, QStringLiteral("&Actualizare"), "bActualizare");
    bFisaMagazie = button(this, QStringLiteral("&Fisa de magazie"), "bFisaMagazie");
    bIesire = button(this, QStringLiteral("&Iesire"), "bIesire");

    auto* filtre = new QHBoxLayout;
    auto cutie = [&](const char* eticheta, QLineEdit* e) {
        filtre->addWidget(new QLabel(QString::fromLatin1(eticheta), this));
        filtre->addWidget(e, 1);
    };
    cutie("Cod articol", eCodArticol);
    cutie("Cod bare/Lot", eCodBare);
    cutie("Denumire articol", eDenumire);
    cutie("Gestiunea /Depozit", eGestiune);
    auto* optiuni = new QHBoxLayout;
    optiuni->addWidget(cStocPozitiv);
    optiuni->addWidget(cArhivate);
    optiuni->addWidget(cStocNegativ);
    optiuni->addStretch(1);
    optiuni->addWidget(bActualizare);

    grid = new platform::ui::Grid(this, detailColumns(s_.context()));
    grid->setObjectName(QStringLiteral("grid"));
    grid->setMultiSelect(true);
    grid->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    Blocheazastocurile1 = menuAction(grid, QStringLiteral("Blocheaza stocurile ..."), "Blocheazastocurile1");
    Deblocheazastocurile1 = menuAction(grid, QStringLiteral("Deblocheza stocurile ..."), "Deblocheazastocurile1");
    Blocheazastocurile1->setEnabled(s_.hasRight(1082));
    Deblocheazastocurile1->setEnabled(s_.hasRight(1083));
    Rezervarestoc1 = menuAction(grid, QStringLiteral("Rezervare stoc ..."), "Rezervarestoc1");
    Genereazaconsumdemateriale1 =
        menuAction(grid, QStringLiteral("Genereaza consum de materiale ..."), "Genereazaconsumdemateriale1");
    Dezmembrareprodus1 = menuAction(grid, QStringLiteral("Dezmembrare produs"), "Dezmembrareprodus1");
    Storneazastoculnegativ1 = menuAction(grid, QStringLiteral("Storneaza stocul negativ ..."), "Storneazastoculnegativ1");
    Reglarestocnegativcustocpozitiv1 =
        menuAction(grid, QStringLiteral("Reglare stoc negativ cu stoc pozitiv"), "Reglarestocnegativcustocpozitiv1");
    const QList<std::pair<QAction*, int>> predari = {{Rezervarestoc1, 13},
                                                     {Genereazaconsumdemateriale1, 18},
                                                     {Dezmembrareprodus1, 16},
                                                     {Storneazastoculnegativ1, 15},
                                                     {Reglarestocnegativcustocpozitiv1, 22}};
    for (const auto& [action, mode] : predari) {
        // off until the receiving document's area registers the mode
        action->setEnabled(s_.state<shell::StockChoice>().lineMode(mode) != nullptr);
        connect(action, &QAction::triggered, this, [this, m = mode] { handOver(m); });
    }

    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(bFisaMagazie);
    jos->addWidget(bIesire);
    auto* l = new QVBoxLayout(this);
    l->addLayout(filtre);
    l->addLayout(optiuni);
    l->addWidget(grid, 1);
    l->addLayout(jos);
    resize(1300, 680);

    for (QLineEdit* e : {eCodArticol, eCodBare, eDenumire, eGestiune})
        connect(e, &QLineEdit::returnPressed, this, &TForm319::InterogareStocuri);
    for (QCheckBox* c : {cStocPozitiv, cArhivate, cStocNegativ})
        connect(c, &QCheckBox::toggled, this, &TForm319::InterogareStocuri);
    connect(bActualizare, &QPushButton::clicked, this, &TForm319::InterogareStocuri);
    connect(bFisaMagazie, &QPushButton::clicked, this, &TForm319::AlegArticolul);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::close);
    connect(Blocheazastocurile1, &QAction::triggered, this, [this] { BlocheazaStocurile(true); });
    connect(Deblocheazastocurile1, &QAction::triggered, this, [this] { BlocheazaStocurile(false); });
    platform::ui::closeOnEscape(this);
}

void TForm319::InterogareStocuri()
{
    CurrentStockFilter f;
    f.positiveOnly = cStocPozitiv->isChecked();
    f.archived = cArhivate->isChecked();
    f.negativeOnly = cStocNegativ->isChecked();
    f.idprod = eCodArticol->text();
    f.codbare = eCodBare->text();
    f.denumire = eDenumire->text();
    f.gestiune = eGestiune->text();
    f.userId = s_.context().IdUtilizator;
    f.allGroups = s_.hasRight(1189);
    f.allWarehouses = s_.hasRight(1215);
    if (rTr_.inTransaction())
        rTr_.commit();
    rTr_.start(platform::db::Transaction::Access::ReadOnly);
    if (!f.allGroups)
        f.groupsByMainGroup = shell::CautaValoare(s_.tg().dgest, rTr_, QStringLiteral("CONSTANTE"),
                                                  QStringLiteral("VALOARE"), QStringLiteral("DENUMIRE"),
                                                  QStringLiteral("Visibilitate stocuri dupa grupa principala")) ==
                              QStringLiteral("Da");
    platform::db::Query q(rTr_);
    prepareCurrentStock(q, f);
    QApplication::processEvents();
    q.execute();
    grid->fill(q);
}

void TForm319::AlegArticolul()
{
    const int r = grid->currentRow();
    if (r < 0)
        return;
    auto* card = s_.commands().sharedWindow<TForm329>();
    if (!card)
        return;
    const shell::WorkingContext& c = s_.context();
    const int an = c.AnulCurent.toInt();
    const QDate last = QDate(an, c.LunaCurenta.toInt(), 1).addMonths(1).addDays(-1);
    card->openForItem(grid->value(r, QStringLiteral("IDPROD")).toString(),
                      grid->value(r, QStringLiteral("DENUMIRE")).toString(),
                      grid->value(r, QStringLiteral("UM")).toString(),
                      grid->value(r, QStringLiteral("GESTIONAR")).toString().trimmed(), QDate(an, 1, 1), last);
    card->show();
    card->raise();
}

void TForm319::handOver(int mode)
{
    const Handover* h = handoverOf(mode);
    const QList<int> rows = grid->selectedRows();
    if (!h || rows.isEmpty() || grid->currentRow() < 0)
        return;
    auto text = [this](int r, const char* f) { return grid->value(r, QString::fromLatin1(f)).toString(); };
    QList<SelectedLot> lots;
    for (int r : rows) {
        SelectedLot s;
        s.id = grid->value(r, QStringLiteral("ID")).toInt();
        s.idprod = text(r, "IDPROD");
        s.denumire = text(r, "DENUMIRE");
        s.um = text(r, "UM");
        s.codintern = text(r, "CODINTERN");
        s.codbare = text(r, "CODBARE");
        s.warehouseId = grid->value(r, QStringLiteral("IDGESTIONAR")).toInt();
        s.warehouseName = text(r, "GESTIONAR");
        s.stock = grid->value(r, QStringLiteral("RAMASA")).toDouble();
        s.available = grid->value(r, QStringLiteral("STOCDISPONIBIL")).toDouble();
        lots << s;
    }
    const HandoverRows predare = handoverRows(*h, lots);
    if (predare.mixedWarehouses) {
        s_.messages().eroare(h->title, h->mixedWarehouses);
        return;
    }
    TForm222 w(s_, this);
    w.SeteazaModAlegere(mode);
    w.SeteazaIdGestionar(predare.warehouseId);
    w.SeteazaDenumireGestionar(predare.warehouseName);
    for (const ChosenLot& lot : predare.rows)
        w.adaugaLot(lot);
    w.exec();
}

void TForm319::BlocheazaStocurile(bool blocat)
{
    const QList<int> rows = grid->selectedRows();
    if (rows.isEmpty() || grid->currentRow() < 0)
        return;
    const QString cine = s_.context().NumePrenumeUtilizator;
    const bool scris = shell::ScrieInBaza(wTr_, s_.messages(), QStringLiteral("Korvane"), [&] {
        for (int r : rows)
            setLotBlocked(wTr_, grid->value(r, QStringLiteral("ID")).toInt(), blocat, cine);
    });
    if (scris)
        InterogareStocuri();
}

} // namespace stock
