// The partner card's two online checks: the company data by fiscal code and the
// VIES check. Nothing on the card changes before an answer is read.

#include "catalog/company_lookup_card.h"
#include "catalog/partner_lists.h"
#include "catalog/ui/partner_card_window.h"
#include "catalog/vies_card.h"
#include "platform/net/net_error.h"
#include "platform/net/online.h"
#include "shell/commands/network_access.h"
#include "shell/text/small_routines.h"
#include "shell/ui/alert_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>

namespace catalog {

namespace {

void alerta(const QString& titlu, const QString& text)
{
    auto* a = new shell::FereastraAlerta(titlu, text);
    a->arata();
}

} // namespace

void TForm13::AplicaDateOnline(const PartnerCard& p)
{
    Edit2->setText(p.denumire);
    cxTextEdit1->setText(p.den394);
    dxEdit6->setText(p.regCom);
    dxEdit2->setText(p.adresa);
    dxEdit3->setText(p.localitatea);
    dxEdit4->setText(p.judet);
    cxTextEdit8->setText(p.codJudet);
    cxTextEdit10->setText(p.codJudetRom);
    dxEdit5->setText(p.codPostal);
    cxComboBox3->setCurrentText(p.tara);
    cxTextEdit9->setText(p.codTara);
    dxEdit9->setText(p.telFix);
    dxEdit10->setText(p.fax);
    cxTextEdit2->setText(p.impozitProfit);
    cxTextEdit3->setText(p.impozitMicro);
    cxTextEdit4->setText(p.dataPlatitorTva);
    cxTextEdit5->setText(p.stareSocietate);
    cxCheckBox4->setChecked(p.radiata);
    cxCheckBox3->setChecked(p.tvaLaIncasare);
    cxCheckBox2->setChecked(p.extern_);
    if (p.platitorTva)
        (*p.platitorTva ? platitor : neplatitor)->setChecked(true);
    dxEdit1->setText(p.atribut);
    cxComboBox6->setCurrentIndex(p.tipPartSaft);
    cxTextEdit11->setText(p.codSaft);
    // after the VAT radio, which sets it on its own
    cxComboBox2->setCurrentIndex(static_cast<int>(partnerD394Types().indexOf(p.tipD394)));
    dateAduse_ = p.dateAduse;
}

void TForm13::cxButton1Click()
{
    const QString cod = Edit1->text().trimmed();
    if (cod.isEmpty()) {
        s_.messages().eroare(QStringLiteral("Parteneri"), QStringLiteral("Introduceti codul unic de inregistrare !!!"));
        return;
    }
    if (!shell::ValideazaCodFiscal(cod)) {
        s_.messages().eroare(QStringLiteral("Parteneri"), QStringLiteral("Codul unic de inregistrare nu este corect !!! "));
        return;
    }
    if (!platform::net::isOnline())
        return;
    const shell::NetworkSettings& net = shell::networkSettings(s_);
    const CompanyService service{net.companyData, net.companyDataXml, net.caFile};
    PartnerCard c = partenerCard();
    const QString cheie = s_.context().DataFirma.CheieApi;
    if (cheie.isEmpty()) {
        const QString documente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const std::optional<RaspunsFirmaXml> x =
            service.xmlBase.isEmpty() ? std::nullopt : cereDateFirmaXml(service, cod, documente);
        if (!x) {
            s_.messages().eroare(QStringLiteral("Partener"),
                                 QStringLiteral("Conexiunea la internet inexistenta sau eroare la cod fiscal !!!"));
            return;
        }
        fillCardFromXml(c, *x);
        AplicaDateOnline(c);
        cxComboBox2->setEnabled(false);
        return;
    }
    if (service.jsonBase.isEmpty())
        return;
    // errors of the request reach the application's handler: nothing has changed yet
    const std::optional<RaspunsFirma> r = cereDateFirmaJson(service, cheie, cod, s_.context().CaleJsonXMLFile);
    if (!r)
        return;
    const CompanyAlerts alerte = companyAlerts(*r);
    struct AtEnd {
        const CompanyAlerts& a;
        ~AtEnd()
        {
            alerta(QStringLiteral("Date partener"), a.datePartener);
            if (!a.tvaIncasare.isEmpty())
                alerta(QStringLiteral("Tva la incasare"), a.tvaIncasare);
        }
    } atEnd{alerte};
    const CompanyData d = companyData(*r);
    CountyCodes county = countyCodes(s_.tg().dgest, rTrans_, d.judet, d.adresa);
    fillCardFromJson(c, *r, d, county);
    AplicaDateOnline(c);
    cxComboBox2->setEnabled(false);
}

void TForm13::cxButton2Click()
{
    if (Edit1->text().trimmed().isEmpty()) {
        s_.messages().eroare(QStringLiteral("Parteneri"), QStringLiteral("Introduceti codul unic de inregistrare !!!"));
        return;
    }
    if (dxEdit1->text().trimmed().isEmpty()) {
        s_.messages().eroare(QStringLiteral("Parteneri"),
                             QStringLiteral("Introduceti atributul fiscal pentru codul unic de inregistrare !!!"));
        return;
    }
    const shell::NetworkSettings& net = shell::networkSettings(s_);
    CheckVatResponse r;
    try {
        r = checkVat(net.vies, dxEdit1->text(), Edit1->text(), net.caFile);
    } catch (const ViesFault& f) {
        s_.messages().eroare(QStringLiteral("Parteneri"), f.text());
        return;
    }
    if (!r.valid) {
        s_.messages().eroare(QStringLiteral("Parteneri"), r.vatNumber + QStringLiteral(" nu este corect !!!"));
        return;
    }
    PartnerCard c = partenerCard();
    fillCardFromVies(c, r);
    AplicaDateOnline(c);
    alerta(QStringLiteral("Date partener"), viesAlert(r));
}

} // namespace catalog
