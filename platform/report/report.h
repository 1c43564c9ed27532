#pragma once
// A report: a layout, the pipelines the caller binds to it by name and the hooks
// registered in code by name. generate() lays the records out into pages.

#include "platform/report/document.h"
#include "platform/report/layout.h"
#include "platform/report/pipeline.h"

#include <QHash>
#include <QImage>
#include <functional>
#include <stdexcept>

namespace platform::report {

class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Report;

// What a hook sees and may change. Changes to the band or item last for the rest of
// the generation (as a position set on one line stays for the next); the next
// generation starts again from the layout.
struct HookContext {
    Report& report;
    Band& band;
    Item* item = nullptr;       // null in a band hook
    Record record;              // the record the band prints
    int page = 1;               // 1-based
    bool groupContinued = false; // a group header repeated on a later page of its group
    double value = 0;           // onAdd hooks: what the sum is about to add
};

using Hook = std::function<void(HookContext&)>;

class Report {
public:
    explicit Report(Layout layout);
    // The layout embedded in the program under its module and name.
    static Report fromResource(const QString& module, const QString& name);

    Layout& layout() { return layout_; }
    const Layout& layout() const { return layout_; }
    QString name() const { return layout_.name; }

    void bind(const QString& pipelineName, const Pipeline* pipeline);
    void registerHook(const QString& hookName, Hook hook);

    // What a printing window fills before each print; the values stay until changed.
    void setText(const QString& itemName, const QString& text);
    void setField(const QString& itemName, const QString& field);
    void setVisible(const QString& itemName, bool visible);
    void setImage(const QString& itemName, const QImage& image);
    Item& item(const QString& itemName);

    // The file the last PDF export went to; kept between exports.
    QString outputFileName;

    // Throws ReportError when a pipeline, a field or a hook named by the layout is missing.
    Document generate();

    const Pipeline* pipeline(const QString& name) const { return pipelines_.value(name.toLower()); }
    const Hook* hook(const QString& name) const;
    QImage image(const QString& itemName) const { return images_.value(itemName); }

private:
    Layout layout_;
    QHash<QString, const Pipeline*> pipelines_;
    QHash<QString, Hook> hooks_;
    QHash<QString, QImage> images_;
};

} // namespace platform::report
