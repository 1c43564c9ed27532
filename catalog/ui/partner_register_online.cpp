// The partner register's online commands: the refresh of the selected
// partners by fiscal code and the balance-sheet lookup of the focused partner.

#include "catalog/company_lookup_balance_sheet.h"
#include "catalog/company_lookup_refresh.h"
#include "catalog/ui/company_lookup_balance_sheet_window.h"
#include "catalog/ui/partner_register_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/network_access.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>

namespace catalog {

// Creates the action that arrangeContextMenu later puts in the menu, so the constructor has to
// call this first.
void TForm68::addOnlineCommands(QHBoxLayout* bara)
{
    AdvGlowButton7 = new QPushButton(QStringLiteral("&Bilant anaf"), this);
    AdvGlowButton7->setObjectName(QStringLiteral("AdvGlowButton7"));
    AdvGlowButton7->setAutoDefault(false);
    anBilant = new QSpinBox(this);
    anBilant->setObjectName(QStringLiteral("anBilant"));
    // The range lets 0 be entered, which is why AdvGlowButton7Click checks the year again before
    // it asks for anything.
    anBilant->setRange(0, 9999);
    // Starts at the previous year: in 2024 the box shows 2023.
    anBilant->setValue(QDate::currentDate().year() - 1);
    progres = new QProgressBar(this);
    progres->setObjectName(QStringLiteral("progres"));
    progres->hide();
    bara->addWidget(progres, 1);
    bara->addWidget(AdvGlowButton7);
    bara->addWidget(anBilant);
    connect(AdvGlowButton7, &QPushButton::clicked, this, &TForm68::AdvGlowButton7Click);

    ActualizaredenumirepartenerdupacodfiscalsiteANAF1 =
        new QAction(QStringLiteral("Actualizare denumire partener dupa cod fiscal - online"), this);
    ActualizaredenumirepartenerdupacodfiscalsiteANAF1->setObjectName(
        QStringLiteral("ActualizaredenumirepartenerdupacodfiscalsiteANAF1"));
    connect(ActualizaredenumirepartenerdupacodfiscalsiteANAF1, &QAction::triggered, this,
            &TForm68::ActualizaredenumirepartenerdupacodfiscalsiteANAF1Click);
}

void TForm68::ActualizaredenumirepartenerdupacodfiscalsiteANAF1Click()
{
    const shell::NetworkSettings& net = shell::networkSettings(s_);
    // Ids and codes are copied out of the grid first, because events are processed during the
    // refresh and the selection could change meanwhile.
    QList<SelectedPartner> selectati;
    for (int r : cxGridDBTableView2->selectedRows())
        selectati << SelectedPartner{cxGridDBTableView2->value(r, QStringLiteral("IDPARTENER")).toInt(),
                                     cxGridDBTableView2->value(r, QStringLiteral("CODFISC")).toString()};
    // Without a key the refresh is skipped, but the list is still read again below.
    if (!s_.context().DataFirma.CheieApi.isEmpty()) {
        // Disabled while running, so that the events processed below cannot start a second refresh
        // from this action.
        ActualizaredenumirepartenerdupacodfiscalsiteANAF1->setEnabled(false);
        // Three partners give the range 0 to 2, and Qt ignores a step beyond 2. For one partner or
        // none both ends are 0, which Qt draws as a busy indicator.
        progres->setRange(0, std::max<int>(0, static_cast<int>(selectati.size()) - 1));
        progres->setValue(0);
        progres->show();
        // Lets the bar be painted before the long work begins.
        QApplication::processEvents();
        // The destructor restores the bar and the action on leaving the block, even by an
        // exception, and before the list is read again.
        struct Restore {
            TForm68* w;
            ~Restore()
            {
                w->progres->hide();
                w->ActualizaredenumirepartenerdupacodfiscalsiteANAF1->setEnabled(true);
            }
        } restore{this};
        actualizeazaParteneriOnline(s_.tg().dgest, rTrans_, wTrans_, s_.context(), s_.messages(),
                                    CompanyService{net.companyData, net.companyDataXml, net.caFile}, selectati, [this] {
                                        progres->setValue(progres->value() + 1);
                                        QApplication::processEvents();
                                    });
    }
    InterogarePartener();
}

// The local checks come first, so the request goes out only with a positive year, a focused
// partner and a configured service.
void TForm68::AdvGlowButton7Click()
{
    if (anBilant->value() <= 0) {
        s_.messages().eroare(QStringLiteral("Korvane"), QStringLiteral("Introduceti anul pentru care doriti bilantul  "));
        anBilant->setFocus();
        return;
    }
    if (cxGridDBTableView2->currentRow() < 0)
        return;
    const shell::NetworkSettings& net = shell::networkSettings(s_);
    if (net.balanceSheet.isEmpty())
        return;
    const double curs = cursEuroRecent(rTrans_);
    const QString cod = cxGridDBTableView2->currentValue(QStringLiteral("CODFISC")).toString();
    // When the request fails, nothing is shown and a window opened earlier stays as it was.
    if (!cereBilant(net.balanceSheet, net.caFile, anBilant->value(), cod, s_.context().CaleJsonXMLFile, bilant_))
        return;
    // the program-wide window: reused while open, a new one after it was closed
    static QPointer<TForm1019> w;
    // QPointer becomes null when the window object is destroyed, so this test never meets a
    // dangling pointer.
    if (!w)
        w = new TForm1019(s_);
    w->Afiseaza(bilant_, curs);
    w->show();
    w->raise();
}

} // namespace catalog
