/*
 * The converting constructor runs the generator once from its start to fill the checkpoints, and a
 * later request for pages runs the same generator again from the checkpoint of the first page
 * wanted. The page count is the number of checkpoints, so it is known as soon as construction
 * ends.
 */
#include "platform/report/report_pages.h"

#include "platform/report/generator.h"

#include <limits>

namespace platform::report {

ReportPages::ReportPages() : checkpoints_(std::make_unique<QVector<Checkpoint>>()) {}

ReportPages::ReportPages(Report& report)
    : generator_(std::make_unique<Generator>(report)), checkpoints_(std::make_unique<QVector<Checkpoint>>())
{
    // Passed as both first and last page, a number beyond any real page, so this pass has nothing
    // to hand to the empty callback.
    const int none = std::numeric_limits<int>::max();
    generator_->run(generator_->start(), none, none, {}, checkpoints_.get());
}

ReportPages::ReportPages(ReportPages&&) noexcept = default;
ReportPages& ReportPages::operator=(ReportPages&&) noexcept = default;
ReportPages::~ReportPages() = default;

QString ReportPages::title() const
{
    return generator_ ? generator_->name() : QString();
}

PageSetup ReportPages::pageSetup() const
{
    return generator_ ? generator_->pageSetup() : PageSetup{};
}

int ReportPages::pageCount() const
{
    // A moved-from object holds null pointers and counts as having no pages.
    return checkpoints_ ? static_cast<int>(checkpoints_->size()) : 0;
}

void ReportPages::forEachPage(int first, int last, const PageUse& use)
{
    first = qMax(0, first);
    // With no pages this gives -1, so the range is empty and the null generator of a
    // default-constructed object is not touched.
    last = qMin(last, pageCount() - 1);
    if (first <= last)
        generator_->run((*checkpoints_)[first], first, last, use, nullptr);
}

Page ReportPages::page(int index)
{
    Page out;
    // An index out of range runs no callback and leaves the page default-constructed.
    forEachPage(index, index, [&out](int, const Page& page, const QVector<Font>&) { out = page; });
    return out;
}

const QVector<Font>& ReportPages::fonts() const
{
    static const QVector<Font> none;
    return generator_ ? generator_->fonts() : none;
}

} // namespace platform::report
