#pragma once
// TForm278 "Dosar OP - plati": the register of outgoing payment orders, with
// each order's settled invoices, category split, status log and files below
// the list; beyond the shared register: approval statuses, the payment
// batches, the dates and months of the orders, the files attached to them
// and the bank export file.

#include "treasury/ui/order_register.h"

#include <QPointer>

class QDragEnterEvent;
class QProgressBar;
class QDropEvent;

namespace treasury {

class TForm278 : public OrderRegister {
    Q_OBJECT
public:
    explicit TForm278(shell::Services& services, QWidget* parent = nullptr);

    void SeteazaSimbolMoneda(const QString& simbol) { simbolMoneda_ = simbol; }
    void aplicaStatusOP(const QString& status);
    void stergeDinBorderouDePlati();
    void Deschideborderoudeplati1Click();   // "Adauga borderou de plati ..."
    void genereazaNotele() override;
    void Genereazanotelecontabile1Click() { genereazaNotele(); }
    void Stergenotelecontabilegenerate1Click() { stergeNotele(); }
    // WMDROPFILES: files stored against the order under the cursor, in their order.
    void ataseazaFisiere(const QStringList& cai);
    void InterogFisiere();
    void DeschideFisier();
    // "Salveaza fisierele pentru documentele selectate ...": the panel's "&Salveaza"
    // into `folder` (false when refused).
    bool salveazaFisierele(const QString& folder, QProgressBar* progres = nullptr);
    // "Aplica data op ..." with its panel's date (false when refused); "Muta ordinele de plata in luna urmatoare ..."
    bool aplicaDataOrdinelor(const QDate& data);
    void Mutaordineledeplatainlunaurmatoare1Click();
    // "Aplica manual lucrarea/obiectivul": the works picker's choice, then the box's
    // "&Salveaza" on the selected orders.
    void SeteazaIdLucrare(int id) { idLucrare_ = id; }
    void alegeLucrarea(int id, const QString& denumire);
    void aplicaLucrarea();
    // "&Export banca" (cxButton4Click) into `fisier`; an empty name asks for one.
    void exportBanca(QString fisier = {});

    platform::ui::Grid* const& cxGrid2DBTableView2 = lista;
    QCheckBox* const& cxCheckBox2 = toateLunile;
    QPushButton* const& LMDButton2 = ordinNouButon;
    QPushButton* const& LMDButton3 = modificaButon;
    QPushButton* const& LMDButton4 = stergeButon;
    QPushButton* const& cxButton2 = exportExcel;
    QPushButton* const& cxButton3 = tipareste;
    QPushButton* cxButton4;        // "&Export banca"
    QComboBox* banca;              // the bank file's layout
    QComboBox* separator;          // its field separator
    platform::ui::Grid* loguri;                // "Loguri OP"
    platform::ui::Grid* fisiere;               // "Fisiere OP"
    QAction* statusInCurs;
    QAction* statusPlatforma;
    QAction* statusDecontat;
    QAction* salveazaFisiereleA;
    QAction* adaugaBorderou;
    QAction* stergeDinBorderou;
    QAction* aplicaDataOp;
    QAction* aplicaManualLucrarea;
    QAction* mutaInLunaUrmatoare;

protected:
    void interogheaza(platform::db::Query& q, const FiltruOPuri& f) override;
    void detaliiInPlus(int idDoc) override;
    void predaOrdinul(int idDoc, Predare varianta) override;
    OrderWindow* fereastraNoua() override;
    void pregateste() override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The selected orders in list order: (id, journal id), their dates into `date`.
    QList<std::pair<int, int>> ordineSiNote(QList<QDate>* date = nullptr) const;
    void aplicaTuturor(const std::function<void(const QList<int>&)>& scrie);

    QString simbolMoneda_;
    int idLucrare_ = 0;
    QString lucrare_;                  // the works' name as the box shows it
    QPointer<QLineEdit> lucrareEdit_;  // the box's "Obiectiv / Lucrare" while it is shown
};

} // namespace treasury
