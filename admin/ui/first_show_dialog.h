#pragma once
// A window that reads its data once, when it is first shown.

#include <QDialog>

namespace admin::ui {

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

private:
    bool shown_ = false;
};

} // namespace admin::ui
