#include "sales/ui/invoice_register_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_data.h"
#include "platform/ui/floating_panel.h"
#include "platform/ui/named_control.h"
#include "platform/ui/window_keys.h"
#include "sales/efactura_read.h"
#include "sales/efactura_writer.h"
#include "sales/invoice_register_query.h"
#include "sales/ui/invoice_followups_menu.h"
#include "sales/ui/invoice_notes_menu.h"
#include "sales/ui/invoice_serials_panel.h"
#include "sales/ui/sales_history_menu.h"
#include "sales/ui/invoice_window.h"
#include "shell/commands/command_registry.h"
#include "shell/core/configuration.h"
#include "shell/core/data_module.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;
using platform::ui::named;

const QString kTitlu = QStringLiteral("Dosar facturi emise");

GridColumn col(const char* f, const char* c, ValueKind k = ValueKind::Text) {
    return GridColumn(QLatin1String(f), QString::fromUtf8(c), k);
}
GridColumn suma(const char* f, const char* c) { return col(f, c, ValueKind::Number).formatted(",0.00").sum(",0.00"); }

QVector<GridColumn> coloaneFacturi() {
    return {col("STAREANAF", "Status factura ANAF"), col("ISANULAT", "Factura anulata", ValueKind::Boolean),
            col("PERSFIZICA", "Persoana fizica", ValueKind::Boolean), col("NRDOC", "Nr.doc").count("#"),
            col("SERIADOC", "Seria"), col("DATADOC", "Data document", ValueKind::Date), col("DATA", "Data", ValueKind::Date),
            col("ANUL", "Anul", ValueKind::Integer), col("LUNA1", "Luna", ValueKind::Integer), col("DENUMIRE", "Client"),
            col("DENCONT", "Cont client"), col("CURSVAL", "Curs val.", ValueKind::Number), suma("VALTVA", "Valoare TVA"),
            suma("VALCTVA", "Valoare cu TVA"), suma("VALFTVA", "Valoare fara TVA"),
            suma("VALINVALUTA", "Valoarea in valuta"), col("ISOPERAT", "Prelucrat in contabilitate"),
            col("SCADENTA", "Data scadenta", ValueKind::Date), col("NRCONTRACT", "Nr. contract"),
            col("TVALAINCASARE", "Tva la incasare", ValueKind::Boolean), col("TAXAINVERSA", "Taxare inversa"),
            col("OPERATOR", "Operator"), col("DATAOP", "Data op.", ValueKind::Date), col("ORAOP", "Ora op.", ValueKind::Time),
            col("TIPFACTURA", "Tip document"), col("MONEDA", "Moneda"), col("NRCOMANDA", "Nr. comanda"),
            col("INDEXINCARCARE", "Index incarcare ANAF", ValueKind::Integer),
            col("INDEXDESCARCARE", "Index descarcare ANAF", ValueKind::Integer), col("OBS", "Explicatii"),
            col("IDDOC", "IDDOC", ValueKind::Integer).hidden(false), col("IDJURNCONT", "IDJURNCONT", ValueKind::Integer).hidden(false),
            col("STATUSROFACT", "STATUSROFACT", ValueKind::Integer).hidden(false)};
}

QVector<GridColumn> coloanePozitii() {
    return {col("POZITIA", "Poz.", ValueKind::Integer), col("IDPROD", "Cod articol"), col("DENUMIRE", "Denumire"),
            col("UM1", "UM"), col("UMEFACT", "UM e-Factura"), col("CANTITATE", "Cantitate", ValueKind::Number),
            col("PREVINZFTVA", "Pret fara tva", ValueKind::Number), suma("VALOAREVINZ", "Valoare fara TVA"),
            suma("VALTVAVINZ", "TVA"), suma("VALCTVAVINZ", "Valoare cu TVA"), col("SURSA", "Cont gestiune")};
}

}  // namespace

TForm51::TForm51(shell::Services& services, QWidget*)
    : QWidget(nullptr, Qt::Window), s_(services), rTrans_(services.tg().dgest) {
    setObjectName(QStringLiteral("TForm51"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);

    dxEdit1 = new QLineEdit(this);
    dxEdit1->setObjectName(QStringLiteral("dxEdit1"));
    cxComboBox4 = new QComboBox(this);
    cxComboBox4->setObjectName(QStringLiteral("cxComboBox4"));
    cxComboBox4->addItems({"Nr. doc", "Client", "Facturi care contin articole cu denumirea",
                           "Facturi care contin articole cu cod lot", "Facturi care contin articole cu cod articol",
                           "Facturi care contin servicii cu denumire"});
    cxCheckBox1 = named<QCheckBox>(this, "cxCheckBox1", "&Toti anii");
    cxCheckBox2 = named<QCheckBox>(this, "cxCheckBox2", "Toate &facturile");
    cxCheckBox19 = named<QCheckBox>(this, "cxCheckBox19", "Clienti e&xterni");
    cxCheckBox21 = named<QCheckBox>(this, "cxCheckBox21", "Ata&seaza fisier in XML");
    cxCheckBox22 = named<QCheckBox>(this, "cxCheckBox22", "Persoana fi&zica fara CNP");

    facturi = new platform::ui::Grid(this, coloaneFacturi());
    facturi->setObjectName(QStringLiteral("cxGrid2DBTableView2"));
    pozitii = new platform::ui::Grid(this, coloanePozitii());
    pozitii->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    for (platform::ui::Grid* g : {facturi, pozitii}) {
        g->setFilterRowVisible(true);
        g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    }
    facturi->setMultiSelect(true);
    facturi->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
    raspuns = new QPlainTextEdit(this);
    raspuns->setReadOnly(true);
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->addTab(pozitii, QStringLiteral("Pozitii factura produse finite/Marfuri"));
    cxPageControl1->addTab(raspuns, QStringLiteral("Raspuns RO E-factura"));

    BitBtn1 = named<QPushButton>(this, "BitBtn1", "&Adauga");
    cxButton20 = named<QPushButton>(this, "cxButton20", "&RO e-factura");
    cxButton20->setToolTip(QStringLiteral("Genereaza XML pentru RO e-factura"));
    BitBtn7 = named<QPushButton>(this, "BitBtn7", "&Iesire");

    cxButton25 = named<QPushButton>(this, "cxButton25", "Anaf RO-Fa&ct");
    cxButton25->setToolTip(QStringLiteral("Transmite catre ANAF XML pentru RO e-factura"));
    auto* panou = new platform::ui::FloatingPanel(this, QStringLiteral("cxTabControl14"), QStringLiteral("RO e-factura"));
    cxTabControl14 = panou;
    panou->body()->addWidget(cxCheckBox19);
    panou->body()->addWidget(cxCheckBox21);
    panou->body()->addWidget(cxCheckBox22);
    cxLabel15 = new QLabel(panou);
    panou->body()->addWidget(cxLabel15);
    cxButton27 = panou->addButton("cxButton27", QStringLiteral("&Transmite XML"));
    cxButton28 = panou->addButton("cxButton28", QStringLiteral("Raspuns A&NAF"));
    cxButton28->setToolTip(QStringLiteral(
        "Verificare index de incarcare . Se primeste feedback de la ANAF daca factura transmisa este corecta"));
    cxButton29 = panou->addButton("cxButton29", QStringLiteral("&Descarca rasp."));
    cxButton29->setToolTip(QStringLiteral("Descarcare XML factura"));
    panou->addExitButton("cxButton26");
    panou->hide();

    auto* bara = new QHBoxLayout;
    bara->addWidget(new QLabel(QStringLiteral("Cauta"), this));
    bara->addWidget(dxEdit1, 1);
    bara->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    bara->addWidget(cxComboBox4);
    bara->addWidget(cxCheckBox1);
    bara->addWidget(cxCheckBox2);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(facturi);
    split->addWidget(cxPageControl1);
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, cxButton20, cxButton25}) jos->addWidget(b);
    jos->addWidget(butonSeriiProduse(*this, s_));
    jos->addStretch();
    jos->addWidget(BitBtn7);
    auto* l = new QVBoxLayout(this);
    l->addLayout(bara);
    l->addWidget(split, 1);
    l->addLayout(jos);
    resize(1200, 680);

    alegeFisierXml = [this](const QString& nume) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Ro e-Factura"), nume, QStringLiteral("*.xml"));
    };
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm51::InterogareFacturi);
    connect(cxCheckBox1, &QCheckBox::clicked, this, &TForm51::InterogareFacturi);
    connect(cxCheckBox2, &QCheckBox::clicked, this, &TForm51::InterogareFacturi);
    connect(facturi, &platform::ui::Grid::currentRowChanged, this, &TForm51::InterogarePozSelectiv);
    connect(cxPageControl1, &QTabWidget::currentChanged, this, &TForm51::InterogarePozSelectiv);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm51::BitBtn1Click);
    connect(cxButton20, &QPushButton::clicked, this, &TForm51::cxButton20Click);
    connect(BitBtn7, &QPushButton::clicked, this, &QWidget::close);
    connect(cxButton25, &QPushButton::clicked, panou, &platform::ui::FloatingPanel::showCentred);
    connect(cxButton27, &QPushButton::clicked, this, &TForm51::cxButton27Click);
    connect(cxButton28, &QPushButton::clicked, this, &TForm51::cxButton28Click);
    connect(cxButton29, &QPushButton::clicked, this, &TForm51::cxButton29Click);
    auto* meniu = new QMenu(this);
    meniu->addAction(QStringLiteral("Anuleaza status factura ANAF ..."), this, &TForm51::AnuleazastatusfacturaANAF1Click);
    adaugaComenziNote(*this, s_, meniu);
    adaugaComenziIstoric(*this, s_, meniu);
    adaugaComenziUrmariri(*this, s_, meniu);
    facturi->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(facturi, &QWidget::customContextMenuRequested, this, [this, meniu](const QPoint& p) { meniu->popup(facturi->mapToGlobal(p)); });
}

void TForm51::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    const bool invizibile = s_.hasRight(1203);
    cxCheckBox2->setVisible(invizibile);
    cxCheckBox2->setChecked(s_.hasRight(1208));
    BitBtn1->setEnabled(s_.hasRight(107));
    citesteSetari();
    cxLabel15->setText(QStringLiteral("Expira la data ") + expiraToken_);
    InterogareFacturi();
    facturi->positionOnRow(facturi->data().rowCount() - 1);
    InterogarePozSelectiv();
}

void TForm51::citesteSetari() {
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        auto& db = s_.tg().dgest;
        optiuni_.transmiteSerie = shell::ConstantaDa(db, rTrans_, QStringLiteral("Transmite serie factura in E-Factura"));
        optiuni_.transmiteContract = shell::ConstantaDa(db, rTrans_, QStringLiteral("Transmite contract in E-Factura"));
        mediuTest_ = shell::ConstantaDa(db, rTrans_, QStringLiteral("RO-Factura ANAF mediu de test"));
        adresaAnaf_ = shell::CautaValoare(db, rTrans_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                                          QStringLiteral("DENUMIRE"), QStringLiteral("Adresa serviciu ANAF"))
                          .trimmed();
        if (adresaAnaf_.isEmpty()) adresaAnaf_ = QStringLiteral("https://api.anaf.ro");
        expiraToken_ = shell::CautaValoare(db, rTrans_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                                           QStringLiteral("DENUMIRE"), QStringLiteral("Expira Token Anaf"));
        token_.clear();
        token_ = shell::CautaValoare(db, rTrans_, QStringLiteral("ANAFCONST"), QStringLiteral("VALOARE"),
                                     QStringLiteral("NUME"), QStringLiteral("TokenANAF"));
    });
}

void TForm51::InterogareFacturi() {
    FiltruFacturi f;
    f.optiune = OptiuneFiltruFacturi(std::max(0, cxComboBox4->currentIndex()));
    f.text = dxEdit1->text();
    f.totiAnii = cxCheckBox1->isChecked();
    f.toateFacturile = cxCheckBox2->isChecked();
    f.anul = s_.context().AnulCurent.toInt();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        sales::InterogareFacturi(q, f);
        facturi->fill(q);
    });
    InterogarePozSelectiv();
}

int TForm51::facturaCurenta() const {
    return facturi->currentRow() < 0 ? -1 : facturi->currentValue(QStringLiteral("IDDOC")).toInt();
}

void TForm51::InterogarePozSelectiv() {
    const int id = facturaCurenta();
    if (cxPageControl1->currentIndex() == 1) {
        raspuns->setPlainText(id < 0 ? QString() : facturi->currentValue(QStringLiteral("XMLRASPUNS")).toString());
        return;
    }
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        sales::InterogarePFacturi(q, id);
        pozitii->fill(q);
    });
}

void TForm51::dupaFactura(int idDoc) {
    InterogareFacturi();
    facturi->positionOn(QStringLiteral("IDDOC"), idDoc);
    InterogarePozSelectiv();
}

void TForm51::BitBtn1Click() {
    auto* w = s_.commands().sharedWindow<TForm41>();
    if (!w) return;
    w->SeteazaModificare(0);
    w->show();
    w->raise();
}

EfacturaOptions TForm51::optiuniEfactura() const {
    EfacturaOptions o = optiuni_;
    o.ataseazaFisiere = cxCheckBox21->isChecked();
    o.persoanaFizicaFaraCnp = cxCheckBox22->isChecked();
    return o;
}

bool TForm51::documentEfactura(bool pentruTrimitere, EfacturaInput& in) {
    const int id = facturaCurenta();
    if (id < 0) return false;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            in = citesteEfactura(rTrans_, id, efacturaCompany(s_.context().DataFirma), optiuniEfactura());
        }))
        return false;
    if (const auto problema = efacturaCheck(in, pentruTrimitere)) {
        s_.messages().eroare(kTitlu, *problema);
        return false;
    }
    return true;
}

void TForm51::cxButton20Click() {
    EfacturaInput in;
    if (!documentEfactura(false, in)) return;
    const QByteArray xml = writeEfactura(in);
    const QString fisier = alegeFisierXml("F_" + in.header.nrDoc.trimmed() + "_" + in.header.seriaDoc.trimmed() + ".xml");
    if (fisier.isEmpty()) return;
    QFile f(fisier);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(xml) != xml.size())
        s_.messages().eroare(kTitlu, QStringLiteral("Nu pot scrie fisierul ") + fisier);
}

ServiciuAnaf TForm51::serviciuAnaf() const {
    ServiciuAnaf s;
    s.adresa = adresaAnaf_;
    s.mediuTest = mediuTest_;
    s.token = token_;
    s.cifFirma = s_.context().DataFirma.codfiscal.trimmed();
    s.folder = shell::FolderDocumente();
    return s;
}

// A database error of a state change: rolled back by the service, the server's message shown.
template <typename F>
void TForm51::cuBaza(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        s_.messages().eroare(QString(), QString::fromUtf8(e.what()));
    }
}

void TForm51::arata(const RezultatAnaf& r, int idDoc) {
    if (r.modificat) dupaFactura(idDoc);
    if (!r.mesaj.isEmpty()) s_.messages().eroare(r.titlu, r.mesaj);
}

void TForm51::cxButton27Click() {
    const int id = facturaCurenta();
    if (id < 0) return;
    auto& db = s_.tg().dgest;
    bool inCurs = false;
    cuBaza([&] { inCurs = areTrimitereInCurs(db, id); });
    if (inCurs) {
        if (!s_.messages().confirma(kTitlu, QString::fromUtf8(kMesajTrimitereInCurs) +
                                                QStringLiteral(" Ati verificat lista de mesaje si factura nu a ajuns in SPV ? "),
                                    5))
            return;
        cuBaza([&] { renuntaLaTrimitereaInCurs(db, id); });
    }
    const int stare = facturi->currentValue(QStringLiteral("STATUSROFACT")).toInt();
    if (facturi->currentValue(QStringLiteral("INDEXINCARCARE")).toLongLong() != 0 && stare != 3) {
        s_.messages().eroare(kTitlu, QStringLiteral("Factura a fost transmisa in spatiu SPV !!! Nu este posibil sa o transmiteti inca odata !!!"));
        return;
    }
    EfacturaInput in;
    if (!documentEfactura(true, in)) return;
    TrimitereEfactura t{id, in.header.nrDoc.trimmed(), in.header.seriaDoc.trimmed(), {}, in.client.persFizica,
                        cxCheckBox19->isChecked()};
    if (cxCheckBox22->isChecked()) {
        if (!s_.messages().confirma(kTitlu,
                                    QStringLiteral("Atentie !!! Ati pus bifa pentru \"Persoana fizica fara CNP\". Esti sigur ca "
                                                   "factura emisa este catre o persoana fizica fara CNP ??? "),
                                    5))
            return;
        t.persoanaFizica = true;
    }
    t.xml = writeEfactura(in);
    cxButton27->setEnabled(false);
    cuBaza([&] { arata(transmiteEfactura(db, serviciuAnaf(), t), id); });
    cxButton27->setEnabled(true);
}

void TForm51::cxButton28Click() {
    const int id = facturaCurenta();
    if (id >= 0) cuBaza([&] { arata(stareEfactura(s_.tg().dgest, serviciuAnaf(), id), id); });
}

void TForm51::cxButton29Click() {
    const int id = facturaCurenta();
    if (id >= 0) cuBaza([&] { arata(descarcaRaspunsEfactura(s_.tg().dgest, serviciuAnaf(), id), id); });
}

void TForm51::AnuleazastatusfacturaANAF1Click() {
    const int id = facturaCurenta();
    if (id < 0 || !s_.hasRight(1317)) return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg status factura pentru documentul cu nr. ") +
                                            facturi->currentValue(QStringLiteral("NRDOC")).toString().trimmed() + QStringLiteral(" ?"),
                                1))
        return;
    cuBaza([&] {
        anuleazaStareEfactura(s_.tg().dgest, id);
        dupaFactura(id);
    });
}

}  // namespace sales
