#pragma once
// TForm131 "Rapoarte CTC la receptii": one non-conformity report per lot of a
// reception (quantities by outcome, codes, causes, dates), saved together,
// with an e-mail notice and files attached to the reports.

#include "platform/db/transaction.h"
#include "receptions/reception_ctc_reports.h"
#include "shell/commands/services.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace receptions {

class TForm131 : public QDialog {
    Q_OBJECT
public:
    explicit TForm131(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaNrDoc(const QString& nr) { h_.nrDoc = nr; }
    Q_INVOKABLE void SeteazaData(const QString& data) { h_.data = QDate::fromString(data, QStringLiteral("dd.MM.yyyy")); }
    Q_INVOKABLE void SeteazaIdPartener(int id) { h_.idPartener = id; }
    Q_INVOKABLE void SeteazaIdDocTmp(int id) { h_.idDocTmp = id; }
    void adaugaRanduri(const QList<CtcReport>& rows);
    QList<CtcReport> randuri() const;
    void stergeRanduri();        // "Sterge"
    bool salveaza();             // "&Salveaza"; true when the window may close
    void incarcaRaport(const QString& cale);   // "&Salveaza raport" of the chosen file
    void SelectieRapoarteCTC();

    platform::ui::Grid* ctcraport;
    platform::ui::Grid* fisiere;
    QLineEdit* destinatari;
    QCheckBox* notificare;
    QLineEdit* numeFisier;
    QPushButton* sterge;
    QPushButton* incarca;
    QPushButton* salveazaRaport;
    QPushButton* vizualizare;
    QPushButton* salveazaB;
    QPushButton* iesire;

protected:
    void showEvent(QShowEvent* e) override;

private:
    shell::Services& s_;
    platform::db::Transaction rTr_, wTr_;
    CtcReception h_;
    QString caleFisier_;
    bool shown_ = false;
};

} // namespace receptions
