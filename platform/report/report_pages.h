#pragma once
// A report laid out once (the first pass): its page count and, for every page,
// the checkpoint it began from (record, running and carried-forward totals, row
// numbers, the layout as the hooks left it). A page is laid out again from its
// checkpoint when it is asked for, so writing or showing a report holds one page
// of drawing at a time however long the report is, and "Pagina n din m" is known
// before the first page is drawn.

#include "platform/report/document.h"

#include <memory>

namespace platform::report {

class Generator;
class Report;
struct Checkpoint;

class ReportPages : public PageSource {
public:
    ReportPages();   // no pages
    explicit ReportPages(Report& report);   // ReportError as Report::generate
    ReportPages(ReportPages&&) noexcept;
    ReportPages& operator=(ReportPages&&) noexcept;
    ~ReportPages() override;

    QString title() const override;
    PageSetup pageSetup() const override;
    int pageCount() const override;
    void forEachPage(int first, int last, const PageUse& use) override;
    // One page's drawing steps, on their own; their fonts are fonts().
    Page page(int index);
    const QVector<Font>& fonts() const;

private:
    std::unique_ptr<Generator> generator_;
    std::unique_ptr<QVector<Checkpoint>> checkpoints_;
};

} // namespace platform::report
