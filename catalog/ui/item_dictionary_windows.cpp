/*
 * Builds the small register windows that feed the item card and wires their choices into it. Each
 * window gives its columns to the FereastraDictionar base, supplies the list query through
 * sqlLista(), and adds buttons whose lambdas open the edit panel, save or delete. A save or delete
 * goes through helper functions that receive the window's transactions, after which the list is
 * read again. The registration function at the end ties each window to picker modes; on a choice
 * it looks up the open TForm2 and writes the row's values there, or returns false when no card is
 * found.
 */
#include "catalog/ui/item_dictionary_windows.h"

#include "catalog/item_dictionaries.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/card_widgets.h"
#include "catalog/ui/item_card_window.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"
#include "catalog/dictionary_rows.h"
#include "shell/core/write_pattern.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

using platform::ui::GridColumn;
using platform::ui::ValueKind;


// The base constructor runs before tabela_ and optiuniFiltru exist, and sqlLista() reads both, so
// no query may be started until this body has created the combo.
FereastraCpv::FereastraCpv(shell::Services& services, const QString& nume, const QString& titlu, const QString& tabela,
                           const QString& primaOptiune, QWidget* parent)
    : FereastraDictionar(services, nume, titlu,
                         {GridColumn(QStringLiteral("COD"), primaOptiune, ValueKind::Text, 110).count(QStringLiteral("#")),
                          coloanaText("DENRO", "Denumire Romana", 360), coloanaText("DENENG", "Denumire engleza", 300), coloanaAscunsa("ID")},
                         parent),
      tabela_(tabela)
{
    // The order of the entries must match the coloane array in sqlLista(), because only the index
    // is passed on: 0 is COD, 1 is DENRO, 2 is DENENG.
    optiuniFiltru = comboNumit(this, "optiuniFiltru", {primaOptiune, QStringLiteral("Denumire Romana"), QStringLiteral("Denumire Engleza")});
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Optiuni filtru")));
    sus->addWidget(optiuniFiltru);
    sus->addStretch();
    // The cast is unchecked and relies on the base window having a QVBoxLayout. Index 0 puts the
    // filter choice above everything the base has already placed.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, sus);
    // Connected after the combo has its entries, so the index change caused by filling it does not
    // start a query.
    connect(optiuniFiltru, &QComboBox::currentIndexChanged, this, &FereastraDictionar::Interogare);
    bValideaza = buton("bValideaza", "&Valideaza alegerea", [this] { alege(); });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    resize(900, 560);
}

// Only the table, the column and the fixed tail are formatted into the text; the typed filter
// stays the bound parameter :filtru. Index 1 on CARACCPV ends in "from CARACCPV where lower(DENRO)
// starting with :filtru", while index 0 on CODURICPV ends in "lower(COD) starting with :filtru and
// ID <> 0". Since the column is lowered, the bound text has to be lower case too.
QString FereastraCpv::sqlLista() const
{
    static const char* coloane[] = {"COD", "DENRO", "DENENG"};
    // A combo without a selection reports -1, which would index before the array; it falls back to
    // the code column.
    const int i = optiuniFiltru->currentIndex() < 0 ? 0 : optiuniFiltru->currentIndex();
    return QStringLiteral("select ID, COD, DENRO, DENENG from %1 where lower(%2) starting with :filtru%3")
        .arg(tabela_, QLatin1String(coloane[i]), tabela_ == u"CODURICPV" ? QStringLiteral(" and ID <> 0") : QString());
}

// The table name does double duty: it is queried, and sqlLista() compares it with CODURICPV to
// leave out the row with ID 0. A renamed table has to be changed in both places.
TForm470::TForm470(shell::Services& services, QWidget* parent)
    : FereastraCpv(services, QStringLiteral("TForm470"), QStringLiteral("Nomenclator coduri CPV"), QStringLiteral("CODURICPV"),
                   QStringLiteral("Cod CPV"), parent)
{
}

TForm696::TForm696(shell::Services& services, QWidget* parent)
    : FereastraCpv(services, QStringLiteral("TForm696"), QStringLiteral("Nomenclator caracteristici coduri CPV"),
                   QStringLiteral("CARACCPV"), QStringLiteral("Cod caracterizare"), parent)
{
    // Set in the body because the member belongs to the base class and cannot appear in this
    // initialiser list.
    alegePeEnterInFiltru_ = false;
}

// The edit panel serves both new and existing services, and id_ tells them apart: empty for a new
// one, the row's ID for a modification. The save passes id_ along with the three fields.
TForm633::TForm633(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm633"), QStringLiteral("Servicii terti"),
                         {coloanaText("DENUMIRE", "Denumire serviciu", 280).count(QStringLiteral("#")), coloanaText("UM", "U.M.", 80),
                          GridColumn(QStringLiteral("COST"), QStringLiteral("Cost serviciu"), ValueKind::Number, 110)
                              .formatted(QStringLiteral(",0.00")),
                          coloanaAscunsa("ID")},
                         parent)
{
    alegePeEnterInFiltru_ = false;
    bValideaza = buton("bValideaza", "&Valideaza alegerea", [this] { alege(); });
    bNou = buton("bNou", "Serviciu &nou", [this] {
        // Without this reset, the id left by an earlier modification would go along with the next
        // save and point it at that existing row.
        id_.reset();
        denumire->clear();
        um->clear();
        cost->setValue(0);
        arataPanou(true);
        denumire->setFocus();
    });
    bModifica = buton("bModifica", "&Modifica", [this] {
        // The row check comes first, so an empty list neither asks the question nor reaches the
        // reads of the current row below.
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Servicii terti"), QStringLiteral("Sigur modific inregistrarea din baza de date?"), 3))
            return;
        // The panel is filled from the grid row, not from a new query, so it shows the values as
        // of the last time the list was read.
        id_ = valoareCurenta(QStringLiteral("ID")).toInt();
        denumire->setText(valoareCurenta(QStringLiteral("DENUMIRE")).toString());
        um->setText(valoareCurenta(QStringLiteral("UM")).toString());
        cost->setValue(valoareCurenta(QStringLiteral("COST")).toDouble());
        arataPanou(true);
    });
    bSterge = buton("bSterge", "&Sterge", [this] {
        // The helper gets the message service as well as both transactions, and no question is
        // asked at this point. The list is read again only when it returns true.
        if (areRanduri() && StergeServiciuTerti(valoareCurenta(QStringLiteral("ID")).toInt(), rTrans_, wTrans_, s_.messages()))
            Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    // The lambdas above reach these fields through this when a button is clicked, so creating them
    // later in the constructor is fine as long as no lambda runs before then.
    denumire = editNumit(this, "denumire", 150);
    um = editNumit(this, "um", 25);
    cost = numarNumit(this, "cost", 2);
    adaugaCamp(campuri, 0, 0, "Denumire serviciu", denumire);
    adaugaCamp(campuri, 0, 2, "U.M.", um);
    adaugaCamp(campuri, 0, 4, "Cost serviciu", cost);
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] {
        // A refused save returns with the panel still open and the typed values in place. The
        // braces fill the record by position: id, name, unit, cost.
        if (!SalveazaServiciuTerti({id_, denumire->text(), um->text(), cost->value()}, s_.tg().dgest, wTrans_, s_.messages()))
            return;
        arataPanou(false);
        Interogare();
    });
    bIesirePanou = butonPanou("bIesirePanou", "I&esire", [this] { arataPanou(false); });
    // Enter moves on to the next field. The cost box is left out because it is a QDoubleSpinBox,
    // which has no returnPressed signal of its own.
    for (QLineEdit* e : {denumire, um})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

// The query has no order clause, so the sequence of the services is whatever the database
// delivers.
QString TForm633::sqlLista() const
{
    return QStringLiteral("select ID, DENUMIRE, UM, COST from SERVTERTI where lower(DENUMIRE) starting with :filtru");
}

// Works like the services window, with id_ empty for a new parameter and set for a modification,
// but edits a single name.
TForm165::TForm165(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm165"), QStringLiteral("Parametrii articol"),
                         {coloanaText("DENUMIRE", "Denumire parametru", 320).count(QStringLiteral("#")), coloanaAscunsa("IDPARAMETRU")}, parent)
{
    bNou = buton("bNou", "&Param. nou", [this] {
        id_.reset();
        arataPanou(true);
        denumire->setFocus();
    });
    bModifica = buton("bModifica", "&Modifica", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Parametrii articol"), QStringLiteral("Sigur modific inregistrarea?"), 3))
            return;
        id_ = valoareCurenta(QStringLiteral("IDPARAMETRU")).toInt();
        // Surrounding blanks are cut before editing, so a stored "Culoare  " appears as "Culoare".
        denumire->setText(valoareCurenta(QStringLiteral("DENUMIRE")).toString().trimmed());
        arataPanou(true);
        denumire->setFocus();
    });
    bSterge = buton("bSterge", "&Sterge", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Parametrii articol"), QStringLiteral("Sigur sterg inregistrarea?"), 1))
            return;
        // The id is read before the write starts and captured by value, so the deletion does not
        // depend on which row is current by the time the lambda runs.
        const int id = valoareCurenta(QStringLiteral("IDPARAMETRU")).toInt();
        scrie(QStringLiteral("Parametrii articol"),
              [id](platform::db::Transaction& tr) { StergeRand(tr, QStringLiteral("PARAMETRII"), QStringLiteral("IDPARAMETRU"), id); });
        // Runs whatever scrie() returned; after a failed delete the query simply shows the stored
        // rows again.
        Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    denumire = editNumit(this, "denumire", 150);
    adaugaCamp(campuri, 0, 0, "Denumire parametru", denumire);
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] {
        // On failure the panel stays open with the typed name, and neither the list nor id_
        // changes.
        if (!SalveazaParametruArticol(id_, denumire->text(), wTrans_, s_.messages()))
            return;
        Interogare();
        arataPanou(false);
    });
    bIesirePanou = butonPanou("bIesirePanou", "I&esire", [this] { arataPanou(false); });
    connect(denumire, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

QString TForm165::sqlLista() const
{
    return QStringLiteral("select IDPARAMETRU, DENUMIRE from PARAMETRII where lower(DENUMIRE) starting with :filtru order by DENUMIRE");
}

// Here new and modify are told apart by modificare_, not by an empty id. tip_ says which attribute
// list the window works on and goes into both the query and the save.
TForm505::TForm505(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm505"), QStringLiteral("Nomenclator atribute"),
                         {coloanaText("ATRIBUT", "Denumire atribut", 320).count(QStringLiteral("#")), coloanaAscunsa("ID")}, parent)
{
    bValideaza = buton("bValideaza", "&Valideaza alegerea", [this] { alege(); });
    bAdauga = buton("bAdauga", "&Adauga", [this] {
        // id_ may still hold the row of an earlier modification; that does no harm, because the
        // save passes no id while modificare_ is 0.
        modificare_ = 0;
        arataPanou(true);
        denumire->setFocus();
    });
    bModifica = buton("bModifica", "&Modifica", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Dosar atribute"), QStringLiteral("Sigur inregistrarea din baza de date ? "), 0))
            return;
        id_ = valoareCurenta(QStringLiteral("ID")).toInt();
        // The text as loaded is kept beside the edit field so that the save can compare the two.
        incarcat_ = valoareCurenta(QStringLiteral("ATRIBUT")).toString();
        denumire->setText(incarcat_);
        modificare_ = 1;
        arataPanou(true);
        denumire->setFocus();
    });
    bSterge = buton("bSterge", "&Sterge", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Dosar atribute"), QStringLiteral("Sigur sterg inregistrarea din baza de date ? "), 1))
            return;
        const int id = valoareCurenta(QStringLiteral("ID")).toInt();
        // The result is tested here, so the list is read again only after a delete that went
        // through.
        if (scrie(QStringLiteral("Dosar atribute"),
                  [id](platform::db::Transaction& tr) { StergeRand(tr, QStringLiteral("ATRIBUTEPROD"), QStringLiteral("ID"), id); }))
            Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    denumire = editNumit(this, "denumire", 100);
    adaugaCamp(campuri, 0, 0, "Denumire", denumire);
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] {
        // A blank name is handed to SalveazaAtribut without an id, and its result is not used: the
        // panel stays open either way.
        if (denumire->text().trimmed().isEmpty()) {
            SalveazaAtribut(tip_, std::nullopt, QString(), QString(), rTrans_, wTrans_, s_.messages());
            return;
        }
        // A successful save refreshes the list and closes the panel. After an unsuccessful one the
        // panel stays open, except when a modification left the text unchanged: with "Rosu"
        // loaded, typing "Rosu " trims back to "Rosu" and closes without a refresh, while a
        // refused "Verde" keeps the panel open.
        if (SalveazaAtribut(tip_, modificare_ ? std::optional<int>(id_) : std::nullopt, incarcat_, denumire->text(), rTrans_, wTrans_,
                            s_.messages()))
            Interogare();
        else if (!modificare_ || denumire->text().trimmed() != incarcat_)
            return;
        arataPanou(false);
        // Puts the cursor back in the filter box, ready for the next search.
        filtru->setFocus();
    });
    bRenunta = butonPanou("bRenunta", "&Renunta", [this] { arataPanou(false); });
}

QString TForm505::sqlLista() const
{
    return QStringLiteral("select ID, ATRIBUT from ATRIBUTEPROD where TIPATRIBUT = :tip and lower(ATRIBUT) starting with :filtru");
}

// Supplies :tip, the parameter this window's query has beyond the common :filtru. A query text
// that names :tip without this override would run with it unset.
void TForm505::legaParametri(platform::db::Query& q) const
{
    q.set("tip", tip_);
}

// Openers are registered first, then what a choice does in each mode. The mode number links the
// two, so the number a card button opens with must have a matching add() here.
void InregistreazaDictionareFisa(shell::Services& s)
{
    // The template argument must be known at compile time, so each window type gets its own lambda
    // and the loop runs them at once. TForm505 is left out because its opener has to set more than
    // the mode.
    for (const auto& deschide : std::initializer_list<std::function<void()>>{
             [&s] { InregistreazaPicker<TForm470>(s); }, [&s] { InregistreazaPicker<TForm696>(s); },
             [&s] { InregistreazaPicker<TForm633>(s); }, [&s] { InregistreazaPicker<TForm165>(s); }})
        deschide();
    // the attribute lists: mode 1 is attribute 1's list, mode 2 attribute 2's
    s.pickers().setOpener(QStringLiteral("TForm505"), [&s](int mod) {
        // The window is a local object and exec() blocks until it closes, so it is destroyed as
        // soon as the opener returns.
        TForm505 w(s);
        w.SeteazaModAlegere(mod);
        // Mode 2 gives type 1 and any other mode gives type 0. It has to be set before exec(),
        // because the list query binds it.
        w.SeteazaTipAtribut(mod == 2 ? 1 : 0);
        w.setWindowTitle(QStringLiteral("Dosar ") + (mod == 2 ? s.context().AtributArticol2 : s.context().AtributArticol1));
        w.exec();
    });
    // The card is looked up at the moment of the choice, not at registration, so the result may be
    // null and each handler tests it. The services are captured by reference and must outlive the
    // registered pickers.
    const auto fisa = [&s] { return s.commands().window<TForm2>(); };
    s.pickers().add(QStringLiteral("TForm470"), 1, [fisa](const shell::PickedRow& r) {
        TForm2* c = fisa();
        if (!c)
            return false;
        // Both the id and the visible code are written; setting one alone would leave the card
        // showing one CPV code while keeping the id of another.
        c->SeteazaIdCodCpv(r.integer("ID"));
        c->cxButtonEdit8->setText(r.value("COD").toString());
        return true;
    });
    s.pickers().add(QStringLiteral("TForm696"), 1,
                    shell::PickerMode{[fisa](const shell::PickedRow& r) {
                                          TForm2* c = fisa();
                                          if (!c)
                                              return false;
                                          // Adds a line instead of overwriting one, so an item can
                                          // collect several characteristics.
                                          c->adaugaRand(QStringLiteral("caraccpv"), {{QStringLiteral("caraccpvCod"), r.value("COD")},
                                                                                      {QStringLiteral("caraccpvDen"), r.value("DENRO")},
                                                                                      {QStringLiteral("caraccpvId"), r.integer("ID")}});
                                          return true;
                                      },
                                      true});
    s.pickers().add(QStringLiteral("TForm633"), 1,
                    shell::PickerMode{[fisa](const shell::PickedRow& r) {
                                          TForm2* c = fisa();
                                          if (!c)
                                              return false;
                                          // The line starts with a value of 0.0; the COST shown in
                                          // the register is not carried over.
                                          c->adaugaRand(QStringLiteral("serv"), {{QStringLiteral("servDEN"), r.value("DENUMIRE")},
                                                                                  {QStringLiteral("servUM"), r.value("UM")},
                                                                                  {QStringLiteral("servVALUM"), 0.0},
                                                                                  {QStringLiteral("servID"), r.integer("ID")}});
                                          return true;
                                      },
                                      true});
    s.pickers().add(QStringLiteral("TForm165"), 1, [fisa](const shell::PickedRow& r) {
        TForm2* c = fisa();
        if (!c)
            return false;
        // Writes into the parameter grid through scrieInGrila, where the two registers above add a
        // line.
        c->scrieInGrila(QStringLiteral("paramart"),
                        {{QStringLiteral("param"), r.text("DENUMIRE")}, {QStringLiteral("idparam"), r.integer("IDPARAMETRU")}});
        return true;
    });
    s.pickers().add(QStringLiteral("TForm505"), 1, [fisa](const shell::PickedRow& r) {
        TForm2* c = fisa();
        if (!c)
            return false;
        // Only the attribute's text is taken over; its ID is not passed to the card.
        c->dxEdit1->setText(r.value("ATRIBUT").toString());
        return true;
    });
    s.pickers().add(QStringLiteral("TForm505"), 2, [fisa](const shell::PickedRow& r) {
        TForm2* c = fisa();
        if (!c)
            return false;
        // Mode 2 fills the second attribute's field, matching the opener, which shows the type 1
        // list for that mode. Change the two together.
        c->cxTextEdit2->setText(r.value("ATRIBUT").toString());
        return true;
    });
}

} // namespace catalog
