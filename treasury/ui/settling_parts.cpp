/*
 * Holds the steps the settling windows share: filling the currency list, opening the invoice
 * picker, and checking a partner, account or journal note when its field is left. The checks take
 * the window's id and name by reference and change them only once the outcome is known, so a
 * failed read leaves the previous choice in place. When several partners match, the choice passes
 * to a picker, whose registered mode writes the result back later.
 */
#include "treasury/ui/settling_parts.h"

#include "platform/db/query.h"
#include "shell/core/read_scope.h"

#include "shell/commands/pickers.h"
#include "treasury/bank_accounts.h"
#include "treasury/settling_lookups.h"
#include "treasury/ui/open_items_picker.h"
#include "treasury/ui/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <cmath>
#include <QLocale>

namespace treasury {

// The name becomes the object name, so other code can find the handle with findChild. The parent
// deletes it, and whatever the two callbacks capture must live as long as the handle does.
RowCountHandle::RowCountHandle(QObject* parent, const char* name, std::function<int()> count, std::function<void()> clear)
    : QObject(parent), count_(std::move(count)), clear_(std::move(clear))
{
    setObjectName(QLatin1String(name));
}

void incarcaMonede(QComboBox* moneda, platform::db::Transaction& rTrans, shell::Mesaje& mesaje, const QString& titlu, bool faraLei)
{
    const QString inainte = moneda->currentData().toString();
    moneda->clear();
    shell::readScoped(rTrans, mesaje, titlu, [&] {
        platform::db::Query q(rTrans);
        q.setSql(QStringLiteral("select * from monede order by IDMONEDA"));
        for (q.open(); !q.eof(); q.next()) {
            const QString simbol = q.field("SIMBOL").asString().trimmed();
            // The symbol alone is stored as item data, so the choice can be restored by symbol
            // whatever the display text is.
            if (!faraLei || simbol != QStringLiteral("RON"))
                moneda->addItem(q.field("DENUMIRE").asString().trimmed() + QStringLiteral(" - ") + simbol, simbol);
        }
    });
    // findData gives -1 for a symbol that is not in the new list, which leaves nothing selected.
    // That happens when RON was chosen and the list is refilled with faraLei set.
    moneda->setCurrentIndex(moneda->findData(inainte));
}

void alegeFacturi(shell::Services& services, const AlegereFacturi& a)
{
    auto* picker = new TForm331(services);
    picker->SeteazaModAlegere(a.mod);
    picker->SeteazaFel(a.fel);
    // Only the exact text "De plata" gives the payment titles; any other value of fel gets the
    // receipt titles.
    if (a.fel == QStringLiteral("De plata"))
        picker->seteazaTitluriColoane(QStringLiteral("Suma achitata(RON)"), QStringLiteral("Ramas de achitat(RON)"),
                                      QStringLiteral("Suma achitata(valuta)"), QStringLiteral("Ramas de achitat(valuta)"));
    else
        picker->seteazaTitluriColoane(QStringLiteral("Suma incasata(RON)"), QStringLiteral("Ramas de incasat(RON)"),
                                      QStringLiteral("Suma incasata(valuta)"), QStringLiteral("Ramas de incasat(valuta)"));
    picker->SeteazaContPartener(a.contPartener);
    picker->SeteazaIdPartener(a.idPartener);
    picker->SeteazaSimbolMoneda(a.simbolMoneda);
    picker->cxCheckBox1->setChecked(a.totiPartenerii);
    picker->cxCheckBox3->setChecked(a.toateMonedele);
    showModally(picker);
}

bool parasestePartener(shell::Services& services, platform::db::Transaction& rTrans, QLineEdit* camp, int& id,
                       QString& denumire, const QString& titlu, int modPicker)
{
    RezultatPartener r;
    // A failed read returns false before r is looked at, so it is not mistaken for a partner that
    // does not exist.
    if (!shell::readScoped(rTrans, services.messages(), titlu, [&] { r = cautaPartener(rTrans, camp->text(), denumire); }))
        return false;
    switch (r.fel) {
    case RezultatPartener::Gol:
        id = 0;
        denumire.clear();
        return true;
    case RezultatPartener::Neschimbat:
        return true;
    case RezultatPartener::Inexistent:
        services.messages().eroare(titlu, QStringLiteral("Partenerul introdus nu exista"));
        return false;
    case RezultatPartener::Unul:
        id = r.partener.id;
        denumire = r.partener.denumire;
        camp->setText(denumire);
        return true;
    case RezultatPartener::Mai_multi:
        // The typed text becomes the picker's search. The method returns true with id and denumire
        // still unchanged; the handler registered for modPicker writes the chosen partner.
        services.pickers().setSearch(QStringLiteral("TForm68"), {-1, camp->text().trimmed()});
        services.pickers().open(QStringLiteral("TForm68"), modPicker);
        return true;
    }
    return true;
}

bool parasesteCont(shell::Services& services, platform::db::Transaction& rTrans, QLineEdit* camp, int& id, QString& simbol,
                   const MesajeCont& m)
{
    const QString t = camp->text().trimmed();
    // golStergeId decides what empty text means. When set, it clears the account, and unchanged
    // text is looked up again; when not set, text equal to simbol is accepted without a read, and
    // empty text is looked up like any other unless simbol is empty too.
    if (t.isEmpty() && m.golStergeId) {
        id = 0;
        simbol.clear();
        return true;
    }
    if (!m.golStergeId && t == simbol)
        return true;
    std::optional<ContGasit> c;
    const shell::WorkingContext& ctx = services.context();
    if (!shell::readScoped(rTrans, services.messages(), m.titlu,
                           [&] { c = contDinLuna(rTrans, ctx.LunaCurenta, ctx.AnulCurent, t); }))
        return false;
    // An account marked analitic is refused just like a missing one, only with a different
    // message. id and simbol keep the last accepted account, which is what the field can be set
    // back to.
    if (!c || c->analitic) {
        if (m.restabilesteSimbolul && id != 0)
            camp->setText(simbol);
        services.messages().eroare(m.titlu, c ? m.analitic : m.inexistent);
        return false;
    }
    id = c->idCont;
    simbol = c->simbol;
    return true;
}

void parasesteNota(shell::Services& services, platform::db::Transaction& rTrans, QDoubleSpinBox* camp, int& idNota,
                   const QString& titlu)
{
    // The spin box holds a double, so the value is rounded to the nearest whole number: 12.6 looks
    // up note 13. Zero means no note and needs no read.
    const int nr = static_cast<int>(std::lround(camp->value()));
    if (nr == 0) {
        idNota = 0;
        return;
    }
    std::optional<int> gasita;
    if (!shell::readScoped(rTrans, services.messages(), titlu, [&] { gasita = notaDupaNumar(rTrans, nr); }))
        return;
    if (gasita) {
        idNota = *gasita;
        return;
    }
    services.messages().eroare(titlu, QStringLiteral("Nu gasesc nota introdusa"));
    idNota = 0;
    camp->setValue(0);
}

double numarTastat(const QString& text)
{
    // Text is read by the default locale, so with a decimal comma "12,50" gives 12.5. Unreadable
    // text also gives 0, so a caller cannot tell it from an empty field.
    return text.trimmed().isEmpty() ? 0 : QLocale().toDouble(text.trimmed());
}

} // namespace treasury
