#pragma once
// TForm156 "Dosar sabloane note contabile": the journal-note templates and
// the lines of the current one; new, changed and deleted from here, and in
// selection mode 1 the template picker of the note from a template.

#include "ledger/note_template_store.h"
#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <functional>

class QPushButton;

namespace platform::ui { class Grid; }

namespace ledger {

class TForm156 : public QDialog {
    Q_OBJECT
    // the selection mode, a variable of the register's unit: 0 from the ribbon, 1 from the note
    Q_PROPERTY(int ModAlegere READ modAlegere WRITE setModAlegere)
public:
    explicit TForm156(shell::Services& services, QWidget* parent = nullptr);

    static int modAlegere();
    static void setModAlegere(int mod);
    // What a choice in mode 1 does with the chosen template (the note window's import).
    void setAlegere(std::function<void(const SablonNota&)> alege) { alege_ = std::move(alege); }

    void InterogareSablon();
    void InterogarePSablon();
    void ValideazaAlegereaSab();
    void SablonNou();
    void Modifica();
    void Sterge();

    platform::ui::Grid* sabloane;
    platform::ui::Grid* linii;
    QPushButton* cxButton1;   // "&Sablon nou"
    QPushButton* cxButton2;   // "&Modifica"
    QPushButton* cxButton3;   // "S&terge"
    QPushButton* cxButton4;   // "&Iesire"

protected:
    void showEvent(QShowEvent* e) override;

private:
    SablonNota sablonulCurent() const;

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    QVector<SablonNota> lista_;
    QVector<LinieSablonNota> liniile_;
    std::function<void(const SablonNota&)> alege_;
};

} // namespace ledger
