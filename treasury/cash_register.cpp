/*
 * Builds the cash register of one account, in lei or in currency: it clears the key's old rows,
 * copies the matching journal lines of each month into a work table and lists them by day with a
 * running balance. RegistruCasa and RegistruCasaVal check the request and find its months, then
 * give construieste a callback that reads the opening balance; the currency one first recomputes
 * the turnovers under a lock. Varianta carries the differences between the two through the shared
 * steps. The copied rows stay under the caller's key until the next run with it or until
 * StergeRandurileRegistrului.
 */
#include "treasury/cash_register.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/report/display_format.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <cmath>
#include <functional>

namespace treasury {

namespace {

using platform::db::Query;

const QString kTitlu = QStringLiteral(" ");
const QString kPerioadaGresita = QStringLiteral("Perioda selectata este necorepunzatoare !");

// A month of the IDLUNA table. The suffix completes the names of the month's own tables, such as
// JURNCONT032024 and NCONT032024.
struct Luna {
    int idLuna = 0;
    QString sufix;   // "MMYYYY"
};

Luna lunaDinRand(const Query& q)
{
    // The month is padded to two digits: symbol "3" and year "2024" give "032024". The currency
    // register later cuts the suffix after two characters, so the width matters.
    return {q["IDLUNA"].asInt(), q["SIMBOL"].asString().trimmed().rightJustified(2, u'0') + q["ANUL"].asString().trimmed()};
}

std::optional<Luna> lunaDatei(platform::db::Transaction& r, const QDate& d)
{
    Query q(r);
    // Both columns are compared as numbers, so a month stored as "3" or as "03" matches March.
    q.setSql(QStringLiteral("select * from idluna where cast(simbol as integer)=:lncur and cast(anul as integer)=:ancur"));
    q.set("lncur", d.month());
    q.set("ancur", d.year());
    q.execute();
    if (q.eof())
        return std::nullopt;
    return lunaDinRand(q);
}

// What tells the two registers apart: their table, their key's type, the currency columns.
struct Varianta {
    QString tabela;
    bool valuta = false;

    void legaCheia(Query& q, const QString& cheie) const
    {
        // The currency table is keyed by an integer and the lei table by text. Statements with
        // :iddocGen bind it through here so that the type fits the table.
        if (valuta)
            q.set("iddocGen", cheie.toInt());
        else
            q.set("iddocGen", cheie);
    }

    // Each register's own write pattern: a failure is reported and the rebuild goes on.
    void scrie(const MediuRegistru& m, const std::function<void()>& lucru) const
    {
        if (valuta)
            shell::ScrieInBaza(m.wTrans, m.mesaje, kTitlu, lucru);
        else
            shell::ScrieInBazaServer(m.wTrans, m.mesaje, kTitlu, lucru);
    }
};

// The months of the listing: the first and last IDLUNA ids and the suffix of the first.
struct Luni {
    int primaId = 0, ultimaId = 0;
    QString sufixPrima;
};

// Finds the first and last month to copy. In period mode it also fills a missing end date from the
// other one, directly in the caller's request, because the later steps and the result use those
// dates. Returns nullopt, with a message, when either month is not in IDLUNA.
std::optional<Luni> luniRegistru(const MediuRegistru& m, CerereRegistru& c)
{
    // Without a period the listing covers the current month alone. Its suffix is joined without
    // padding, so lunaCurenta must already have two digits.
    if (!c.numaiPerioada)
        return Luni{c.idLunaCurenta, c.idLunaCurenta, c.lunaCurenta + c.anulCurent};
    if (c.deLa.isNull())
        c.deLa = c.pinaLa;
    if (c.pinaLa.isNull())
        c.pinaLa = c.deLa;
    std::optional<Luna> prima, ultima;
    if (!shell::readScoped(m.rTrans, m.mesaje, kTitlu, [&] {
            prima = lunaDatei(m.rTrans, c.deLa);
            ultima = lunaDatei(m.rTrans, c.pinaLa);
        }))
        return std::nullopt;
    if (!prima || !ultima) {
        m.mesaje.eroare(kTitlu, kPerioadaGresita);
        return std::nullopt;
    }
    return Luni{prima->idLuna, ultima->idLuna, prima->sufix};
}

QList<Luna> luniIntre(const MediuRegistru& m, const Luni& l)
{
    QList<Luna> luni;
    shell::readScoped(m.rTrans, m.mesaje, kTitlu, [&] {
        Query q(m.rTrans);
        q.setSql(QStringLiteral("select * from idluna where idluna between :idlunai and :idlunaf order by idluna"));
        q.set("idlunai", l.primaId);
        q.set("idlunaf", l.ultimaId);
        q.execute();
        for (; !q.eof(); q.next())
            luni << lunaDinRand(q);
    });
    return luni;
}

// One set-based copy of a month's lines with the account on one side. The lei
// register takes the counter account's code by an inner join (a line whose
// account is missing stays out), the currency register by a sub-select.
QString sqlLinii(const Varianta& v, const QString& jurnal, bool plati)
{
    // A payment has the account on the credit side, a receipt on the debit side; the counter
    // account and the partner are taken from the opposite side. A line of 500 is thus copied as
    // PLATI 500, INCASARI 0 for a payment and the other way round for a receipt.
    const QString cont = plati ? QStringLiteral("IDCONTC") : QStringLiteral("IDCONTD");
    const QString coresp = plati ? QStringLiteral("IDCONTD") : QStringLiteral("IDCONTC");
    const QString part = plati ? QStringLiteral("IDPARTD") : QStringLiteral("IDPARTC");
    const QString sume = plati ? QStringLiteral("j.VALOARE, 0") : QStringLiteral("0, j.VALOARE");
    // The joins to PARTENERI and NOMNOTE are inner ones in both forms, so a journal line without
    // its partner or note type is not copied.
    if (!v.valuta)
        return QStringLiteral("insert into REGCASA (IDJURNCONT,POZITIA,NRDOC,TIPDOC,DATA,IDCONT,PLATI,INCASARI,OBSERVATII,"
                              "DENCONT,DENPART,NRNOTA,IDDOCGEN,REFERINTA,IDDOC,TIPDOCSIR) "
                              "select j.IDJURNCONT,j.POZITIA,j.NRDOC,j.TIPDOC,j.DATA,j.IDCONTD,%1,j.OBSERVATII,n.DENCONT,"
                              "p.DENUMIRE,t.NRNOTA,:iddocGen,j.REFERINTA,j.IDDOC,j.TIPDOCSIR from %2 j "
                              "join NCONT n on n.IDCONT=j.%3 join PARTENERI p on p.IDPARTENER=j.%4 "
                              "join NOMNOTE t on t.IDNOTA=j.IDNOTA where j.%5=:idcont")
            .arg(sume, jurnal, coresp, part, cont);
    const QString sumeVal = plati ? QStringLiteral("j.VALINVALUTA, 0") : QStringLiteral("0, j.VALINVALUTA");
    return QStringLiteral("insert into REGCASAVAL (IDJURNCONT,POZITIA,NRDOC,TIPDOC,DATA,IDCONT,PLATI,INCASARI,PLATIVAL,"
                          "INCASARIVAL,CURSVAL,SIMBOLMONEDA,OBSERVATII,DENCONT,DENPART,NRNOTA,IDDOCGEN,REFERINTA) "
                          "select j.IDJURNCONT,j.POZITIA,j.NRDOC,j.TIPDOC,j.DATA,j.IDCONTD,%1,%2,j.CURSVAL,j.SIMBOLMONEDA,"
                          "j.OBSERVATII,coalesce((select first 1 n.DENCONT from NCONT n where n.IDCONT=j.%4),''),"
                          "p.DENUMIRE,t.NRNOTA,:iddocGen,j.REFERINTA from %3 j "
                          "join PARTENERI p on p.IDPARTENER=j.%5 join NOMNOTE t on t.IDNOTA=j.IDNOTA where j.%6=:idcont")
        .arg(sume, sumeVal, jurnal, coresp, part, cont);
}

// Each month in its own transaction: a failing month is reported and left out.
void copiazaLiniile(const MediuRegistru& m, const Varianta& v, const CerereRegistru& c, const QList<Luna>& luni)
{
    for (const Luna& l : luni) {
        // The journal is a separate table for each month, and a table name cannot be a parameter,
        // hence the identifier check before it goes into the SQL text.
        const QString jurnal = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + l.sufix);
        const auto lucru = [&] {
            Query q(m.wTrans);
            // Payments and receipts of a month are copied inside one write, so a month does not
            // end up with just one of the two. A line with the account on both sides is copied
            // twice, once as each.
            for (bool plati : {true, false}) {
                q.setSql(sqlLinii(v, jurnal, plati));
                v.legaCheia(q, c.cheie);
                q.set("idcont", c.idCont);
                q.execute();
            }
        };
        v.scrie(m, lucru);
    }
}

struct Sume {
    double lei = 0, val = 0;
};

// The receipts and payments listed before `deLa`, carried into the opening balance.
void reportaPinaLa(const MediuRegistru& m, const Varianta& v, const CerereRegistru& c, const QString& tip, Sume& sold)
{
    // The opening balance holds at the start of the month, while the listing may start later in
    // it. For an "Activ" account opening at 1000, with 300 received and 100 paid from 1 to 9
    // March, a listing from 10 March starts at 1200. Whole months were copied, so those earlier
    // lines are already in the table.
    shell::readScoped(m.rTrans, m.mesaje, kTitlu, [&] {
        Query q(m.rTrans);
        q.setSql(QStringLiteral("select sum(incasari) as incasari,sum(plati) as plati%1 from %2 "
                                "where iddocGen=:iddocGen and data<:param")
                     .arg(v.valuta ? QStringLiteral(",sum(incasarival) as incasarival, sum(platival) as platival")
                                   : QString(),
                          v.tabela));
        v.legaCheia(q, c.cheie);
        q.set("param", c.deLa);
        q.execute();
        if (q.eof())
            return;
        // A sum over no rows still returns one row, with nulls; the lei balance then stays as it
        // was.
        if (!q["INCASARI"].isNull() || !q["PLATI"].isNull())
            sold.lei = RuleazaSold(tip, sold.lei, q["INCASARI"].asDouble(), q["PLATI"].asDouble());
        if (v.valuta)
            sold.val = RuleazaSold(tip, sold.val, q["INCASARIVAL"].asDouble(), q["PLATIVAL"].asDouble());
    });
}

QString textSold(const Varianta& v, const QString& fel, const Sume& s)
{
    // The currency register puts both balances in one text, lei first, separated by a semicolon.
    if (!v.valuta)
        return QStringLiteral("Sold %1 ").arg(fel) + FormatSold(s.lei);
    return QStringLiteral("Sold %1 RON ").arg(fel) + FormatSold(s.lei) + u';' + QStringLiteral("Sold %1 valuta ").arg(fel)
           + FormatSold(s.val);
}

RandRegistru randSold(const QString& text, const QDate& data)
{
    RandRegistru r;
    r.fel = RandRegistru::Sold;
    r.explicatii = text;
    r.data = data;
    return r;
}

RandRegistru inregistrare(const Query& q, bool valuta)
{
    RandRegistru r;
    r.nrDoc = q["NRDOC"].asString();
    r.nrNota = q["NRNOTA"].asInt();
    r.data = q["DATA"].asDate();
    r.explicatii = q["OBSERVATII"].asString();
    r.incasari = q["INCASARI"].asDouble();
    r.plati = q["PLATI"].asDouble();
    r.contCoresp = q["DENCONT"].asString();
    r.partener = q["DENPART"].asString();
    r.referinta = q["REFERINTA"].asString();
    r.tipDocSir = q["TIPDOCSIR"].asString();
    if (valuta) {
        r.cursVal = q["CURSVAL"].asDouble();
        r.incasariVal = q["INCASARIVAL"].asDouble();
        r.platiVal = q["PLATIVAL"].asDouble();
        r.simbolMoneda = q["SIMBOLMONEDA"].asString();
    } else {
        r.idDoc = q["IDDOC"].asInt();
    }
    return r;
}

// The day loop: per day a balance row, its balance stored on the day's rows,
// the entries, the totals, the balance rolled on; then the closing row.
void listeaza(const MediuRegistru& m, const Varianta& v, const CerereRegistru& c, const QString& tip, Sume sold,
              RegistruCalculat& rez)
{
    // The table holds whole months, so a period needs its own date filter to leave out the days
    // before and after it. Without a period all days copied under the key are listed.
    const bool interval = c.numaiPerioada && !c.deLa.isNull() && !c.pinaLa.isNull();
    QList<QDate> zile;
    shell::readScoped(m.rTrans, m.mesaje, kTitlu, [&] {
        Query q(m.rTrans);
        q.setSql(QStringLiteral("select distinct data from %1 where iddocGen=:iddocGen %2 order by data")
                     .arg(v.tabela, interval ? QStringLiteral("and data between :dmin and :dmax") : QString()));
        v.legaCheia(q, c.cheie);
        if (interval) {
            q.set("dmin", c.deLa);
            q.set("dmax", c.pinaLa);
        }
        q.execute();
        for (; !q.eof(); q.next())
            zile << q["DATA"].asDate();
    });
    for (const QDate& zi : zile) {
        // The balance shown here is the one before the day's entries. The same figure is stored
        // below in SOLDP on all rows of that day, so it must not be rolled on until both are done.
        rez.randuri << randSold(textSold(v, QStringLiteral("precedent"), sold), zi);
        const auto stocheaza = [&] {
            Query q(m.wTrans);
            q.setSql(QStringLiteral("update %1 set SOLDP=:SOLDP%2 where DATA=:DATA and iddocGen=:iddocGen")
                         .arg(v.tabela, v.valuta ? QStringLiteral(",SOLDPVAL=:SOLDPVAL") : QString()));
            q.set("SOLDP", sold.lei);
            if (v.valuta)
                q.set("SOLDPVAL", sold.val);
            q.set("DATA", zi);
            v.legaCheia(q, c.cheie);
            q.execute();
        };
        v.scrie(m, stocheaza);

        // The day's totals are summed from the same rows that go into the listing, so the total
        // row and the next balance agree with the entries shown.
        RandRegistru total;
        total.fel = RandRegistru::TotalZi;
        total.explicatii = QStringLiteral("Total rulaje ");
        total.data = zi;
        shell::readScoped(m.rTrans, m.mesaje, kTitlu, [&] {
            Query q(m.rTrans);
            q.setSql(QStringLiteral("select * from %1 where iddocGen=:iddocGen and data=:datacur order by nrdoc,incasari")
                         .arg(v.tabela));
            v.legaCheia(q, c.cheie);
            q.set("datacur", zi);
            q.execute();
            for (; !q.eof(); q.next()) {
                RandRegistru r = inregistrare(q, v.valuta);
                total.incasari += r.incasari;
                total.plati += r.plati;
                total.incasariVal += r.incasariVal;
                total.platiVal += r.platiVal;
                rez.randuri << r;
            }
        });
        rez.randuri << total;
        // The day's closing balance becomes the next day's opening one. For an "Activ" account,
        // 1200 with 400 received and 250 paid gives 1350, which the next day shows as "precedent",
        // or the closing row as "final" if no day follows.
        sold.lei = RuleazaSold(tip, sold.lei, total.incasari, total.plati);
        sold.val = RuleazaSold(tip, sold.val, total.incasariVal, total.platiVal);
    }
    // The closing row has no date, which sets it apart from the balance rows of the days.
    rez.randuri << randSold(textSold(v, QStringLiteral("final"), sold), QDate());
    rez.sold = sold.lei;
    rez.soldVal = sold.val;
}

// Steps shared by both registers once the turnovers (if any) are done: the
// copy, the opening balance read by `deschidere`, the carry to the start date
// and the listing.
RegistruCalculat construieste(const MediuRegistru& m, const Varianta& v, const CerereRegistru& c, const Luni& luni,
                              const std::function<void(QString& tip, Sume& sold)>& deschidere)
{
    // The copy must come first: both the carry and the listing read the work table, not the
    // journals.
    copiazaLiniile(m, v, c, luniIntre(m, luni));
    QString tip;
    Sume sold;
    // The callback sets the account type and the balance at the start of the first month. The type
    // is needed afterwards too, as it decides the direction in which receipts move the balance.
    shell::readScoped(m.rTrans, m.mesaje, kTitlu, [&] { deschidere(tip, sold); });
    if (c.numaiPerioada && !c.deLa.isNull())
        reportaPinaLa(m, v, c, tip, sold);
    RegistruCalculat rez;
    rez.deLa = c.deLa;
    rez.pinaLa = c.pinaLa;
    listeaza(m, v, c, tip, sold, rez);
    return rez;
}

} // namespace

// Takes the initial balances and the turnovers to date, debit and credit, and nets them by account
// type. An "Activ" account with initial debit 100, debit turnover 50 and credit turnover 30 gives
// 120; a "Pasiv" one with the same figures gives -120. An unknown or empty type gives 0.
double SoldDeschidere(const QString& tipCont, double soldId, double soldIc, double rulajPd, double rulajPc)
{
    const QString tip = tipCont.trimmed();
    if (tip == QLatin1String("Activ"))
        return soldId + rulajPd - soldIc - rulajPc;
    if (tip == QLatin1String("Pasiv"))
        return soldIc + rulajPc - soldId - rulajPd;
    // An account of this type may stand on either side, so only the size of the balance is kept:
    // the figures above give 120 here as well.
    if (tip == QLatin1String("Bifunctional"))
        return std::fabs(soldIc + rulajPc - soldId - rulajPd);
    return 0;
}

// Receipts raise the balance of an "Activ" account and payments lower it; for any other type it is
// the reverse. From 100, with 50 received and 20 paid, the result is 130 or 70.
double RuleazaSold(const QString& tipCont, double sold, double incasari, double plati)
{
    return tipCont.trimmed() == QLatin1String("Activ") ? sold + incasari - plati : sold - incasari + plati;
}

QString FormatSold(double sold)
{
    return platform::report::formatNumber(sold, QStringLiteral(",0.00;-,0.00"));
}

// Deletes the rows of one key from either table. It opens no write of its own, so the caller has
// to wrap it in one, as both registers do.
void StergeRandurileRegistrului(platform::db::Transaction& wTrans, const QString& tabela, const QString& cheie)
{
    // The table name, in any letter case, decides how the key is bound: as an integer for
    // REGCASAVAL, as text for any other name.
    const Varianta v{platform::db::checkedIdentifier(tabela), tabela.compare(QLatin1String("REGCASAVAL"), Qt::CaseInsensitive) == 0};
    Query q(wTrans);
    q.setSql(QStringLiteral("delete from %1 where iddocGen=:iddocGen").arg(v.tabela));
    v.legaCheia(q, cheie);
    q.execute();
}

// The lei register. One of the two dates is enough, since luniRegistru fills in the other; with
// neither, a message is shown and nothing is touched. The request is taken by value, so these
// adjustments reach the caller only through the dates in the result.
std::optional<RegistruCalculat> RegistruCasa(const MediuRegistru& m, CerereRegistru c)
{
    if (c.numaiPerioada) {
        if (c.deLa.isNull() && c.pinaLa.isNull()) {
            m.mesaje.eroare(kTitlu, QStringLiteral("Introduceti datele calendaristice pentru perioada dorita !!! "));
            return std::nullopt;
        }
        // An end before the start is pulled up to it: from 10 March to 5 March lists 10 March
        // alone.
        if (!c.deLa.isNull() && !c.pinaLa.isNull() && c.pinaLa < c.deLa)
            c.pinaLa = c.deLa;
    }
    // Without an account the result is an empty register with zero balances, and the table is left
    // as it was.
    if (c.idCont == 0)
        return RegistruCalculat{{}, 0, 0, c.deLa, c.pinaLa};
    const Varianta v{QStringLiteral("REGCASA"), false};
    // The copy only inserts, so the rows of an earlier run with the same key have to go first or
    // they would be counted twice.
    v.scrie(m, [&] { StergeRandurileRegistrului(m.wTrans, v.tabela, c.cheie); });
    const std::optional<Luni> luni = luniRegistru(m, c);
    if (!luni)
        return std::nullopt;
    return construieste(m, v, c, *luni, [&](QString& tip, Sume& sold) {
        Query q(m.rTrans);
        // The opening balance is read from the NCONT table of the first month in the listing,
        // whichever day the period starts on.
        q.setSql(QStringLiteral("select a.tipcont, a.soldid,a.soldic,a.rulajpd,a.rulajpc from %1 a where a.idcont=:param")
                     .arg(platform::db::checkedIdentifier(QStringLiteral("NCONT") + luni->sufixPrima)));
        q.set("param", c.idCont);
        q.execute();
        if (q.eof())
            return;
        tip = q["TIPCONT"].asString();
        sold.lei = SoldDeschidere(tip, q["SOLDID"].asDouble(), q["SOLDIC"].asDouble(), q["RULAJPD"].asDouble(),
                                  q["RULAJPC"].asDouble());
    });
}

// The currency register, with stricter dates than the lei one: both are required and a reversed
// period is refused. It keeps two balances side by side, in lei and in currency.
std::optional<RegistruCalculat> RegistruCasaVal(const MediuRegistru& m, CerereRegistru c,
                                                const shell::RulajeValutare& rulaje, const QString& operatorNume)
{
    if (c.numaiPerioada) {
        if (c.deLa.isNull() || c.pinaLa.isNull()) {
            m.mesaje.eroare(kTitlu, QStringLiteral("Introduceti datele pentru perioada"));
            return std::nullopt;
        }
        if (c.pinaLa < c.deLa) {
            m.mesaje.eroare(kTitlu, kPerioadaGresita);
            return std::nullopt;
        }
    }
    if (c.idCont == 0)
        return RegistruCalculat{{}, 0, 0, c.deLa, c.pinaLa};
    const Varianta v{QStringLiteral("REGCASAVAL"), true};
    v.scrie(m, [&] { StergeRandurileRegistrului(m.wTrans, v.tabela, c.cheie); });
    const std::optional<Luni> luni = luniRegistru(m, c);
    if (!luni)
        return std::nullopt;
    // Both callbacks come from the caller and may be unset; calling an empty std::function would
    // throw.
    if (!rulaje.garda || !rulaje.rulajeConturi) {
        m.mesaje.eroare(kTitlu, QStringLiteral("Rulajele in valuta nu pot fi recalculate."));
        return std::nullopt;
    }
    {
        // RULAJECONT is one table for the company: the month-end runs' lock keeps them apart
        const std::shared_ptr<void> garda =
            rulaje.garda(m.db, shell::kBlocareSolduriLuna, operatorNume, m.mesaje, QStringLiteral("Registru casa in valuta"));
        // The lock is held by this pointer until the block ends, so it covers the turnovers of all
        // the months but not the copy and the listing after it. A null pointer ends the run.
        if (!garda)
            return std::nullopt;
        for (const Luna& l : luniIntre(m, *luni)) {
            // The suffix is split back into numbers: "032024" gives month 3 and year 2024.
            const int luna = l.sufix.left(2).toInt(), anul = l.sufix.mid(2).toInt();
            // A month that fails here stops the register, unlike a failed month in copiazaLiniile,
            // which is reported and left out.
            if (!shell::ScrieInBaza(m.wTrans, m.mesaje, QString(),
                                    [&] { rulaje.rulajeConturi(m.wTrans, l.sufix, l.idLuna, luna, anul); }))
                return std::nullopt;
        }
    }
    return construieste(m, v, c, *luni, [&](QString& tip, Sume& sold) {
        // SOLDVALUTAFIN gives the balances at the end of a month: the month before the first one is the opening
        Query q(m.rTrans);
        q.setSql(QStringLiteral("select a.soldfd as soldval_d, a.soldfc as soldval_c, b.tipcont, b.soldid, b.soldic, "
                                "b.rulajpd, b.rulajpc from SOLDVALUTAFIN(:anul, :idluna) a, %1 b "
                                "where a.idcont=:param and a.idcont=b.idcont")
                     .arg(platform::db::checkedIdentifier(QStringLiteral("NCONT") + luni->sufixPrima)));
        q.set("anul", luni->sufixPrima.mid(2).toInt());
        // Month ids are taken to be consecutive: if the first month has id 27, the balances are
        // asked for at the end of 26.
        q.set("idluna", luni->primaId - 1);
        q.set("param", c.idCont);
        q.execute();
        if (q.eof())
            return;
        tip = q["TIPCONT"].asString();
        sold.lei = SoldDeschidere(tip, q["SOLDID"].asDouble(), q["SOLDIC"].asDouble(), q["RULAJPD"].asDouble(),
                                  q["RULAJPC"].asDouble());
        // These are already closing balances, so the turnovers are passed as 0 and only the sides
        // are netted by account type: debit 250 and credit 0 give 250 for "Activ".
        sold.val = SoldDeschidere(tip, q["SOLDVAL_D"].asDouble(), q["SOLDVAL_C"].asDouble(), 0, 0);
    });
}

} // namespace treasury
