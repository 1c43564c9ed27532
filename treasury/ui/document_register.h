#pragma once
// The shape the registers of compensations, endorsements and remittances
// share: a filter bar with its option list and "Operatii contabile", the
// documents above and the focused one's rows below, buttons at the bottom;
// the working-month guard of modify and delete and the journal-entry view.

#include "platform/db/transaction.h"
#include "platform/ui/grid_column.h"
#include "shell/commands/services.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace treasury {

class DocumentRegister : public QWidget {
    Q_OBJECT
public:
    // Both lists again (the filter changed, a document was saved or deleted).
    void interogheaza();
    // A document window closed after a save: the lists again, on document `id`.
    void dupaDocument(int id);

    QLineEdit* dxEdit1;            // "Filtru ..."
    QComboBox* optiune;            // "Optiuni filtru "
    QPushButton* LMDButton5;       // "Operatii contabile"
    QPushButton* LMDButton1;       // "&Iesire"
    platform::ui::Grid* documente;
    platform::ui::Grid* pozitii;

protected:
    DocumentRegister(shell::Services& services, const char* nume, const QString& titlu, const QStringList& optiuni,
                     const char* operatii, const char* cheie, QVector<platform::ui::GridColumn> sus,
                     QVector<platform::ui::GridColumn> jos);
    // The buttons at the bottom, before "&Iesire".
    void adaugaButoane(const QList<QPushButton*>& butoane);
    virtual void interogareDocumente() = 0;
    virtual void interogarePozitii() = 0;
    // The focused document's date in the working month, else `mesaj` under `titlu`.
    bool inLunaCurenta(const QString& titlu, const QString& mesaj);
    // "Operatii contabile": the focused document's journal entry under `prefix` + its number.
    void arataNota(const QString& prefix);
    int optiuneAleasa() const;
    int documentCurent() const;   // its key; -1 with no row
    QVariant valoare(const char* camp) const;
    bool confirma(const QString& titlu, const QString& text, int icoana);
    void showEvent(QShowEvent* e) override;

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;
    const QString titlu_;

private:
    const QString cheie_;
};

} // namespace treasury
