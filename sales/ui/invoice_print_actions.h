#pragma once
// The register's invoice prints: "&Factura" (Romanian layouts), "In&voice"
// (bilingual), the options panel, the two output boxes of the bottom bar and
// the batch of PDF files from the popup menu. Preview, PDF file, e-mail with
// the file attached, or the file opened.

#include "sales/invoice_print.h"
#include "shell/commands/services.h"

#include <QObject>
#include <functional>

class QCheckBox;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QWidget;

namespace platform::ui { class Grid; }

namespace sales {

class InvoicePrintPanel;

class InvoicePrinting : public QObject {
    Q_OBJECT
public:
    InvoicePrinting(shell::Services& services, QWidget* window, platform::ui::Grid* facturi);

    void AdvGlowButton8Click();   // "&Factura"
    void cxButton10Click();       // "In&voice"
    void AdvGlowButton7Click();   // "Tipareste s&erii"
    void GenereazafacturileinPDFcusalvarealorinfisiere1Click();
    // The e-mail notification: the invoice's PDF (bilingual for export invoices); empty when refused.
    QString pdfPentruNotificare(int idDoc);

    QPushButton* cxButton8;       // "O&ptiuni tiparire"
    QPushButton* AdvGlowButton8;
    QPushButton* cxButton10;
    QPushButton* AdvGlowButton7;
    QCheckBox* cxCheckBox2;       // "Genereaza e-mail cu atasament"
    QCheckBox* cxCheckBox14;      // "Factura/Invoice PDF"
    InvoicePrintPanel* cxTabControl7;

    // Replaced by tests: the documents folder, opening a file, the mail program.
    std::function<QString()> folderDocumente;
    std::function<void(const QString&)> deschideFisier;
    std::function<void(const QString& catre, const QString& subiect, const QString& corp, const QString& atasament)>
        trimiteEmail;

private:
    enum class Tip { Factura, Invoice };
    // Prints, mails or opens the invoice; the PDF path when one was written.
    QString tipareste(int idDoc, Tip tip, bool notificare);
    int facturaCurenta() const;
    void previzualizeaza(platform::report::Report& r);
    MediuTiparire mediu(platform::db::Transaction& tr) const;

    shell::Services& s_;
    QWidget* window_;
    platform::ui::Grid* facturi_;
    platform::db::Transaction rTr_;
};

// Puts the print controls into the register: the options button on its top bar,
// the print buttons and output boxes on its bottom bar, the batch in its popup menu.
InvoicePrinting* adaugaTiparire(QWidget& window, shell::Services& services, platform::ui::Grid* facturi, QHBoxLayout* sus,
                                QHBoxLayout* jos, QMenu* meniu);

// For the e-mail of the register's bulk edits: the PDF of invoice `idDoc` as the
// register's prints write it, empty when refused (the message shown).
QString pdfFacturaPentruEmail(QWidget& registru, int idDoc);

}  // namespace sales
