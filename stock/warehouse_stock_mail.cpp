/*
 * Reads the stock of one warehouse per article and writes it to a workbook in which the receiver
 * can enter issues and see the remaining stock. warehouseStock yields the rows,
 * warehouseWorkbookPath names the file, and writeWarehouseWorkbook passes the rows to the exporter
 * through WarehouseSheet. Whether the request has a period decides the query, the columns and the
 * formula letters alike, so these have to change together.
 */
#include "stock/warehouse_stock_mail.h"

#include "platform/db/query.h"

#include <QDir>
#include <QLocale>

namespace stock {

using platform::files::CellKind;
using platform::files::SheetColumn;
using platform::files::SheetRow;

// Sums the lots per article and keeps the articles whose total stock is above zero. The test is on
// the sum: a lot with 5 received and 5 issued, next to one with 3 and 1, gives an article with 8
// in, 6 out and 2 left. The left join keeps articles that have no unit.
QList<WarehouseStockRow> warehouseStock(platform::db::Transaction& tr, const WarehouseStockRequest& r)
{
    platform::db::Query q(tr);
    const QString grouped = QStringLiteral(
        " join INART a on a.ID = h.ID join PRODUSE b on b.IDPROD = a.IDPROD left join UM c on c.IDUM = b.IDUM "
        "group by a.IDPROD, b.DENUMIRE, c.DENUMIRE ");
    if (r.period()) {
        q.setSql(QStringLiteral("select a.IDPROD, b.DENUMIRE, c.DENUMIRE, sum(h.STOCINITIAL), sum(h.INTRARI), sum(h.IESIRI) "
                                "from STOCGESTDATA1(:D1, :D2, :G) h") + grouped +
                 QStringLiteral("having sum(h.STOCINITIAL + h.INTRARI - h.IESIRI) > 0 order by a.IDPROD"));
        q.set("D1", r.from).set("D2", r.to);
    } else {
        // The constant 0 stands in for the initial stock, so both queries return six columns in
        // the same order and share the reading loop below.
        q.setSql(QStringLiteral("select a.IDPROD, b.DENUMIRE, c.DENUMIRE, 0, sum(h.INTRARI), sum(h.IESIRI) "
                                "from STOCGEST1(:G) h") + grouped +
                 QStringLiteral("having sum(h.INTRARI - h.IESIRI) > 0 order by a.IDPROD"));
    }
    q.set("G", r.warehouseId);
    QList<WarehouseStockRow> out;
    for (q.execute(); !q.eof(); q.next())
        out << WarehouseStockRow{q.field(0).asString().trimmed(), q.field(1).asString().trimmed(),
                                 q.field(2).asString().trimmed(), q.field(3).asDouble(), q.field(4).asDouble(),
                                 q.field(5).asDouble()};
    return out;
}

// The name holds only the day, so a second export on the same day gets the same path. A short date
// such as 31/12/24 gives Stocuri_31.12.24.xlsx.
QString warehouseWorkbookPath(const QString& folder, const QDate& today)
{
    // the short date may hold slashes: they cannot stand in a file name
    QString date = QLocale().toString(today, QLocale::ShortFormat);
    date.replace(u'/', u'.');
    return QDir(folder).filePath(QStringLiteral("Stocuri_") + date + QStringLiteral(".xlsx"));
}

namespace {

// Presents the rows to the exporter one at a time. columns() and row() must produce the same
// number of cells in the same order: 10 with a period, 9 without, as the initial stock is then
// left out.
class WarehouseSheet : public platform::files::SheetSource {
public:
    WarehouseSheet(const WarehouseStockRequest& r, const QList<WarehouseStockRow>& rows) : r_(r), rows_(rows) {}

    QVector<SheetColumn> columns() const override
    {
        // widths given in pixels, about 7 to a character
        auto col = [](const QString& caption, CellKind kind, int pixels) {
            return SheetColumn{caption, kind, pixels / 7.0, -1};
        };
        QVector<SheetColumn> c = {col(QStringLiteral("Nr."), CellKind::Integer, 50),
                                  col(QStringLiteral("Cod articol intern"), CellKind::Text, 116),
                                  col(QStringLiteral("Denumire articol"), CellKind::Text, 300),
                                  col(QStringLiteral("U.M."), CellKind::Text, 60)};
        if (r_.period()) {
            const QString perioada = dateText(r_.from) + u' ' + dateText(r_.to);
            c << col(QStringLiteral("Stoc initial"), CellKind::Number, 70)
              << col(QStringLiteral("Intrari in perioada ") + perioada, CellKind::Number, 100)
              << col(QStringLiteral("Iesiri in perioada ") + perioada, CellKind::Number, 100)
              << col(QStringLiteral("Stoc final la data ") + dateText(r_.to), CellKind::Number, 116);
        } else {
            c << col(QStringLiteral("Intrari"), CellKind::Number, 100) << col(QStringLiteral("Iesiri"), CellKind::Number, 100)
              << col(QStringLiteral("Stoc"), CellKind::Number, 116);
        }
        c << col(QStringLiteral("Iesiri"), CellKind::Number, 100) << col(QStringLiteral("Stoc final"), CellKind::Number, 110);
        return c;
    }
    qint64 rowCount() const override { return rows_.size(); }
    void row(qint64 index, SheetRow& out) const override
    {
        const WarehouseStockRow& w = rows_[int(index)];
        // the receiver types the issues in the next-to-last column; the last one follows them
        const int sheetRow = int(index) + 4;
        // Letters of the computed stock and of the issues column to be filled in. The initial
        // stock in column E moves both one letter to the right when there is a period.
        const QString stoc = r_.period() ? QStringLiteral("H") : QStringLiteral("G");
        const QString iesiri = r_.period() ? QStringLiteral("I") : QStringLiteral("H");
        out.cells = {int(index) + 1, w.idprod, w.denumire, w.um};
        if (r_.period())
            out.cells << w.initial;
        // The issues cell starts at 0, so the last column first shows the full stock. For the
        // first article the formula is "=H4-I4" with a period and "=G4-H4" without.
        out.cells << w.intrari << w.iesiri << w.final() << 0.0
                  << QVariant::fromValue(platform::files::SheetFormula{
                         QStringLiteral("=%1%3-%2%3").arg(stoc, iesiri).arg(sheetRow)});
    }

private:
    static QString dateText(const QDate& d) { return QLocale().toString(d, QLocale::ShortFormat); }

    // References, not copies: the request and the rows must outlive the sheet.
    // writeWarehouseWorkbook meets this by creating it just for the exportSheet call.
    const WarehouseStockRequest& r_;
    const QList<WarehouseStockRow>& rows_;
};

} // namespace

platform::files::ExportResult writeWarehouseWorkbook(const QString& path, const WarehouseStockRequest& r,
                                                     const QList<WarehouseStockRow>& rows)
{
    platform::files::ExportOptions o;
    // The sheet name stays the same with or without a period; only the title row adds the two
    // dates.
    const QString titlu = QStringLiteral("Stoc gestiune ") + r.warehouseName;
    o.sheetName = titlu;
    o.titleRows = {r.period() ? titlu + QStringLiteral(" cu intrari si iesiri in periodata ") +
                                    QLocale().toString(r.from, QLocale::ShortFormat) + u' ' +
                                    QLocale().toString(r.to, QLocale::ShortFormat)
                              : titlu};
    o.framed = true;
    o.memory = platform::files::MemoryUse::Whole;
    return platform::files::exportSheet(path, WarehouseSheet(r, rows), o);
}

} // namespace stock
