#pragma once
// TForm985 "Borderou de plati": the payment batches with the orders and the
// attached files of the focused one; new, change, delete, closing and
// reopening, approval, rejection of single orders, the spreadsheet sent by
// e-mail or saved.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace treasury {

class TForm985 : public QWidget {
    Q_OBJECT
public:
    explicit TForm985(shell::Services& services, QWidget* parent = nullptr);

    void InterogareBorderou();
    void InterogarePozBorderou();
    void InterogFisiere();
    // The entry window closed: the lists again, on batch `idBorderou`.
    void dupaBorderou(int idBorderou);

    void borderouNou();
    void modifica();
    void sterge();
    void inchide(bool inchis);     // "Aplica borderou inchis" / "Deschide borderou"
    void aproba(bool aprobat);     // "Borderou aprobat ..." / "Borderou neaprobat ..."
    void respinge(bool revoca);    // "Respinge OP" / "Revoca respingere OP"
    // "Transmite borderou ..." (e-mail) or "Salveaza bordeou ..." (file chosen by the user).
    void transmite(bool prinEmail);
    void ataseazaFisiere(const QStringList& cai, bool lipit);
    void DeschideFisier();
    void stergeFisier();

    QLineEdit* filtru;
    QComboBox* optiune;
    QLineEdit* obs;                // the note of the files added
    QPushButton* nou;
    QPushButton* modificaButon;
    QPushButton* stergeButon;
    QPushButton* iesire;
    platform::ui::Grid* borderouri;
    platform::ui::Grid* ordine;
    platform::ui::Grid* fisiere;

protected:
    void showEvent(QShowEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    int borderouCurent() const;
    // The selected batches, in selection order.
    QList<int> borderouriSelectate() const;
    bool scrie(const QString& titlu, const std::function<void()>& lucru);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
};

} // namespace treasury
