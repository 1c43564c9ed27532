/*
 * Holds a layout together with the pipelines, hooks, images and kept states that a generation
 * draws on. The setters edit the stored layout, so they must run before generate() or paginate().
 * Generator does the laying out; generate() collects its pages into a Document, while paginate()
 * returns a ReportPages built on this report.
 */
#include "platform/report/report.h"

#include "platform/report/generator.h"

#include <limits>

namespace platform::report {

Report::Report(Layout layout) : layout_(std::move(layout)) {}

Report Report::fromResource(const QString& module, const QString& name)
{
    return Report(loadLayout(module, name));
}

void Report::bind(const QString& pipelineName, const Pipeline* p)
{
    // Lower-cased here and in pipeline(), so pipeline names ignore case; hook names do not.
    // Binding a name again replaces the pointer.
    pipelines_.insert(pipelineName.toLower(), p);
}

void Report::registerHook(const QString& hookName, Hook h)
{
    hooks_.insert(hookName, std::move(h));
}

// The pointer is into the hash, so registering another hook may invalidate it.
const Hook* Report::hook(const QString& hookName) const
{
    const auto it = hooks_.constFind(hookName);
    return it == hooks_.constEnd() ? nullptr : &*it;
}

Item& Report::item(const QString& itemName)
{
    Item* it = layout_.findItem(itemName);
    if (!it)
        throw ReportError(QStringLiteral("Raportul %1 nu are elementul %2").arg(layout_.name, itemName).toStdString());
    return *it;
}

void Report::setText(const QString& itemName, const QString& text) { item(itemName).text = text; }
void Report::setField(const QString& itemName, const QString& field) { item(itemName).field = field; }
void Report::setVisible(const QString& itemName, bool visible) { item(itemName).visible = visible; }

void Report::setImage(const QString& itemName, const QImage& image)
{
    // Called only for its exception: an unknown name must fail before the image is stored.
    item(itemName);
    images_.insert(itemName, image);
}

std::vector<std::any> Report::saveStates() const
{
    std::vector<std::any> saved;
    saved.reserve(states_.size());
    for (const KeptState& s : states_)
        saved.push_back(s.save());
    return saved;
}

// Values are matched by position, in the order of the keepState calls.
void Report::restoreStates(const std::vector<std::any>& saved)
{
    for (size_t i = 0; i < states_.size() && i < saved.size(); ++i)
        states_[i].restore(saved[i]);
}

Document Report::generate()
{
    Generator generator(*this);
    Document doc;
    // Each finished page is copied into the document as it arrives.
    generator.run(generator.start(), 0, std::numeric_limits<int>::max(),
                  [&doc](int, const Page& page, const QVector<Font>&) { doc.pages.push_back(page); }, nullptr);
    doc.name = generator.name();
    doc.page = generator.pageSetup();
    doc.fonts = generator.fonts();
    return doc;
}

ReportPages Report::paginate()
{
    return ReportPages(*this);
}

} // namespace platform::report
