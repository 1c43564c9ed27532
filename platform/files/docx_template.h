#pragma once
// Word (.docx) templates filled with values: every "{placeholder}" of the
// body, the headers and the footers replaced, letter case ignored, also when
// the word processor split it across runs. Values go in as text (escaped).

#include <QByteArray>
#include <QHash>
#include <QString>
#include <stdexcept>

namespace platform::files {

class DocxTemplateError : public std::runtime_error {
public:
    explicit DocxTemplateError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// One part's XML with the placeholders (keys with their braces, any case)
// replaced inside each paragraph's text runs.
QString fillDocxPart(const QString& xml, const QHash<QString, QString>& values);

// The template's bytes filled and written to `path`, a file of that name
// replaced. DocxTemplateError when the template is not a .docx or the file
// cannot be written (nothing is left at `path` then).
void fillDocxTemplate(const QByteArray& docx, const QHash<QString, QString>& values, const QString& path);

} // namespace platform::files
