#pragma once
// TForm51 "Dosar facturi emise": the issued invoices with their filters, the
// focused one's goods lines and e-Factura answer; new invoices through TForm41
// and the e-Factura document of the focused invoice.

#include "platform/db/transaction.h"
#include "sales/efactura_document.h"
#include "sales/efactura_sending.h"
#include "shell/commands/services.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui { class Grid; }

namespace sales {

class TForm51 : public QWidget {
    Q_OBJECT
public:
    explicit TForm51(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaTransmiteSerie(int v) { optiuni_.transmiteSerie = v != 0; }
    Q_INVOKABLE void SeteazaTransmiteContract(int v) { optiuni_.transmiteContract = v != 0; }
    Q_INVOKABLE void SeteazaMediuTest(int v) { mediuTest_ = v != 0; }
    Q_INVOKABLE void SeteazaTokenAnaf(const QString& t) { token_ = t; }

    void InterogareFacturi();
    void InterogarePozSelectiv();
    // After TForm41 saved invoice `idDoc`: the list again, on it.
    void dupaFactura(int idDoc);

    void BitBtn1Click();      // "&Adauga"
    void cxButton20Click();   // "RO e-factura"
    void cxButton27Click();   // "Transmite XML"
    void cxButton28Click();   // "Raspuns ANAF"
    void cxButton29Click();   // "Descarca rasp."
    void AnuleazastatusfacturaANAF1Click();
    // The e-Factura options as the panel's boxes set them.
    EfacturaOptions optiuniEfactura() const;
    // The file the document is saved to; replaced by tests.
    std::function<QString(const QString& numePropus)> alegeFisierXml;

    QLineEdit* dxEdit1;            // search text
    QComboBox* cxComboBox4;        // "Optiune filtru"
    QCheckBox* cxCheckBox1;        // "Toti anii"
    QCheckBox* cxCheckBox2;        // "Toate facturile"
    QCheckBox* cxCheckBox19;       // "Clienti externi"
    QCheckBox* cxCheckBox21;       // "Ataseaza fisier in XML"
    QCheckBox* cxCheckBox22;       // "Persoana fizica fara CNP"
    platform::ui::Grid* facturi;   // cxGrid2DBTableView2
    platform::ui::Grid* pozitii;   // goods lines
    QTabWidget* cxPageControl1;
    QPlainTextEdit* raspuns;       // "Raspuns RO E-factura"
    QPushButton* BitBtn1;
    QPushButton* cxButton20;
    QPushButton* BitBtn7;          // "&Iesire"
    QPushButton* cxButton25;       // "Anaf RO-Fact"
    QWidget* cxTabControl14;       // the e-Factura panel
    QPushButton* cxButton27;
    QPushButton* cxButton28;
    QPushButton* cxButton29;
    QLabel* cxLabel15;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void citesteSetari();
    int facturaCurenta() const;
    // The focused invoice's document after its checks; false when a check stopped it.
    bool documentEfactura(bool pentruTrimitere, EfacturaInput& in);
    ServiciuAnaf serviciuAnaf() const;
    // A result of the service: its message, and the register again when the row changed.
    void arata(const RezultatAnaf& r, int idDoc);
    template <typename F>
    void cuBaza(F&& f);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    EfacturaOptions optiuni_;
    bool mediuTest_ = false;
    QString token_, adresaAnaf_, expiraToken_;
};

}  // namespace sales
