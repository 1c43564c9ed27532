/*
 * Loads, checks and saves one commercial article, and converts its list price between lei and
 * currency. Three fixed lists of column names drive the row: the same names are the keys of
 * ArticolComercial, the columns in the SQL and the parameter names. A caller first asks
 * RefuzArticolComercial for an objection, because SalveazaArticolComercial does not repeat those
 * checks. The save writes the article row, then a history row if the revision changed, then the
 * optional stock item and its link, all on the transaction passed in.
 */
#include "catalog/commercial_card.h"
#include "catalog/commercial_catalogue.h"

#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/text/rounding.h"

namespace catalog {

namespace {

const QString kMesajCod = QStringLiteral("Codul de articol %1 exista in baza de date !!!");
const QString kMesajDenumire = QStringLiteral("Articolul cu denumirea %1 exista in baza de date !!!");

// A name added to one of the three lists joins the load, the update and the insert together, so it
// must be a real column of PRODUSEFINITE. The names go into the SQL text as they stand.
QStringList toateColoanele()
{
    return TexteArticolComercial() + NumereArticolComercial() + IndicatoriArticolComercial();
}

// Because parameters are named after their columns, the update and the insert are both bound here.
// :idart and :dr are in none of the lists and remain for the caller to set.
void legaParametri(platform::db::Query& q, const ArticolComercial& a)
{
    for (const QString& c : TexteArticolComercial())
        q.set(c, a.text(c));
    for (const QString& c : NumereArticolComercial())
        q.set(c, a.numar(c));
    // bifat is true for 1 alone, so a null or another number held in a flag is written back as 0.
    for (const QString& c : IndicatoriArticolComercial())
        q.set(c, a.bifat(c) ? 1 : 0);
}

// Both sides are lowercased, so "Ab1" collides with a stored "AB1". The column name is pasted into
// the SQL and must stay a literal from this code; only the value is bound.
bool exista(platform::db::Transaction& tr, const char* coloana, const QString& valoare)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 1 from PRODUSEFINITE where lower(%1) = :v").arg(QLatin1String(coloana)));
    q.set("v", valoare.toLower());
    q.open();
    return !q.eof();
}

// The IDUM of the unit named so, made when missing; no name is the unit "-" (0).
int unitate(platform::db::Database& db, platform::db::Transaction& w, const QString& nume)
{
    if (nume.trimmed().isEmpty())
        return 0;
    platform::db::Query q(w);
    q.setSql(QStringLiteral("select first 1 IDUM from UM where lower(DENUMIRE) = :n"));
    q.set("n", nume.trimmed().toLower());
    q.open();
    if (!q.eof())
        return q.field(0).asInt();
    // The new unit keeps the letter case typed, though the search above ignores it: "Buc" typed
    // when "buc" exists returns the old row's id instead of making a second unit.
    const int id = shell::UrmatoareaValoareGenerator(QStringLiteral("gum"), db, w, 1);
    platform::db::Query ins(w);
    ins.setSql(QStringLiteral("insert into UM (IDUM, DENUMIRE) values (:id, :n)"));
    ins.set("id", id).set("n", nume.trimmed());
    ins.execute();
    return id;
}

// Points the stock items with the article's code at idArt, or makes a stock item when there is
// none, and in both cases ends by writing the correspondence row.
void legaDeStoc(platform::db::Database& db, platform::db::Transaction& w, const ArticolComercial& a, int idArt,
                const Stampila& st)
{
    const QString cod = a.text(QStringLiteral("CODARTICOL"));
    platform::db::Query q(w);
    q.setSql(QStringLiteral("update PRODUSE set IDPRODSERIE = :id where lower(IDPROD) = :c"));
    q.set("id", idArt).set("c", cod.toLower());
    q.execute();
    // The update doubles as the existence test: zero rows touched means that no stock item has
    // this code. An existing item gets only the new IDPRODSERIE; its other columns are left alone.
    if (q.rowsAffected() == 0) {
        const int umLiv = unitate(db, w, a.text(QStringLiteral("UM")));
        // without a stock unit the item is kept in its delivery unit
        const QString stoc = a.text(QStringLiteral("UMLIV"));
        // With UM "buc" and UMLIV "cutie", IDUMLIV gets the id of "buc", while IDUM and IDUMSEC
        // get that of "cutie". Either unit is created on the way if it is missing.
        const int umStoc = stoc.isEmpty() ? umLiv : unitate(db, w, stoc);
        platform::db::Query ins(w);
        ins.setSql(QStringLiteral(
            "insert into PRODUSE (IDPROD, DENUMIRE, DENTIPARIBIL, IDUM, IDUMSEC, IDUMLIV, CODINTERN, CALITATEMATERIAL, "
            "IDPRODSERIE, ARHIVAT, PARITATE, ISCODBAREUNIC, CODARTFURN, OBSERVATII, LUNGIME, LATIME, INALTIME, DIAMETRU, "
            "DIAMETRU_INT, GROSIME, GREUTATE, MASANETA_LUNG, VOLUM, SUPRAFATA, UMMSNETA, UMLUNGIME, UMLATIME, UMINALTIME, "
            "UMDIAMETRU, UMDIAMETRU_I, UMGROSIME, UMVOLUM, UMSUPRAFATA, UMMSNETAKG, UMMSNETALG, CODIMPORT, ARTCOMPUS, "
            "TIPARTICOL, CODINTRASTAT, CATEGORIE, PACHET, OPERATOR, DATAOP, ORAOP) values (:CODARTICOL, :DENUMIRE, :DENUMIRE, "
            ":idumstoc, :idumstoc, :idumliv, :CODINTERN, :CALITATEMATERIAL, :idart, 0, 1, 'F', :CODARTFURN, :OBSERVATII, :LUNGIME, "
            ":LATIME, :INALTIME, :DIAMETRU, :DIAMETRU_INT, :GROSIME, :MASANETA, :MASANETA_LUNG, :VOLUM, :SUPRAFATA, :UMMSNETA, "
            ":UMLUNGIME, :UMLATIME, :UMINALTIME, :UMDIAMETRU, :UMDIAMETRU_I, :UMGROSIME, :UMVOLUM, :UMSUPRAFATA, :UMMSNETAKG, "
            ":UMMSNETALG, :CODIMPORT, :ARTCOMPUS, :TIPARTICOL, :CODINTRASTAT, :CATEGORIE, :PACHET, :op, :d, :o)"));
        // The names are read back from the statement, and those found in the text or amount list
        // take the article's value. The rest (:ARTCOMPUS, the unit ids, :idart and the stamp) are
        // set after the loop; a new parameter outside both lists needs a set of its own there.
        for (const QString& p : ins.paramNames()) {
            if (TexteArticolComercial().contains(p))
                ins.set(p, a.text(p));
            else if (NumereArticolComercial().contains(p))
                ins.set(p, a.numar(p));
        }
        ins.set("ARTCOMPUS", a.bifat(QStringLiteral("ARTCOMPUS")) ? 1 : 0);
        ins.set("idumstoc", umStoc).set("idumliv", umLiv).set("idart", idArt);
        ins.set("op", st.operatorNume).set("d", st.data).set("o", st.ora);
        ins.execute();
    }
    AdaugaCorespondenta(w, {idArt}, cod, st);
}

} // namespace

const QStringList& TexteArticolComercial()
{
    static const QStringList c{
        "CODARTICOL", "DENUMIRE",  "REVIZIE",   "UM",         "UMLIV",        "TIPARTICOL", "CODINTRASTAT", "UMMSNETA",
        "CODIMPORT",  "CATEGORIE", "PACHET",    "CODINTERN",  "CALITATEMATERIAL", "UMLUNGIME", "UMLATIME", "UMINALTIME",
        "UMDIAMETRU", "UMDIAMETRU_I", "UMGROSIME", "UMMSNETAKG", "UMMSNETALG", "UMVOLUM",   "UMSUPRAFATA",  "GRUPA",
        "CODARTFURN", "OBSERVATII", "MONEDA",   "CARACTERISTICI"};
    return c;
}

const QStringList& NumereArticolComercial()
{
    static const QStringList c{"MASANETA", "LUNGIME",       "LATIME", "INALTIME", "DIAMETRU",  "DIAMETRU_INT",
                               "GROSIME",  "MASANETA_LUNG", "VOLUM",  "SUPRAFATA", "PRETVAL", "PRETUNITAR"};
    return c;
}

const QStringList& IndicatoriArticolComercial()
{
    static const QStringList c{"ISREVIZIE", "OPTIMIZARE", "ARTCOMPUS"};
    return c;
}

std::optional<ArticolComercial> IncarcaArticolComercial(platform::db::Transaction& tr, int idArt)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from PRODUSEFINITE where IDART = :id"));
    q.set("id", idArt);
    q.open();
    if (q.eof())
        return std::nullopt;
    ArticolComercial a;
    for (const QString& c : toateColoanele())
        a.v.insert(c, q.field(c).value());
    // DATAREVIZIE is in none of the lists, so a save does not write this value back: it chooses
    // :dr itself.
    a.v.insert(QStringLiteral("DATAREVIZIE"), q.field("DATAREVIZIE").value());
    return a;
}

// The first failure ends the checks, so an article lacking both name and code is reported for its
// name. The empty tests come before the lookups, which therefore never search for an empty code or
// name.
QString RefuzArticolComercial(platform::db::Transaction& tr, const ArticolComercial& a, bool modificare,
                              const ArticolIncarcat& incarcat)
{
    const QString cod = a.text(QStringLiteral("CODARTICOL"));
    const QString denumire = a.text(QStringLiteral("DENUMIRE"));
    if (denumire.isEmpty())
        return QStringLiteral("Introduceti denumirea articolului");
    if (cod.isEmpty())
        return QStringLiteral("Introduceti cod articol comercial");
    // a change compares only what differs from the values as loaded (exactly)
    if ((!modificare || cod != incarcat.cod) && exista(tr, "CODARTICOL", cod))
        return kMesajCod.arg(cod);
    if ((!modificare || denumire != incarcat.denumire) && exista(tr, "DENUMIRE", denumire))
        return kMesajDenumire.arg(denumire);
    // The unit is demanded only of a new article; a change may be saved without one.
    if (!modificare && a.text(QStringLiteral("UM")).isEmpty())
        return QStringLiteral("Introduceti unitatea de masura ");
    return {};
}

int SalveazaArticolComercial(platform::db::Database& db, platform::db::Transaction& w, const ArticolComercial& a,
                             const SalvareArticolComercial& s)
{
    const QStringList coloane = toateColoanele();
    const bool revizie = a.bifat(QStringLiteral("ISREVIZIE"));
    int idArt = s.incarcat.idArt;
    platform::db::Query q(w);
    if (s.modificare) {
        QStringList perechi;
        for (const QString& c : coloane)
            perechi << c + QStringLiteral(" = :") + c;
        // Each pair reads like "UM = :UM", which is what lets legaParametri bind by column name.
        q.setSql(QStringLiteral("update PRODUSEFINITE set %1, DATAREVIZIE = :dr where IDART = :idart").arg(perechi.join(", ")));
    } else {
        // The id is drawn before the insert because the row, the stock link and the return value
        // all need it.
        idArt = shell::UrmatoareaValoareGenerator(QStringLiteral("GEN_PRODUSEFINITE_ID"), db, w, 1);
        // The pattern supplies the first colon and the join the others: columns A and B give "A,
        // B" and ":A, :B".
        q.setSql(QStringLiteral("insert into PRODUSEFINITE (IDART, %1, DATAREVIZIE) values (:idart, :%2, :dr)")
                     .arg(coloane.join(", "), coloane.join(", :")));
    }
    legaParametri(q, a);
    q.set("idart", idArt);
    // Each save with ISREVIZIE ticked stamps the save's date, even if REVIZIE is unchanged; a save
    // without the tick clears the date.
    if (revizie)
        q.set("dr", s.st.data);
    else
        q.setNull("dr");
    q.execute();

    const QString revizieNoua = a.text(QStringLiteral("REVIZIE"));
    // A new article has no earlier revision to record. For a change, going from "A" to "B" writes
    // REVIZIEACT "B" and REVIZIEANT "A", valid from the revision date that was loaded until the
    // date of this save.
    if (s.modificare && revizieNoua != s.incarcat.revizie) {
        platform::db::Query h(w);
        h.setSql(QStringLiteral("insert into ISTORICREVIZIICOM (IDART, REVIZIEACT, REVIZIEANT, DELADATA, PINALADATA, OPERATOR, "
                                "DATAOP, ORAOP) values (:id, :act, :ant, :de, :pina, :op, :d, :o)"));
        // no stored revision date is the zero date of the day count
        const QDate de = s.incarcat.dataRevizie.isValid() ? s.incarcat.dataRevizie : QDate(1899, 12, 30);
        h.set("id", idArt).set("act", revizieNoua).set("ant", s.incarcat.revizie).set("de", de).set("pina", s.st.data);
        h.set("op", s.st.operatorNume).set("d", s.st.data).set("o", s.st.ora);
        h.execute();
    }
    if (s.inDosarPrincipal)
        legaDeStoc(db, w, a, idArt, s.st);
    return idArt;
}

// The query sets no order, so when several units share the prefix, which one comes back is up to
// the database.
QString UnitatePrefix(platform::db::Transaction& tr, const QString& text)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 DENUMIRE from UM where lower(DENUMIRE) starting with :t"));
    q.set("t", text.trimmed().toLower());
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

double PretInLei(double pretValuta, double curs)
{
    return shell::RotunjireZecimale(4, curs * pretValuta);
}

// A rate of 0 gives 0 instead of a division by zero. At a rate of 4.97, 52.185 lei give 10.5 in
// currency, and PretInLei turns 10.5 back into 52.185.
double PretInValuta(double pretLei, double curs)
{
    return curs == 0 ? 0 : shell::RotunjireZecimale(4, pretLei / curs);
}

} // namespace catalog
