#pragma once
// The floating panel of a lot's quality documents (certificate, declaration
// of conformity, producer, batch, test report, technical approval and their
// dates), shared by the reception register and the centraliser.

#include "receptions/reception_documents.h"

#include <QList>

class QLineEdit;
class QPushButton;
class QWidget;

namespace platform::ui { class FloatingPanel; }

namespace receptions {

struct QualityDocumentsPanel {
    platform::ui::FloatingPanel* panel = nullptr;
    QList<QLineEdit*> texts;   // in the order of QualityDocuments::texts
    QList<QLineEdit*> dates;   // dd.MM.yyyy, empty for none
    QPushButton* save = nullptr;

    // The edits' values: texts trimmed, a date that is not one left invalid.
    QualityDocuments values() const;
};

QualityDocumentsPanel makeQualityDocumentsPanel(QWidget* window, const QString& name);

} // namespace receptions
