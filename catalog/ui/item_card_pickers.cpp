/*
 * Binds picker windows to the item card: for a picker name and mode number it registers a callback
 * that copies the chosen row into the card. InregistreazaPickeriFisa is the table of bindings,
 * inGrila handles writes into a grid row and inFisa handles writes into the card's own fields. The
 * card is looked up when a row is chosen, not at registration, so the bindings can be made before
 * any card exists. The callback returns false when no card is open.
 */
#include "catalog/ui/item_card_pickers.h"

#include "catalog/ui/item_card_window.h"
#include "shell/commands/command_registry.h"

#include <QDate>
#include <QLineEdit>
#include <QTime>

namespace catalog {

namespace {

// A mode that writes into the open card's focused row of `grila`: each target
// column from a column of the chosen row (trimmed text, or the id as a number).
void inGrila(shell::Services& s, const char* picker, int mod, const char* grila,
             std::initializer_list<std::pair<const char*, const char*>> text,
             std::initializer_list<std::pair<const char*, const char*>> iduri)
{
    // The pairs are copied into owned strings because the callback runs after this call has
    // returned, when the initializer lists' arrays are gone.
    std::vector<std::pair<QString, QString>> t, i;
    for (const auto& [a, b] : text)
        t.emplace_back(QLatin1String(a), QLatin1String(b));
    for (const auto& [a, b] : iduri)
        i.emplace_back(QLatin1String(a), QLatin1String(b));
    s.pickers().add(QLatin1String(picker), mod, [&s, g = QString::fromLatin1(grila), t, i](const shell::PickedRow& r) {
        auto* card = s.commands().window<TForm2>();
        if (!card)
            return false;
        // All values are gathered first and reach the grid in one write. If a target column stood
        // in both lists, the id would replace the text, because ids are inserted last.
        QHash<QString, QVariant> valori;
        for (const auto& [tinta, sursa] : t)
            valori.insert(tinta, r.text(sursa));
        for (const auto& [tinta, sursa] : i)
            valori.insert(tinta, r.integer(sursa));
        card->scrieInGrila(g, valori);
        return true;
    });
}

// A mode that writes into the open card itself.
void inFisa(shell::Services& s, const char* picker, int mod, std::function<void(TForm2&, const shell::PickedRow&)> scrie)
{
    // scrie is captured by value since it is called long after registration; s is captured by
    // reference and must outlive the pickers.
    s.pickers().add(QLatin1String(picker), mod, [&s, scrie](const shell::PickedRow& r) {
        auto* card = s.commands().window<TForm2>();
        if (!card)
            return false;
        scrie(*card, r);
        return true;
    });
}

} // namespace

void InregistreazaPickeriFisa(shell::Services& s)
{
    // partners: the supplier prices (stamped), the supplier and customer codes, the default supplier
    inGrila(s, "TForm68", 36, "pretpart", {{"denpart", "DENUMIRE"}}, {{"idpart", "IDPARTENER"}});
    inGrila(s, "TForm68", 52, "lav", {{"lavfurn", "DENUMIRE"}}, {{"lavidpartener", "IDPARTENER"}});
    // The customer grid's columns carry the suffix 1 that paginaCoduri adds, so these target names
    // must change together with it.
    inGrila(s, "TForm68", 61, "lav1", {{"lavfurn1", "DENUMIRE"}}, {{"lavidpartener1", "IDPARTENER"}});
    inFisa(s, "TForm68", 124, [](TForm2& c, const shell::PickedRow& r) {
        c.cxButtonEdit9->setText(r.text("DENUMIRE"));
        c.SeteazaDenumireFurnizor(r.text("DENUMIRE"));
    });
    // the accounting parametrisation
    inGrila(s, "TForm33", 106, "pc", {{"dencontreceptie", "DENCONT"}}, {{"idcontreceptie", "IDCONT"}});
    // Modes 106 to 110 share one picker and one grid; only the mode tells which account is being
    // set. Choosing IDCONT 12 in mode 107 writes 12 to idcontconsum and the account's name to
    // dencontconsum, and leaves the other accounts alone.
    inGrila(s, "TForm33", 107, "pc", {{"dencontconsum", "DENCONT"}}, {{"idcontconsum", "IDCONT"}});
    inGrila(s, "TForm33", 108, "pc", {{"denconttrans", "DENCONT"}}, {{"idconttransfer", "IDCONT"}});
    inGrila(s, "TForm33", 109, "pc", {{"dencontproductie", "DENCONT"}}, {{"idcontproductie", "IDCONT"}});
    inGrila(s, "TForm33", 110, "pc", {{"dencontvenit", "DENCONT"}}, {{"idcontvenitprod", "IDCONT"}});
    inGrila(s, "TForm174", 21, "pc", {{"dengest", "DENUMIRE"}}, {{"idgestcont", "IDGESTIONAR"}});
    inGrila(s, "TForm406", 26, "pc", {{"dencentrucost", "SIMBOL"}}, {{"idcentrucost", "IDGESTIUNE"}});
    inGrila(s, "TForm407", 22, "pc", {{"denclasif", "SIMBOLC"}}, {{"idcontclasif", "IDCLASIF"}});
    inGrila(s, "TForm408", 24, "pc", {{"dencontprodgest", "SIMBOL"}}, {{"idcontprodgest", "IDCONT"}});
    // the corresponding production item, the price calculation, the tracking template, Intrastat
    inFisa(s, "TForm67", 80, [](TForm2& c, const shell::PickedRow& r) {
        c.cxButtonEdit11->setText(r.text("IDPROD"));
        c.cxButtonEdit12->setText(r.value("DENUMIRE").toString());
    });
    inFisa(s, "TForm578", 2, [](TForm2& c, const shell::PickedRow& r) {
        // The id goes to the card through the setter and is also shown as text, so both have to be
        // updated together.
        c.SeteazaIdCalculatie(r.integer("ID"));
        c.cxButtonEdit13->setText(QString::number(r.integer("ID")));
    });
    inFisa(s, "TForm537", 2, [](TForm2& c, const shell::PickedRow& r) {
        c.SeteazaIdSablonProd(r.integer("ID"));
        c.cxButtonEdit5->setText(r.text("COD"));
        c.cxButtonEdit6->setText(r.text("DENUMIRE"));
    });
    inFisa(s, "TForm787", 1, [](TForm2& c, const shell::PickedRow& r) { c.cxButtonEdit10->setText(r.value("COD").toString()); });
}

} // namespace catalog
