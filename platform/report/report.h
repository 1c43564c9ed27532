#pragma once
// A report: a layout, the pipelines the caller binds to it by name and the hooks
// registered in code by name. generate() lays the records out into pages held in
// memory; paginate() lays them out once and hands them out one at a time after.

#include "platform/report/document.h"
#include "platform/report/layout.h"
#include "platform/report/pipeline.h"
#include "platform/report/report_pages.h"

#include <QHash>
#include <QImage>
#include <any>
#include <functional>
#include <stdexcept>
#include <vector>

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

    // The report reads the pipeline while it lays out and again for every page it
    // hands out: the rows must stay as they are until the pages are no longer used.
    void bind(const QString& pipelineName, const Pipeline* pipeline);
    void registerHook(const QString& hookName, Hook hook);
    // What a hook keeps from one band to the next (a running balance) must be
    // registered here: it is saved with every page so that a page can be laid out
    // again on its own. The object must outlive the report.
    template <class T>
    void keepState(T& state)
    {
        states_.push_back({[&state] { return std::any(state); },
                           [&state](const std::any& saved) { state = std::any_cast<const T&>(saved); }});
    }

    // What a printing window fills before each print; the values stay until changed.
    void setText(const QString& itemName, const QString& text);
    void setField(const QString& itemName, const QString& field);
    void setVisible(const QString& itemName, bool visible);
    void setImage(const QString& itemName, const QImage& image);
    Item& item(const QString& itemName);

    // The file the last PDF export went to; kept between exports.
    QString outputFileName;

    // Throw ReportError when a pipeline, a field or a hook named by the layout is missing.
    // Every page in memory: small reports and tests.
    Document generate();
    // The first pass only: the page count and a checkpoint per page. Layout changes
    // made after it (setText...) do not reach these pages; the report itself, its
    // hooks and its rows must stay while the pages are used.
    ReportPages paginate();

    const Pipeline* pipeline(const QString& name) const { return pipelines_.value(name.toLower()); }
    const Hook* hook(const QString& name) const;
    QImage image(const QString& itemName) const { return images_.value(itemName); }
    const QHash<QString, QImage>& images() const { return images_; }

    // What keepState registered, saved and put back.
    std::vector<std::any> saveStates() const;
    void restoreStates(const std::vector<std::any>& saved);

private:
    struct KeptState {
        std::function<std::any()> save;
        std::function<void(const std::any&)> restore;
    };

    Layout layout_;
    QHash<QString, const Pipeline*> pipelines_;
    QHash<QString, Hook> hooks_;
    QHash<QString, QImage> images_;
    std::vector<KeptState> states_;
};

} // namespace platform::report
