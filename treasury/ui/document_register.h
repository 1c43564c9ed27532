#pragma once
// The shape the registers of compensations, endorsements and remittances
// share: a filter bar with its option list and "Operatii contabile", the
// documents above and the focused one's rows below, buttons at the bottom;
// the working-month guard of modify and delete and the journal-entry view.

#include "platform/db/query.h"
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
    // The statements of the two lists, opened on `q`.
    virtual void listaDocumente(platform::db::Query& q) = 0;
    virtual void listaPozitii(platform::db::Query& q, int document) = 0;
    void interogareDocumente();
    void interogarePozitii();
    // Buttons left enabled only with their operation's right, checked when the window shows.
    void cuDrept(const QList<std::pair<QPushButton*, int>>& butoane);
    // "&Sterge" of the focused document after the working-month guard and the question:
    // `stergere` in the write transaction (errors under " "), then both lists again.
    void stergeDocument(const QString& titlu, const QString& mesajLuna, const std::function<void()>& stergere);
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
    QList<std::pair<QPushButton*, int>> drepturi_;
};

} // namespace treasury
