#pragma once
// A window that reads its data when it is shown; a window kept after closing
// reads it again at its next show.

#include <QDialog>
#include <QHideEvent>

namespace admin {

class FirstShowDialog : public QDialog {
public:
    using QDialog::QDialog;

    // The window's reading at its first show.
    virtual void FormShow() = 0;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        if (!shown_) {
            shown_ = true;
            FormShow();
        }
    }
    void hideEvent(QHideEvent* e) override
    {
        QDialog::hideEvent(e);
        if (!e->spontaneous())
            shown_ = false;
    }

private:
    bool shown_ = false;
};

} // namespace admin
