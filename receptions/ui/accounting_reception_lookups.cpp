// What the accounting reception's header and payment edits look up when they
// are left: a typed text keeps its last validated value beside the id and is
// looked up again only when it differs.

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "receptions/accounting_reception_texts.h"
#include "receptions/ui/accounting_reception_window.h"
#include "shell/core/settings_lookup.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace receptions {

namespace {

const QString kNoteContabile = QStringLiteral("Note contabile");

// A whole note number typed into an edit; 0 when none.
int numarNota(const QLineEdit* e)
{
    // The number is read in the user's locale and rounded to the nearest whole, so 12.6 becomes
    // 13. Empty or unreadable text gives 0, the same as a typed 0.
    bool ok = false;
    const double v = QLocale().toDouble(e->text().trimmed(), &ok);
    return ok ? static_cast<int>(std::lround(v)) : 0;
}

} // namespace

// The stored code is cleared first, so an empty or unknown text leaves the reception without a
// template. The edit is then filled from the record, which blanks a code that was not found.
void TForm30::LookupSablon()
{
    const QString text = cxButtonEdit13->text().trimmed();
    r_.codSablon.clear();
    if (!text.isEmpty()) {
        platform::db::Query q(rTr_);
        // Both sides are lowered, so case does not matter in the typed code. The spelling that is
        // kept is the one from the table.
        q.setSql(QStringLiteral("select CODSABLON from SABLOANE where lower(CODSABLON)=:codsablon"));
        q.set("codsablon", text.toLower());
        q.open();
        if (!q.eof())
            r_.codSablon = q.field(0).asString().trimmed();
        // rTr_ serves all the lookups of the window. Each lookup ends it once its values are
        // copied out, so the next one starts on a new transaction and sees what was committed
        // meanwhile.
        if (rTr_.inTransaction())
            rTr_.commit();
    }
    cxButtonEdit13->setText(r_.codSablon);
}

// A note number not found clears the number and its note type.
static void cautaNota(platform::db::Transaction& tr, QLineEdit* e, int& idNota, int& nrNota)
{
    const int nr = numarNota(e);
    // With no number in the edit nothing is looked up, and the id, the number and the edit stay as
    // they were.
    if (nr == 0)
        return;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDNOTA, NRNOTA from NOMNOTE where NRNOTA=:param"));
    q.set("param", nr);
    q.open();
    // Both results are set together. A number missing from NOMNOTE, say 999, sets both to 0 and
    // the edit then shows 0.
    idNota = q.eof() ? 0 : q.field("IDNOTA").asInt();
    nrNota = q.eof() ? 0 : q.field("NRNOTA").asInt();
    if (tr.inTransaction())
        tr.commit();
    e->setText(QString::number(nrNota));
}

// The same search serves two notes: the reception's own and that of its payment. They differ only
// in the edit and the pair of fields written.
void TForm30::LookupNota() { cautaNota(rTr_, dxCurrencyEdit3, r_.idNota, r_.nrNota); }
void TForm30::LookupNotaPlata() { cautaNota(rTr_, cxCurrencyEdit3, r_.plata.idNota, r_.plata.nrNota); }

// Finds the customs partner by the start of its name. Unlike cautaPartener it gives no message
// when there is no match; it just empties the edit.
void TForm30::LookupPartenerDvi()
{
    const QString text = cxButtonEdit18->text().trimmed();
    QList<std::pair<int, QString>> gasiti;
    if (!text.isEmpty()) {
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select IDPARTENER, DENUMIRE from PARTENERI where lower(DENUMIRE) like :param"));
        q.set("param", text.toLower() + u'%');
        for (q.open(); !q.eof(); q.next())
            gasiti.append({q.field(0).asInt(), q.field(1).asString().trimmed()});
        if (rTr_.inTransaction())
            rTr_.commit();
    }
    // Only a single match is taken, and the typed beginning is replaced by the full name.
    if (gasiti.size() == 1) {
        r_.vama.idPartener = gasiti.first().first;
        cxButtonEdit18->setText(gasiti.first().second);
        return;
    }
    // None or several matches clear the partner before the picker opens, so a picker closed
    // without a choice leaves no partner set. The search still works, as text was copied from the
    // edit earlier.
    r_.vama.idPartener = 0;
    cxButtonEdit18->clear();
    if (gasiti.size() > 1 && s_.pickers().canOpen(QStringLiteral("TForm68"))) {
        // The search has to be set before open, so that the picker starts on the typed text.
        s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, text});
        s_.pickers().open(QStringLiteral("TForm68"), 83);
    }
}

void TForm30::LookupJurnalDvi(QLineEdit* e)
{
    // The edit decides which id is written: cxButtonEdit16 stands for the base journal, and any
    // other edit is taken as the VAT one.
    int& id = e == cxButtonEdit16 ? r_.vama.idJurnalBaza : r_.vama.idJurnalTva;
    const QString text = e->text().trimmed();
    // The id is reset before the search and nr starts empty, so an unknown number clears both the
    // id and the edit.
    id = 0;
    QString nr;
    if (!text.isEmpty()) {
        platform::db::Query q(rTr_);
        q.setSql(QStringLiteral("select IDJURNAL, NRJURNAL from NOMJURNALE where NRJURNAL=:param"));
        q.set("param", text);
        q.open();
        if (!q.eof()) {
            id = q.field(0).asInt();
            nr = q.field(1).asString().trimmed();
        }
        if (rTr_.inTransaction())
            rTr_.commit();
    }
    e->setText(nr);
}

// Tells which account of the payment belongs to an edit. The pointers lead into r_.plata, so
// callers write the record through them. An edit that is neither of the two tested falls through
// to the treasury account, as cxButtonEdit5 does.
std::pair<int*, QString*> TForm30::contPlata(QLineEdit* e)
{
    PlataImediata& p = r_.plata;
    if (e == cxButtonEdit14)
        return {&p.idContCard, &p.contCard};
    if (e == cxButtonEdit11)
        return {&p.idContViramente, &p.contViramente};
    return {&p.idContTrezorerie, &p.contTrezorerie};
}

// The payment accounts come from the working month's chart and must take postings.
void TForm30::LookupContPlata(QLineEdit* e)
{
    auto [id, simbol] = contPlata(e);
    const QString text = e->text().trimmed();
    // Text equal to the validated symbol needs no query, so leaving an unchanged edit costs
    // nothing.
    if (text == *simbol)
        return;
    // An emptied edit is a valid choice of no account: id and symbol are cleared without a
    // message.
    if (text.isEmpty()) {
        simbol->clear();
        *id = 0;
        return;
    }
    // The chart's name is built from the working month's suffix. The stored symbol goes along as
    // the text to restore on a refusal.
    const auto [idGasit, simbolGasit] = contAnalitic(e, QStringLiteral("NCONT") + s_.context().sufixLuna(), *simbol);
    // A zero id means contAnalitic has already shown its message and restored the edit, so the
    // record keeps its former account.
    if (idGasit == 0)
        return;
    alegeContPlata(e, idGasit, simbolGasit);
}

// A typed account symbol of chart `tabela`; one that does not exist or is not
// analytic is refused with a message and the edit goes back to `validat`.
std::pair<int, QString> TForm30::contAnalitic(QLineEdit* e, const QString& tabela, const QString& validat)
{
    const QString text = e->text().trimmed();
    platform::db::Query q(rTr_);
    // A table name cannot be bound as a parameter, so it passes through checkedIdentifier before
    // it enters the SQL. The typed symbol is bound.
    q.setSql(QStringLiteral("select IDCONT, DENCONT, FELCONT from %1 where DENCONT=:param").arg(platform::db::checkedIdentifier(tabela)));
    q.set("param", text);
    q.open();
    const bool gasit = !q.eof();
    // An account is analytic when its FELCONT is F. The test on gasit comes first, so no field is
    // read from an empty result.
    const bool analitic = gasit && q.field("FELCONT").asString().trimmed() == QLatin1String("F");
    const int idGasit = gasit ? q.field("IDCONT").asInt() : 0;
    const QString simbolGasit = gasit ? q.field("DENCONT").asString().trimmed() : QString();
    // The transaction ends before any message appears, so it is not held open while the user
    // reads.
    if (rTr_.inTransaction())
        rTr_.commit();
    if (!analitic) {
        e->setText(validat);
        s_.messages().eroare(kNoteContabile, gasit ? QStringLiteral("Contul introdus nu este analitic !!!")
                                                   : QStringLiteral("Contul introdus nu exista in baza de date !!!"));
        e->setFocus();
        return {0, QString()};
    }
    return {idGasit, simbolGasit};
}

// Sets the id, the validated symbol and the edit in one go. The symbol is trimmed because
// LookupContPlata compares it with trimmed text; with spaces left in, the two would differ and the
// account would be looked up again each time.
void TForm30::alegeContPlata(QLineEdit* e, int idCont, const QString& simbol)
{
    auto [id, validat] = contPlata(e);
    *id = idCont;
    *validat = simbol.trimmed();
    e->setText(*validat);
}

void TForm30::LookupPartenerPlata()
{
    PlataImediata& p = r_.plata;
    const QString text = cxButtonEdit4->text().trimmed();
    // An empty edit clears the partner but leaves the payment account alone.
    if (text.isEmpty()) {
        p.idPartener = 0;
        p.partener.clear();
        return;
    }
    // The search runs only for a changed name. aplicaPartenerPlata is passed in to take the one
    // partner found.
    if (text != p.partener)
        cautaPartener(cxButtonEdit4, false, 91, [this](int id) { aplicaPartenerPlata(id); });
}

// Partners whose name starts with the edit's text: none is refused with a
// message, one is applied, several open the partner picker on the text.
void TForm30::cautaPartener(QLineEdit* e, bool doarFurnizori, int mod, const std::function<void(int)>& aplica)
{
    const QString text = e->text().trimmed();
    QList<int> gasiti;
    platform::db::Query q(rTr_);
    // With doarFurnizori set, only partners with TIPPARTINT below 5 are considered.
    q.setSql(QStringLiteral("select IDPARTENER from PARTENERI where lower(DENUMIRE) like :param")
             + (doarFurnizori ? QStringLiteral(" and TIPPARTINT<5") : QString()));
    q.set("param", text.toLower() + u'%');
    for (q.open(); !q.eof(); q.next())
        gasiti << q.field(0).asInt();
    // The commit comes before aplica, since aplicaPartenerPlata runs its own query on the same
    // transaction and commits it.
    if (rTr_.inTransaction())
        rTr_.commit();
    // The typed text is left in the edit and the focus returns to it, so the user can correct the
    // name. The partner stored before stays in the record.
    if (gasiti.isEmpty()) {
        s_.messages().eroare(texte::kReceptieIntrari, texte::kPartenerInexistent);
        e->setFocus();
    } else if (gasiti.size() == 1) {
        aplica(gasiti.first());
    } else if (s_.pickers().canOpen(QStringLiteral("TForm68"))) {
        s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, text});
        s_.pickers().open(QStringLiteral("TForm68"), mod);
    }
}

// The partner and, when it pays through a cash account of its own, that account.
void TForm30::aplicaPartenerPlata(int idPartener)
{
    platform::db::Query q(rTr_);
    // The account symbol comes from a subselect, so a partner without a cash account still returns
    // its row.
    q.setSql(QStringLiteral("select a.DENUMIRE, a.IDCONTCASAPLATA, (select b.DENCONT from NCONT b where b.IDCONT=a.IDCONTCASAPLATA) "
                            "as CONTPLATA from PARTENERI a where a.IDPARTENER=:id"));
    q.set("id", idPartener);
    q.open();
    // An id that is not found changes nothing.
    if (!q.eof()) {
        PlataImediata& p = r_.plata;
        p.idPartener = idPartener;
        p.partener = q.field("DENUMIRE").asString().trimmed();
        // The record and the edit get the same trimmed name, so the next LookupPartenerPlata sees
        // no difference and skips the search.
        cxButtonEdit4->setText(p.partener);
        // Without a cash account of its own, the partner leaves the account already chosen in
        // place.
        if (q.field("IDCONTCASAPLATA").asInt() != 0)
            alegeContPlata(cxButtonEdit5, q.field("IDCONTCASAPLATA").asInt(), q.field("CONTPLATA").asString());
    }
    if (rTr_.inTransaction())
        rTr_.commit();
}

void TForm30::LookupCategorie()
{
    PlataImediata& p = r_.plata;
    const QString text = cxButtonEdit15->text().trimmed();
    // All three fields are cleared first, so an empty or unknown code cannot leave an old id
    // behind a new text.
    p.idCategorie = 0;
    p.codCategorie.clear();
    p.denCategorie.clear();
    if (!text.isEmpty()) {
        platform::db::Query q(rTr_);
        // Only categories marked for payments count. A code that exists for another use is treated
        // as not found.
        q.setSql(QStringLiteral("select ID, CODCATEG, DENCATEG from CATEGORIITREZ where lower(CODCATEG)=:param and APLICABIL=:APLICABIL"));
        q.set("param", text.toLower());
        q.set("APLICABIL", QStringLiteral("Plati"));
        q.open();
        if (!q.eof()) {
            p.idCategorie = q.field("ID").asInt();
            p.codCategorie = q.field("CODCATEG").asString().trimmed();
            p.denCategorie = q.field("DENCATEG").asString().trimmed();
        }
        if (rTr_.inTransaction())
            rTr_.commit();
    }
    cxButtonEdit15->setText(p.codCategorie);
    cxTextEdit3->setText(p.denCategorie);
}

// Resolves the symbol typed into one of three analytic cells of a services line. camp is the
// grid's field name; a name outside the table below changes nothing. The transaction is not
// committed here, so the caller has to end it.
void cautaAnalitic(platform::db::Transaction& tr, const QString& camp, LinieServiciu& l)
{
    // One row for each cell: the field name, its query, and the members of the line that hold the
    // symbol and the id. A further cell needs only a new row.
    struct Analitic {
        const char* camp;
        const char* sql;
        QString LinieServiciu::*simbol;
        int LinieServiciu::*id;
    };
    static const Analitic analitice[] = {
        {"contgest", "select IDCONT from CONTGEST where SIMBOL=:s", &LinieServiciu::contgest, &LinieServiciu::idcontgest},
        {"clasificare", "select IDCLASIF from CONTCLASIFICARE where SIMBOLC=:s", &LinieServiciu::clasificare,
         &LinieServiciu::idclasificare},
        {"centrucost", "select IDGESTIUNE from CONTGESTIUNI where SIMBOL=:s", &LinieServiciu::centrucost,
         &LinieServiciu::idcentrucost},
    };
    for (const Analitic& a : analitice) {
        if (camp != QLatin1String(a.camp))
            continue;
        const QString simbol = (l.*a.simbol).trimmed();
        // The id is reset before the search, so it cannot go on pointing at the former symbol.
        l.*a.id = 0;
        if (simbol.isEmpty()) {
            (l.*a.simbol).clear();
            return;
        }
        platform::db::Query q(tr);
        q.setSql(QLatin1String(a.sql));
        q.set("s", simbol);
        q.open();
        // an unknown symbol leaves the cell and its id empty
        if (q.eof())
            (l.*a.simbol).clear();
        else
            l.*a.id = q.field(0).asInt();
        return;
    }
}

// The item into a goods line: name, unit, reverse charge, quality check, and the
// reception account the item has in the warehouse, when it has one.
bool aplicaArticol(platform::db::Transaction& tr, LinieMarfa& l, const QString& idprod, int idGestionar)
{
    platform::db::Query q(tr);
    // Left joins keep the item in the result when it has no unit, or no reception account in
    // warehouse :g. An inner join would make such an item look unknown.
    q.setSql(QStringLiteral("select p.IDPROD, p.DENUMIRE, u.DENUMIRE as UM, p.IDCODTAXINVERSA, p.CTC, c.CONTRECEPTIE, n.DENCONT "
                            "from PRODUSE p left join UM u on u.IDUM=p.IDUM left join CONTARIPRODUSE c on c.IDPROD=p.IDPROD "
                            "and c.IDGESTIUNE=:g left join NCONT n on n.IDCONT=c.CONTRECEPTIE where p.IDPROD=:p"));
    q.set("g", idGestionar);
    q.set("p", idprod);
    q.open();
    // An unknown item returns before any field is written, so the line stays whole.
    if (q.eof())
        return false;
    l.idprod = q.field("IDPROD").asString().trimmed();
    l.denumirearticol = q.field("DENUMIRE").asString().trimmed();
    l.um = q.field("UM").asString().trimmed();
    l.idcodtaxinversa = q.field("IDCODTAXINVERSA").asInt();
    // a reverse-charge item ticks the line; another item does not clear it
    if (l.idcodtaxinversa != 0)
        l.taxinversa = 1;
    l.isctc = q.field("CTC").asString().trimmed() == QLatin1String("T");
    // With no account for this warehouse the line keeps the one it has. The commit is left to the
    // caller.
    if (!q.field("CONTRECEPTIE").isNull()) {
        l.idcontd = q.field("CONTRECEPTIE").asInt();
        l.gestcont = q.field("DENCONT").asString().trimmed();
    }
    return true;
}

// A typed code or name: one item fills the line, several open the item
// register on the entry, none leaves the line as it was.
bool TForm30::cautaArticol(LinieMarfa& l, const QString& intrare, bool dupaDenumire)
{
    // Lines taken from quantity receptions and lines with a negative quantity keep their item, so
    // typing is refused for them.
    if (r_.dinReceptiiCantitative || l.cantitate < 0)
        return false;
    // An empty entry is accepted and removes the item from the line. Quantities, prices and the
    // account are not touched.
    if (intrare.isEmpty()) {
        l.idprod.clear();
        l.denumirearticol.clear();
        l.um.clear();
        l.isctc = false;
        return true;
    }
    QStringList gasite;
    platform::db::Query q(rTr_);
    // The column name is one of two constants, chosen by the flag; the typed entry itself is
    // bound.
    q.setSql(QStringLiteral("select IDPROD from PRODUSE where lower(%1) like :p").arg(dupaDenumire ? QStringLiteral("DENUMIRE")
                                                                                                   : QStringLiteral("IDPROD")));
    q.set("p", intrare.toLower() + u'%');
    // Reading stops at the second match, which is enough to tell one from several. Typing M8 when
    // both M8 and M80 exist gives two, so the register opens even though one code fits exactly.
    for (q.open(); !q.eof() && gasite.size() < 2; q.next())
        gasite << q.field(0).asString();
    // The item is filled in before the commit, as aplicaArticol reads through the same
    // transaction.
    bool bun = gasite.size() == 1 && aplicaArticol(rTr_, l, gasite.first(), r_.idGestionar);
    if (rTr_.inTransaction())
        rTr_.commit();
    if (gasite.size() > 1 && s_.pickers().canOpen(QStringLiteral("TForm67"))) {
        s_.pickers().setSearch(QStringLiteral("TForm67"), {dupaDenumire ? 1 : 0, intrare});
        // The register opens only after control is back in the event loop, so the cell edit that
        // called this can finish first. Using this window as the context drops the call if the
        // window is destroyed before then.
        QMetaObject::invokeMethod(this, [this] { s_.pickers().open(QStringLiteral("TForm67"), 40); }, Qt::QueuedConnection);
    }
    // The result is false while the register is still to open: the line has not changed yet.
    return bun;
}

} // namespace receptions
