#pragma once
// TForm921 "Dosar sabloane tracking/status": the tracking/status templates
// with the stages of the current one, also the template picker "TForm921". In
// mode 1 (the offer request summary) it lists the templates of offers only
// (INDEXAPLICARE 0). The row handed back carries ID, DENSABLON, APLICATLA,
// INDEXAPLICARE and ARHIVAT; the caller reads the stages with
// catalog::EtapeSablonStatus.

#include "catalog/ui/template_register.h"

class QCheckBox;

namespace catalog {

class TForm921 : public TemplateRegister {
    Q_OBJECT
public:
    explicit TForm921(shell::Services& services, QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mode) { setPickerMode(mode); }
    void cxButton39Click() { choose(); }   // "&Valideaza alegerea"

    QCheckBox* arhivate;

protected:
    void listTemplates(platform::db::Query& q) override;
    void listLines(platform::db::Query& q, int id) override;
    void addTemplate() override;
    void changeTemplate(int id) override;
    bool removeTemplate(int id, const QString& name) override;
};

} // namespace catalog
