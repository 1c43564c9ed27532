/*
 * Finds the template for a pair of accounts by trying ever wider account patterns against
 * SABLOANE, after looking at choices already made for the document. GasesteSablon drives it:
 * memory first, then CACHESABLOANE, then the ladder search. One CautareSablon keeps its queries
 * prepared between lines, which works because the kind and the keys are fixed at construction. New
 * choices stay in memory until SalveazaAlegerile is called, so a caller that records choices must
 * call it to keep them.
 */
#include "ledger/posting_search.h"
#include "shell/core/write_pattern.h"

namespace ledger {

// The search loops rely on this reaching the empty text: 371 gives 37*, then 3*, then *, then
// nothing. Once the star is there, each step is one character shorter.
QString GeneralizeazaCont(const QString& cont)
{
    QString t = cont;
    if (t.endsWith(QLatin1Char('*')))
        t.chop(1);
    if (t.isEmpty())
        return {};
    t.chop(1);
    return t + QLatin1Char('*');
}

void MesajFaraSablon(shell::Mesaje& mesaje)
{
    mesaje.eroare(QStringLiteral("Korvane"),
                  QStringLiteral("Nu pot efectua nota contabila. Nu gasesc nici un sablon pentru aceste operatiuni !!!! "));
}

CautareSablon::CautareSablon(platform::db::Transaction& tr, const QString& tipOp, CheiSablon chei)
    : tr_(tr), tipOp_(tipOp), chei_(std::move(chei))
{
}

CautareSablon::~CautareSablon() = default;

// A key is added when it is present, not when it is true: tvaLaIncasare holding 0 still restricts
// the query to 0. The tests must stay the same as in legaCheile, or a parameter would be left
// unbound or bound without a place in the SQL.
QString CautareSablon::conditiiChei() const
{
    QString c;
    if (chei_.tvaLaIncasare)
        c += QStringLiteral(" and TVALAINCASARE=:tvalaincasare");
    if (chei_.taxareInversa)
        c += QStringLiteral(" and TAXAREINVERSA=:taxareinversa");
    if (!chei_.codSablon.isEmpty())
        c += QStringLiteral(" and CODSABLON=:codsablon");
    return c;
}

void CautareSablon::legaCheile(platform::db::Query& q) const
{
    if (chei_.tvaLaIncasare)
        q.set("tvalaincasare", *chei_.tvaLaIncasare);
    if (chei_.taxareInversa)
        q.set("taxareinversa", *chei_.taxareInversa);
    if (!chei_.codSablon.isEmpty())
        q.set("codsablon", chei_.codSablon);
}

// The separator character keeps different triples apart: without it, source 40 with destination 11
// and source 401 with destination 1 would give the same key.
QString CautareSablon::cheie(const QString& idDoc, const QString& sursa, const QString& dest)
{
    return idDoc + QChar(0x1f) + sursa + QChar(0x1f) + dest;
}

// Nothing here looks for an earlier entry, so a second call for the same accounts queues a second
// row. GasesteSablon avoids that by asking CautaInBazaDeDate first.
void CautareSablon::Inregistreaza(const QString& idDoc, const QString& sursa, const QString& dest, const SablonGasit& s)
{
    alese_.insert(cheie(idDoc, sursa, dest), s);
    deScris_.push_back({idDoc, sursa, dest, s});
}

bool CautareSablon::SalveazaAlegerile(platform::db::Transaction& trCache)
{
    if (deScris_.isEmpty())
        return true;
    const bool scrise = shell::ScrieInBazaTacut(trCache, [&] {
        platform::db::Query q(trCache);
        q.setSql(QStringLiteral(
            "insert into cachesabloane(iddoc,sursa,dest,vsursa,vdest,idsablon,TVALAINCASARE,CODSABLON) "
            "values (:iddoc,:sursa,:dest,:vsursa,:vdest,:idsablon,:TVALAINCASARE,:CODSABLON) "));
        for (const Alegere& a : deScris_) {
            q.set("iddoc", a.idDoc);
            q.set("sursa", a.sursa);
            q.set("dest", a.dest);
            q.set("vsursa", a.sablon.vSursa);
            q.set("vdest", a.sablon.vDest);
            q.set("idsablon", a.sablon.idSablon);
            q.set("TVALAINCASARE", chei_.tvaLaIncasare.value_or(0));
            q.set("CODSABLON", chei_.codSablon);
            q.execute();
        }
    });
    // After a failed write the queue is kept, so a later call tries the same rows again.
    if (scrise)
        deScris_.clear();
    return scrise;
}

std::optional<SablonGasit> CautareSablon::CautaInBazaDeDate(const QString& sursa, const QString& dest, const QString& idDoc)
{
    const QString k = cheie(idDoc, sursa, dest);
    if (auto it = alese_.constFind(k); it != alese_.constEnd())
        return *it;
    if (!cache_) {
        cache_ = std::make_unique<platform::db::Query>(tr_);
        cache_->setSql(QStringLiteral("select first 1 IDSABLON, VSURSA, VDEST from CACHESABLOANE "
                                      "where IDDOC=:iddoc and SURSA=:sursa and DEST=:dest")
                       + conditiiChei());
    }
    platform::db::Query& q = *cache_;
    q.set("iddoc", idDoc);
    q.set("sursa", sursa);
    q.set("dest", dest);
    legaCheile(q);
    q.open();
    std::optional<SablonGasit> r;
    if (!q.eof()) {
        r = SablonGasit{q.field("IDSABLON").asInt(), q.field("VSURSA").asString(), q.field("VDEST").asString()};
        // A row read from the table goes only into the memory map, not into deScris_, since it is
        // already stored.
        alese_.insert(k, *r);
    }
    q.close();
    return r;
}

// A template query of the search: prepared once, with the kind and the
// document's keys; true when a template answers. The query stays open on its
// row for the caller to read, and is closed by the next run.
bool CautareSablon::sabloane(std::unique_ptr<platform::db::Query>& q, const QString& conditie, const QString& sursa,
                             const std::optional<QString>& dest)
{
    // The SQL is built on the first run only, so each query member must always be passed with the
    // same condition.
    if (!q) {
        q = std::make_unique<platform::db::Query>(tr_);
        q->setSql(QStringLiteral("select first 1 IDSABLON from SABLOANE where ") + conditie
                  + QStringLiteral(" and TIPOP=:tipop") + conditiiChei());
    }
    ++interogari_;
    q->close();
    q->set("sursa", sursa);
    // existaSursa passes no destination because its SQL has no :dest parameter.
    if (dest)
        q->set("dest", *dest);
    q->set("tipop", tipOp_);
    legaCheile(*q);
    q->open();
    return !q->eof();
}

std::optional<SablonGasit> CautareSablon::exact(const QString& s, const QString& d)
{
    if (!sabloane(exact_, QStringLiteral("SURSA=:sursa and DEST=:dest"), s, d))
        return std::nullopt;
    return SablonGasit{exact_->field("IDSABLON").asInt(), s, d};
}

bool CautareSablon::existaSursa(const QString& s)
{
    return sabloane(sursa_, QStringLiteral("SURSA=:sursa"), s, std::nullopt);
}

// Only the first characters are compared, 371.01 and 401 becoming 3% and 4%. One query can thus
// end the search before the ladder runs its many.
bool CautareSablon::preVerificare(const QString& sursa, const QString& dest)
{
    return sabloane(pre_, QStringLiteral("SURSA like :sursa and DEST like :dest"), sursa.left(1) + QLatin1Char('%'),
                    dest.left(1) + QLatin1Char('%'));
}

// For 371 and 401 the first loop tries 37*, 3*, * and the empty text with 401, then the same
// sources with 40*, 4* and *. It never pairs the exact source with a widened destination, so the
// second loop adds pairs such as 371 with 40*. The first match wins, so the loop order decides
// which template is used.
std::optional<SablonGasit> CautareSablon::ambeleConturi(const QString& sursa, const QString& dest)
{
    if (auto r = exact(sursa, dest))
        return r;
    if (!preVerificare(sursa, dest))
        return std::nullopt;
    // destination first: every destination pattern with the source's patterns
    for (QString d = dest; !d.isEmpty(); d = GeneralizeazaCont(d)) {
        QString s = sursa;
        do {
            s = GeneralizeazaCont(s);
            if (auto r = exact(s, d))
                return r;
        } while (!s.isEmpty());
    }
    // then source first, the exact source included
    for (QString s = sursa; !s.isEmpty(); s = GeneralizeazaCont(s)) {
        QString d = dest;
        do {
            d = GeneralizeazaCont(d);
            if (auto r = exact(s, d))
                return r;
        } while (!d.isEmpty());
    }
    return std::nullopt;
}

// The source stops at its narrowest form that has a template of any destination, and is not
// widened again afterwards. With templates 37* to 5* and 3* to 4*, the accounts 371 and 401 stop
// at 37*, fail on every form of 401 and find nothing.
std::optional<SablonGasit> CautareSablon::sursaIntai(const QString& sursa, const QString& dest)
{
    QString s = sursa;
    while (!existaSursa(s)) {
        s = GeneralizeazaCont(s);
        if (s.isEmpty())
            return std::nullopt;
    }
    for (QString d = dest; !d.isEmpty(); d = GeneralizeazaCont(d))
        if (auto r = exact(s, d))
            return r;
    return std::nullopt;
}

std::optional<SablonGasit> CautareSablon::CautaSablon(const QString& sursa, const QString& dest, OrdineCautare ordine)
{
    interogari_ = 0;
    return ordine == OrdineCautare::AmbeleConturi ? ambeleConturi(sursa, dest) : sursaIntai(sursa, dest);
}

std::optional<SablonGasit> GasesteSablon(CautareSablon& cautare, const CerereSablon& cerere, shell::Mesaje& mesaje)
{
    if (auto r = cautare.CautaInBazaDeDate(cerere.sursa, cerere.dest, cerere.idDoc))
        return r;
    auto r = cautare.CautaSablon(cerere.sursa, cerere.dest, cerere.ordine);
    if (!r) {
        MesajFaraSablon(mesaje);
        return r;
    }
    // Only a fresh search result gets here, because a cached choice has already returned above.
    if (cerere.inregistreaza)
        cautare.Inregistreaza(cerere.idDoc, cerere.sursa, cerere.dest, *r);
    return r;
}

// Only the table rows go. A CautareSablon still in use keeps its choices in memory and goes on
// answering from them.
void StergeCacheSabloane(platform::db::Transaction& tr, const QString& idDoc)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from cachesabloane where iddoc=:param"));
    q.set("param", idDoc);
    q.execute();
}

} // namespace ledger
