#pragma once
// The pattern of the small dictionaries around items: a filter, the list, a
// row of buttons that gives way to an edit panel while a row is added or
// modified, and a choice handed to the caller by the window's picker mode.

#include "platform/db/transaction.h"
#include "platform/ui/grid_column.h"
#include "shell/commands/services.h"

#include <QDialog>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace platform::ui { class Grid; }
namespace platform::db { class Query; }

namespace catalog {

// The dictionaries' list columns: a text, an amount with its display format, a hidden key.
platform::ui::GridColumn coloanaText(const char* camp, const char* titlu, int latime = 140);
platform::ui::GridColumn coloanaNumar(const char* camp, const char* titlu, const char* format);
platform::ui::GridColumn coloanaAscunsa(const char* camp);

class FereastraDictionar : public QDialog {
    Q_OBJECT
public:
    // `nume`: the window class, also the picker's name among the shell's pickers.
    FereastraDictionar(shell::Services& services, const QString& nume, const QString& titlu, QVector<platform::ui::GridColumn> coloane,
                       QWidget* parent = nullptr);

    Q_INVOKABLE void SeteazaModAlegere(int mod) { modAlegere_ = mod; }
    int modAlegere() const { return modAlegere_; }
    // A picker opened with the caller's typed text starts filtered by it.
    void pregatesteAlegerea(const QString& text);

    // The list again, keeping the current row where it can.
    void Interogare();
    // The list again, on the row whose `camp` holds `valoare` (an editor that closed).
    void reinterogheazaPe(const QString& camp, const QVariant& valoare);

    QLineEdit* filtru;
    platform::ui::Grid* grila;
    QWidget* panouButoane;
    QWidget* panouEditare;
    QGridLayout* campuri;   // the edit panel's fields

protected:
    // The list's statement; ":filtru" is the trimmed, lower-cased filter text.
    virtual QString sqlLista() const = 0;
    virtual void legaParametri(platform::db::Query&) const {}

    QPushButton* buton(const char* nume, const char* text, std::function<void()> apasat);
    QPushButton* butonPanou(const char* nume, const char* text, std::function<void()> apasat);
    void arataPanou(bool editare);
    // Hands the current (or every selected) row to the caller's mode; closes when written.
    void alege();
    // Family 1 write: restart, work, commit retaining; an error under `titlu`.
    bool scrie(const QString& titlu, const std::function<void(platform::db::Transaction&)>& lucru);
    QVariant valoareCurenta(const QString& camp) const;
    bool areRanduri() const;

    void showEvent(QShowEvent* e) override;
    virtual void laAfisare() {}

    shell::Services& s_;
    platform::db::Transaction rTrans_, wTrans_;
    int modAlegere_ = 0;
    bool alegePeEnterInFiltru_ = true;

private:
    QHBoxLayout* butoane_;
    QHBoxLayout* butoanePanou_;
};

// The shell's opener of a dictionary as a picker: a new window in the mode,
// with the caller's search text, shown modally.
template <typename W>
void InregistreazaPicker(shell::Services& s)
{
    const QString nume = QString::fromLatin1(W::staticMetaObject.className()).section(QStringLiteral("::"), -1);
    s.pickers().setOpener(nume, [&s, nume](int mod) {
        W w(s);
        w.SeteazaModAlegere(mod);
        w.pregatesteAlegerea(s.pickers().takeSearch(nume).text);
        w.exec();
    });
}

} // namespace catalog
