#pragma once
// The VAT-on-receipt register's two windows: TForm715 "Actualizare firme"
// (download an archive, unpack it, load its two files) and TForm716 "Istoric
// firme" (the taxpayers page by page, the periods of the selected one).

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace platform::ui { class Grid; }

namespace catalog {

class TForm715 : public QWidget {
    Q_OBJECT
public:
    explicit TForm715(shell::Services& services, QWidget* parent = nullptr);

    void DescarcaClick();   // "&Descarca actualizari"
    void ImportClick();     // "I&mport"

    QRadioButton* ultimele;    // "Numai ultimele actualizari la data de "
    QRadioButton* toata;       // "Actualizeaza toata baza de date"
    QDateEdit* data;
    QLineEdit* cale;           // "Cale fisier import:"
    QPlainTextEdit* jurnal;
    QProgressBar* progres;
    QPushButton* descarca;
    QPushButton* import_;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString DescarcaArhiva(bool descarca, bool toata, const QDate& zi);
    shell::Services& s_;
    platform::db::Transaction wTrans_;
};

class TForm716 : public QWidget {
    Q_OBJECT
public:
    explicit TForm716(shell::Services& services, QWidget* parent = nullptr);

    void InterogareAgenti();
    void InterogareAgentiDet();

    QLineEdit* filtru;
    QComboBox* optiuni;
    QPushButton* precedentele;
    QPushButton* urmatoarele;
    platform::ui::Grid* agenti;
    platform::ui::Grid* istoric;

private:
    shell::Services& s_;
    platform::db::Transaction rTrans_;
    int offset_ = 0;
};

} // namespace catalog
