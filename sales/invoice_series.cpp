/*
 * Picks document numbers for an invoice and its immediate receipt, and fills in the receipt's
 * account, note and category. A number comes either from a range the user chose or from the
 * generated numbers, and taking one source switches the other off in the invoice. Choosing a
 * number only reads it; nothing is marked as allocated until the save. The functions that take a
 * non-const invoice write their result straight into it.
 */
#include "sales/invoice_series.h"

#include "platform/db/identifiers.h"
#include "sales/number_allocation.h"
#include "shell/text/rounding.h"

#include <cmath>

namespace sales {

namespace {

// Opens a query already prepared with its parameters; it must select ID, NRSERIE and SERIE. No row
// means no free number, which is a normal result and not an error.
std::optional<NumarLiber> primul(platform::db::Query& q)
{
    q.open();
    if (q.eof())
        return std::nullopt;
    return NumarLiber{q.field("ID").asInt(), q.field("NRSERIE").asString().trimmed(), q.field("SERIE").asString().trimmed()};
}

// Joined after an "and" in both searches, hence the leading blank. A number is free while both
// columns are null, so a stored 0 also makes it taken.
const QString kLiber = QStringLiteral(" isalocat is null and ISANULAT is null");

} // namespace

// Leaves `q` open on the first range for the caller to read. A range drops out once its current
// number reaches the last one: with nrpinala 50, nrcurent 49 is listed and 50 is not.
void interogareSerii(platform::db::Query& q, DocSerie fel)
{
    q.setSql(QStringLiteral("select * from SERIIDOCUMENTENEW where idindexdoc = :i and iduser = 0 and nrcurent < nrpinala "
                            "and arhivat = 0 order by ID"));
    q.set("i", static_cast<int>(fel));
    q.open();
}

std::optional<NumarLiber> primulNumarLiber(platform::db::Transaction& r, int idSerie)
{
    platform::db::Query q(r);
    q.setSql(QStringLiteral("select first 1 ID, NRSERIE, SERIE from SERIIGENERATENEW where ID_SERIE = :s and") + kLiber +
             QStringLiteral(" order by id"));
    q.set("s", idSerie);
    return primul(q);
}

// Without a user the condition is left out and the search covers the numbers of all users; :u is
// then absent from the SQL and must not be set.
std::optional<NumarLiber> primulNumarGenerat(platform::db::Transaction& r, DocSerie fel, std::optional<int> idUser)
{
    platform::db::Query q(r);
    q.setSql(QStringLiteral("select first 1 ID, NRSERIE, SERIE from SERIIGENERATENEW where idindexdoc = :i and") + kLiber +
             (idUser ? QStringLiteral(" and iduser = :u") : QString()) + QStringLiteral(" order by id"));
    q.set("i", static_cast<int>(fel));
    if (idUser)
        q.set("u", *idUser);
    return primul(q);
}

namespace {

// Where a chosen range's number goes: the invoice's or the receipt's values.
struct NumarDinSerie {
    // References, so an assignment through this struct changes the invoice or receipt itself.
    int& idSerie;
    bool& dinSerie;
    int& idNrSerie;
    int& idNrGenerat;
    QString& nr;
    QString& seria;
};

bool alegeSerie(platform::db::Transaction& r, int idSerie, NumarDinSerie t)
{
    const std::optional<NumarLiber> n = primulNumarLiber(r, idSerie);
    // a range without a free number changes nothing
    if (!n)
        return false;
    t.idSerie = idSerie;
    t.dinSerie = true;
    t.idNrSerie = n->id;
    // the save would otherwise also take the generated number
    t.idNrGenerat = 0;
    t.nr = n->nr;
    t.seria = n->seria;
    return true;
}

} // namespace

bool alegeSerieFactura(platform::db::Transaction& r, Factura& f, int idSerie)
{
    // The members are filled by position and three of them are int references, so two swapped ids
    // would still compile. Keep the order of the struct.
    return alegeSerie(r, idSerie, {f.idSerieFactura, f.nrDinSerie, f.idNrSerieFactura, f.idNrGenerat, f.nrDocument, f.seria});
}

bool alegeSerieIncasare(platform::db::Transaction& r, Factura& f, int idSerie)
{
    IncasareImediata& i = f.incasare;
    return alegeSerie(r, idSerie, {i.idSerieIncasare, i.nrDinSerie, i.idNrSerieIncasare, i.idNrGenerat, i.nrDocument, i.seria});
}

// Works for a new invoice alone, so a stored one keeps its number. Without a free number it
// returns false and leaves the fields as they were.
bool genereazaNumarDocument(platform::db::Transaction& r, Factura& f)
{
    if (f.mod != ModDeschidere::Nou)
        return false;
    const std::optional<NumarLiber> n = primulNumarGenerat(r, DocSerie::Factura, std::nullopt);
    if (!n)
        return false;
    f.idNrGenerat = n->id;
    // The counterpart of alegeSerie: with this left true, the save would also draw a number from
    // the range.
    f.nrDinSerie = false;
    f.nrDocument = n->nr;
    f.seria = n->seria;
    return true;
}

// Fills the receipt with the whole invoice total as a starting proposal. A total of exactly 0 is
// refused before anything changes. The result is true even when no free number or default account
// is found; those fields then keep their earlier values.
bool pregatesteIncasare(platform::db::Transaction& r, Factura& f, double totalCuTva, double totalValuta, int idUtilizator,
                        const QDate& azi)
{
    if (totalCuTva == 0)
        return false;
    IncasareImediata& i = f.incasare;
    i.sumaRon = totalCuTva;
    i.sumaValuta = totalValuta;
    i.data = azi;
    // Takes the invoice number as it is at this moment; a number changed later does not reach this
    // text.
    i.explicatii = QStringLiteral("Incasare factura nr. ") + f.nrDocument;
    if (const std::optional<NumarLiber> n = primulNumarGenerat(r, DocSerie::Incasare, idUtilizator)) {
        i.idNrGenerat = n->id;
        i.nrDinSerie = false;
        i.nrDocument = n->nr;
        i.seria = n->seria;
    }
    platform::db::Query q(r);
    q.setSql(QStringLiteral("select c.IDCONTDEBIT, c.IDNOTA, d.DENCONT, n.NRNOTA from CONTARITREZO c "
                            "left join NCONT d on d.IDCONT = c.IDCONTDEBIT left join NOMNOTE n on n.IDNOTA = c.IDNOTA "
                            "where c.ID = 7"));
    q.open();
    // The account and the note are taken together, and just when the row names a debit account.
    if (!q.eof() && q.field("IDCONTDEBIT").asInt() != 0) {
        i.idContIncasare = q.field("IDCONTDEBIT").asInt();
        i.contIncasare = q.field("DENCONT").asString().trimmed();
        i.idNota = q.field("IDNOTA").asInt();
        i.nrNota = q.field("NRNOTA").asInt();
    }
    return true;
}

// Rounds to two decimals with exact halves going to the even digit: 0.125 at rate 1 gives 12.5,
// then 12, so 0.12, while 0.375 gives 0.38.
double sumaIncasareInRon(double valuta, double curs)
{
    return std::nearbyint(valuta * curs * 100) / 100;   // the default rounding mode: halves to even
}

// Works in the caller's transaction, so the mark and the range's new position are stored or undone
// together with the receipt. A receipt whose number did not come from a range is left alone.
void marcheazaNumarIncasareDinSerie(platform::db::Transaction& tr, const Factura& f, const QString& utilizator)
{
    const IncasareImediata& i = f.incasare;
    if (!i.nrDinSerie || i.idNrSerieIncasare == 0)
        return;
    marcheazaNumarAlocat(tr, i.idNrSerieIncasare, {0, f.idPartener, f.client.trimmed(), utilizator});
    bool intreg = false;
    const int nr = i.nrDocument.trimmed().toInt(&intreg);
    // A number that is not a plain integer, such as "A15", is marked as allocated but cannot move
    // the range forward; "0015" moves it to 15.
    if (!intreg)
        return;
    platform::db::Query u(tr);
    u.setSql(QStringLiteral("update SERIIDOCUMENTENEW set NRCURENT = :n where ID = :id"));
    u.set("n", nr).set("id", i.idSerieIncasare);
    u.execute();
}

} // namespace sales

namespace sales {

// An empty symbol clears the account. On a refusal the message is returned and the receipt keeps
// its previous account, as the fields are written after both tests.
std::optional<QString> schimbaContIncasare(platform::db::Transaction& r, const QString& tabelaConturi, Factura& f,
                                           const QString& simbol)
{
    IncasareImediata& i = f.incasare;
    const QString text = simbol.trimmed();
    if (text.isEmpty()) {
        i.idContIncasare = 0;
        i.contIncasare.clear();
        return std::nullopt;
    }
    // The same symbol with an id already found needs no second search; without the id it is looked
    // up again.
    if (text == i.contIncasare && i.idContIncasare != 0)
        return std::nullopt;
    platform::db::Query q(r);
    q.setSql(QStringLiteral("select IDCONT, FELCONT from ") + platform::db::checkedIdentifier(tabelaConturi) +
             QStringLiteral(" where DENCONT = :d"));
    q.set("d", text);
    q.open();
    if (q.eof())
        return QStringLiteral("Contul introdus nu exista in baza de date !!!");
    // Just an account of kind "F" is accepted for the receipt.
    if (q.field("FELCONT").asString().trimmed() != QLatin1String("F"))
        return QStringLiteral("Contul introdus nu este analitic !!!");
    i.idContIncasare = q.field("IDCONT").asInt();
    i.contIncasare = text;
    return std::nullopt;
}

void schimbaNotaIncasare(platform::db::Transaction& r, Factura& f, double nr)
{
    IncasareImediata& i = f.incasare;
    const int numar = int(shell::RotunjireLaIntreg(nr));
    // Cleared before the search, so 0 or a number missing from NOMNOTE leaves the receipt without
    // a note and not with the previous one.
    i.idNota = i.nrNota = 0;
    if (numar == 0)
        return;
    platform::db::Query q(r);
    q.setSql(QStringLiteral("select IDNOTA, NRNOTA from NOMNOTE where NRNOTA = :n"));
    q.set("n", numar);
    q.open();
    if (q.eof())
        return;
    i.idNota = q.field("IDNOTA").asInt();
    i.nrNota = q.field("NRNOTA").asInt();
}

// Returns the code and name to show, or two empty texts when the code is blank or unknown; in both
// cases the earlier category is gone.
std::pair<QString, QString> schimbaCategorieIncasare(platform::db::Transaction& r, Factura& f, const QString& cod)
{
    f.incasare.idCategorie = 0;
    if (cod.trimmed().isEmpty())
        return {};
    platform::db::Query q(r);
    q.setSql(QStringLiteral("select ID, CODCATEG, DENCATEG from CATEGORIITREZ where lower(CODCATEG) = lower(:c) and "
                            "APLICABIL = 'Incasari'"));
    q.set("c", cod.trimmed());
    q.open();
    if (q.eof())
        return {};
    f.incasare.idCategorie = q.field("ID").asInt();
    // The search ignores case, so the code is returned as the table spells it. The name is cut to
    // 50 characters.
    return {q.field("CODCATEG").asString().trimmed(), q.field("DENCATEG").asString().trimmed().left(50)};
}

} // namespace sales
