#include "platform/report/report.h"

#include "platform/report/barcode.h"
#include "platform/report/display_format.h"

#include <QImageReader>
#include <cmath>

namespace platform::report {

Report::Report(Layout layout) : layout_(std::move(layout)) {}

Report Report::fromResource(const QString& module, const QString& name)
{
    return Report(loadLayout(module, name));
}

void Report::bind(const QString& pipelineName, const Pipeline* p)
{
    pipelines_.insert(pipelineName.toLower(), p);
}

void Report::registerHook(const QString& hookName, Hook h)
{
    hooks_.insert(hookName, std::move(h));
}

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
    item(itemName);
    images_.insert(itemName, image);
}

namespace {

[[noreturn]] void fail(const QString& text)
{
    throw ReportError(text.toStdString());
}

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

QString keyOf(const Pipeline* p, int row, const QVector<int>& fields)
{
    QString key;
    for (int f : fields) {
        key += p->value(row, f).toString();
        key += QChar(0x1f);
    }
    return key;
}

// One generation: a working copy of the layout, the sums and the pages so far.
class Generator {
public:
    Generator(Report& report, Layout layout) : report_(report), l_(std::move(layout)) {}

    Document run();

private:
    struct Level {
        const Pipeline* pipeline = nullptr;
        QVector<Item*> sums;
    };
    struct SubData {
        const Pipeline* pipeline = nullptr;
        QVector<int> masterFields;
        QHash<QString, QVector<int>> rowsByKey;
        QVector<Item*> sums;
    };

    const Pipeline* requirePipeline(const QString& name) const;
    int fieldIndex(const Pipeline* p, const QString& field, const QString& where);
    void validate(Band& band, const Pipeline* p, QVector<Item*>* sums);
    void requireHook(const QString& name) const;

    QVariant value(const Pipeline* p, int row, const QString& field, const QString& where);
    void accumulate(const QVector<Item*>& sums, const Pipeline* p, int row, Band& band);
    void resetSums(SumScope scope, const QString& group = {});
    void resetSums(const QVector<Item*>& sums);

    void ensureSpace(double h);
    void newPage();
    void finishPage();
    void flushColumns();
    void emitBand(Band& band, const Pipeline* p, int row, bool continued = false, double x = -1, double y = -1);
    void emitItem(Item& it, const Pipeline* p, int row, double x0, double y0);
    void addText(const QRectF& r, const QString& text, const Item& it);
    void emitSubReports(int row, const QString& group = {});
    void closeGroup(int g, int lastRow);
    double groupHeight(int level, int startRow);
    bool keyChanged(int level, int row) const;

    Report& report_;
    Layout l_;
    Document doc_;
    const Pipeline* master_ = nullptr;
    QVector<QVector<int>> groupFields_;    // per group: its field index
    QVector<Item*> masterSums_;
    QVector<SubData> subs_;
    QVector<double> sums_;
    QHash<QString, QImage> fileImages_;
    QHash<QPair<const Pipeline*, QString>, int> fieldCache_;

    double cursor_ = 0, bottom_ = 0, left_ = 0, printableWidth_ = 0;
    bool atPageTop_ = false;
    int column_ = 0;
    int openGroups_ = 0;
    int currentRow_ = 0;
    QVector<int> groupFirstPage_;
};

const Pipeline* Generator::requirePipeline(const QString& name) const
{
    const Pipeline* p = report_.pipeline(name);
    if (!p)
        fail(QStringLiteral("Raportul %1: sursa de date \"%2\" nu este legata").arg(l_.name, name));
    return p;
}

int Generator::fieldIndex(const Pipeline* p, const QString& field, const QString& where)
{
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

void Generator::requireHook(const QString& name) const
{
    if (!name.isEmpty() && !report_.hook(name))
        fail(QStringLiteral("Raportul %1: functia \"%2\" nu este inregistrata").arg(l_.name, name));
}

void Generator::validate(Band& band, const Pipeline* p, QVector<Item*>* sums)
{
    requireHook(band.beforePrint);
    for (Item& it : band.items) {
        requireHook(it.beforePrint);
        requireHook(it.onAdd);
        const bool hasField = it.kind == ItemKind::Field || it.kind == ItemKind::Sum ||
                              it.kind == ItemKind::Barcode || it.kind == ItemKind::CheckBox;
        if (hasField && !it.field.isEmpty())
            fieldIndex(p, it.field, it.name);
        if (it.sumId >= 0)
            sums->push_back(&it);
        if (it.kind == ItemKind::Image && !it.image.isEmpty() && !fileImages_.contains(it.image))
            fileImages_.insert(it.image, QImageReader(it.image).read());
    }
}

QVariant Generator::value(const Pipeline* p, int row, const QString& field, const QString& where)
{
    if (field.isEmpty() || !p)
        return {};
    return p->value(row, fieldIndex(p, field, where));
}

void Generator::accumulate(const QVector<Item*>& sums, const Pipeline* p, int row, Band& band)
{
    for (Item* it : sums) {
        double v = it->field.isEmpty() ? 1.0 : value(p, row, it->field, it->name).toDouble();
        if (!it->onAdd.isEmpty()) {
            HookContext ctx{report_, band, it, Record(p, row), doc_.pageCount()};
            ctx.value = v;
            (*report_.hook(it->onAdd))(ctx);
            v = ctx.value;
        }
        sums_[it->sumId] += v;
    }
}

void Generator::resetSums(SumScope scope, const QString& group)
{
    for (Band* b : l_.bands())
        for (Item& it : b->items)
            if (it.sumId >= 0 && it.scope == scope && (scope != SumScope::Group || it.group == group))
                sums_[it.sumId] = 0;
}

void Generator::resetSums(const QVector<Item*>& sums)
{
    for (Item* it : sums)
        if (it->scope == SumScope::SubReport)
            sums_[it->sumId] = 0;
}

void Generator::finishPage()
{
    if (doc_.pages.isEmpty())
        return;
    if (l_.pageFooter) {
        const double y = doc_.page.sizeMm().height() - l_.page.bottom - l_.pageFooter->height;
        emitBand(*l_.pageFooter, master_, currentRow_, false, left_, y);
    }
    resetSums(SumScope::Page);
}

void Generator::newPage()
{
    finishPage();
    doc_.pages.push_back({});
    column_ = 0;
    cursor_ = l_.page.top;
    if (l_.pageHeader)
        emitBand(*l_.pageHeader, master_, currentRow_);
    for (int g = 0; g < openGroups_; ++g)
        if (l_.groups[g].repeatHeader && l_.groups[g].header)
            emitBand(*l_.groups[g].header, master_, currentRow_, true);
    atPageTop_ = true;
}

void Generator::flushColumns()
{
    if (column_ > 0) {
        cursor_ += l_.detail.height;
        column_ = 0;
    }
}

void Generator::ensureSpace(double h)
{
    if (doc_.pages.isEmpty() || (cursor_ + h > bottom_ + 1e-6 && !atPageTop_))
        newPage();
}

void Generator::addText(const QRectF& r, const QString& text, const Item& it)
{
    DrawOp op;
    op.kind = DrawOp::Text;
    op.rect = r;
    op.text = text;
    op.font = doc_.fontIndex(it.font);
    op.flags = it.align;
    op.pageTokens = text.contains(QLatin1String("{page"));
    op.item = it.name;
    doc_.pages.last().ops.push_back(std::move(op));
}

void Generator::emitItem(Item& it, const Pipeline* p, int row, double x0, double y0)
{
    const QRectF r = it.rect.translated(x0, y0);
    auto& ops = doc_.pages.last().ops;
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
    case ItemKind::Line: {
        DrawOp op;
        op.kind = DrawOp::Line;
        op.rect = r;
        op.width = it.lineWidth;
        ops.push_back(op);
        break;
    }
    case ItemKind::Rect: {
        DrawOp op;
        op.kind = DrawOp::Frame;
        op.rect = r;
        op.width = it.lineWidth;
        ops.push_back(op);
        break;
    }
    case ItemKind::Image: {
        QImage image = report_.image(it.name);
        if (image.isNull() && !it.image.isEmpty())
            image = fileImages_.value(it.image);
        if (image.isNull())
            break;   // an empty logo hides its place
        DrawOp op;
        op.kind = DrawOp::Picture;
        op.rect = r;
        op.image = image;
        ops.push_back(op);
        break;
    }
    case ItemKind::Barcode: {
        const QString data = it.field.isEmpty() ? it.text : value(p, row, it.field, it.name).toString();
        for (const QRectF& bar : barcodeBars(it.symbology, data, r)) {
            DrawOp op;
            op.kind = DrawOp::Fill;
            op.rect = bar;
            ops.push_back(op);
        }
        break;
    }
    case ItemKind::CheckBox: {
        const double side = qMin(r.width(), r.height());
        const QRectF box(r.x(), r.y() + (r.height() - side) / 2, side, side);
        DrawOp frame;
        frame.kind = DrawOp::Frame;
        frame.rect = box;
        frame.width = it.lineWidth;
        ops.push_back(frame);
        if (truthy(value(p, row, it.field, it.name))) {
            const QRectF in = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
            DrawOp a = frame, b = frame;
            a.kind = b.kind = DrawOp::Line;
            a.rect = in;
            b.rect = QRectF(QPointF(in.left(), in.bottom()), QPointF(in.right(), in.top()));
            ops.push_back(a);
            ops.push_back(b);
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
        ops.push_back(op);
    }
}

void Generator::emitBand(Band& band, const Pipeline* p, int row, bool continued, double x, double y)
{
    const int page = doc_.pageCount();
    if (!band.beforePrint.isEmpty()) {
        HookContext ctx{report_, band, nullptr, Record(p, row), page, continued};
        (*report_.hook(band.beforePrint))(ctx);
    }
    if (!band.visible)
        return;
    const bool placed = y < 0;
    const double x0 = x < 0 ? left_ : x;
    const double y0 = placed ? cursor_ : y;
    for (Item& it : band.items) {
        if (!it.beforePrint.isEmpty()) {
            HookContext ctx{report_, band, &it, Record(p, row), page, continued};
            (*report_.hook(it.beforePrint))(ctx);
        }
        if (it.visible)
            emitItem(it, p, row, x0, y0);
    }
    if (placed)
        cursor_ += band.height;
}

bool Generator::keyChanged(int level, int row) const
{
    const int f = groupFields_[level][0];
    return master_->value(row, f) != master_->value(row - 1, f);
}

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
            if (changed >= 0 && changed <= level)
                break;
            if (changed >= 0) {
                closeColumns();
                for (int g = changed; g < l_.groups.size(); ++g)
                    h += (l_.groups[g].header ? l_.groups[g].header->height : 0) +
                         (l_.groups[g].footer ? l_.groups[g].footer->height : 0);
            }
        }
        if (++inColumn == l_.detail.columns)
            closeColumns();
        for (const SubData& s : subs_) {
            const auto rows = s.rowsByKey.value(keyOf(master_, row, s.masterFields));
            if (rows.isEmpty())
                continue;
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
            ensureSpace(sub.header->height + sub.detail.height);
            atPageTop_ = false;
            emitBand(*sub.header, s.pipeline, rows.first());
        }
        for (int r : rows) {
            ensureSpace(sub.detail.height);
            atPageTop_ = false;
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
    resetSums(SumScope::Group, l_.groups[g].name);
}

Document Generator::run()
{
    doc_.name = l_.name;
    doc_.page = l_.page;
    sums_.fill(0.0, l_.sumCount);
    master_ = requirePipeline(l_.pipeline);

    for (Band* b : {l_.title ? &*l_.title : nullptr, l_.pageHeader ? &*l_.pageHeader : nullptr,
                    l_.pageFooter ? &*l_.pageFooter : nullptr, l_.summary ? &*l_.summary : nullptr, &l_.detail})
        if (b)
            validate(*b, master_, &masterSums_);
    for (Group& g : l_.groups) {
        groupFields_.push_back({fieldIndex(master_, g.field, QStringLiteral("grupul ") + g.name)});
        if (g.header)
            validate(*g.header, master_, &masterSums_);
        if (g.footer)
            validate(*g.footer, master_, &masterSums_);
    }
    for (SubReport& sub : l_.subReports) {
        SubData s;
        s.pipeline = requirePipeline(sub.pipeline);
        QVector<int> detailFields;
        for (const auto& [masterField, detailField] : sub.links) {
            s.masterFields.push_back(fieldIndex(master_, masterField, sub.name));
            detailFields.push_back(fieldIndex(s.pipeline, detailField, sub.name));
        }
        for (int r = 0; r < s.pipeline->rowCount(); ++r)
            s.rowsByKey[keyOf(s.pipeline, r, detailFields)].push_back(r);
        for (Band* b : {sub.header ? &*sub.header : nullptr, &sub.detail, sub.footer ? &*sub.footer : nullptr})
            if (b)
                validate(*b, s.pipeline, &s.sums);
        subs_.push_back(std::move(s));
    }

    const int n = master_->rowCount();
    if (n == 0 && !l_.printWhenEmpty)
        return doc_;

    const QSizeF paper = l_.page.sizeMm();
    left_ = l_.page.left;
    printableWidth_ = paper.width() - l_.page.left - l_.page.right;
    bottom_ = paper.height() - l_.page.bottom - (l_.pageFooter ? l_.pageFooter->height : 0);
    const double columnWidth = l_.detail.columnWidth > 0 ? l_.detail.columnWidth
                                                         : printableWidth_ / l_.detail.columns;
    groupFirstPage_.fill(0, l_.groups.size());

    newPage();
    if (l_.title) {
        atPageTop_ = false;
        emitBand(*l_.title, master_, 0);
    }
    const int groups = static_cast<int>(l_.groups.size());
    for (int row = 0; row < n; ++row) {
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
            currentRow_ = row;
            for (int g = changed; g < groups; ++g) {
                Group& group = l_.groups[g];
                flushColumns();
                if (group.newPage && row > 0 && !atPageTop_)
                    newPage();
                if (group.keepTogether && !atPageTop_) {
                    const double need = groupHeight(g, row);
                    if (cursor_ + need > bottom_ && need <= bottom_ - l_.page.top)
                        newPage();
                }
                if (group.header) {
                    ensureSpace(group.header->height + l_.detail.height);
                    atPageTop_ = false;
                    emitBand(*group.header, master_, row);
                }
                openGroups_ = g + 1;
                groupFirstPage_[g] = doc_.pageCount();
            }
        }
        currentRow_ = row;
        if (column_ == 0)
            ensureSpace(l_.detail.height);
        atPageTop_ = false;
        accumulate(masterSums_, master_, row, l_.detail);
        if (l_.detail.columns > 1) {
            emitBand(l_.detail, master_, row, false, left_ + column_ * columnWidth, cursor_);
            if (++column_ == l_.detail.columns)
                flushColumns();
        } else {
            emitBand(l_.detail, master_, row);
        }
        emitSubReports(row);
    }
    flushColumns();
    for (int g = groups - 1; g >= 0 && n > 0; --g)
        closeGroup(g, n - 1);
    openGroups_ = 0;
    if (l_.summary) {
        ensureSpace(l_.summary->height);
        atPageTop_ = false;
        emitBand(*l_.summary, master_, qMax(0, n - 1));
    }
    finishPage();
    return doc_;
}

} // namespace

Document Report::generate()
{
    Generator generator(*this, layout_);
    return generator.run();
}

} // namespace platform::report
