/*
 * Builds a floating form of text and date edits for quality documents and reads it back by
 * position into a QualityDocuments. The order in which the builder lists its captions therefore
 * decides which value an edit fills.
 */
#include "receptions/ui/quality_documents_panel.h"

#include "platform/ui/floating_panel.h"
#include "receptions/ui/reception_controls.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace receptions {

QualityDocuments QualityDocumentsPanel::values() const
{
    QualityDocuments q;
    // The builder adds six text edits, so the indexes run from 0 to 5 and must match the places in
    // q.texts.
    for (int i = 0; i < texts.size(); ++i)
        q.texts[i] = texts[i]->text().trimmed();
    // Text that is no real day in this format, such as 31.02.2023, gives an invalid QDate, just as
    // an empty edit does.
    for (int i = 0; i < dates.size(); ++i)
        q.dates[i] = QDate::fromString(dates[i]->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    return q;
}

QualityDocumentsPanel makeQualityDocumentsPanel(QWidget* window, const QString& name)
{
    QualityDocumentsPanel p;
    p.panel = new platform::ui::FloatingPanel(window, name, QStringLiteral("Specificatii tehnice"));
    auto* form = new QFormLayout;
    const auto edit = [&](const char* caption) {
        QLineEdit* e = lineEdit(p.panel, caption);
        form->addRow(QString::fromUtf8(caption), e);
        return e;
    };
    for (const char* c : {"Nr. certificat calitate", "Declaratia de conformitate", "Producator", "Sarja/Cod lot producator",
                          "Raport incercari", "Agrement tehnic"})
        p.texts << edit(c);
    for (const char* c : {"Data certificat calitate", "Data declaratie conform.", "Data raport incercari", "Data agrement tehnic"}) {
        p.dates << edit(c);
        p.dates.last()->setPlaceholderText(QStringLiteral("zz.ll.aaaa"));
    }
    p.panel->body()->addLayout(form);
    p.save = p.panel->addButton("salveazaSpecificatii", QStringLiteral("&Salveaza"));
    p.panel->addExitButton();
    return p;
}

} // namespace receptions
