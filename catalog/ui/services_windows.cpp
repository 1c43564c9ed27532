/*
 * Five dictionary windows built on FereastraDictionar, each a filtered list with a panel for
 * editing one row. The buttons of a window share id_: adding empties it, changing loads it from
 * the current row, and saving passes it on, so an empty id_ stands for a new row. The list text
 * comes from sqlLista and is read again through Interogare after a write. TForm24 also links a
 * service to an account, which is either typed and checked by valideazaCont or picked in another
 * register, whose mode is set up in InregistreazaServicii.
 */
#include "catalog/ui/services_windows.h"

#include "catalog/dictionary_rows.h"
#include "catalog/services.h"
#include "catalog/ui/card_widgets.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace catalog {

using platform::ui::GridColumn;
using platform::ui::ValueKind;


// ID and IDCONTSERV are carried as hidden columns because the change and delete handlers take them
// from the current row. The column names must match those returned by sqlLista.
TForm24::TForm24(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm24"), QStringLiteral("Nomenclator prestari servicii furnizori"),
                         {coloanaText("CODSERVICIU", "Cod serviciu", 100).count(QStringLiteral("#")), coloanaText("DENUMIRE", "Denumire prestare/serviciu", 240),
                          coloanaText("UM", "U.M.", 60), coloanaText("CODUMEFACTURA", "Cod UM e-factura", 120),
                          coloanaText("DENCONT", "Cont servicii chelt./venituri", 190), coloanaNumar("COST", "Pret orientativ", ",0.0000"),
                          coloanaText("OPERATOR", "Operator", 120), GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op"), ValueKind::Date, 90),
                          GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op"), ValueKind::Time, 80), coloanaAscunsa("ID"),
                          coloanaAscunsa("IDCONTSERV")},
                         parent)
{
    bValideaza = buton("bValideaza", "&Valideaza alegerea", [this] { alege(); });
    // The handlers use fields that are created further down. This works because they capture this
    // and read the pointers only on a click, after the constructor has finished.
    bAdauga = buton("bAdauga", "&Adauga", [this] {
        id_.reset();
        denumire->clear();
        um->clear();
        pret->setValue(0);
        arataPanou(true);
        cod->setFocus();
    });
    bModifica = buton("bModifica", "&Modifica", [this] {
        // With an empty list there is no current row to load, so the panel stays closed.
        if (!areRanduri())
            return;
        id_ = valoareCurenta(QStringLiteral("ID")).toInt();
        cod->setText(valoareCurenta(QStringLiteral("CODSERVICIU")).toString());
        denumire->setText(valoareCurenta(QStringLiteral("DENUMIRE")).toString().trimmed());
        um->setText(valoareCurenta(QStringLiteral("UM")).toString().trimmed());
        codUm->setText(valoareCurenta(QStringLiteral("CODUMEFACTURA")).toString().trimmed());
        contServicii->setText(valoareCurenta(QStringLiteral("DENCONT")).toString().trimmed());
        // The account is loaded as a pair, its name for display and its id for saving. For a
        // service without an account both database values are null, which gives an empty field and
        // id 0.
        idCont_ = valoareCurenta(QStringLiteral("IDCONTSERV")).toInt();
        pret->setValue(valoareCurenta(QStringLiteral("COST")).toDouble());
        arataPanou(true);
    });
    bSterge = buton("bSterge", "&Sterge", [this] {
        if (!areRanduri())
            return;
        StergeServiciuFacturat(valoareCurenta(QStringLiteral("ID")).toInt(), wTrans_, s_.messages());
        // The list is read again whatever the delete came to, so it shows what is really stored.
        Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    cod = editNumit(this, "cod", 30);
    denumire = editNumit(this, "denumire", 250);
    um = editNumit(this, "um", 25);
    codUm = editNumit(this, "codUm", 10);
    contServicii = editCuButon(this, "contServicii", [this] {
        // The window has to be recorded before the register opens, because the callback of mode
        // 291 finds it through this state. The 291 must match the number used in
        // InregistreazaServicii.
        s_.state<ServiciiCuCont>().fereastra = this;
        if (s_.pickers().canOpen(QStringLiteral("TForm33")))
            s_.pickers().open(QStringLiteral("TForm33"), 291);
    }, 50);
    pret = numarNumit(this, "pret", 4);
    adaugaCamp(campuri, 0, 0, "Cod serviciu", cod);
    adaugaCamp(campuri, 0, 2, "Denumire prestare/serviciu", denumire);
    adaugaCamp(campuri, 1, 0, "U.M.", um);
    adaugaCamp(campuri, 1, 2, "Cod UM E-fact.", codUm);
    adaugaCamp(campuri, 2, 0, "Cont servicii", contServicii);
    adaugaCamp(campuri, 2, 2, "Pret orientativ", pret);
    // editingFinished comes on Enter and when the field loses focus, so a typed account is turned
    // into its id as the user leaves the field.
    connect(contServicii, &QLineEdit::editingFinished, this, [this] { valideazaCont(); });
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] {
        // The account is saved by idCont_, not by the text shown. Whatever changes contServicii
        // must therefore set idCont_ too, as loading a row, valideazaCont and the picker callback
        // do.
        ServiciuFacturat s{id_, cod->text(), denumire->text(), um->text(), codUm->text(), pret->value(), idCont_};
        // On a refused save the panel stays open with its input. The focus moves to the name only
        // if that is blank after trimming, so a name of spaces counts as missing.
        if (!SalveazaServiciuFacturat(s, s_.context().NumePrenumeUtilizator, s_.tg().dgest, wTrans_, s_.messages())) {
            if (denumire->text().trimmed().isEmpty())
                denumire->setFocus();
            return;
        }
        arataPanou(false);
        Interogare();
    });
    bIesirePanou = butonPanou("bIesirePanou", "I&esire", [this] { arataPanou(false); });
    resize(1000, 560);
}

QString TForm24::sqlLista() const
{
    // The left join keeps services that have no account; an inner join would drop them from the
    // list. The name is lower-cased before the comparison, so :filtru has to be bound in lower
    // case: "tra" finds "Transport" but not "Extra".
    return QStringLiteral("select s.*, n.DENCONT from SERVICIIFACTURATE s left join NCONT n on n.IDCONT = s.IDCONTSERV "
                          "where lower(s.DENUMIRE) starting with :filtru");
}

// Resolves the typed account name to its id, leaving the field and idCont_ in agreement: either a
// known account with its id, or an empty field with 0.
void TForm24::valideazaCont()
{
    const QString text = contServicii->text();
    // An empty field is a valid choice meaning no account, so it needs no query.
    if (text.isEmpty()) {
        idCont_ = 0;
        return;
    }
    std::optional<int> id;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        // A table name cannot be a bound parameter, so the month suffix is put into the SQL text,
        // while the typed name is bound as :d. The name must match in full, capitals included
        // unless the collation ignores them.
        q.setSql(QStringLiteral("select IDCONT, FELCONT from NCONT%1 where DENCONT = :d").arg(s_.context().sufixLuna()));
        q.set("d", text);
        q.open();
        // Only the first row found is looked at. An account whose FELCONT is P is refused just
        // like an unknown one; trimming lets a blank-padded P count as well.
        if (!q.eof() && q.field(1).asString().trimmed() != u"P")
            id = q.field(0).asInt();
    });
    if (id) {
        idCont_ = *id;
    } else {
        // The text is cleared together with the id, so an account that was not accepted cannot
        // stay on screen as if it were linked.
        contServicii->clear();
        idCont_ = 0;
    }
}

// Works like TForm24 but without accounts. Changing asks for confirmation before the panel opens,
// so the save itself asks nothing here.
TForm379::TForm379(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm379"), QStringLiteral("Dosar servicii achizitii"),
                         {coloanaText("DENUMIRE", "Denumire serviciu", 280).count(QStringLiteral("#")), coloanaNumar("COST", "Cost", ",0.00"), coloanaAscunsa("ID")},
                         parent)
{
    bNou = buton("bNou", "&Serviciu nou", [this] {
        id_.reset();
        denumire->clear();
        cost->setValue(0);
        arataPanou(true);
        denumire->setFocus();
    });
    bModifica = buton("bModifica", "&Modifica", [this] {
        // The row test comes first, so an empty list raises no question; a refusal leaves id_ and
        // the panel as they were.
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Dosar servicii"), QStringLiteral("Sigur modific inregistrarea din baza de date?"), 3))
            return;
        id_ = valoareCurenta(QStringLiteral("ID")).toInt();
        denumire->setText(valoareCurenta(QStringLiteral("DENUMIRE")).toString().trimmed());
        cost->setValue(valoareCurenta(QStringLiteral("COST")).toDouble());
        arataPanou(true);
    });
    bSterge = buton("bSterge", "S&terge", [this] {
        if (!areRanduri())
            return;
        StergeServiciuAchizitie(valoareCurenta(QStringLiteral("ID")).toInt(), wTrans_, s_.messages());
        Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    denumire = editNumit(this, "denumire", 150);
    cost = numarNumit(this, "cost", 2);
    adaugaCamp(campuri, 0, 0, "Denumire serviciu", denumire);
    adaugaCamp(campuri, 0, 2, "Cost", cost);
    bSalveaza = butonPanou("bSalveaza", "S&alveaza", [this] {
        // A blank name still goes to the save function, but the list is not read again and the
        // panel stays open for the name to be typed.
        if (denumire->text().trimmed().isEmpty()) {
            SalveazaServiciuAchizitie(id_, denumire->text(), cost->value(), wTrans_, s_.messages());
            return;
        }
        SalveazaServiciuAchizitie(id_, denumire->text(), cost->value(), wTrans_, s_.messages());
        Interogare();
        arataPanou(false);
    });
    bIesirePanou = butonPanou("bIesirePanou", "I&esire", [this] { arataPanou(false); });
}

QString TForm379::sqlLista() const
{
    // Sorts by DENUMIRE as stored, not by its lower-cased form, so the place of capitals depends
    // on the collation of the database.
    return QStringLiteral("select ID, DENUMIRE, COST from SERVICII where lower(DENUMIRE) starting with :filtru order by DENUMIRE");
}

// Keeps sources by code and name. Besides id_ it remembers the code as loaded, so the save
// function receives both the old and the new one and can tell whether the code was changed.
TForm943::TForm943(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm943"), QStringLiteral("Nomenclator surse servicii"),
                         {coloanaText("CODSURSA", "Cod sursa", 100).count(QStringLiteral("#")), coloanaText("DENSURSA", "Denumire sursa", 240),
                          coloanaText("OPERATOR", "Operator", 120), GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op"), ValueKind::Date, 90),
                          GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op"), ValueKind::Time, 80), coloanaAscunsa("ID")},
                         parent)
{
    bValideaza = buton("bValideaza", "&Valideaza alegerea", [this] { alege(); });
    bAdauga = buton("bAdauga", "&Adauga", [this] {
        id_.reset();
        arataPanou(true);
        cod->setFocus();
    });
    bModifica = buton("bModifica", "&Modifica", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Nomenclator surse servicii"), QStringLiteral("Sigur modific sursa din baza de date ? "), 3))
            return;
        id_ = valoareCurenta(QStringLiteral("ID")).toInt();
        // The trimmed code goes both into the field and into codIncarcat_, so an untouched code
        // compares as equal and padding from the database is not taken for a change.
        codIncarcat_ = valoareCurenta(QStringLiteral("CODSURSA")).toString().trimmed();
        cod->setText(codIncarcat_);
        denumire->setText(valoareCurenta(QStringLiteral("DENSURSA")).toString().trimmed());
        arataPanou(true);
    });
    bSterge = buton("bSterge", "&Sterge", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Nomenclator surse servicii"), QStringLiteral("Sigur sterg sursa din baza de date ? "), 1))
            return;
        // The id is read before the write starts and captured by value, so the delete does not
        // depend on the grid's current row. The list is read again only if scrie reports success.
        const int id = valoareCurenta(QStringLiteral("ID")).toInt();
        if (scrie(QStringLiteral("Nomenclator surse servicii"),
                  [id](platform::db::Transaction& tr) { StergeRand(tr, QStringLiteral("SURSE"), QStringLiteral("ID"), id); }))
            Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    cod = editNumit(this, "cod", 30);
    denumire = editNumit(this, "denumire", 150);
    adaugaCamp(campuri, 0, 0, "Cod sursa", cod);
    adaugaCamp(campuri, 0, 2, "Denumire sursa", denumire);
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] {
        const Sursa s{id_, codIncarcat_, cod->text(), denumire->text()};
        // With a blank code or name the save function is still called, but the panel stays open so
        // the missing value can be filled in.
        if (cod->text().trimmed().isEmpty() || denumire->text().trimmed().isEmpty()) {
            SalveazaSursa(s, s_.context().NumePrenumeUtilizator, rTrans_, wTrans_, s_.messages());
            return;
        }
        // The list is read again only after a successful save, while the panel closes in both
        // cases and the focus returns to the filter for the next search.
        if (SalveazaSursa(s, s_.context().NumePrenumeUtilizator, rTrans_, wTrans_, s_.messages()))
            Interogare();
        arataPanou(false);
        filtru->setFocus();
    });
    bRenunta = butonPanou("bRenunta", "&Renunta", [this] { arataPanou(false); });
}

QString TForm943::sqlLista() const
{
    // The row with ID 0 is kept out of the list, so it cannot be picked, changed or deleted here.
    // The parentheses matter: and binds tighter than or, so without them a match on CODSURSA would
    // let row 0 through. Either the name or the code may match the filter.
    return QStringLiteral("select * from SURSE where ID <> 0 and (lower(DENSURSA) starting with :filtru or lower(CODSURSA) starting with "
                          ":filtru)");
}

// Keeps product groups, whose key column is IDGRUPA and not ID; the column list, the handlers and
// the delete all have to use that name.
TForm409::TForm409(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm409"), QStringLiteral("Nomenclator grupe produse comercial"),
                         {coloanaText("DENUMIRE", "Grupa", 300).count(QStringLiteral("#")), coloanaAscunsa("IDGRUPA")}, parent)
{
    bNoua = buton("bNoua", "&Grupa. noua", [this] {
        id_.reset();
        arataPanou(true);
        denumire->setFocus();
    });
    bModifica = buton("bModifica", "&Modifica", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Dosar Grupe produse !!! "), QStringLiteral("Sigur modific grupa din baza de date ? "), 3))
            return;
        id_ = valoareCurenta(QStringLiteral("IDGRUPA")).toInt();
        // The name is kept and shown just as stored; it is trimmed only when handed to the save
        // function as the old name.
        incarcat_ = valoareCurenta(QStringLiteral("DENUMIRE")).toString();
        denumire->setText(incarcat_);
        arataPanou(true);
    });
    bSterge = buton("bSterge", "&Sterge", [this] {
        if (!areRanduri()
            || !s_.messages().confirma(QStringLiteral("Dosar Grupe produse !!! "), QStringLiteral("Sigur sterg grupa din baza de date ? "), 1))
            return;
        const int id = valoareCurenta(QStringLiteral("IDGRUPA")).toInt();
        // StergeRand is told the table and its key column, so the same helper serves tables with
        // differently named keys.
        if (scrie(QStringLiteral("Dosar Grupe produse"),
                  [id](platform::db::Transaction& tr) { StergeRand(tr, QStringLiteral("GRUPAPRODUSE"), QStringLiteral("IDGRUPA"), id); }))
            Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    denumire = editNumit(this, "denumire", 100);
    adaugaCamp(campuri, 0, 0, "Denumire grupa", denumire);
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] {
        // A refused save leaves the panel open with the typed name. After a successful one the
        // list is refreshed first, then the panel closes and the filter gets the focus.
        if (!SalveazaGrupaProduse(id_, incarcat_.trimmed(), denumire->text(), rTrans_, wTrans_, s_.messages()))
            return;
        Interogare();
        arataPanou(false);
        filtru->setFocus();
    });
    bRenunta = butonPanou("bRenunta", "&Renunta", [this] { arataPanou(false); });
    // Enter in the name field moves on to the next control, as Tab does.
    connect(denumire, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

QString TForm409::sqlLista() const
{
    return QStringLiteral("select IDGRUPA, DENUMIRE from GRUPAPRODUSE where lower(DENUMIRE) starting with :filtru");
}

// Keeps item types with a description. Unlike the source and group windows, it asks for
// confirmation only before deleting, not before changing.
TForm962::TForm962(shell::Services& services, QWidget* parent)
    : FereastraDictionar(services, QStringLiteral("TForm962"), QStringLiteral("Nomenclator tip articol"),
                         {coloanaText("TIPARTICOL", "Tip articol", 220).count(QStringLiteral("#")), coloanaText("DESCRIERE", "Descriere", 300), coloanaAscunsa("ID")},
                         parent)
{
    bAdauga = buton("bAdauga", "&Adauga", [this] {
        id_.reset();
        arataPanou(true);
    });
    bModifica = buton("bModifica", "&Modifica", [this] {
        if (!areRanduri())
            return;
        id_ = valoareCurenta(QStringLiteral("ID")).toInt();
        tip->setText(valoareCurenta(QStringLiteral("TIPARTICOL")).toString().trimmed());
        descriere->setText(valoareCurenta(QStringLiteral("DESCRIERE")).toString().trimmed());
        arataPanou(true);
    });
    bSterge = buton("bSterge", "&Sterge", [this] {
        if (!areRanduri() || !s_.messages().confirma(QStringLiteral("Nomenclator tip articol"), QStringLiteral("Sigur tip articol ?"), 1))
            return;
        const int id = valoareCurenta(QStringLiteral("ID")).toInt();
        // TIPARTICOL is both the table and one of its columns; the row to delete is matched by ID.
        if (scrie(QStringLiteral("Nomenclator tip articol"),
                  [id](platform::db::Transaction& tr) { StergeRand(tr, QStringLiteral("TIPARTICOL"), QStringLiteral("ID"), id); }))
            Interogare();
    });
    bIesire = buton("bIesire", "&Iesire", [this] { close(); });
    tip = editNumit(this, "tip", 100);
    descriere = editNumit(this, "descriere", 250);
    adaugaCamp(campuri, 0, 0, "Tip articol", tip);
    adaugaCamp(campuri, 0, 2, "Descriere", descriere);
    bSalveaza = butonPanou("bSalveaza", "&Salveaza", [this] {
        // The input stays in the panel when the save is refused, and the focus goes to the type
        // only if that is blank after trimming.
        if (!SalveazaTipArticol(id_, tip->text(), descriere->text(), wTrans_, s_.messages())) {
            if (tip->text().trimmed().isEmpty())
                tip->setFocus();
            return;
        }
        arataPanou(false);
        Interogare();
    });
    bIesirePanou = butonPanou("bIesirePanou", "I&esire", [this] { arataPanou(false); });
}

QString TForm962::sqlLista() const
{
    // The filter looks at the type alone, so text found only in the description brings up no row.
    return QStringLiteral("select ID, TIPARTICOL, DESCRIERE from TIPARTICOL where lower(TIPARTICOL) starting with :filtru");
}

// Has to run before the account button of TForm24 can bring back a choice, since mode 291 is added
// here. The callback holds s by reference, so the services must outlive it.
void InregistreazaServicii(shell::Services& s)
{
    InregistreazaPicker<TForm24>(s);
    InregistreazaPicker<TForm379>(s);
    InregistreazaPicker<TForm943>(s);
    s.pickers().add(QStringLiteral("TForm33"), 291, [&s](const shell::PickedRow& r) {
        TForm24* w = s.state<ServiciiCuCont>().fereastra;
        // With no window recorded there is nothing to fill, and false is returned without touching
        // anything.
        if (!w)
            return false;
        // Setting the text from code does not emit editingFinished, so valideazaCont is not run by
        // it. The id therefore has to be set here along with the name.
        w->contServicii->setText(r.text("DENCONT"));
        w->SeteazaIdContServ(r.integer("IDCONT"));
        return true;
    });
}

} // namespace catalog
