#pragma once
// The corrections of the register's popup menu: the mark commands and the
// floating panels (due date, VAT code, payment mode, client account, sales
// classification) whose "&Salveaza" applies the value to the selected invoices.

#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QLineEdit;

namespace platform::ui { class FloatingPanel; }
namespace shell { class Services; }

namespace sales {

class TForm51;

// The choices of the chart-of-accounts and VAT-code pickers into the open register's panels.
void inregistreazaAlegerileRegistrului(shell::Services& services);

class PanouriCorectii : public QObject {
    Q_OBJECT
public:
    explicit PanouriCorectii(TForm51& w);
    // The rights of the menu's items, read when the register opens.
    void aplicaDrepturi();
    // The pickers' choices (chart of accounts mode 297, VAT codes mode 4).
    bool scrieContClient(int idCont, const QString& simbol, const QString& felCont);
    void scrieCodTva(const QString& cod);

    platform::ui::FloatingPanel *cxTabControl6, *cxTabControl7, *cxTabControl9, *cxTabControl10, *cxTabControl12,
        *cxTabControl13;
    QLineEdit* nrZile;             // "Nr zile scadenta"
    QLineEdit* dataScadenta;       // "Scadenta"
    QLineEdit* cxButtonEdit14;     // "Cod lista TVA implicita"
    QLineEdit* cotaTva;            // the chosen code's rate (read only)
    QComboBox* cxComboBox10;       // "Modul de incasare"
    QLineEdit* cxTextEdit29;       // "Cod incasare"
    QLineEdit* cxButtonEdit3;      // "Cont client"
    QComboBox* cxComboBox2;        // "Incadrare vanzare"

private:
    QAction* marcaj(const QString& submeniu, const QString& text, int drept = 0);
    platform::ui::FloatingPanel* panou(const char* nume, const QString& titlu, const QString& comanda, const QString& submeniu,
                                       std::function<bool()> salveaza);
    void citesteCodTva();
    void citesteContClient();
    void legaturaSerii();
    void cursEuro();

    TForm51& w_;
    QList<QPair<QAction*, int>> drepturi_;
    QAction* vizibila_ = nullptr;
    QAction* invizibila_ = nullptr;
    QAction* ultima_ = nullptr;    // the last panel's menu item
    int idCodTva_ = 0;
    int idContClient_ = 0;
};

}  // namespace sales
