#pragma once
// The production-tracking template editor: its code, name and operations, each
// with its work place and machine, taken from the operations (TForm309, mode
// 2), sections (TForm353, mode 5) and machines (TForm185, mode 5) registers
// when they are there, typed otherwise. Its public Modificare is 1 for a new
// template, 2 for a change of the template set by SeteazaIdSablon.
// TForm538 and TForm231 are this editor under their own captions.

#include "catalog/ui/template_editor.h"

class QLineEdit;

namespace catalog {

class ProductionTemplateEditor : public TemplateEditor {
    Q_OBJECT
    Q_PROPERTY(int Modificare MEMBER Modificare)
public:
    ProductionTemplateEditor(shell::Services& services, const QString& title, QWidget* parent = nullptr);

    int Modificare = 1;
    Q_INVOKABLE void SeteazaIdSablon(int id) { idSablon_ = id; }
    int idSablon() const { return idSablon_; }
    // Fills the window with the template set by SeteazaIdSablon.
    void incarca();

    void BitBtn5Click() override;

    // The columns of cmGrid.
    enum Coloana { Nr, operatie, sectia, utilaj, idoperatie, idsectie, idutilaj };

    QLineEdit* cxTextEdit1;        // "Cod sablon"
    QLineEdit* cxTextEdit2;        // "Denumire sablon"
    LineTable* cmGrid;
    QPushButton* alegeOperatia;
    QPushButton* alegeSectia;
    QPushButton* alegeUtilajul;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void openPicker(const QString& picker, int mode);

    int idSablon_ = 0;
};

// "Sablon de urmarire si planificare a productiei".
class TForm538 : public ProductionTemplateEditor {
    Q_OBJECT
public:
    explicit TForm538(shell::Services& services, QWidget* parent = nullptr);
};

// "Adauga sablon urmarire productie".
class TForm231 : public ProductionTemplateEditor {
    Q_OBJECT
public:
    explicit TForm231(shell::Services& services, QWidget* parent = nullptr);
};

// The modes of the operations, sections and machines registers that write into the editor.
void registerProductionTemplateModes(shell::Services& services);

} // namespace catalog
