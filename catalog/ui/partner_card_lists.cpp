#include "catalog/ui/partner_card_lists.h"

#include "platform/ui/editable_sheet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::GridData;
using platform::ui::ValueKind;

// Down on the sheet's last row adds a row below; the key then goes on as usual.
class AddRowOnDown : public QObject {
public:
    explicit AddRowOnDown(platform::ui::EditableSheet* sheet) : QObject(sheet), sheet_(sheet) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down) {
            platform::ui::SheetModel& m = sheet_->sheet();
            if (sheet_->currentIndex().row() == m.rowCount() - 1) {
                m.data().appendRow();
                m.reset();
            }
        }
        return false;
    }

private:
    platform::ui::EditableSheet* sheet_;
};

class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(QVector<CardColumn> columns, AddRowOnDown* keys, QObject* parent)
        : QStyledItemDelegate(parent), columns_(std::move(columns)), keys_(keys)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const CardColumn& c = columns_.at(index.column());
        if (c.readOnly)
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && c.maxLength > 0)
            line->setMaxLength(c.maxLength);
        if (editor)
            editor->installEventFilter(keys_);
        return editor;
    }

private:
    QVector<CardColumn> columns_;
    AddRowOnDown* keys_;
};

CardColumn text(const char* field, const char* caption, int maxLength = 0, int width = 120)
{
    return {GridColumn(QLatin1String(field), QString::fromUtf8(caption), ValueKind::Text, width), maxLength, false};
}

CardColumn amount(const char* field, const char* caption)
{
    return {GridColumn(QLatin1String(field), QString::fromUtf8(caption), ValueKind::Number, 140).formatted(QStringLiteral(",0.00")),
            0, false};
}

CardColumn hiddenId(const char* field)
{
    return {GridColumn(QLatin1String(field), QLatin1String(field), ValueKind::Integer).hidden(false), 0, true};
}

CardColumn picked(const char* field, const char* caption, int width)
{
    return {GridColumn(QLatin1String(field), QString::fromUtf8(caption), ValueKind::Text, width), 0, true};
}

Cell cellOf(const GridData& d, int row, const char* field)
{
    const int c = d.columnIndex(QLatin1String(field));
    if (d.isNull(row, c))
        return std::nullopt;
    const QString t = d.value(row, c).toString();
    return t.isEmpty() ? Cell() : Cell(t);
}

template <typename T>
std::optional<T> numberOf(const GridData& d, int row, const char* field)
{
    const int c = d.columnIndex(QLatin1String(field));
    if (d.isNull(row, c))
        return std::nullopt;
    return d.value(row, c).value<T>();
}

void put(GridData& d, int row, const char* field, const Cell& v)
{
    const int c = d.columnIndex(QLatin1String(field));
    if (v)
        d.setValue(row, c, *v);
    else
        d.setNull(row, c);
}

template <typename T>
void putNumber(GridData& d, int row, const char* field, const std::optional<T>& v)
{
    const int c = d.columnIndex(QLatin1String(field));
    if (v)
        d.setValue(row, c, *v);
    else
        d.setNull(row, c);
}

} // namespace

CardList makeCardList(QWidget* parent, const QString& sheetName, const QVector<CardColumn>& columns,
                      const char* adaugaName, const QString& adaugaText, const char* stergeName, const QString& stergeText,
                      std::function<void()> onPick)
{
    CardList l;
    l.box = new QWidget(parent);
    QVector<GridColumn> cols;
    for (const CardColumn& c : columns)
        cols << c.column;
    l.sheet = new platform::ui::EditableSheet(l.box, cols);
    l.sheet->setObjectName(sheetName);
    for (int c = 0; c < cols.size(); ++c)
        l.sheet->horizontalHeader()->resizeSection(
            c, std::max(cols[c].width, l.sheet->horizontalHeader()->sectionSizeHint(c)));
    auto* keys = new AddRowOnDown(l.sheet);
    l.sheet->installEventFilter(keys);
    l.sheet->setItemDelegate(new CellDelegate(columns, keys, l.sheet));
    if (onPick)
        QObject::connect(l.sheet, &QAbstractItemView::activated, l.sheet, [columns, onPick](const QModelIndex& i) {
            if (columns.at(i.column()).readOnly)
                onPick();
        });
    l.adauga = new QPushButton(adaugaText, l.box);
    l.adauga->setObjectName(QLatin1String(adaugaName));
    l.sterge = new QPushButton(stergeText, l.box);
    l.sterge->setObjectName(QLatin1String(stergeName));
    for (QPushButton* b : {l.adauga, l.sterge})
        b->setAutoDefault(false);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(l.adauga);
    butoane->addWidget(l.sterge);
    butoane->addStretch();
    auto* lay = new QVBoxLayout(l.box);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(l.sheet, 1);
    lay->addLayout(butoane);
    return l;
}

QVector<CardColumn> groupColumns()
{
    return {hiddenId("IDGRUPAP"), picked("DENUMIRE", "Grupare partener", 220)};
}

QVector<CardColumn> contactColumns()
{
    return {text("PERSCONTACT", "Persoana de contact", 0, 160), text("FUNCTIA", "Functia"), text("TELEFON", "Telefon"),
            text("ADRESAEMAIL", "Adresa e-mail", 0, 150), text("ROL", "Rol")};
}

QVector<CardColumn> balanceColumns()
{
    return {picked("DENCONT", "Contul contabil", 120), amount("SOLDID", "Sold initial debitor"),
            amount("SOLDIC", "Sold initial creditor"), amount("RULAJPD", "Rulaj precedent debitor"),
            amount("RULAJPC", "Rulaj precedent creditor"), hiddenId("IDCONT")};
}

QVector<CardColumn> bankColumns()
{
    CardColumn blocat{GridColumn(QStringLiteral("BLOCAT"), QStringLiteral("Cont blocat"), ValueKind::Boolean, 90), 0, false};
    return {text("NRCONT", "Cont bancar", 0, 200), text("SWIFT", "Cod SWIFT", 11), text("AGENTIA", "Agentia", 50),
            text("BANCA", "Banca", 50, 150), text("LOCALITATEA", "Localitatea", 50), text("JUDETUL", "Judetul /Tara", 30),
            text("OBS", "Observatii", 100, 150), blocat};
}

QVector<CardColumn> addressColumns()
{
    return {text("SEDIU", "Denumire sediu", 100, 150), text("ADRESA", "Adresa", 100, 180), text("JUDETUL", "Judetul", 30),
            text("LOCALITATEA", "Localitatea", 50), text("TARA", "Tara", 50), text("CODPOSTAL", "Cod postal", 20),
            text("TELEFON", "Telefon", 30), text("PERSCONTACT", "Persoana de contact", 50, 150),
            text("ADRESALIV", "Adresa de livrare ( tiparibil pe documente)", 300, 300)};
}

void showRows(GridData& d, const std::vector<PartnerGroupRow>& rows)
{
    d.clearRows();
    for (const PartnerGroupRow& g : rows) {
        const int r = d.appendRow();
        putNumber(d, r, "IDGRUPAP", g.idGrupa);
        put(d, r, "DENUMIRE", g.denumire);
    }
}

void showRows(GridData& d, const std::vector<PartnerContactRow>& rows)
{
    d.clearRows();
    for (const PartnerContactRow& p : rows) {
        const int r = d.appendRow();
        put(d, r, "PERSCONTACT", p.persoana);
        put(d, r, "FUNCTIA", p.functia);
        put(d, r, "TELEFON", p.telefon);
        put(d, r, "ADRESAEMAIL", p.email);
        put(d, r, "ROL", p.rol);
    }
}

void showRows(GridData& d, const std::vector<PartnerBalanceRow>& rows)
{
    d.clearRows();
    for (const PartnerBalanceRow& s : rows) {
        const int r = d.appendRow();
        put(d, r, "DENCONT", s.cont);
        putNumber(d, r, "SOLDID", s.soldId);
        putNumber(d, r, "SOLDIC", s.soldIc);
        putNumber(d, r, "RULAJPD", s.rulajPd);
        putNumber(d, r, "RULAJPC", s.rulajPc);
        putNumber(d, r, "IDCONT", s.idCont);
    }
}

void showRows(GridData& d, const std::vector<PartnerBankRow>& rows)
{
    d.clearRows();
    for (const PartnerBankRow& b : rows) {
        const int r = d.appendRow();
        put(d, r, "NRCONT", b.nrCont);
        put(d, r, "SWIFT", b.swift);
        put(d, r, "AGENTIA", b.agentia);
        put(d, r, "BANCA", b.banca);
        put(d, r, "LOCALITATEA", b.localitatea);
        put(d, r, "JUDETUL", b.judetul);
        put(d, r, "OBS", b.obs);
        putNumber(d, r, "BLOCAT", b.blocat);
    }
}

void showRows(GridData& d, const std::vector<PartnerAddressRow>& rows)
{
    d.clearRows();
    for (const PartnerAddressRow& a : rows) {
        const int r = d.appendRow();
        put(d, r, "SEDIU", a.sediu);
        put(d, r, "ADRESA", a.adresa);
        put(d, r, "JUDETUL", a.judetul);
        put(d, r, "LOCALITATEA", a.localitatea);
        put(d, r, "TARA", a.tara);
        put(d, r, "CODPOSTAL", a.codPostal);
        put(d, r, "TELEFON", a.telefon);
        put(d, r, "PERSCONTACT", a.persContact);
        put(d, r, "ADRESALIV", a.adresaLiv);
    }
}

std::vector<PartnerGroupRow> groupRows(const GridData& d)
{
    std::vector<PartnerGroupRow> out;
    for (int r = 0; r < d.rowCount(); ++r)
        out.push_back({numberOf<int>(d, r, "IDGRUPAP"), cellOf(d, r, "DENUMIRE").value_or(QString())});
    return out;
}

std::vector<PartnerContactRow> contactRows(const GridData& d)
{
    std::vector<PartnerContactRow> out;
    for (int r = 0; r < d.rowCount(); ++r)
        out.push_back({cellOf(d, r, "PERSCONTACT"), cellOf(d, r, "FUNCTIA"), cellOf(d, r, "TELEFON"),
                       cellOf(d, r, "ADRESAEMAIL"), cellOf(d, r, "ROL")});
    return out;
}

std::vector<PartnerBalanceRow> balanceRows(const GridData& d)
{
    std::vector<PartnerBalanceRow> out;
    for (int r = 0; r < d.rowCount(); ++r)
        out.push_back({numberOf<int>(d, r, "IDCONT"), cellOf(d, r, "DENCONT").value_or(QString()),
                       numberOf<double>(d, r, "SOLDID"), numberOf<double>(d, r, "SOLDIC"), numberOf<double>(d, r, "RULAJPD"),
                       numberOf<double>(d, r, "RULAJPC")});
    return out;
}

std::vector<PartnerBankRow> bankRows(const GridData& d)
{
    std::vector<PartnerBankRow> out;
    for (int r = 0; r < d.rowCount(); ++r)
        out.push_back({cellOf(d, r, "NRCONT"), cellOf(d, r, "SWIFT"), cellOf(d, r, "AGENTIA"), cellOf(d, r, "BANCA"),
                       cellOf(d, r, "LOCALITATEA"), cellOf(d, r, "JUDETUL"), cellOf(d, r, "OBS"), numberOf<int>(d, r, "BLOCAT")});
    return out;
}

std::vector<PartnerAddressRow> addressRows(const GridData& d)
{
    std::vector<PartnerAddressRow> out;
    for (int r = 0; r < d.rowCount(); ++r)
        out.push_back({cellOf(d, r, "SEDIU"), cellOf(d, r, "ADRESA"), cellOf(d, r, "JUDETUL"), cellOf(d, r, "LOCALITATEA"),
                       cellOf(d, r, "TARA"), cellOf(d, r, "CODPOSTAL"), cellOf(d, r, "TELEFON"), cellOf(d, r, "PERSCONTACT"),
                       cellOf(d, r, "ADRESALIV")});
    return out;
}

} // namespace catalog
