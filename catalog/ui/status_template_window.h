#pragma once
// TForm920 "Sablon tracking and status": a tracking/status template (its
// name, the module it applies to and its stages) added (SeteazaModificare 0)
// or changed (1, the template set by SeteazaIdSablon). The responsible of a
// stage may be taken from the employee register (TForm144, mode 254).

#include "catalog/ui/template_editor.h"

class QComboBox;
class QLineEdit;

namespace catalog {

class TForm920 : public TemplateEditor {
    Q_OBJECT
public:
    explicit TForm920(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaIdSablon(int id) { idSablon_ = id; }
    Q_INVOKABLE void SeteazaModificare(int modificare) { modificare_ = modificare; }
    int idSablon() const { return idSablon_; }
    // Fills the window with the template set by SeteazaIdSablon.
    void incarca();

    void BitBtn5Click() override;

    // The stage columns of sb.
    enum Coloana { NrPoz, Etapa, NrZile, Procent, Grupare, sbResponsabil, sbmail, Obiectiv };

    QLineEdit* cxTextEdit1;        // "Denumire sablon"
    QComboBox* cxComboBox1;        // the module it applies to
    LineTable* sb;
    QPushButton* alegeResponsabil;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int idSablon_ = 0;
    int modificare_ = 0;
};

// The employee register's mode 254: the responsible and e-mail of the focused stage.
void registerStatusTemplateModes(shell::Services& services);

} // namespace catalog
