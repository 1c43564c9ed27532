#pragma once
// The provision registers: TForm738 "Dosar provizioane" (provisions with what
// is still open, and the cancellations of the current one; also the picker of
// the cancellation window) and TForm741 "Dosar provizioane anulate".

#include "ledger/provision_store.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace ledger {

class TForm744;

class TForm738 : public QDialog {
    Q_OBJECT
public:
    explicit TForm738(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    // The cancellation window a choice in mode 1 writes into.
    void setAlegereProvizion(TForm744* w) { alegere_ = w; }
    void InterogareProvizion();
    void InterogareProvizionInchis();
    void VaLideazaAlegerea();
    // After a save of the entry window: the lists again, on the document.
    void arataDocumentul(int id);

    QLineEdit* filtru;
    QComboBox* optiune;
    QLineEdit* dataInchidere;       // "Provizioane inchise pina la data" (empty: today)
    QPushButton* operatii;          // "&Operatii contabile"
    QPushButton* valideaza;         // "&Valideaza alegerea"
    platform::ui::Grid* provizioane;
    platform::ui::Grid* anulari;
    QPushButton* nou;               // "&Provizion nou"
    QPushButton* modifica;
    QPushButton* sterge;
    QPushButton* iesire;
    QCheckBox* ramase;              // "Provizioane ramase"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void modificaProvizion(bool anulare);
    void stergeDocumentul(bool anulare);

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int modAlegere_ = 0;
    QPointer<TForm744> alegere_;
};

class TForm741 : public QWidget {
    Q_OBJECT
public:
    explicit TForm741(shell::Services& services, QWidget* parent = nullptr);

    void InterogareProvizionInchis();
    void arataDocumentul(int id);

    QLineEdit* filtru;
    QComboBox* optiune;
    QPushButton* operatii;
    platform::ui::Grid* anulari;
    QPushButton* adauga;
    QPushButton* modifica;
    QPushButton* sterge;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
};

} // namespace ledger
