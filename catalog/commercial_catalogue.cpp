/*
 * Lists the commercial articles with their stock items and revisions, and makes bulk changes to
 * chosen articles. The Deschide functions fill and open a query owned by the caller, who then
 * reads the rows from it. The bulk changes build one statement, bind the values shared by the
 * whole batch, and run it once per article through pentruFiecare. Links between articles and stock
 * items are written from either side with the same statement, prepared by legatura.
 */
#include "catalog/commercial_catalogue.h"

#include "shell/text/rounding.h"

namespace catalog {

namespace {

// The column each "Optiuni filtru" entry filters on.
const char* const kColoaneFiltru[] = {"DENUMIRE", "CODARTICOL", "GRUPA", "CARACTERISTICI"};

// Only :id changes between runs, so the SQL and every other parameter must be set before the call
// and are expected to keep their values. An empty list runs nothing.
void pentruFiecare(platform::db::Query& q, const QList<int>& ids)
{
    for (int id : ids) {
        q.set("id", id);
        q.execute();
    }
}

} // namespace

// The order must match kColoaneFiltru, since the position chosen here is the index into that
// array: position 2, "Grupa", filters on GRUPA.
const QStringList& OptiuniFiltruCatalog()
{
    static const QStringList o{QStringLiteral("Denumire"), QStringLiteral("Cod articol"), QStringLiteral("Grupa"),
                               QStringLiteral("Caracteristici tehnice")};
    return o;
}

void DeschideCatalogComercial(platform::db::Query& q, const FiltruCatalog& f)
{
    // A position outside 0 to 3 falls back to DENUMIRE, which also keeps the array index in range.
    const int i = f.optiune >= 0 && f.optiune < 4 ? f.optiune : 0;
    // the column comes from the fixed list above, never from typed text
    QString sql = QStringLiteral("select p.*, trim(coalesce(p.UMMSNETAKG, '')) || '/' || trim(coalesce(p.UMMSNETALG, '')) as UMMSLKG "
                                 "from PRODUSEFINITE p where p.IDART <> 0 and lower(p.%1) like :f")
                      .arg(QLatin1String(kColoaneFiltru[i]));
    // A null ARHIVAT counts as not archived; without the coalesce such articles would drop out of
    // the normal list.
    if (!f.arhivate)
        sql += QStringLiteral(" and coalesce(p.ARHIVAT, 0) = 0");
    q.setSql(sql);
    // Typed text " Sur" becomes "sur%", compared with the lowercased column. The bound value
    // carries the wildcard, so the SQL stays the same for each text.
    q.set("f", f.text.trimmed().toLower() + QLatin1Char('%'));
    q.open();
}

// Both joins are inner, so a link whose IDPROD has no row in PRODUSE is left out as well.
void DeschideArticoleCorespondente(platform::db::Query& q, int idArt)
{
    q.setSql(QStringLiteral("select p.IDPROD, p.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, u.DENUMIRE as UM, p.DENTIPARIBIL, "
                            "p.DENUMIREENGLEZA, p.CATEGORIE, p.PACHET "
                            "from CORESPARTICOLE c join PRODUSE p on p.IDPROD = c.IDPROD join UM u on u.IDUM = p.IDUM "
                            "where c.IDPRODCOMERCIAL = :id"));
    q.set("id", idArt);
    q.open();
}

void DeschideIstoricRevizii(platform::db::Query& q, int idArt)
{
    q.setSql(QStringLiteral("select * from ISTORICREVIZIICOM where IDART = :id order by ID"));
    q.set("id", idArt);
    q.open();
}

QList<std::pair<QString, QString>> Monede(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select SIMBOL, DENUMIRE from MONEDE order by IDMONEDA"));
    q.open();
    QList<std::pair<QString, QString>> out;
    for (; !q.eof(); q.next())
        out.push_back({q.field(0).asString().trimmed(), q.field(1).asString().trimmed()});
    return out;
}

QStringList GrupeComerciale(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select distinct DENUMIRE from GRUPAPRODUSE where DENUMIRE is not null order by 1"));
    q.open();
    QStringList out;
    for (; !q.eof(); q.next())
        out << q.field(0).asString();
    return out;
}

void StergeArticolComercial(platform::db::Transaction& w, int idArt)
{
    platform::db::Query q(w);
    q.setSql(QStringLiteral("delete from PRODUSEFINITE where IDART = :id"));
    q.set("id", idArt);
    q.execute();
}

void AplicaTextComercial(platform::db::Transaction& w, const QList<int>& ids, TextComercial camp, const QString& text)
{
    // The column name comes from the enum, with CARACTERISTICI as the branch for whatever is
    // neither Grupa nor Moneda; a new enum value needs its own case here.
    const char* coloana = camp == TextComercial::Grupa ? "GRUPA" : camp == TextComercial::Moneda ? "MONEDA" : "CARACTERISTICI";
    platform::db::Query q(w);
    q.setSql(QStringLiteral("update PRODUSEFINITE set %1 = :v where IDART = :id").arg(QLatin1String(coloana)));
    q.set("v", text.trimmed());
    pentruFiecare(q, ids);
}

void SeteazaIndicatorComercial(platform::db::Transaction& w, const QList<int>& ids, IndicatorComercial camp, bool valoare)
{
    platform::db::Query q(w);
    q.setSql(QStringLiteral("update PRODUSEFINITE set %1 = :v where IDART = :id")
                 .arg(camp == IndicatorComercial::Arhivat ? QStringLiteral("ARHIVAT") : QStringLiteral("OPTIMIZARE")));
    q.set("v", valoare ? 1 : 0);
    pentruFiecare(q, ids);
}

// For kind 1, price 10 and rate 4.97 with conversion, PRETVAL becomes 10 and PRETUNITAR 49.7; for
// kind 2, price 49.7 gives PRETVAL 10. The given price is stored as it came, and only the
// converted one is rounded.
void AplicaPretLista(platform::db::Transaction& w, const QList<int>& ids, int tip, double pret, double curs, bool converteste)
{
    if (tip != PretListaValuta && tip != PretListaLei)
        return;
    // Without conversion, or at rate 0, the other price column keeps its old value. The test also
    // guards the division by curs below.
    const bool siCelalalt = converteste && curs != 0;
    const QString dat = tip == PretListaValuta ? QStringLiteral("PRETVAL") : QStringLiteral("PRETUNITAR");
    const QString alt = tip == PretListaValuta ? QStringLiteral("PRETUNITAR") : QStringLiteral("PRETVAL");
    platform::db::Query q(w);
    if (siCelalalt) {
        q.setSql(QStringLiteral("update PRODUSEFINITE set %1 = :p, %2 = :a where IDART = :id").arg(dat, alt));
        q.set("a", shell::RotunjireZecimale(4, tip == PretListaValuta ? curs * pret : pret / curs));
    } else {
        q.setSql(QStringLiteral("update PRODUSEFINITE set %1 = :p where IDART = :id").arg(dat));
    }
    q.set("p", pret);
    pentruFiecare(q, ids);
}

// An article in EUR at 10, rate 4.97 and quantity 3, gives pretValuta 10, pretLei 49.7, valoareLei
// 149.1 and valoareValuta 30. For RON the lei price is the base and the currency price is derived.
// A base price of 0 returns with every field unset, the values included.
PreturiLinieOferta PreturiDinArticol(const QString& moneda, double pretVal, double pretUnitar, double curs,
                                     std::optional<double> cantitate)
{
    PreturiLinieOferta p;
    if (moneda.trimmed() != u"RON") {
        if (pretVal == 0)
            return p;
        p.pretValuta = pretVal;
        if (curs != 0)
            p.pretLei = shell::RotunjireZecimale(4, curs * pretVal);
    } else {
        if (pretUnitar == 0)
            return p;
        p.pretLei = pretUnitar;
        if (curs != 0)
            p.pretValuta = shell::RotunjireZecimale(4, pretUnitar / curs);
    }
    // a price the line does not get gives no value in that currency
    if (cantitate) {
        // The value is computed from the price already rounded to 4 decimals, so it agrees with
        // the price given to the line.
        if (p.pretLei)
            p.valoareLei = shell::RotunjireZecimale(2, *p.pretLei * *cantitate);
        if (p.pretValuta)
            p.valoareValuta = shell::RotunjireZecimale(2, *p.pretValuta * *cantitate);
    }
    return p;
}

namespace {

// Prepares the link statement and binds the stamp, leaving :p and :id to the caller. Linking a
// pair that already exists renews its operator, date and time instead of adding a second row.
void legatura(platform::db::Query& q, const Stampila& st)
{
    q.setSql(QStringLiteral("update or insert into CORESPARTICOLE (IDPROD, IDPRODCOMERCIAL, OPERATOR, DATAOP, ORAOP) "
                            "values (:p, :id, :op, :d, :o) matching (IDPROD, IDPRODCOMERCIAL)"));
    q.set("op", st.operatorNume).set("d", st.data).set("o", st.ora);
}

} // namespace

// The stock item is fixed and the article varies; LeagaArticoleStoc does the reverse with the same
// statement.
void AdaugaCorespondenta(platform::db::Transaction& w, const QList<int>& ids, const QString& idProd, const Stampila& st)
{
    platform::db::Query q(w);
    legatura(q, st);
    q.set("p", idProd);
    pentruFiecare(q, ids);
}

void LeagaArticoleStoc(platform::db::Transaction& w, const QStringList& coduri, int idArt, const Stampila& st)
{
    platform::db::Query q(w);
    legatura(q, st);
    q.set("id", idArt);
    for (const QString& c : coduri) {
        q.set("p", c);
        q.execute();
    }
}

// Each run removes one exact pair, so links from the same stock items to other articles remain; a
// code that is not linked deletes nothing.
void StergeCorespondente(platform::db::Transaction& w, int idArt, const QStringList& coduri)
{
    platform::db::Query q(w);
    q.setSql(QStringLiteral("delete from CORESPARTICOLE where IDPRODCOMERCIAL = :id and IDPROD = :p"));
    q.set("id", idArt);
    for (const QString& c : coduri) {
        q.set("p", c);
        q.execute();
    }
}

} // namespace catalog
