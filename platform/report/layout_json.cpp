// The JSON form of a layout. Lengths are in the file's "units" ("mm" or "in").
#include "platform/report/layout.h"

#include <algorithm>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform::report {
namespace {

// Carries what the parse steps share: the origin quoted in errors, the factor to millimetres and
// the running count of sums. parseLayout must set the unit before the first length is read,
// because length() converts at once and a finished Layout no longer knows its units. One Reader
// serves the whole layout, so sum ids stay unique across bands.
struct Reader {
    QString origin;
    double unit = 1.0;   // millimetres per file unit
    int sums = 0;

    // Being noreturn, it lets kind() and scope() end on a failure without a dummy return value.
    [[noreturn]] void fail(const QString& what) const
    {
        throw LayoutError(QStringLiteral("Macheta %1: %2").arg(origin, what).toStdString());
    }

    // A missing key yields the fallback unscaled; a key that is present but not a number, null
    // included, fails. With unit 25.4, "x": 0.5 becomes 12.7.
    double length(const QJsonObject& o, const char* key, double fallback = 0) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isDouble())
            fail(QStringLiteral("\"%1\" trebuie sa fie un numar").arg(QLatin1String(key)));
        return v.toDouble() * unit;
    }

    // Overlays the keys present on the base, so {"bold": true} over Arial Narrow 9 gives bold
    // Arial Narrow 9. The size is not multiplied by the unit: printFont takes it as points.
    Font font(const QJsonValue& v, const Font& base) const
    {
        if (v.isUndefined())
            return base;
        const QJsonObject o = v.toObject();
        Font f = base;
        f.family = o.value(QLatin1String("family")).toString(f.family);
        f.size = o.value(QLatin1String("size")).toDouble(f.size);
        f.bold = o.value(QLatin1String("bold")).toBool(f.bold);
        f.italic = o.value(QLatin1String("italic")).toBool(f.italic);
        f.underline = o.value(QLatin1String("underline")).toBool(f.underline);
        return f;
    }

    // The match is case-sensitive, so "Label" fails where "label" passes.
    ItemKind kind(const QString& s, const QString& item) const
    {
        static const QHash<QString, ItemKind> kinds{
            {"label", ItemKind::Label},   {"field", ItemKind::Field},   {"sum", ItemKind::Sum},
            {"rownumber", ItemKind::RowNumber}, {"line", ItemKind::Line}, {"rect", ItemKind::Rect},
            {"image", ItemKind::Image},   {"barcode", ItemKind::Barcode}, {"checkbox", ItemKind::CheckBox}};
        const auto it = kinds.find(s);
        if (it == kinds.end())
            fail(QStringLiteral("elementul %1 are tipul necunoscut \"%2\"").arg(item, s));
        return *it;
    }

    // A missing "scope" arrives as an empty string and means the whole report. item() calls this
    // for every kind, so a misspelt scope stops the load even on a plain label.
    SumScope scope(const QString& s, const QString& item) const
    {
        if (s.isEmpty() || s == QLatin1String("report"))
            return SumScope::Report;
        if (s == QLatin1String("page"))
            return SumScope::Page;
        if (s == QLatin1String("group"))
            return SumScope::Group;
        if (s == QLatin1String("subreport"))
            return SumScope::SubReport;
        fail(QStringLiteral("elementul %1 are domeniul necunoscut \"%2\"").arg(item, s));
    }

    int align(const QString& s) const
    {
        if (s == QLatin1String("right"))
            return Qt::AlignRight | Qt::AlignVCenter;
        if (s == QLatin1String("center"))
            return Qt::AlignHCenter | Qt::AlignVCenter;
        return Qt::AlignLeft | Qt::AlignVCenter;
    }

    // groupName is the group whose header or footer holds the item, and empty in the other bands.
    Item item(const QJsonObject& o, const Font& baseFont, const QString& groupName)
    {
        Item it;
        it.name = o.value(QLatin1String("name")).toString();
        it.kind = kind(o.value(QLatin1String("kind")).toString(QStringLiteral("label")), it.name);
        it.rect = QRectF(length(o, "x"), length(o, "y"), length(o, "w"), length(o, "h"));
        it.text = o.value(QLatin1String("text")).toString();
        it.field = o.value(QLatin1String("field")).toString();
        it.format = o.value(QLatin1String("format")).toString();
        it.font = font(o.value(QLatin1String("font")), baseFont);
        it.align = align(o.value(QLatin1String("align")).toString());
        // The mask keeps the horizontal part and drops the AlignVCenter that align() put in:
        // "right" becomes AlignRight, AlignTop and TextWordWrap.
        if (o.value(QLatin1String("memo")).toBool(false))   // several lines from the top, long ones wrapped
            it.align = (it.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap;
        it.visible = o.value(QLatin1String("visible")).toBool(true);
        it.frame = o.value(QLatin1String("frame")).toBool(false);
        it.lineWidth = o.value(QLatin1String("lineWidth")).toDouble(0.2);
        // Without the key the colour stays invalid, which means no background; a name QColor can't
        // parse ends the same way.
        if (o.contains(QLatin1String("fill")))
            it.fill = QColor(o.value(QLatin1String("fill")).toString());
        it.scope = scope(o.value(QLatin1String("scope")).toString(), it.name);
        // A sum in a group's own footer needs no "group" key, while one in the detail band must
        // name its group.
        it.group = o.value(QLatin1String("group")).toString(groupName);
        it.beforePrint = o.value(QLatin1String("beforePrint")).toString();
        it.onAdd = o.value(QLatin1String("onAdd")).toString();
        it.symbology = o.value(QLatin1String("symbology")).toString(QStringLiteral("code128"));
        it.image = o.value(QLatin1String("image")).toString();
        // Row numbers draw from the same counter as sums, so Sum, Label, RowNumber get 0, -1 and
        // 1.
        if (it.kind == ItemKind::Sum || it.kind == ItemKind::RowNumber)
            it.sumId = sums++;
        // Must follow the group default above, or a sum relying on its enclosing group would be
        // refused.
        if (it.kind == ItemKind::Sum && it.scope == SumScope::Group && it.group.isEmpty())
            fail(QStringLiteral("suma %1 pe grup nu are grupul").arg(it.name));
        return it;
    }

    // A null counts as absent. Any other value that is not an object turns into an empty one and
    // fails in band() for want of a height. The key doubles as the band's name when the file gives
    // none, so the headers of several groups may all be called "header".
    std::optional<Band> optionalBand(const QJsonObject& parent, const char* key, const Font& f,
                                     const QString& groupName = {})
    {
        const QJsonValue v = parent.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        return band(v.toObject(), QLatin1String(key), f, groupName);
    }

    Band band(const QJsonObject& o, const QString& fallbackName, const Font& f, const QString& groupName = {})
    {
        Band b;
        b.name = o.value(QLatin1String("name")).toString(fallbackName);
        b.height = length(o, "height");
        // This makes "height" mandatory, since a missing one reads as 0. It also catches a
        // sub-report without a "detail" object.
        if (b.height <= 0)
            fail(QStringLiteral("banda %1 nu are inaltime").arg(b.name));
        b.beforePrint = o.value(QLatin1String("beforePrint")).toString();
        // At least one column, because the printable width is divided by this number when
        // columnWidth is 0.
        b.columns = qMax(1, o.value(QLatin1String("columns")).toInt(1));
        b.columnWidth = length(o, "columnWidth");
        b.visible = o.value(QLatin1String("visible")).toBool(true);
        for (const QJsonValue& v : o.value(QLatin1String("items")).toArray())
            b.items.push_back(item(v.toObject(), f, groupName));
        return b;
    }

    // An absent "page" arrives as an empty object and gives A4 portrait with the 10 mm margins of
    // PageSetup.
    PageSetup page(const QJsonObject& o) const
    {
        PageSetup p;
        const QString size = o.value(QLatin1String("size")).toString(QStringLiteral("A4"));
        if (size == QLatin1String("A4"))
            p.size = QPageSize(QPageSize::A4);
        else if (size == QLatin1String("A5"))
            p.size = QPageSize(QPageSize::A5);
        else if (size == QLatin1String("Letter"))
            p.size = QPageSize(QPageSize::Letter);
        else if (size == QLatin1String("custom")) {
            const double w = length(o, "width"), h = length(o, "height");
            if (w <= 0 || h <= 0)
                fail(QStringLiteral("hartia personalizata are nevoie de latime si inaltime"));
            // ExactMatch keeps Qt from replacing the given size with a standard one that is merely
            // close.
            p.size = QPageSize(QSizeF(w, h), QPageSize::Millimeter, QStringLiteral("Custom"),
                               QPageSize::ExactMatch);
        } else
            fail(QStringLiteral("formatul de hartie necunoscut \"%1\"").arg(size));
        // The paper size is stored unrotated; sizeMm() applies the orientation.
        p.orientation = o.value(QLatin1String("orientation")).toString() == QLatin1String("landscape")
                            ? QPageLayout::Landscape
                            : QPageLayout::Portrait;
        // Order is left, top, right, bottom. Any count other than four leaves the defaults. The
        // values are scaled here because array elements don't pass through length(): 0.5 in an
        // inch file gives 12.7.
        const QJsonArray m = o.value(QLatin1String("margins")).toArray();
        if (m.size() == 4) {
            p.left = m[0].toDouble() * unit;
            p.top = m[1].toDouble() * unit;
            p.right = m[2].toDouble() * unit;
            p.bottom = m[3].toDouble() * unit;
        }
        return p;
    }
};

} // namespace

// Landscape A4 comes out as 297 x 210. Callers get the turned size and must not swap it again.
QSizeF PageSetup::sizeMm() const
{
    const QSizeF s = size.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

// Returns the first match in the order of bands(), so a later item of the same name can't be
// reached. The pointer leads into this layout's own vectors and dies when a band or an item list
// is replaced or grows.
Item* Layout::findItem(const QString& itemName)
{
    for (Band* b : bands())
        for (Item& it : b->items)
            if (it.name == itemName)
                return &it;
    return nullptr;
}

// The order is that of the search, not of printing: page footer and summary come before the
// groups. The pointers hold only while the groups, the sub-reports and the optional bands stay in
// place.
QVector<Band*> Layout::bands()
{
    QVector<Band*> out;
    // The loop runs over pointers to optionals: *b is the optional, tested for a band, and **b the
    // band itself.
    for (auto* b : {&title, &pageHeader, &pageFooter, &summary})
        if (*b)
            out << &**b;
    for (Group& g : groups) {
        if (g.header)
            out << &*g.header;
        if (g.footer)
            out << &*g.footer;
    }
    out << &detail;
    for (SubReport& s : subReports) {
        if (s.header)
            out << &*s.header;
        out << &s.detail;
        if (s.footer)
            out << &*s.footer;
    }
    return out;
}

// The order of steps matters: units before any length, the layout font before the bands that
// inherit it, groups before the sub-reports that refer to them.
Layout parseLayout(const QByteArray& json, const QString& origin)
{
    Reader r;
    r.origin = origin;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Only unparsable text stops here. An array at the top level gives an empty object and fails
    // later, for lack of a detail band.
    if (doc.isNull())
        r.fail(QStringLiteral("JSON invalid la pozitia %1: %2").arg(error.offset).arg(error.errorString()));
    const QJsonObject o = doc.object();
    const QString units = o.value(QLatin1String("units")).toString(QStringLiteral("mm"));
    if (units == QLatin1String("in"))
        r.unit = 25.4;
    else if (units != QLatin1String("mm"))
        r.fail(QStringLiteral("unitatea necunoscuta \"%1\"").arg(units));

    Layout l;
    l.name = o.value(QLatin1String("name")).toString();
    // Text parsed without an origin is identified in later errors by the layout's own name.
    if (r.origin.isEmpty())
        r.origin = l.name;
    l.module = o.value(QLatin1String("module")).toString();
    l.pipeline = o.value(QLatin1String("pipeline")).toString();
    l.printWhenEmpty = o.value(QLatin1String("printWhenEmpty")).toBool(false);
    l.page = r.page(o.value(QLatin1String("page")).toObject());
    l.font = r.font(o.value(QLatin1String("font")), Font{});
    l.title = r.optionalBand(o, "title", l.font);
    l.pageHeader = r.optionalBand(o, "pageHeader", l.font);
    l.pageFooter = r.optionalBand(o, "pageFooter", l.font);
    l.summary = r.optionalBand(o, "summary", l.font);
    for (const QJsonValue& v : o.value(QLatin1String("groups")).toArray()) {
        const QJsonObject g = v.toObject();
        Group group;
        group.field = g.value(QLatin1String("field")).toString();
        // Items and sub-reports refer to a group by this name, which is the field when none is
        // given.
        group.name = g.value(QLatin1String("name")).toString(group.field);
        if (group.field.isEmpty())
            r.fail(QStringLiteral("grupul %1 nu are camp").arg(group.name));
        group.keepTogether = g.value(QLatin1String("keepTogether")).toBool(false);
        group.newPage = g.value(QLatin1String("newPage")).toBool(false);
        group.repeatHeader = g.value(QLatin1String("repeatHeader")).toBool(false);
        group.header = r.optionalBand(g, "header", l.font, group.name);
        group.footer = r.optionalBand(g, "footer", l.font, group.name);
        l.groups.push_back(group);
    }
    if (!o.contains(QLatin1String("detail")))
        r.fail(QStringLiteral("lipseste banda de detaliu"));
    l.detail = r.band(o.value(QLatin1String("detail")).toObject(), QStringLiteral("detail"), l.font);
    for (const QJsonValue& v : o.value(QLatin1String("subReports")).toArray()) {
        const QJsonObject s = v.toObject();
        SubReport sub;
        sub.name = s.value(QLatin1String("name")).toString();
        sub.pipeline = s.value(QLatin1String("pipeline")).toString();
        if (sub.pipeline.isEmpty())
            r.fail(QStringLiteral("subraportul %1 nu are sursa de date").arg(sub.name));
        // Each key is a master field and its value the detail field: {"id": "order_id"} links id
        // to order_id. QJsonObject iterates by sorted key, so the pairs don't follow the file's
        // order.
        const QJsonObject links = s.value(QLatin1String("link")).toObject();
        for (auto it = links.begin(); it != links.end(); ++it)
            sub.links.push_back({it.key(), it.value().toString()});
        sub.group = s.value(QLatin1String("group")).toString();
        // The comparison is exact, case included, against the groups read above.
        if (!sub.group.isEmpty() &&
            std::none_of(l.groups.cbegin(), l.groups.cend(), [&](const Group& g) { return g.name == sub.group; }))
            r.fail(QStringLiteral("subraportul %1 cere grupul necunoscut %2").arg(sub.name, sub.group));
        // No group name is passed, so a group sum in a sub-report's bands must name its group
        // itself.
        sub.header = r.optionalBand(s, "header", l.font);
        sub.footer = r.optionalBand(s, "footer", l.font);
        sub.detail = r.band(s.value(QLatin1String("detail")).toObject(), QStringLiteral("detail"), l.font);
        l.subReports.push_back(sub);
    }
    // Taken after the last band, so every sumId lies between 0 and sumCount - 1.
    l.sumCount = r.sums;
    return l;
}

// The path becomes the origin, so parse errors name the file.
Layout loadLayout(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(QStringLiteral("Macheta %1 nu poate fi citita").arg(path).toStdString());
    return parseLayout(file.readAll(), path);
}

Layout loadLayout(const QString& module, const QString& name)
{
    return loadLayout(QStringLiteral(":/reports/%1/%2.json").arg(module, name));
}

} // namespace platform::report
