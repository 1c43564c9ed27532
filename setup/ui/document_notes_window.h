#pragma once
// TForm85 "Note contabile": the journal lines a document would post, condensed
// by accounts, note, exchange rate, VAT journal and tax coding. Made once for
// the run; a document window loads it with its temporary key and shows it
// modally.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

class QPushButton;

namespace platform::ui { class Grid; }

namespace setup {

class TForm85 : public QDialog {
    Q_OBJECT
public:
    explicit TForm85(shell::Services& services, QWidget* parent = nullptr);

    void InterogareOperatii(const QString& idDoc);
    void InterogareOperatiiPart(const QString& idDoc);

    platform::ui::Grid* cxGrid1DBTableView1;
    QPushButton* iesire;

private:
    void interogare(const QString& idDoc, bool parteneri);

    shell::Services& s_;
    platform::db::Transaction rTrans_;
};

// The one window of the run.
TForm85& noteContabile(shell::Services& services);

} // namespace setup
