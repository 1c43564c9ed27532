/*
 * Lays out a banded report by walking the master rows, opening and closing groups, and placing
 * bands at a cursor that moves down the page. The constructor resolves names and indexes
 * sub-report rows; run() then restores a checkpoint and continues from it. When a band does not
 * fit, newPage() finishes the current page, hands it to the callback if it lies in the requested
 * range, and starts the next. Pages outside the range are still laid out, because sums and hooks
 * carry over. Checkpoints collected in one run let a later one begin near a given page.
 */
#include "platform/report/generator.h"

#include "platform/report/barcode.h"
#include "platform/report/display_format.h"
#include "platform/library/shared_library.h"

#include <QImageReader>

namespace platform::report {

namespace {

[[noreturn]] void fail(const QString& text)
{
    throw ReportError(text.toStdString());
}

// Text counts as true only as "T", "Da", "1" or any casing of "true", after trimming, so "da" is
// false. Other types are true when their number is not zero.
bool truthy(const QVariant& v)
{
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s == QLatin1String("T") || s == QLatin1String("Da") || s == QLatin1String("1") ||
               s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return v.toDouble() != 0;
}

// The separator after each value keeps different splits apart: "1","23" and "12","3" give
// different keys. Values are compared as text, so the number 5 matches the text "5".
QString keyOf(const Pipeline* p, int row, const QVector<int>& fields)
{
    QString key;
    for (int f : fields) {
        key += p->value(row, f).toString();
        key += QChar(0x1f);
    }
    return key;
}

// Ends a run once its last page is complete.
struct PagesDone {};

// Gives a layout its own item lists, so the addresses of its items stay valid
// while copies of it are kept.
void ownItems(Layout& l)
{
    for (Band* b : l.bands())
        b->items.detach();
}

// The copy is the one that detaches, so the working layout keeps its buffers and the item pointers
// bound to it stay valid.
std::shared_ptr<const Layout> snapshotOf(const Layout& l)
{
    auto copy = std::make_shared<Layout>(l);
    ownItems(*copy);
    return copy;
}

} // namespace

// Resolves sources, hooks and fields up front, so a wrong name raises a ReportError before a page
// is laid out.
Generator::Generator(Report& report) : report_(report), l_(report.layout()), images_(report.images())
{
    ownItems(l_);
    heading_.name = l_.name;
    heading_.page = l_.page;
    master_ = requirePipeline(l_.pipeline);

    for (Band* b : {l_.title ? &*l_.title : nullptr, l_.pageHeader ? &*l_.pageHeader : nullptr,
                    l_.pageFooter ? &*l_.pageFooter : nullptr, l_.summary ? &*l_.summary : nullptr, &l_.detail})
        if (b)
            validate(*b, master_);
    for (Group& g : l_.groups) {
        groupFields_.push_back({fieldIndex(master_, g.field, QStringLiteral("grupul ") + g.name)});
        if (g.header)
            validate(*g.header, master_);
        if (g.footer)
            validate(*g.footer, master_);
    }
    for (SubReport& sub : l_.subReports) {
        SubData s;
        s.pipeline = requirePipeline(sub.pipeline);
        QVector<int> detailFields;
        for (const auto& [masterField, detailField] : sub.links) {
            s.masterFields.push_back(fieldIndex(master_, masterField, sub.name));
            detailFields.push_back(fieldIndex(s.pipeline, detailField, sub.name));
        }
        // Indexes the detail rows by link key once, in row order, so each master record finds its
        // rows with a single lookup.
        for (int r = 0; r < s.pipeline->rowCount(); ++r)
            s.rowsByKey[keyOf(s.pipeline, r, detailFields)].push_back(r);
        for (Band* b : {sub.header ? &*sub.header : nullptr, &sub.detail, sub.footer ? &*sub.footer : nullptr})
            if (b)
                validate(*b, s.pipeline);
        subs_.push_back(std::move(s));
    }
    // Must follow the loop above, since it walks subs_ in step with the layout's sub-reports.
    bindItems();

    const QSizeF paper = l_.page.sizeMm();
    left_ = l_.page.left;
    printableWidth_ = paper.width() - l_.page.left - l_.page.right;
    // The lowest point bands may reach, with room kept for the page footer: 297 mm paper, a 10 mm
    // margin and an 8 mm footer give 279.
    bottom_ = paper.height() - l_.page.bottom - (l_.pageFooter ? l_.pageFooter->height : 0);
    columnWidth_ = l_.detail.columnWidth > 0 ? l_.detail.columnWidth : printableWidth_ / l_.detail.columns;

    // The state before the first page; restoring it undoes whatever hooks changed in an earlier
    // run.
    start_.sums.assign(l_.sumCount, 0.0);
    start_.layout = snapshotOf(l_);
    start_.hookStates = std::make_shared<const std::vector<std::any>>(report_.saveStates());
}

// The pointer is kept for later runs, so the pipeline must outlive the generator.
const Pipeline* Generator::requirePipeline(const QString& name) const
{
    const Pipeline* p = report_.pipeline(name);
    if (!p)
        fail(QStringLiteral("Raportul %1: sursa de date \"%2\" nu este legata").arg(l_.name, name));
    return p;
}

int Generator::fieldIndex(const Pipeline* p, const QString& field, const QString& where)
{
    // The pipeline is part of the key because one field name can have different indexes in
    // different sources.
    const auto key = qMakePair(p, field);
    const auto it = fieldCache_.constFind(key);
    if (it != fieldCache_.constEnd())
        return *it;
    const int index = p->fieldIndex(field);
    if (index < 0)
        fail(QStringLiteral("Raportul %1: campul \"%2\" din %3 nu exista in sursa de date")
                 .arg(l_.name, field, where));
    fieldCache_.insert(key, index);
    return index;
}

// An empty name means no hook. callHook() dereferences the lookup without a test and relies on
// this check.
void Generator::requireHook(const QString& name) const
{
    if (!name.isEmpty() && !report_.hook(name))
        fail(QStringLiteral("Raportul %1: functia \"%2\" nu este inregistrata").arg(l_.name, name));
}

void Generator::validate(Band& band, const Pipeline* p)
{
    requireHook(band.beforePrint);
    for (Item& it : band.items) {
        requireHook(it.beforePrint);
        requireHook(it.onAdd);
        const bool hasField = it.kind == ItemKind::Field || it.kind == ItemKind::Sum ||
                              it.kind == ItemKind::Barcode || it.kind == ItemKind::CheckBox;
        if (hasField && !it.field.isEmpty())
            fieldIndex(p, it.field, it.name);
        // Each file is read once per path. A failed read stores a null image, which emitItem()
        // leaves blank.
        if (it.kind == ItemKind::Image && !it.image.isEmpty() && !fileImages_.contains(it.image))
            fileImages_.insert(it.image, QImageReader(it.image).read());
    }
}

// The sums each band adds to, as addresses into the working copy of the layout.
void Generator::bindItems()
{
    auto collect = [](Band* band, QVector<Item*>& sums) {
        if (band)
            for (Item& it : band->items)
                if (it.sumId >= 0)
                    sums.push_back(&it);
    };
    // restore() calls this again after replacing the layout, when the old addresses no longer
    // count.
    masterSums_.clear();
    for (Band* b : {l_.title ? &*l_.title : nullptr, l_.pageHeader ? &*l_.pageHeader : nullptr,
                    l_.pageFooter ? &*l_.pageFooter : nullptr, l_.summary ? &*l_.summary : nullptr, &l_.detail})
        collect(b, masterSums_);
    for (Group& g : l_.groups) {
        collect(g.header ? &*g.header : nullptr, masterSums_);
        collect(g.footer ? &*g.footer : nullptr, masterSums_);
    }
    for (int i = 0; i < subs_.size(); ++i) {
        SubReport& sub = l_.subReports[i];
        subs_[i].sums.clear();
        for (Band* b : {sub.header ? &*sub.header : nullptr, &sub.detail, sub.footer ? &*sub.footer : nullptr})
            collect(b, subs_[i].sums);
    }
}

void Generator::restore(const Checkpoint& from)
{
    pagesBegun_ = from.pagesBegun;
    cursor_ = from.cursor;
    atPageTop_ = from.atPageTop;
    column_ = from.column;
    openGroups_ = from.openGroups;
    currentRow_ = from.currentRow;
    sums_ = QVector<double>(from.sums.cbegin(), from.sums.cend());
    // The order matters: the layout is replaced, then given its own item buffers, and only then
    // are item addresses taken.
    l_ = *from.layout;
    ownItems(l_);
    bindItems();
    report_.restoreStates(*from.hookStates);
    // Drops steps that a run cut short by an exception may have left behind.
    page_.ops.clear();
    emitting_ = false;
    hookCalls_ = hookCallsMarked_ = 0;
}

// Keeps the state at the top of a master record, for the page that may begin in it.
// The layout and the hooks' state can change only in a hook: while none ran they
// are shared with the record before.
void Generator::mark(int row)
{
    if (!checkpoints_)
        return;
    pending_.row = row;
    pending_.pagesBegun = pagesBegun_;
    pending_.cursor = cursor_;
    pending_.atPageTop = atPageTop_;
    pending_.column = column_;
    pending_.openGroups = openGroups_;
    pending_.currentRow = currentRow_;
    pending_.sums.assign(sums_.cbegin(), sums_.cend());
    // Equal counters mean no hook ran since the last mark. Otherwise the layout is compared by
    // value, so a hook that changed nothing in it costs no new copy.
    if (hookCalls_ != hookCallsMarked_) {
        hookCallsMarked_ = hookCalls_;
        if (!(l_ == *pending_.layout))
            pending_.layout = snapshotOf(l_);
        if (!pending_.hookStates->empty())
            pending_.hookStates = std::make_shared<const std::vector<std::any>>(report_.saveStates());
    }
}

// The counter is how mark() learns that the layout or the hooks' state may have changed.
void Generator::callHook(const QString& name, HookContext& context)
{
    ++hookCalls_;
    (*report_.hook(name))(context);
}

QVariant Generator::value(const Pipeline* p, int row, const QString& field, const QString& where)
{
    if (field.isEmpty() || !p)
        return {};
    return p->value(row, fieldIndex(p, field, where));
}

// Adds one record to the listed sums. An item without a field adds 1, which makes it a row
// counter. An onAdd hook sees the amount in ctx.value and may replace it; setting 0 leaves the
// record out.
void Generator::accumulate(const QVector<Item*>& sums, const Pipeline* p, int row, Band& band)
{
    for (Item* it : sums) {
        double v = it->field.isEmpty() ? 1.0 : value(p, row, it->field, it->name).toDouble();
        if (!it->onAdd.isEmpty()) {
            HookContext ctx{report_, band, it, Record(p, row), pagesBegun_};
            ctx.value = v;
            callHook(it->onAdd, ctx);
            v = ctx.value;
        }
        sums_[it->sumId] += v;
    }
}

// The group name matters only for the Group scope; other scopes are reset wherever they match.
void Generator::resetSums(SumScope scope, const QString& group)
{
    for (Band* b : l_.bands())
        for (Item& it : b->items)
            if (it.sumId >= 0 && it.scope == scope && (scope != SumScope::Group || it.group == group))
                sums_[it.sumId] = 0;
}

// Only sums scoped to the sub-report restart with each block; the others keep running across
// blocks.
void Generator::resetSums(const QVector<Item*>& sums)
{
    for (Item* it : sums)
        if (it->scope == SumScope::SubReport)
            sums_[it->sumId] = 0;
}

// Completes the current page: footer first, then the page sums are cleared, so the footer can
// still print them. Before the first page there is nothing to do.
void Generator::finishPage()
{
    if (pagesBegun_ == 0)
        return;
    if (l_.pageFooter) {
        // The footer has a fixed place, and passing it explicitly leaves the cursor alone.
        const double y = heading_.page.sizeMm().height() - l_.page.bottom - l_.pageFooter->height;
        emitBand(*l_.pageFooter, master_, currentRow_, false, left_, y);
    }
    resetSums(SumScope::Page);
    const int index = pagesBegun_ - 1;
    if (emitting_) {
        (*use_)(index, page_, heading_.fonts);
        page_.ops.clear();
    }
    // The last wanted page is done, so this unwinds to run() from however deep the layout is.
    if (index >= last_)
        throw PagesDone{};
}

void Generator::newPage()
{
    finishPage();
    const int index = pagesBegun_++;
    // Stores one checkpoint per page: the state at the top of the record during which the page
    // began. Pages begun within the same record share that state.
    if (checkpoints_ && checkpoints_->size() == index)
        checkpoints_->push_back(pending_);
    emitting_ = index >= first_ && index <= last_;
    column_ = 0;
    cursor_ = l_.page.top;
    if (l_.pageHeader)
        emitBand(*l_.pageHeader, master_, currentRow_);
    // Only groups whose header has been printed count as open. The true argument tells hooks that
    // this is a continuation.
    for (int g = 0; g < openGroups_; ++g)
        if (l_.groups[g].repeatHeader && l_.groups[g].header)
            emitBand(*l_.groups[g].header, master_, currentRow_, true);
    // Set after the headers, so a page holding only repeated headers still counts as empty.
    atPageTop_ = true;
}

// Side-by-side details leave the cursor still until their row is complete. This closes a partly
// filled row, so the next band starts below it.
void Generator::flushColumns()
{
    if (column_ > 0) {
        cursor_ += l_.detail.height;
        column_ = 0;
    }
}

// The small tolerance absorbs rounding in added heights. A band taller than the page is printed at
// the top of one anyway; breaking again there would only give blank pages.
void Generator::ensureSpace(double h)
{
    if (pagesBegun_ == 0 || (cursor_ + h > bottom_ + 1e-6 && !atPageTop_))
        newPage();
}

void Generator::addText(const QRectF& r, const QString& text, const Item& it)
{
    DrawOp op;
    op.kind = DrawOp::Text;
    op.rect = r;
    op.text = text;
    // The font table is shared by all pages of the generator and grows as items are drawn.
    op.font = heading_.fontIndex(it.font);
    op.flags = it.align;
    op.pageTokens = text.contains(QLatin1String("{page"));
    op.item = it.name;
    addOp(std::move(op));
}

void Generator::emitItem(Item& it, const Pipeline* p, int row, double x0, double y0)
{
    const QRectF r = it.rect.translated(x0, y0);
    switch (it.kind) {
    case ItemKind::Label:
        addText(r, it.text, it);
        break;
    case ItemKind::Field:
        addText(r, formatValue(value(p, row, it.field, it.name), it.format), it);
        break;
    case ItemKind::Sum:
    case ItemKind::RowNumber:
        addText(r, formatNumber(sums_[it.sumId], it.format), it);
        break;
    case ItemKind::Line:
    case ItemKind::Rect: {
        // The fill goes before the outline, so the frame is painted on top of it.
        if (it.kind == ItemKind::Rect && it.fill.isValid()) {
            DrawOp fill;
            fill.kind = DrawOp::Fill;
            fill.rect = r;
            fill.color = it.fill;
            addOp(fill);
        }
        if (it.kind == ItemKind::Rect && it.lineWidth <= 0)
            break;
        DrawOp op;
        op.kind = it.kind == ItemKind::Line ? DrawOp::Line : DrawOp::Frame;
        op.rect = r;
        op.width = it.lineWidth;
        addOp(op);
        break;
    }
    case ItemKind::Image: {
        // A picture supplied by the report under the item's name wins over the file named in the
        // layout.
        QImage image = images_.value(it.name);
        if (image.isNull() && !it.image.isEmpty())
            image = fileImages_.value(it.image);
        if (image.isNull())
            break;   // an empty logo hides its place
        DrawOp op;
        op.kind = DrawOp::Picture;
        op.rect = r;
        op.image = image;
        addOp(op);
        break;
    }
    case ItemKind::Barcode: {
        const QString data = it.field.isEmpty() ? it.text : value(p, row, it.field, it.name).toString();
        QVector<QRectF> bars;
        try {
            // No error text is asked for, so data that zint refuses leaves the place blank, while
            // a library that cannot be loaded ends the run with a ReportError.
            bars = barcodeBars(it.symbology, data, r);
        } catch (const LibraryError& e) {
            fail(e.text());
        }
        for (const QRectF& bar : bars) {
            DrawOp op;
            op.kind = DrawOp::Fill;
            op.rect = bar;
            addOp(op);
        }
        break;
    }
    case ItemKind::CheckBox: {
        // The box is a square with the shorter side, at the left and centred vertically: an area 4
        // wide and 10 high gives a side of 4, moved down by 3.
        const double side = qMin(r.width(), r.height());
        const QRectF box(r.x(), r.y() + (r.height() - side) / 2, side, side);
        DrawOp frame;
        frame.kind = DrawOp::Frame;
        frame.rect = box;
        frame.width = it.lineWidth;
        addOp(frame);
        if (truthy(value(p, row, it.field, it.name))) {
            // The mark is a cross inset by a fifth of the side: 1 mm in a 5 mm box.
            const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
            DrawOp a = frame, b = frame;
            a.kind = b.kind = DrawOp::Line;
            a.rect = in;
            // Lines run from topLeft to bottomRight, so giving the bottom corner first makes the
            // second diagonal rise.
            b.rect = QRectF(QPointF(in.left(), in.bottom()), QPointF(in.right(), in.top()));
            addOp(a);
            addOp(b);
        }
        break;
    }
    }
    if (it.frame && (it.kind == ItemKind::Label || it.kind == ItemKind::Field || it.kind == ItemKind::Sum ||
                     it.kind == ItemKind::RowNumber)) {
        DrawOp op;
        op.kind = DrawOp::Frame;
        op.rect = r;
        op.width = it.lineWidth;
        addOp(op);
    }
}

// Hooks run whether or not the page is drawn: what they change carries on to the
// pages after it.
void Generator::emitBand(Band& band, const Pipeline* p, int row, bool continued, double x, double y)
{
    if (!band.beforePrint.isEmpty()) {
        HookContext ctx{report_, band, nullptr, Record(p, row), pagesBegun_, continued};
        callHook(band.beforePrint, ctx);
    }
    // Tested after the hook, so the hook can show or hide the band. A hidden band takes no height
    // and its item hooks do not run.
    if (!band.visible)
        return;
    // A negative y means the band goes at the cursor and moves it; an explicit y leaves the cursor
    // to the caller.
    const bool placed = y < 0;
    const double x0 = x < 0 ? left_ : x;
    const double y0 = placed ? cursor_ : y;
    for (Item& it : band.items) {
        if (!it.beforePrint.isEmpty()) {
            HookContext ctx{report_, band, &it, Record(p, row), pagesBegun_, continued};
            callHook(it.beforePrint, ctx);
        }
        if (it.visible && emitting_)
            emitItem(it, p, row, x0, y0);
    }
    if (placed)
        cursor_ += band.height;
}

// Compares a row with the one before it, so row must be at least 1. The master rows need to be
// ordered by the group fields, or a value that comes back later opens a new group.
bool Generator::keyChanged(int level, int row) const
{
    const int f = groupFields_[level][0];
    return master_->value(row, f) != master_->value(row - 1, f);
}

// Adds up the height of the group that starts at startRow without printing: its header and inner
// headers, details, sub-reports tied to records, inner group changes, and the closing footers. No
// hooks run, so the band heights are those of the moment.
double Generator::groupHeight(int level, int startRow)
{
    const int n = master_->rowCount();
    double h = 0;
    int inColumn = 0;
    auto closeColumns = [&] {
        if (inColumn > 0)
            h += l_.detail.height;
        inColumn = 0;
    };
    for (int g = level; g < l_.groups.size(); ++g)
        if (l_.groups[g].header)
            h += l_.groups[g].header->height;
    int row = startRow;
    for (; row < n; ++row) {
        if (row > startRow) {
            int changed = -1;
            for (int g = 0; g < l_.groups.size() && changed < 0; ++g)
                if (keyChanged(g, row))
                    changed = g;
            // A change at this level or further out ends the group being measured.
            if (changed >= 0 && changed <= level)
                break;
            if (changed >= 0) {
                closeColumns();
                // An inner change costs the footers of the groups that close and the headers of
                // those that open.
                for (int g = changed; g < l_.groups.size(); ++g)
                    h += (l_.groups[g].header ? l_.groups[g].header->height : 0) +
                         (l_.groups[g].footer ? l_.groups[g].footer->height : 0);
            }
        }
        // Details share height across columns: five rows in two columns take three detail heights.
        if (++inColumn == l_.detail.columns)
            closeColumns();
        for (const SubData& s : subs_) {
            const auto rows = s.rowsByKey.value(keyOf(master_, row, s.masterFields));
            if (rows.isEmpty())
                continue;
            // The position in subs_ is also the position in the layout's sub-reports.
            const SubReport& sub = l_.subReports[&s - subs_.data()];
            if (!sub.group.isEmpty())
                continue;
            closeColumns();
            h += (sub.header ? sub.header->height : 0) + rows.size() * sub.detail.height +
                 (sub.footer ? sub.footer->height : 0);
        }
    }
    closeColumns();
    for (int g = level; g < l_.groups.size(); ++g)
        if (l_.groups[g].footer)
            h += l_.groups[g].footer->height;
    return h;
}

// Prints the sub-reports tied to the given group name, or to the record itself when the name is
// empty. A sub-report without matching rows prints neither header nor footer.
void Generator::emitSubReports(int row, const QString& group)
{
    for (int i = 0; i < subs_.size(); ++i) {
        SubData& s = subs_[i];
        SubReport& sub = l_.subReports[i];
        if (sub.group != group)
            continue;
        const QVector<int> rows = s.rowsByKey.value(keyOf(master_, row, s.masterFields));
        if (rows.isEmpty())
            continue;
        flushColumns();
        resetSums(s.sums);
        if (sub.header) {
            // Asks for room for the header and one detail, so a header is not left alone at the
            // foot of a page.
            ensureSpace(sub.header->height + sub.detail.height);
            atPageTop_ = false;
            emitBand(*sub.header, s.pipeline, rows.first());
        }
        for (int r : rows) {
            ensureSpace(sub.detail.height);
            atPageTop_ = false;
            // Added before printing, so a running total in the detail includes its own row.
            accumulate(s.sums, s.pipeline, r, sub.detail);
            emitBand(sub.detail, s.pipeline, r);
        }
        if (sub.footer) {
            ensureSpace(sub.footer->height);
            atPageTop_ = false;
            emitBand(*sub.footer, s.pipeline, rows.last());
        }
    }
}

void Generator::closeGroup(int g, int lastRow)
{
    // sub-reports bound to the group print once, keyed on its last record
    emitSubReports(lastRow, l_.groups[g].name);
    if (l_.groups[g].footer) {
        ensureSpace(l_.groups[g].footer->height);
        atPageTop_ = false;
        emitBand(*l_.groups[g].footer, master_, lastRow);
    }
    // Cleared only after the footer has printed the group's totals.
    resetSums(SumScope::Group, l_.groups[g].name);
}

// Lays out from a checkpoint until page `last` is complete or the data ends, and returns the pages
// begun, including those before the checkpoint. The rest of an earlier page may be laid out again,
// without drawing, to reach `first`.
int Generator::run(const Checkpoint& from, int first, int last, const PageUse& use, QVector<Checkpoint>* checkpoints)
{
    restore(from);
    first_ = first;
    last_ = last;
    use_ = &use;
    checkpoints_ = checkpoints;
    // Covers a page that begins before the first mark(), such as the very first one.
    if (checkpoints_)
        pending_ = from;
    const int n = master_->rowCount();
    if (n == 0 && !l_.printWhenEmpty)
        return 0;
    try {
        // A negative row means the start of the report, the only case in which the title is
        // printed.
        if (from.row < 0)
            begin();
        for (int row = qMax(0, from.row); row < n; ++row) {
            mark(row);
            printRow(row);
        }
        // A page that begins in the closing part gets a checkpoint with row n; resuming there
        // skips the loop and runs only end().
        mark(n);
        end();
    } catch (const PagesDone&) {
    }
    return pagesBegun_;
}

void Generator::begin()
{
    newPage();
    if (l_.title) {
        atPageTop_ = false;
        emitBand(*l_.title, master_, 0);
    }
}

void Generator::printRow(int row)
{
    const int groups = static_cast<int>(l_.groups.size());
    // The first row opens all groups. Later, the outermost changed level decides: with three
    // groups and a change at level 1, levels 2 and 1 close with the previous row, then 1 and 2
    // open with this one.
    int changed = row == 0 ? 0 : -1;
    for (int g = 0; g < groups && changed < 0; ++g)
        if (keyChanged(g, row))
            changed = g;
    if (changed >= 0 && groups > 0) {
        if (row > 0) {
            flushColumns();
            for (int g = groups - 1; g >= changed; --g)
                closeGroup(g, row - 1);
        }
        openGroups_ = changed;
        // Switched only after the closing bands, so a page break among them still shows the
        // previous record in the page header and footer.
        currentRow_ = row;
        for (int g = changed; g < groups; ++g) {
            Group& group = l_.groups[g];
            flushColumns();
            if (group.newPage && row > 0 && !atPageTop_)
                newPage();
            if (group.keepTogether && !atPageTop_) {
                const double need = groupHeight(g, row);
                // Breaks only if the group does not fit here but could fit between the top margin
                // and the bottom limit. With limits 10 and 279, a 100 mm group at 200 moves on,
                // while a 300 mm one starts in place.
                if (cursor_ + need > bottom_ && need <= bottom_ - l_.page.top)
                    newPage();
            }
            if (group.header) {
                ensureSpace(group.header->height + l_.detail.height);
                atPageTop_ = false;
                emitBand(*group.header, master_, row);
            }
            // Raised after the header is printed, so a page break made for that header does not
            // print it twice.
            openGroups_ = g + 1;
        }
    }
    currentRow_ = row;
    // The first column reserves the height for the whole row of columns.
    if (column_ == 0)
        ensureSpace(l_.detail.height);
    atPageTop_ = false;
    // Comes after the possible page break, so the record counts in the page sums of the page it is
    // printed on.
    accumulate(masterSums_, master_, row, l_.detail);
    if (l_.detail.columns > 1) {
        emitBand(l_.detail, master_, row, false, left_ + column_ * columnWidth_, cursor_);
        if (++column_ == l_.detail.columns)
            flushColumns();
    } else {
        emitBand(l_.detail, master_, row);
    }
    emitSubReports(row);
}

void Generator::end()
{
    const int n = master_->rowCount();
    flushColumns();
    for (int g = static_cast<int>(l_.groups.size()) - 1; g >= 0 && n > 0; --g)
        closeGroup(g, n - 1);
    // A page begun for the summary must not repeat group headers.
    openGroups_ = 0;
    if (l_.summary) {
        ensureSpace(l_.summary->height);
        atPageTop_ = false;
        emitBand(*l_.summary, master_, qMax(0, n - 1));
    }
    // No newPage() follows to complete the last page, so it is finished here.
    finishPage();
}

} // namespace platform::report
