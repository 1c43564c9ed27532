/*
 * Keeps the posting templates: a header row in SABLOANE and its lines in PSABLOANE, tied by
 * idsablon. Saving checks the template in memory, looks for a duplicate on the read transaction,
 * asks the user, then writes header and lines in one block on the write transaction and adds an
 * audit row. Loading reads the two tables back into the same structure, so the way flags and empty
 * values are stored must agree on both sides. The bulk changes share peFiecare, which runs one
 * update per id. The remaining functions supply the editor's lists and check a typed account.
 */
#include "ledger/posting_template_store.h"

#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QDate>
#include <QHash>
#include <QTime>

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Sabloane aplicate");

// The query must arrive with its SQL set and its parameters bound; it is opened here. Its result
// needs the columns ID and DENUMIRE, which both callers get through select *.
QVector<ArticolContabil> articole(platform::db::Query& q)
{
    QVector<ArticolContabil> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field("ID").asInt(), q.field("DENUMIRE").asString().trimmed()});
    return r;
}

// The first refusal of the editor's save, empty when the template may be saved.
QString verifica(const SablonContabil& s)
{
    // Trimming first makes an account of blanks count as missing, in line with the trimmed values
    // that legaAntetul stores.
    const QString sursa = s.sursa.trimmed(), dest = s.dest.trimmed();
    if (dest.isEmpty() || sursa.isEmpty())
        return QStringLiteral("Selectati conturile !!! ");
    if (s.tipOp.trimmed().isEmpty())
        return QStringLiteral("Selectati tipul la care se aplica sablonul !!!");
    if (s.pozitii.isEmpty())
        return QStringLiteral("Nu sunt introduse linii pentru sablon !!! Nu am ce salva");
    for (int i = 0; i < s.pozitii.size(); ++i) {
        const PozitieSablon& p = s.pozitii[i];
        // Messages count lines from 1, the same number scriePozitiile stores as pozitia.
        const QString n = QString::number(i + 1);
        if (p.debit.isEmpty())
            return QStringLiteral("Introduceti contul debitor pentru pozitia ") + n;
        if (p.credit.isEmpty())
            return QStringLiteral("Introduceti contul creditor pentru pozitia ") + n;
        if (p.formula.isEmpty())
            return QStringLiteral("Introduceti formula pentru pozitia ") + n;
        // A line may use a pattern only if it is the template's own source or destination,
        // character for character. With source 371.* and destination 401, a line on 371.* passes
        // and one on 37* is refused. An account without a star is not checked here, and s.sursa
        // and s.dest are compared as given, not trimmed.
        const auto tiparGresit = [&](const QString& cont) {
            return cont.contains(QLatin1Char('*')) && cont != s.sursa && cont != s.dest;
        };
        if (tiparGresit(p.debit))
            return QStringLiteral("La pozitia ") + n
                   + QStringLiteral(" semnul *  aplicat la contul debitor este incorect !!! Nu pot continua salvarea !!! ");
        if (tiparGresit(p.credit))
            return QStringLiteral("La pozitia ") + n
                   + QStringLiteral(" semnul *  aplicat la contul creditor este incorect !!! Nu pot continua salvarea !!! ");
    }
    return {};
}

// Two templates are duplicates when source, destination, kind, the tvalaincasare flag and the code
// all agree. Reverse charge is not compared, so a template differing only in that counts as a
// duplicate. The query does not leave out the template being edited, so it would also find that
// template's own stored row.
bool existaDuplicat(platform::db::Transaction& tr, const SablonContabil& s)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from sabloane where sursa=:param and dest=:param1 and TIPOP=:param2 and "
                            "tvalaincasare=:tvalaincasare and  CODSABLON=:CODSABLON "));
    q.set("param", s.sursa.trimmed());
    q.set("param1", s.dest.trimmed());
    q.set("param2", s.tipOp.trimmed());
    q.set("tvalaincasare", s.tvaLaIncasare ? 1 : 0);
    q.set("CODSABLON", s.codSablon.trimmed());
    q.open();
    return !q.eof();
}

// Lines are numbered from 1 in the order of the list, whatever numbers they had before. Every line
// gets the note type of the header and a fixed journal of 0 with an empty name. The header's
// idSablon must be final before this runs, since it is the only tie between the two tables.
void scriePozitiile(platform::db::Transaction& tr, const SablonContabil& s)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into psabloane (idsablon,pozitia,debit,credit,formula,idformula,idjurnal,denjurnal,"
                            "idnota,isdistinct,negativ,observatii,taxdebitcredit,farajurnal) values (:idsablon,:pozitia,"
                            ":debit,:credit,:formula,:idformula,0,'',:idnota,:isdistinct,:negativ,:observatii,"
                            ":taxdebitcredit,:farajurnal)"));
    for (int i = 0; i < s.pozitii.size(); ++i) {
        const PozitieSablon& p = s.pozitii[i];
        q.set("idsablon", s.idSablon);
        q.set("pozitia", i + 1);
        q.set("debit", p.debit);
        q.set("credit", p.credit);
        q.set("formula", p.formula);
        q.set("idformula", p.idFormula);
        q.set("idnota", s.idNota);
        // The mark is stored as T or null, and loading tests only for null. Since one query serves
        // all lines, null has to be set explicitly, or a line without the mark could keep the T
        // bound for the line before it.
        if (p.distinct)
            q.set("isdistinct", "T");
        else
            q.setNull("isdistinct");
        if (p.negativ)
            q.set("negativ", "T");
        else
            q.setNull("negativ");
        q.set("observatii", p.observatii.trimmed());
        q.set("taxdebitcredit", p.taxDebitCredit.trimmed());
        q.set("farajurnal", p.faraJurnal);
        q.execute();
    }
}

// Binds the parameters that the insert and the update have in common. The id, the note number and
// the operator, date and time columns are bound by the caller, because their names or their
// handling of empty input differ between the two statements.
void legaAntetul(platform::db::Query& q, const SablonContabil& s)
{
    q.set("sursa", s.sursa.trimmed());
    q.set("dest", s.dest.trimmed());
    q.set("tipop", s.tipOp.trimmed());
    q.set("denumiresablon", s.denumire.trimmed());
    q.set("codsablon", s.codSablon.trimmed());
    q.set("idarticol", s.idArticol);
    q.set("idnota", s.idNota);
    q.set("tvalaincasare", s.tvaLaIncasare ? 1 : 0);
    q.set("taxareinversa", s.taxareInversa ? 1 : 0);
}

// Builds the text that identifies a template in the audit log, for example "371.* 401 Cod sablon
// A1". Saving and deleting both use it, so their audit rows for one template can be matched.
QString referire(const QString& sursa, const QString& dest, const QString& cod)
{
    return sursa + QLatin1Char(' ') + dest + QStringLiteral(" Cod sablon ") + cod;
}

// Runs one statement for each id inside a single write block. The SQL must name its key parameter
// :ID, and lega must bind every other parameter; it is called again for each id. An empty list
// executes no statement.
bool peFiecare(const QList<int>& ids, platform::db::Transaction& wTrans, shell::Mesaje& mesaje, const QString& titlu,
               const QString& sql, const std::function<void(platform::db::Query&)>& lega)
{
    return shell::ScrieInBaza(wTrans, mesaje, titlu, [&] {
        platform::db::Query q(wTrans);
        q.setSql(sql);
        for (int id : ids) {
            lega(q);
            q.set("ID", id);
            q.execute();
        }
    });
}

} // namespace

QVector<ArticolContabil> TipuriArticoleContabile(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from TIPURIARTICOLECONTABILE order by ID "));
    return articole(q);
}

QVector<ArticolContabil> ColoaneFormula(platform::db::Transaction& tr, int idArticol)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from pcoloanearticolecontabile where idarticolcontabil=:param"));
    q.set("param", idArticol);
    return articole(q);
}

// Returns 0 for a name that is not found, the same value loading gives to a template without an
// article. The name is compared as passed, without trimming.
int IdArticolContabil(platform::db::Transaction& tr, const QString& denumire)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from TIPURIARTICOLECONTABILE where denumire=:param  "));
    q.set("param", denumire);
    q.open();
    return q.eof() ? 0 : q.field("ID").asInt();
}

// Gives the captions of the two accounts for a kind of operation, the source's first and the
// destination's second, as the entry for Transferuri shows. The lookup needs the exact text,
// including capitals, and a kind not listed gives no value rather than default captions.
std::optional<QPair<QString, QString>> RoluriConturi(const QString& tipOp)
{
    static const QHash<QString, QPair<QString, QString>> roluri = {
        {QStringLiteral("Receptie"), {QStringLiteral("Cont furnizor"), QStringLiteral("Cont gestiune")}},
        {QStringLiteral("Transferuri"), {QStringLiteral("Cont gestiune sursa"), QStringLiteral("Cont gestiune dest.")}},
        {QStringLiteral("Consumuri"), {QStringLiteral("Cont gestiune"), QStringLiteral("Cont chelt.")}},
        {QStringLiteral("Bon transfer productie"), {QStringLiteral("Cont productie"), QStringLiteral("Cont gestiune dest.")}},
        {QStringLiteral("Vinzari"), {QStringLiteral("Cont gestiune"), QStringLiteral("Cont client")}},
        {QStringLiteral("Incasari"), {QStringLiteral("Cont furnizor"), QStringLiteral("Cont casa/banca")}},
        {QStringLiteral("Plati"), {QStringLiteral("Cont client"), QStringLiteral("Cont casa/banca")}},
        {QStringLiteral("Mijloace fixe"), {QStringLiteral("Cont mijloace fixe"), QStringLiteral("Cont amortizare")}},
        {QStringLiteral("Efecte de plata"), {QStringLiteral("Cont furnizor"), QStringLiteral("Cont efect de plata")}},
        {QStringLiteral("Efecte de incasat"), {QStringLiteral("Cont efect de incasat"), QStringLiteral("Cont client")}},
        {QStringLiteral("Ordin de plata emis"), {QStringLiteral("Cont furnizor"), QStringLiteral("Cont casa/banca")}},
        {QStringLiteral("Ordin de plata de incasat"), {QStringLiteral("Cont casa/banca"), QStringLiteral("Cont client")}},
        {QStringLiteral("Marire/Diminuare de pret"), {QStringLiteral("Cont gestiune"), QStringLiteral("Cont chelt./venit")}},
        {QStringLiteral("Servicii"), {QStringLiteral("Cont furnizor"), QStringLiteral("Cont chelt.")}},
        {QStringLiteral("Decont"), {QStringLiteral("Cont avans"), QStringLiteral("Cont furnizor")}},
        {QStringLiteral("Dispozitie de livrare"), {QStringLiteral("Cont gestiune"), QStringLiteral("Cont destinatie")}},
    };
    auto it = roluri.find(tipOp);
    if (it == roluri.end())
        return std::nullopt;
    return *it;
}

// Accepts either one account or a class of accounts ending in a star. Empty text is refused
// without a message; the other refusals tell the user why.
bool ValidareCont(platform::db::Transaction& tr, const QString& text, shell::Mesaje& mesaje)
{
    if (text.isEmpty())
        return false;
    const QString titlu = QStringLiteral("Note contabile");
    platform::db::Query q(tr);
    if (text.endsWith(QLatin1Char('*'))) {
        q.setSql(QStringLiteral("select first 1 IDCONT from NCONT where dencont like :param"));
        // The star becomes the SQL wildcard: 371.* searches for 371.% and a star alone for %,
        // which any account name matches. One matching account is enough, and its FELCONT is not
        // looked at.
        q.set("param", text.left(text.size() - 1) + QLatin1Char('%'));
        q.open();
        if (q.eof()) {
            mesaje.eroare(titlu, QStringLiteral("Clasa de conturi introdusa nu este valida"));
            return false;
        }
        return true;
    }
    q.setSql(QStringLiteral("select FELCONT from NCONT where dencont=:param"));
    q.set("param", text);
    q.open();
    if (q.eof()) {
        mesaje.eroare(titlu, QStringLiteral("Contul introdus nu exista in planul de conturi"));
        return false;
    }
    // An account marked P has analytic accounts below it, and the template is refused on it. A
    // class such as 371.* can still be given, because the pattern branch returns before this test.
    if (q.field("FELCONT").asString().trimmed() == QLatin1String("P")) {
        mesaje.eroare(titlu, QStringLiteral("Contul introdus are analitice !!! Sablonul introdus nu poate fi folosit !!!"));
        return false;
    }
    return true;
}

// For a change, s must carry the id of the stored template, and the two initial accounts must be
// those it was loaded with. A false result covers a refusal, a failed read, a declined
// confirmation and a failed write; in all of them s is left as it was.
bool SalveazaSablonContabil(SablonContabil& s, ModSablon mod, const QString& sursaInitiala, const QString& destInitiala,
                            platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                            const shell::WorkingContext& ctx, shell::Mesaje& mesaje)
{
    const QString refuz = verifica(s);
    if (!refuz.isEmpty()) {
        mesaje.eroare(kTitlu, refuz);
        return false;
    }
    // An edit that keeps both accounts skips the duplicate check, which would otherwise find the
    // stored row of this same template and refuse the save.
    const bool aceleasiConturi = mod == ModSablon::Modificare && s.sursa == sursaInitiala && s.dest == destInitiala;
    bool duplicat = false;
    // A failed read also ends the save, since duplicat would still be false and would wrongly
    // count as no duplicate found.
    if (!aceleasiConturi && !shell::readScoped(rTrans, mesaje, kTitlu, [&] { duplicat = existaDuplicat(rTrans, s); }))
        return false;
    if (duplicat) {
        mesaje.eroare(kTitlu, QStringLiteral("Sablonul exista in baza de date"));
        return false;
    }
    const bool nou = mod == ModSablon::Nou;
    if (!mesaje.confirma(kTitlu, nou ? QStringLiteral("Sigur salvez sablonul in baza de date")
                                     : QStringLiteral("Sigur modific sablonul din baza de date"),
                         nou ? 0 : 3))
        return false;

    // The write works on a copy, so an id drawn from the generator does not reach the caller's
    // template if the write then fails.
    SablonContabil scris = s;
    const bool ok = shell::ScrieInBaza(wTrans, mesaje, QStringLiteral(" "), [&] {
        platform::db::Query q(wTrans);
        if (nou) {
            // The id is drawn before the insert because the header row and the lines written after
            // it both need it.
            scris.idSablon = shell::ValoareGenerator(QStringLiteral("GSABLOANE_ID"), wTrans.database(), wTrans, 1);
            q.setSql(QStringLiteral("insert into sabloane (idsablon,sursa,dest,tipop,denumiresablon,codsablon,idarticol,"
                                    "nrnota,idnota,tvalaincasare,taxareinversa,operator,dataop,oraop) values (:idsablon,"
                                    ":sursa,:dest,:tipop,:denumiresablon,:codsablon,:idarticol,:nrnota,:idnota,"
                                    ":tvalaincasare,:taxareinversa,:operator,:dataop,:oraop)"));
            legaAntetul(q, scris);
            q.set("idsablon", scris.idSablon);
            // toInt gives 0 for empty or non-numeric text, so a new template without a note number
            // stores 0, while the update below stores null for an empty one.
            q.set("nrnota", scris.nrNota.trimmed().toInt());
            q.set("operator", ctx.NumePrenumeUtilizator);
            q.set("dataop", QDate::currentDate());
            q.set("oraop", QTime::currentTime());
            q.execute();
        } else {
            q.setSql(QStringLiteral(
                " update sabloane set sursa=:sursa,dest=:dest,tipop=:tipop,tvalaincasare=:tvalaincasare,"
                "denumiresablon=:denumiresablon,taxareinversa=:taxareinversa,  codsablon=:codsablon,idarticol=:idarticol,"
                "nrnota=:nrnota,idnota=:idnota,operatormod=:operatormod,dataopmod=:dataopmod,oraopmod=:oraopmod "
                "where idsablon=:idsablon "));
            legaAntetul(q, scris);
            q.set("idsablon", scris.idSablon);
            // an emptied number box stores null
            if (scris.nrNota.trimmed().isEmpty())
                q.setNull("nrnota");
            else
                q.set("nrnota", scris.nrNota.trimmed().toInt());
            q.set("operatormod", ctx.NumePrenumeUtilizator);
            q.set("dataopmod", QDate::currentDate());
            q.set("oraopmod", QTime::currentTime());
            q.execute();
            // The old lines are removed and the whole list is written again, so lines deleted or
            // reordered in the editor need no comparison. This belongs in the same block as the
            // insert that follows, or a failure between the two could leave a template without
            // lines.
            q.setSql(QStringLiteral("delete from  psabloane  where idsablon=:idsablon "));
            q.set("idsablon", scris.idSablon);
            q.execute();
        }
        scriePozitiile(wTrans, scris);
    });
    if (!ok)
        return false;
    s.idSablon = scris.idSablon;
    // The audit row restarts the transaction, so it comes after the write block; inside it, the
    // header could be committed apart from its lines.
    shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QStringLiteral("Sablon contabil"), s.tipOp,
                          referire(s.sursa, s.dest, s.codSablon), nou ? QStringLiteral("Adaugare") : QStringLiteral("Modificare"),
                          wTrans.database(), wTrans);
    return true;
}

// An id that is not found gives a default-built template and no message, so the caller has to
// check for that case.
SablonContabil IncarcaSablonContabil(platform::db::Transaction& tr, int idSablon)
{
    SablonContabil s;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from sabloane where idsablon=:id"));
    q.set("id", idSablon);
    q.open();
    if (q.eof())
        return s;
    s.idSablon = idSablon;
    s.idArticol = q.field("IDARTICOL").isNull() ? 0 : q.field("IDARTICOL").asInt();
    s.idNota = q.field("IDNOTA").isNull() ? 0 : q.field("IDNOTA").asInt();
    s.tipOp = q.field("TIPOP").asString().trimmed();
    // A null number is shown as empty text, not as 0, which lets an untouched empty box be saved
    // as null again by an update.
    s.nrNota = q.field("NRNOTA").isNull() ? QString() : q.field("NRNOTA").asString();
    s.sursa = q.field("SURSA").asString().trimmed();
    s.dest = q.field("DEST").asString().trimmed();
    s.denumire = q.field("DENUMIRESABLON").asString().trimmed();
    s.codSablon = q.field("CODSABLON").asString().trimmed();
    s.tvaLaIncasare = q.field("TVALAINCASARE").asInt() == 1;
    s.taxareInversa = q.field("TAXAREINVERSA").asInt() == 1;
    q.close();
    // The order by pozitia matters beyond display: saving numbers the lines again by their place
    // in this list, so another order here would be stored at the next save.
    q.setSql(QStringLiteral("select a.* from psabloane a where a.idsablon=:param order by a.pozitia  "));
    q.set("param", idSablon);
    for (q.open(); !q.eof(); q.next()) {
        PozitieSablon p;
        p.debit = q.field("DEBIT").asString().trimmed();
        p.credit = q.field("CREDIT").asString().trimmed();
        p.formula = q.field("FORMULA").asString().trimmed();
        p.idFormula = q.field("IDFORMULA").isNull() ? 0 : q.field("IDFORMULA").asInt();
        // Any value that is not null counts as set; the text itself is not compared with T. The
        // negative mark below is read the same way.
        p.distinct = !q.field("ISDISTINCT").isNull();
        p.negativ = !q.field("NEGATIV").isNull();
        p.faraJurnal = q.field("FARAJURNAL").isNull() ? 0 : q.field("FARAJURNAL").asInt();
        p.observatii = q.field("OBSERVATII").asString().trimmed();
        p.taxDebitCredit = q.field("TAXDEBITCREDIT").asString().trimmed();
        s.pozitii << p;
    }
    return s;
}

bool StergeSabloane(const QVector<SablonSelectat>& sabloane, platform::db::Transaction& wTrans,
                    const shell::WorkingContext& ctx, shell::Mesaje& mesaje)
{
    // the audit row restarts the transaction: each template's deletion is committed as it goes
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral(" "), [&] {
        platform::db::Query q(wTrans);
        for (const SablonSelectat& s : sabloane) {
            // One query object alternates between two statements, so the SQL has to be set again
            // on every pass. Header and lines both go before the audit call, which puts them in
            // the same commit; a failure at a later template leaves the earlier ones deleted.
            q.setSql(QStringLiteral("delete  from sabloane where idsablon=:param  "));
            q.set("param", s.idSablon);
            q.execute();
            q.setSql(QStringLiteral("delete  from psabloane where idsablon=:param  "));
            q.set("param", s.idSablon);
            q.execute();
            // The query is closed before the audit call restarts the transaction it runs on.
            q.close();
            // The description comes from the caller's selection, because the template's row is
            // already deleted at this point.
            shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QStringLiteral("Sablon contabil"), s.tipOp,
                                  referire(s.sursa, s.dest, s.codSablon), QStringLiteral("Stergere"), wTrans.database(), wTrans);
        }
    });
}

// Copies a template inside the database with insert from select, without loading it. The copy
// keeps the accounts, kind and code of its source, and existaDuplicat is not consulted. Operator,
// date and time are those of the cloning, not of the source.
int CloneazaSablon(int idSablon, platform::db::Transaction& wTrans, const shell::WorkingContext& ctx, shell::Mesaje& mesaje)
{
    int nou = 0;
    const bool ok = shell::ScrieInBaza(wTrans, mesaje, QStringLiteral(" "), [&] {
        nou = shell::ValoareGenerator(QStringLiteral("GSABLOANE_ID"), wTrans.database(), wTrans, 1);
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral(
            " insert into sabloane(idsablon,sursa,dest,tipop,idarticol,nrnota,idnota,tvalaincasare,codsablon,denumiresablon,"
            "operator,dataop,oraop,taxareinversa)  select :idsablonv,sursa,dest,tipop,idarticol,nrnota,idnota,tvalaincasare,"
            "codsablon,denumiresablon,:operator,:dataop,:oraop,taxareinversa from  sabloane where  idsablon=:idsablon "));
        // The two similar names must not be swapped: idsablonv is the new id to write, idsablon
        // the template to read from.
        q.set("idsablonv", nou);
        q.set("idsablon", idSablon);
        q.set("operator", ctx.NumePrenumeUtilizator);
        q.set("dataop", QDate::currentDate());
        q.set("oraop", QTime::currentTime());
        q.execute();
        q.setSql(QStringLiteral(
            "insert into psabloane(idsablon,pozitia,debit,credit,formula,idformula,idjurnal,isdistinct,observatii,idnota,"
            "negativ,DENJURNAL,taxdebitcredit )  select :idsablonv,pozitia,debit,credit,formula,idformula,idjurnal,isdistinct,"
            "observatii,idnota,negativ,DENJURNAL,taxdebitcredit  from psabloane where idsablon=:idsablon "));
        q.set("idsablonv", nou);
        q.set("idsablon", idSablon);
        q.execute();
    });
    // The generator may already have given a number when the write fails, so nou alone does not
    // prove that a copy exists.
    return ok ? nou : 0;
}

// The ids are those of templates. The code is part of the key that existaDuplicat compares, but no
// such check is made here, so this change can give two templates the same key.
bool AplicaCodSablon(const QList<int>& ids, const QString& cod, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    return peFiecare(ids, wTrans, mesaje, QStringLiteral(" "),
                     QStringLiteral("update SABLOANE set CODSABLON=:CODSABLON  where IDSABLON=:ID"),
                     [&](platform::db::Query& q) { q.set("CODSABLON", cod.trimmed()); });
}

bool AplicaDenumireSablon(const QList<int>& ids, const QString& denumire, platform::db::Transaction& wTrans,
                          shell::Mesaje& mesaje)
{
    return peFiecare(ids, wTrans, mesaje, QStringLiteral(" "),
                     QStringLiteral("update SABLOANE set DENUMIRESABLON=:DENUMIRESABLON  where IDSABLON=:ID"),
                     [&](platform::db::Query& q) { q.set("DENUMIRESABLON", denumire.trimmed()); });
}

// The list holds values of PSABLOANE.ID, not the pozitia numbers, which start at 1 in every
// template and would not identify a line.
bool AplicaFaraJurnal(const QList<int>& pozitii, int faraJurnal, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    return peFiecare(pozitii, wTrans, mesaje, QStringLiteral("Parteneri"),
                     QStringLiteral("update PSABLOANE set FARAJURNAL=:FARAJURNAL where ID=:ID"),
                     [&](platform::db::Query& q) { q.set("FARAJURNAL", faraJurnal); });
}

// As in AplicaFaraJurnal, the list holds PSABLOANE.ID values. The side is stored trimmed, as
// scriePozitiile stores it, and an empty text clears it on the chosen lines.
bool AplicaRaportareTaxe(const QList<int>& pozitii, const QString& latura, platform::db::Transaction& wTrans,
                         shell::Mesaje& mesaje)
{
    return peFiecare(pozitii, wTrans, mesaje, QStringLiteral("Parteneri"),
                     QStringLiteral("update PSABLOANE set TAXDEBITCREDIT=:TAXDEBITCREDIT where ID=:ID"),
                     [&](platform::db::Query& q) { q.set("TAXDEBITCREDIT", latura.trimmed()); });
}

} // namespace ledger
