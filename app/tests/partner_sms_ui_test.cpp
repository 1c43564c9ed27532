// Advertising SMS from the partner register, sent by the administration's
// TrimiteSMS through a gateway on 127.0.0.1: one message per selected partner
// with a number, one status line each, every message in the SMS register.

#include "admin/month_template.h"
#include "app/areas.h"
#include "platform/ui/floating_panel.h"
#include "catalog/ui/partner_register_window.h"
#include "platform/net/testing/local_http_server.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/command_registry.h"
#include "shell/commands/command_table.h"
#include "shell/testing/company_fixture.h"
#include "shell/testing/scripted_file_dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;

// SetUp fills a company database with gateways and partners, then builds the services and the
// command registry over it and chooses the company. The test drives the partner register window
// and compares three results: the requests the local server saw, the status grid and the CENTRUSMS
// table.
class PartnerSmsUi : public shell::test::Instalare {
protected:
    void SetUp() override
    {
        Instalare::SetUp();
        cale = firma(1, QStringLiteral("Alfa SRL"));
        server.route("/sms", [this](const platform::net::testing::SeenRequest& r) {
            // the gateway refuses one number
            return r.query(QStringLiteral("catre")) == QLatin1String("0744")
                       ? Reply::json(R"({"status":0,"id":"","cost":"0"})")
                       : Reply::json(R"({"status":1,"id":"A1","cost":"0,05"})");
        });
        // Both active gateways get this same address, so the user name in a request is what tells
        // which row was used.
        const QString gateway = server.url(QStringLiteral("/sms?"));
        platform::db::Database db(cale);
        db.open();
        // The rows cover the cases apart: gateway 1 is active but not principal, 2 is both, 3 is
        // principal but switched off. Partner 5 has a number with spaces around it, 6 the number
        // the gateway refuses, 7 none.
        for (const QString& sql :
             {QStringLiteral("insert into SERVERSMS (ID, NUMEPROVIDER, ISACTIV, ISPRINCIPAL, ISTOKEN, UTILIZATOR, PAROLA, "
                             "NUMESURSA, SERVERGATEWAY) values (1, 'Rezerva', 1, 0, 0, 'u', 'p', 'FIRMA', '%1')")
                  .arg(gateway),
              QStringLiteral("insert into SERVERSMS (ID, NUMEPROVIDER, ISACTIV, ISPRINCIPAL, ISTOKEN, UTILIZATOR, PAROLA, "
                             "NUMESURSA, SERVERGATEWAY) values (2, 'Principal', 1, 1, 0, 'ion', 'secret', 'FIRMA', '%1')")
                  .arg(gateway),
              QStringLiteral("insert into SERVERSMS (ID, NUMEPROVIDER, ISACTIV, ISPRINCIPAL) values (3, 'Oprit', 0, 1)"),
              QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, SMSPHONE) values (5, 'Alfa', ' 0722 ')"),
              QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, SMSPHONE) values (6, 'Beta', '0744')"),
              QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (7, 'Gamma')")})
            shell::test::run(db, sql);
        services = std::make_unique<shell::Services>(ctx, *tg, mesaje, fisiere);
        // The registry is built from the services and is declared after them, so it is also
        // destroyed before them.
        registry = std::make_unique<shell::CommandRegistry>(tabele, *services);
        app::registerAreas(*registry, *services);
        ctx.IdUtilizator = 0;
        ctx.Autentificat = true;
        // The user is marked as authenticated before the company is chosen. Without a chosen
        // company the test has nothing to work on, hence the ASSERT.
        ASSERT_TRUE(services->companyChoice().AlegeSocietateaSiLuna(1, 0));
    }

    // One field of the grid as text, in the order of arrangedRows(), so a test can compare a whole
    // column with a list by position.
    static QStringList column(const platform::ui::Grid& g, const QString& field)
    {
        QStringList out;
        for (int r : g.model().arrangedRows())
            out << g.value(r, field).toString();
        return out;
    }

    LocalHttpServer server;
    QString cale;
    shell::ScriptedFileDialogs fisiere;
    const shell::CommandTables tabele = shell::CommandTables::load();
    std::unique_ptr<shell::Services> services;
    std::unique_ptr<shell::CommandRegistry> registry;
};

TEST_F(PartnerSmsUi, EachSelectedPartnerWithANumberGetsTheMessage)
{
    auto* reg = registry->sharedWindow<catalog::TForm68>();
    ASSERT_TRUE(reg);
    reg->show();
    reg->TrimiteSMS1Click();
    EXPECT_TRUE(reg->panouSms->isVisible());
    // Three gateways are stored, but "Oprit" has ISACTIV 0 and is left out although it is marked
    // principal.
    EXPECT_EQ(reg->serverSms->count(), 2);
    // The principal gateway is preselected, not the one with the lowest ID, which would be
    // "Rezerva".
    EXPECT_EQ(reg->serverSms->currentText(), QStringLiteral("Principal"));
    reg->mesajSms->setPlainText(QStringLiteral("   "));
    reg->TrimiteSMSClick();
    // Three spaces count as an empty message.
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Introduceti mesajul !!!"));
    reg->mesajSms->setPlainText(QStringLiteral("  Oferta  "));
    // The count is taken on the trimmed text: "  Oferta  " has 10 characters, 6 without the outer
    // spaces.
    EXPECT_EQ(reg->nrCaractere->text(), QStringLiteral("Nr. caractere : 6"));

    reg->cxGridDBTableView2->view()->selectAll();
    reg->TrimiteSMSClick();
    const auto requests = server.requests();
    // Three partners are selected but only Alfa and Beta have a number, so Gamma causes no
    // request.
    ASSERT_EQ(requests.size(), 2);
    // The number stored as ' 0722 ' arrives without its spaces.
    EXPECT_EQ(requests[0].query(QStringLiteral("catre")), QStringLiteral("0722"));
    EXPECT_EQ(requests[0].query(QStringLiteral("user")), QStringLiteral("ion"));
    EXPECT_EQ(requests[0].query(QStringLiteral("mesaj")), QStringLiteral("Oferta"));
    EXPECT_EQ(column(*reg->statusSms, QStringLiteral("PARTENER")), (QStringList{"Alfa", "Beta", "Gamma"}));
    // "Netransmis" stands both for Beta, refused by the gateway with status 0, and for Gamma,
    // which was never sent.
    EXPECT_EQ(column(*reg->statusSms, QStringLiteral("STATUS")), (QStringList{"Succes", "Netransmis", "Netransmis"}));
    // Only attempted messages are registered, so Gamma has no row. The inner select sorts by ID
    // because list() joins the rows in the order it receives them.
    EXPECT_EQ(shell::test::scalar(tg->dgest, QStringLiteral("select list(REFERINTA || ':' || STATUS) from "
                                                            "(select * from CENTRUSMS order by ID)")),
              QStringLiteral("Alfa:Trimis,Beta:Netrimis"));

    // without a principal gateway none is chosen and the send asks for one
    shell::test::run(tg->dgest, QStringLiteral("update SERVERSMS set ISPRINCIPAL = 0"));
    // Opening the panel again reads the gateways anew and empties the three status lines of the
    // previous send.
    reg->TrimiteSMS1Click();
    EXPECT_EQ(reg->serverSms->currentIndex(), -1);
    EXPECT_EQ(reg->statusSms->data().rowCount(), 0);
    reg->TrimiteSMSClick();
    EXPECT_EQ(mesaje.last().text, QStringLiteral("Selectati serverul SMS  !!! Nu pot trimite SMS-ul !!!"));
    reg->close();
}

} // namespace
