/*
 * Builds the edits, amount boxes and grid columns used by treasury windows, and holds the helpers
 * shared by order registers. The control builders set the object name and make Enter move to the
 * next control, leaving placement to the caller. The register helpers read order fields by name
 * from a grid row, so the grid passed in must carry those fields.
 */
#include "treasury/ui/window_parts.h"
#include "platform/ui/grid.h"
#include "shell/commands/document_journal.h"
#include "shell/commands/posted_note_viewer.h"
#include "shell/core/audit.h"

#include "platform/ui/enter_moves_focus.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLineEdit>

namespace treasury {

QLineEdit* textEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    // Zero, the default, keeps Qt's own limit; passing it to setMaxLength would leave a box that
    // accepts no text.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    platform::ui::enterMovesToNextControl(e);
    return e;
}

ButtonEdit* buttonEdit(QWidget* parent, const char* name, std::function<void()> pick, bool f1)
{
    auto* b = new ButtonEdit(parent, QLatin1String(name), std::move(pick), f1);
    // The key handling goes on the inner edit, since that is the control the user types in.
    platform::ui::enterMovesToNextControl(b->edit);
    return b;
}

QDoubleSpinBox* amountEdit(QWidget* parent, const char* name, int decimals)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setObjectName(QLatin1String(name));
    e->setDecimals(decimals);
    // An explicit range is needed because a QDoubleSpinBox otherwise accepts only 0 to 99.99.
    e->setRange(-1e12, 1e12);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setGroupSeparatorShown(true);
    e->setAlignment(Qt::AlignRight);
    // Without keyboard tracking, valueChanged is not emitted for each typed digit but once the
    // entry is finished.
    e->setKeyboardTracking(false);
    platform::ui::enterMovesToNextControl(e);
    return e;
}

// Measures the caption in the application font, so it must be called after QApplication exists and
// not from a static initialiser.
platform::ui::GridColumn column(const char* field, const char* caption, platform::ui::ValueKind kind)
{
    const QString text = QString::fromUtf8(caption);
    const QFontMetrics m(QApplication::font());
    // a date column fits its dates, whatever its caption
    const int valori = kind == platform::ui::ValueKind::Date ? m.horizontalAdvance(QStringLiteral("00.00.00000")) + 16 : 70;
    // For a text column, a caption 20 pixels wide gives max(70, 60) = 70, and one 50 pixels wide
    // gives max(70, 90) = 90.
    const int width = std::max(valori, m.horizontalAdvance(text) + 40);
    return platform::ui::GridColumn(QString::fromLatin1(field), text, kind, width);
}

platform::ui::GridColumn amountColumn(const char* field, const char* caption)
{
    return column(field, caption, platform::ui::ValueKind::Number).formatted(QStringLiteral(",0.00"));
}

void arataNotaOrdinului(shell::Services& services, const platform::ui::Grid& lista, int row, bool numaiDacaEDeschis)
{
    const shell::VizualizareNote& v = services.state<shell::VizualizareNote>();
    // The row test comes before any lista.value() call, so callers may pass a negative row when
    // nothing is current.
    if (!v.disponibila() || (numaiDacaEDeschis && !v.peEcran()) || row < 0)
        return;
    const QVariant idJurnCont = lista.value(row, QStringLiteral("IDJURNCONT"));
    if (idJurnCont.isNull())
        return;
    v.arata(idJurnCont.toInt(), lista.value(row, QStringLiteral("DATA")).toDate(),
            QStringLiteral("OP  ") + lista.value(row, QStringLiteral("NROP")).toString().trimmed() +
                QStringLiteral("  Partenerul ") + lista.value(row, QStringLiteral("BENEFICIAR")).toString().trimmed());
}

// Ids come in the order selectedRows() gives; a null IDDOC would appear as 0.
QList<int> ordineSelectate(const platform::ui::Grid& lista)
{
    QList<int> ids;
    for (int r : lista.selectedRows())
        if (r >= 0)
            ids << lista.value(r, QStringLiteral("IDDOC")).toInt();
    return ids;
}

// Takes its text from the list, so call it while the deleted order's row is still there, before
// any reload.
void jurnalizeazaStergereaOrdinului(shell::Services& services, platform::db::Transaction& wTrans, const QString& titlu,
                                    const platform::ui::Grid& lista, int row)
{
    const auto valoare = [&](const char* c) { return lista.value(row, QLatin1String(c)).toString(); };
    const shell::WorkingContext& ctx = services.context();
    shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, titlu, valoare("BENEFICIAR"),
                          valoare("NROP") + u' ' + lista.value(row, QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd.MM.yyyy"))
                              + QStringLiteral(" Suma ") + valoare("VALOARE") + QStringLiteral(" Debit ") + valoare("DEBIT")
                              + QStringLiteral(" Credit ") + valoare("CREDIT"),
                          QStringLiteral("Stergere"), services.tg().dgest, wTrans);
}

ContextSalvare contextSalvare(shell::Services& services, platform::db::Transaction& wTrans, platform::db::Transaction& rTrans)
{
    const shell::WorkingContext& ctx = services.context();
    // Filled by position: wTrans comes before rTrans, and as both have the same type, swapping
    // them would compile unnoticed.
    return {services.tg().dgest, wTrans, rTrans, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator,
            ctx.NumeCalculator, ctx.DataFirma.centrudecontare, services.state<shell::JurnalDocumente>(), services.messages()};
}

} // namespace treasury
