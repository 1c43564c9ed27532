#pragma once
// The small editor of a lot edit in the current-stock window: one value under
// its caption, "&Salveaza" hands it to the window's save, "&Iesire" leaves.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace stock {

class LotEditDialog : public QDialog {
    Q_OBJECT
public:
    // `save` returns false to keep the dialog open (a value refused).
    LotEditDialog(const QString& title, const QString& label, QWidget* editor, std::function<bool()> save,
                  QWidget* parent);

    QPushButton* bSalveaza;
    QPushButton* bIesire;
};

} // namespace stock
