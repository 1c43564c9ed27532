#pragma once
// TForm51 "Dosar facturi emise": the issued invoices with their filters and
// the focused one's detail tabs; new and modified invoices through TForm41,
// deleting and cancelling, attached files, the corrections of the popup menu
// and the e-Factura document of the focused invoice.

#include "platform/db/transaction.h"
#include "sales/efactura_document.h"
#include "sales/efactura_sending.h"
#include "shell/commands/services.h"

#include <QWidget>
#include <functional>

class QAction;
class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QMenu;
class QTabWidget;

namespace platform::db { class Query; }
namespace platform::ui { class Grid; }

namespace sales {

class PanouriCorectii;
class TForm41;
struct FacturaEmisa;
struct FacturaSelectata;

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
    void InterogFisiere();
    // After TForm41 saved invoice `idDoc`: the list again, on it.
    void dupaFactura(int idDoc);

    void BitBtn1Click();      // "&Adauga"
    void AdvGlowButton4Click();   // "&Modifica"
    void AdvGlowButton5Click();   // "&Sterge"
    void Anuleazafactura1Click();
    void OperatiiContabileClick();
    // Files dropped on the window, attached to the focused invoice in order.
    void ataseazaFisiere(const QStringList& cai);
    void DeschideFisier();
    void Stergefisierul1Click();

    // The register's popup menu; other commands are added under `submeniu`
    // (empty: at the top level). The action, to disable or hide.
    QAction* adaugaComanda(const QString& submeniu, const QString& text, std::function<void()> fn);
    QMenu* PopupMenu1 = nullptr;
    // The selected invoices, in selection order.
    QList<FacturaSelectata> facturiSelectate() const;
    // A one-transaction correction of the selected invoices: committed, the
    // register re-queried; false on a database error (rolled back, message shown).
    bool corecteaza(const QString& titlu, const std::function<void(platform::db::Transaction&)>& lucru);
    platform::db::Transaction& scriere() { return wTrans_; }
    platform::db::Transaction& citire() { return rTrans_; }
    shell::Services& servicii() { return s_; }
    // The "Sumar factura" tab's rows for an invoice; given by the invoice print.
    static std::function<void(platform::db::Query&, int idDoc)>& interogareSumar();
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
    QCheckBox* toateFacturile;     // "Toate facturile"
    QCheckBox* cxCheckBox19;       // "Clienti externi"
    QCheckBox* cxCheckBox21;       // "Ataseaza fisier in XML"
    QCheckBox* cxCheckBox22;       // "Persoana fizica fara CNP"
    platform::ui::Grid* facturi;   // cxGrid2DBTableView2
    platform::ui::Grid* pozitii;   // goods lines
    platform::ui::Grid* servicii_; // service and advance lines
    platform::ui::Grid* sumar;     // printable summary
    platform::ui::Grid* dispozitii;
    QPlainTextEdit* observatii;    // "Observatii factura"
    platform::ui::Grid* fisiere;   // attached files
    QLineEdit* cxTextEdit2;        // the next dropped files' remark
    platform::ui::Grid* incasari;  // "Incasari efectuate"
    QTabWidget* cxPageControl1;
    QPlainTextEdit* raspuns;       // "Raspuns RO E-factura"
    QPushButton* BitBtn1;
    QPushButton* AdvGlowButton4;   // "&Modifica"
    QPushButton* AdvGlowButton5;   // "&Sterge"
    QPushButton* operatiiContabile;
    QPushButton* cxButton20;
    QPushButton* BitBtn7;          // "&Iesire"
    QPushButton* cxButton25;       // "Anaf RO-Fact"
    QWidget* cxTabControl14;       // the e-Factura panel
    QPushButton* cxButton27;
    QPushButton* cxButton28;
    QPushButton* cxButton29;
    QLabel* cxLabel15;

    PanouriCorectii* panouri = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // TForm41 closing: the list again, on the invoice it saved.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    FacturaEmisa facturaRand(int row) const;
    TForm41* ferestraFactura();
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
    platform::db::Transaction rTrans_, wTrans_;
    EfacturaOptions optiuni_;
    bool mediuTest_ = false;
    QString token_, adresaAnaf_, expiraToken_;
};

}  // namespace sales
