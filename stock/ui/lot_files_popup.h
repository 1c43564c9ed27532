#pragma once
// The drop-down of the "Fisiere Atentionari" cell of the current-stock
// window: the focused lot's attachments above its events; a double click
// opens the focused attachment with the desktop's program for its kind.

#include "platform/db/transaction.h"
#include "shell/commands/services.h"

#include <QDialog>

namespace platform::ui { class Grid; }

namespace stock {

class LotFilesPopup : public QDialog {
    Q_OBJECT
public:
    LotFilesPopup(shell::Services& services, int lotId, QWidget* parent);

    void InterogFisiere();
    void InterogExplicatii();
    void DeschideFisierStocuri();

    platform::ui::Grid* gridFisiere;
    platform::ui::Grid* gridExplicatii;

private:
    shell::Services& s_;
    platform::db::Transaction docTr_, rTr_;
    int lotId_;
};

} // namespace stock
