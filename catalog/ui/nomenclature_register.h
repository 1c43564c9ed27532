#pragma once
// The register shared by the small nomenclatures: a search box over the first
// field, the list, "&Adauga", "&Modifica", "&Sterge" and "&Iesire", and an edit
// panel with one editor per field that replaces the buttons while a row is
// added or changed. A nomenclature that doubles as a picker also has
// "&Valideaza alegerea": the choice runs the caller's mode registered under
// the window's name in the shell's pickers and closes the picker.
//
// Each window is a small class over it (TForm20 and the like); a window whose
// rows need more than the shared operations overrides save() and remove().

#include "catalog/nomenclature.h"
#include "platform/db/transaction.h"
#include "platform/ui/unsaved_edits.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <QHash>
#include <optional>

class QCheckBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }

namespace catalog {

class NomenclatureRegister : public QDialog {
    Q_OBJECT
public:
    NomenclatureRegister(shell::Services& services, const Nomenclature& n, QWidget* parent = nullptr);

    // The picker's mode (0: opened from the menu, no caller waiting).
    Q_INVOKABLE void SeteazaModAlegere(int mode);
    int modAlegere() const { return mode_; }
    // The choice: every selected row or the focused one, as the caller's mode takes them.
    void ValideazaAlegerea();

    void Interogare();
    void AdaugaClick();
    void ModificaClick();
    void StergeClick();
    void SalveazaClick();
    void RenuntaClick();

    const Nomenclature& nomenclature() const { return n_; }

    QLineEdit* dxEdit1;                 // search
    QCheckBox* arhivate = nullptr;      // "Arhivate", when the rows can be archived
    platform::ui::Grid* grid;
    QPushButton* adauga;
    QPushButton* modifica;
    QPushButton* sterge;
    QPushButton* valideaza;
    QPushButton* iesire;
    QWidget* panel;
    QPushButton* salveaza;
    QPushButton* renunta;
    QHash<QString, QWidget*> editors;   // by column

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

    virtual std::optional<QVariant> save(const NomenclatureValues& values, const std::optional<QVariant>& key);
    virtual bool remove(const QVariant& key, const QString& name);
    // Called when the panel opens: `dataRow` is the row changed, -1 for a new one.
    virtual void panelOpened(int dataRow) { Q_UNUSED(dataRow); }
    // The values the panel does not edit (the Shown fields the window sets).
    virtual void completeValues(NomenclatureValues& values) { Q_UNUSED(values); }

    // Opens the panel for a new row (the window's own add commands use it).
    void openPanel(int dataRow);
    QHBoxLayout* buttonRow() const { return buttonRow_; }
    QFormLayout* panelForm() const { return form_; }

    shell::Services& s_;
    platform::db::Transaction rTrans_;
    platform::db::Transaction wTrans_;

private:
    void closePanel();
    NomenclatureValues panelValues() const;

    const Nomenclature& n_;
    QWidget* bar_;
    QHBoxLayout* buttonRow_;
    QFormLayout* form_;
    std::optional<platform::ui::UnsavedEdits> edits_;   // of the panel
    std::optional<QVariant> editing_;   // the key of the row changed; empty for a new row
    int mode_ = 0;
};

} // namespace catalog
