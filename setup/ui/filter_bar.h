#pragma once
// The top bar of the registers of this area: a filter box and a drop-down of
// the columns it filters, each with its label; the controls carry the names
// the windows give them.

#include <QStringList>
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLineEdit;

namespace setup {

class FilterBar : public QWidget {
    Q_OBJECT
public:
    FilterBar(QWidget* parent, const QString& editName, const QString& editLabel, const QString& optionName,
              const QString& optionLabel, const QStringList& options);

    QLineEdit* edit;
    QComboBox* option;
    // Room for the window's own buttons, after the filter controls.
    QHBoxLayout* row;
};

} // namespace setup
