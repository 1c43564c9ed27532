/*
 * Lists, loads, stamps, splits by category and deletes the payment orders of ordinedeplata, along
 * with the rows other tables hold under the order's id. One select serves both the filtered list
 * and the single row, and the loader starts from that row, then adds the looked-up names, the
 * category split, the allocations and the budget closings. The functions that write work in the
 * caller's transaction and do not commit, so a deletion or split that stops half way is undone
 * only by the caller's rollback. A percentage split is checked by one function and written by
 * another, and the writing one does not repeat the check.
 */
#include "treasury/incoming_orders.h"

#include "platform/db/identifiers.h"
#include "shell/text/rounding.h"

#include <cmath>

#include <QTime>

namespace treasury {

namespace {

using platform::db::Query;

// The orders with their names resolved. Outer joins: an order without a
// commission account, works or allocations is listed too.
const QString kLista = QStringLiteral(
    "select a.IDDOC,a.isoperat,a.repartizari,a.idCategComision,a.idplanificator,a.SWIFT,a.idcontract,a.surseproprii,"
    "a.idcontviramente,a.comisionval,a.NROP,a.TIPORDIN,a.DATA,a.VALOARE,a.SUMAINLITERE,a.CONTPLATA,a.BANCA,a.idpartcoresp,"
    "d.denumire as BENEFICIAR,a.idlucrare,extract(month from a.DATA) as lunaemit,extract(year from a.DATA) as anulemit,"
    "(select x.nrcontract from contractevanzari x where x.id=a.idcontract) as nrcontract,"
    "a.CONTBENEFICIAR,a.BANCABENEFICIAR,a.IDCONTD,a.IDCONTC,a.IDPART,a.EXPLICATII,a.IDJURNCONT,g.denumire as lucrare,"
    "a.SAPTAMINA,d.codfisc as CODFISCAL,a.APROBAT,a.DATAAPROB,a.ORAAPROB,a.OPERATORAPROB,a.OPERATOR,a.DATAOP,a.valinvaluta,"
    "f.REZOLVATVAL,f.RAMASINVAL,a.cursvalutar,a.simbolmoneda,a.ORAOP,b.dencont as debit,c.dencont as credit,"
    "d.adresa,d.codfisc,d.localitatea,a.idcontbancar,a.verificat,a.operatorver,a.dataver,a.idContGest,a.idClasif,"
    "a.idCentruCost,a.oraver,f.rezolvat,f.ramasderezolvat,a.dividend,a.idactionar,a.idnota,a.nrnota,a.idcontcomision,"
    "a.comision,e.dencont as CONTCOMISION,a.ordonator,a.planificari,a.statusordin,a.idborderou,a.obsborderou,"
    "(select x.CODCATEG from CATEGORIITREZ x where x.ID=a.idCategComision) as CODCATEG,"
    "(select x.dencont from ncont x where x.idcont=a.idcontviramente) as contviramente,"
    "(select x.denumire from parteneri x where x.idpartener=a.IDPARTCORESP) as partcoresp "
    "from ordinedeplata a join ncont b on a.IDCONTD=b.idcont join ncont c on a.idcontc=c.idcont "
    "left join ncont e on a.idcontcomision=e.idcont join parteneri d on d.idpartener=a.idpart "
    "join OP_REZ f on a.iddoc=f.iddoc left join lucrariproductie g on a.idlucrare=g.idlucrare where 1=1 ");

const QString kTipOrdin = QStringLiteral("Ordin de plata de incasat");

} // namespace

// Builds the statement from the shared select plus the conditions the filter asks for, binds it
// and leaves the query open on the first row for the caller to read. A placeholder exists only
// when its condition was appended, so the tests that add text and the tests that bind values must
// stay in step.
void interogareOPuri(Query& q, const FiltruOPuri& f)
{
    // The shared select ends in "where 1=1", which lets each condition below be appended with a
    // leading "and", whichever of them are present.
    QString sql = kLista;
    if (!f.toateLunile)
        sql += QStringLiteral(" and  a.data between :datamin and :datamax   ");
    // A currency given here narrows the list to orders in that currency that are not on a payment
    // slip yet; both null and 0 in idborderou count as not yet assigned.
    if (!f.simbolMonedaBorderou.isEmpty())
        sql += QStringLiteral(" and a.simbolmoneda=:simbolmoneda and (a.idborderou is null or a.idborderou=0) ");
    struct Optiune {
        const char* conditie;
        const char* parametru;
    };
    // Indexed by the numeric value of the filter's option, so the rows must keep the order of that
    // enum and there must be one for each of its values. A new option needs its row at the same
    // position.
    static const Optiune optiuni[] = {
        {" and  a.nrop like :nrop ", "nrop"},
        {" and a.beneficiar like :beneficiar ", "beneficiar"},
        {" and a.banca like :banca ", "banca"},
        {"and  a.contbeneficiar like :contbeneficiar ", "contbeneficiar"},
        {" and a.bancabeneficiar like :bancabeneficiar ", "bancabeneficiar"},
        {" and a.explicatii like :explicatii ", "explicatii"},
        {" and a.saptamina=:saptamina ", "saptamina"},
    };
    const Optiune& o = optiuni[int(f.optiune)];
    sql += QString::fromLatin1(o.conditie);
    sql += QStringLiteral(" and a.tipordin=:paramt order by  a.iddoc ");
    q.setSql(sql);
    if (!f.toateLunile) {
        // Year and month are read only when the list is limited to one month. The last day is the
        // first of the next month less one day, so month 2 of 2024 gives 2024-02-01 to 2024-02-29,
        // and December rolls over into the next year correctly.
        const QDate prima(f.an.toInt(), f.luna.toInt(), 1);
        q.set("datamin", prima);
        q.set("datamax", prima.addMonths(1).addDays(-1));
    }
    const QString text = f.text.trimmed();
    if (f.optiune == OptiuneFiltruOP::Saptamina) {
        // an empty or non-numeric week lists nothing
        bool numar = false;
        const int saptamina = text.toInt(&numar);
        if (numar)
            q.set("saptamina", saptamina);
        else
            q.setNull("saptamina");
    } else {
        // A prefix search: "12" becomes "12%" and finds 12, 120 and 1234. Empty text becomes a
        // bare "%", which matches any value that is not null.
        q.set(QLatin1String(o.parametru), text + u'%');
    }
    q.set("paramt", f.tipOrdin);
    if (!f.simbolMonedaBorderou.isEmpty())
        q.set("simbolmoneda", f.simbolMonedaBorderou);
    q.open();
}

// Opens the query on one order with the same columns as the list, so both can be read by the same
// field names. An unknown id gives an open query already at its end, which the caller has to test.
void randulOrdinului(Query& q, int idDoc)
{
    q.setSql(kLista + QStringLiteral(" and a.iddoc=:iddoc"));
    q.set("iddoc", idDoc);
    q.open();
}

// Reads the settlement lines of one order in their stored position order, each with its invoice,
// partner and account. The account is outer-joined, so an invoice without one still appears; the
// partner and the invoice must exist for the line to be listed.
QList<AllocationLine> alocarileOrdinului(platform::db::Transaction& tr, int idDoc)
{
    Query q(tr);
    q.setSql(QStringLiteral(
        "select a.*,b.*,c.TOTAL,c.VALINVALUTA as VALDOC,c.NRDOC as NRFACT,c.DATA as DATAFACT,d.DENUMIRE,e.DENCONT,"
        "c.TOTAL-a.ALTEOPERATIUNI as REST,c.VALINVALUTA-a.ALTEOPERATIUNIVAL as RESTVAL "
        "from INTEROG_POZ_TREZ1(:param) a, ptrezorerie b,documente c    left join ncont e on c.idcont=e.idcont,parteneri d "
        "where a.id=b.id and b.iddocfact=c.iddoc and c.idpartener=d.idpartener order by b.pozitia "));
    q.set("param", idDoc);
    QList<AllocationLine> linii;
    for (q.open(); !q.eof(); q.next()) {
        AllocationLine l;
        // Both a.* and b.* bring an ID column; the join on a.id=b.id makes them equal, so it does
        // not matter which one is read.
        l.id = q.field("ID").asInt();
        l.iddocfact = q.field("IDDOCFACT").asInt();
        l.nrdoc = q.field("NRFACT").asString();
        l.datadoc = q.field("DATAFACT").asDate();
        l.totdoc = q.field("TOTAL").asDouble();
        l.plinc = q.field("ALTEOPERATIUNI").asDouble();
        // The remainder is the invoice total less the other operations, before this order's own
        // amount. With a total of 500, other operations of 200 and a current amount of 100, the
        // line carries 200 settled, 300 remaining and 100 current.
        l.rest = q.field("REST").asDouble();
        l.curent = q.field("SUMA").asDouble();
        l.idpart = q.field("IDPARTENER").asInt();
        l.partener = q.field("DENUMIRE").asString();
        l.plincval = q.field("ALTEOPERATIUNIVAL").asDouble();
        l.restval = q.field("RESTVAL").asDouble();
        l.curentval = q.field("OPERATIUNEACURENTAVAL").asDouble();
        l.totdocval = q.field("VALDOC").asDouble();
        l.factCont = q.field("DENCONT").asString();
        linii.append(l);
    }
    return linii;
}

// Rebuilds a whole order from the database for editing, reversal or reuse. A missing order returns
// a default-constructed one with nothing filled in, so the caller must be ready for that.
IncomingOrder incarcaOrdinIncasare(platform::db::Transaction& tr, int idDoc, Predare varianta)
{
    // For a reversal the order's sums and the current amounts of its allocations change sign: an
    // order of 250 is handed over as -250. Other variants keep the stored sign.
    const double semn = varianta == Predare::Stornare ? -1 : 1;
    IncomingOrder o;
    Query q(tr);
    randulOrdinului(q, idDoc);
    if (q.eof())
        return o;
    const auto text = [&q](const char* c) { return q.field(QLatin1String(c)).asString().trimmed(); };
    const auto intreg = [&q](const char* c) { return q.field(QLatin1String(c)).asInt(); };
    const auto suma = [&q](const char* c) { return q.field(QLatin1String(c)).asDouble(); };
    // Only the modify variant marks the order as an existing one. Any other leaves 0, which the
    // save takes as a new order, even though idDoc still holds the id of the source.
    o.modificare = varianta == Predare::Modificare ? 1 : 0;
    o.reprezentand = text("EXPLICATII");
    o.idDoc = idDoc;
    o.idPartener = intreg("IDPART");
    o.data = q.field("DATA").asDate();
    o.sumaInLitere = text("SUMAINLITERE");
    o.dinContul = text("CONTBENEFICIAR");
    o.deLaBanca = text("BANCABENEFICIAR");
    o.contBancar = text("CONTPLATA");
    o.idContBancar = intreg("IDCONTBANCAR");
    o.banca = text("BANCA");
    o.codFiscal = text("CODFISCAL");
    o.contDebit = text("DEBIT");
    o.contCredit = text("CREDIT");
    o.platitor = text("BENEFICIAR");
    o.sumaRon = semn * suma("VALOARE");
    o.nrDoc = q.field("NROP").asString();
    o.idJurnCont = intreg("IDJURNCONT");
    // A journal id of 0 means the order was never posted; the flag for generating a note starts
    // from the same state, so a posted order keeps asking for its note.
    o.areNotaContabila = o.idJurnCont != 0;
    o.genereazaNota = o.areNotaContabila;
    o.idContDebit = intreg("IDCONTD");
    o.idContCredit = intreg("IDCONTC");
    o.idLucrare = intreg("IDLUCRARE");
    o.lucrare = text("LUCRARE");
    o.swift = text("SWIFT");
    o.idContViramente = intreg("IDCONTVIRAMENTE");
    o.contViramente = text("CONTVIRAMENTE");
    o.idContract = intreg("IDCONTRACT");
    o.nrContract = text("NRCONTRACT");
    o.ordonator = text("ORDONATOR");
    o.surseProprii = intreg("SURSEPROPRII") != 0;
    o.sumaValuta = semn * suma("VALINVALUTA");
    // A stored rate of 0 is replaced by 1, and an empty currency below by RON, so a domestic order
    // loads with a neutral rate.
    o.curs = suma("CURSVALUTAR") == 0 ? 1 : suma("CURSVALUTAR");
    o.simbolMoneda = text("SIMBOLMONEDA").isEmpty() ? QStringLiteral("RON") : text("SIMBOLMONEDA");
    o.idNota = intreg("IDNOTA");
    o.nrNota = intreg("NRNOTA");
    o.idContComision = intreg("IDCONTCOMISION");
    o.comision = suma("COMISION");
    o.comisionVal = suma("COMISIONVAL");
    o.contComision = text("CONTCOMISION");
    o.aprobat = text("APROBAT") == QStringLiteral("T");
    const int idCategComision = intreg("IDCATEGCOMISION");
    const int idContGest = intreg("IDCONTGEST"), idClasif = intreg("IDCLASIF"), idCentruCost = intreg("IDCENTRUCOST");
    const int idPartCoresp = intreg("IDPARTCORESP");
    // The three reading lambdas hold this query by reference, and it is reused for every lookup
    // below. Any further column of the order row must be read above this point, which is why the
    // remaining ids were copied into locals first.
    q.close();

    // the names the ids point to; a missing row leaves the id at 0
    const auto cauta = [&q](const QString& sql, int id, const char* coloanaId, const char* coloana, int& tinta, QString& nume) {
        // Target and name are cleared before the id is tested, so an id of 0 costs no query and
        // leaves no old value behind.
        tinta = 0;
        nume.clear();
        if (id == 0)
            return;
        q.setSql(sql);
        q.set("id", id);
        q.open();
        if (!q.eof()) {
            tinta = q.field(QLatin1String(coloanaId)).asInt();
            nume = q.field(QLatin1String(coloana)).asString().trimmed();
        }
        q.close();
    };
    cauta(QStringLiteral("select ID,CODCATEG,DENCATEG from   CATEGORIITREZ where id=:id "), idCategComision, "ID", "CODCATEG",
          o.idCategComision, o.codCategComision);
    // The lookup helper brings back one text column, the code, so the category's name takes a
    // second query, run only when the category was found.
    if (o.idCategComision != 0) {
        q.setSql(QStringLiteral("select DENCATEG from CATEGORIITREZ where id=:id"));
        q.set("id", o.idCategComision);
        q.open();
        o.denCategComision = q.field("DENCATEG").asString().trimmed();
        q.close();
    }
    cauta(QStringLiteral("select * from CONTGEST where IDCONT=:id "), idContGest, "IDCONT", "SIMBOL", o.idContGest, o.contGest);
    cauta(QStringLiteral("select * from CONTCLASIFICARE where IDCLASIF=:id "), idClasif, "IDCLASIF", "SIMBOLC",
          o.idClasificare, o.clasificare);
    cauta(QStringLiteral("select * from CONTGESTIUNI where IDGESTIUNE=:id "), idCentruCost, "IDGESTIUNE", "SIMBOL",
          o.idCentruCost, o.centruCost);
    cauta(QStringLiteral("select * from parteneri where idpartener=:id "), idPartCoresp, "IDPARTENER", "DENUMIRE",
          o.idPartenerCorespondent, o.partenerCorespondent);
    // The id found goes into a throwaway variable: only the bank code is wanted here, and the
    // order keeps its bank account id even when the account row is missing.
    int idBanca = 0;
    cauta(QStringLiteral("select * from CONTURIBANCARE where idcont=:id"), o.idContBancar, "IDCONT", "CODBANCA", idBanca,
          o.codBanca);

    // The INCADRARE value bound below is the same text that aplicaRepartizareProcentuala writes
    // into its rows. Changing it in one place alone would make saved splits vanish on loading.
    q.setSql(QStringLiteral("select b.ID,b.CODCATEG,b.DENCATEG,a.CURENT,a.CURENTVAL from   TREZORERIEPOZ a,CATEGORIITREZ b  "
                            "where a.IDCATEGORIE=b.id and  a.IDDOCTREZ=:IDDOCTREZ and a.INCADRARE=:INCADRARE order by a.ID"));
    q.set("IDDOCTREZ", idDoc);
    q.set("INCADRARE", QStringLiteral("Ordin de plata"));
    for (q.open(); !q.eof(); q.next())
        o.categorii.append({q.field("ID").asInt(), q.field("CODCATEG").asString(), q.field("DENCATEG").asString(),
                            q.field("CURENT").asDouble(), q.field("CURENTVAL").asDouble()});
    q.close();

    o.facturi = alocarileOrdinului(tr, idDoc);
    // Only the amounts of this operation take the sign; invoice totals, earlier settlements and
    // remainders describe the invoice and stay as read.
    for (AllocationLine& l : o.facturi) {
        l.curent *= semn;
        l.curentval *= semn;
    }

    // the closings are the order's own, by its id
    q.setSql(QStringLiteral(
        " select a.*,b.SUMARON,d.rezolvat1 as REZOLVAT, d.totaldeplata1-d.rezolvat1 as RAMAS,b.MONEDA,b.GRUPARE ,c.DATORIE,"
        "b.DATA as DataScadentei  from CLOSEDATORII a, pbugetchelt b,bugetchelt c,DATORIIBUGET1 d  where  a.IDBUGETINDEX=b.ID "
        "and b.id=d.id1 and b.idbuget=c.id and a.IDDOCTREZ=:param order by a.IDINDEX"));
    q.set("param", idDoc);
    for (q.open(); !q.eof(); q.next()) {
        PlanLine p;
        p.datorie = q.field("DATORIE").asString();
        p.grupare = q.field("GRUPARE").asString();
        p.descriere = q.field("DESCRIERE").asString();
        p.curent = q.field("SUMA").asDouble();
        p.moneda = q.field("MONEDA").asString();
        p.dataScadentei = q.field("DATASCADENTEI").asDate();
        p.total = q.field("SUMARON").asDouble();
        // Takes this order's own closing back out of the figures, so the line shows the debt as it
        // stands without it. With 1000 to pay, 400 resolved and 150 of that from this order, the
        // view's 400 and 600 become 250 resolved and 750 remaining; their sum stays 1000.
        p.rezolvata = q.field("REZOLVAT").asDouble() - p.curent;
        p.ramas = q.field("RAMAS").asDouble() + p.curent;
        p.idBuget = q.field("IDBUGET").asInt();
        p.idIndexBuget = q.field("IDBUGETINDEX").asInt();
        o.planuri.append(p);
    }
    return o;
}

// Picks the works with the largest summed value among the order's positions, or 0 when there are
// none. Positions of 300 and 250 on works 7 beat a single 500 on works 9, since 550 comes first in
// the descending order.
int obiectivulDinFacturi(platform::db::Transaction& tr, int idDoc)
{
    Query q(tr);
    q.setSql(QStringLiteral("select a.obiectiv,a.idlucrare,sum(a.valoareftva)  from ORDINE_POZITII(:idop) a "
                            "group by a.obiectiv,a.idlucrare order by sum(a.valoareftva) desc "));
    q.set("idop", idDoc);
    q.open();
    return q.eof() ? 0 : q.field("IDLUCRARE").asInt();
}

// Overwrites the order's works with the id given, without looking at what was there; whether an
// existing choice should be kept is for the caller to decide.
void seteazaObiectivul(platform::db::Transaction& tr, int idDoc, int idLucrare)
{
    Query q(tr);
    q.setSql(QStringLiteral("update  ordinedeplata set idlucrare=:idlucrare where IDDOC=:IDDOC "));
    q.set("idlucrare", idLucrare);
    q.set("IDDOC", idDoc);
    q.execute();
}

// Stamps each listed order with a state, the user, and the current date and time. Withdrawing a
// stamp also records who did it and when, replacing the details of the earlier one.
void stampileazaOrdine(platform::db::Transaction& tr, const QList<int>& idDocs, Stampila stampila, const QString& utilizator)
{
    // Blocking and unblocking write the approval columns, the other two the verification columns.
    // Both statements use the same parameter names, so the loop can bind them without knowing
    // which was chosen.
    const bool blocare = stampila == Stampila::Blocare || stampila == Stampila::Deblocare;
    Query q(tr);
    q.setSql(blocare ? QStringLiteral("update ordinedeplata set aprobat=:param,OPERATORAPROB=:operator,dataaprob=:data,"
                                      "oraaprob=:ora where iddoc=:iddoc ")
                     : QStringLiteral("update ordinedeplata set verificat=:param,operatorver=:operator,dataver=:data,"
                                      "oraver=:ora where iddoc=:iddoc "));
    for (int id : idDocs) {
        switch (stampila) {
        case Stampila::Blocare: q.set("param", QStringLiteral("T")); break;
        // Unblocking clears the column to null, while withdrawing a verification writes F. The
        // loader counts an order as approved only when the column holds T.
        case Stampila::Deblocare: q.setNull("param"); break;
        case Stampila::Verificare: q.set("param", QStringLiteral("T")); break;
        case Stampila::AnulareVerificare: q.set("param", QStringLiteral("F")); break;
        }
        q.set("operator", utilizator);
        q.set("data", QDate::currentDate());
        q.set("ora", QTime::currentTime());
        q.set("iddoc", id);
        q.execute();
    }
}

// Stops at the first problem and returns its title and message, or nothing when the split can be
// applied. Positions in the messages count from 1, as the user sees them.
std::optional<EroareOrdin> verificaProcente(const QList<ProcentCategorie>& procente)
{
    const QString titlu = QStringLiteral("Ordin de plata");
    if (procente.isEmpty())
        return EroareOrdin{QStringLiteral("Korvane"), QStringLiteral("Nu am ce salva ! Nu ati introdus nici o categorie !!!")};
    double total = 0;
    for (int i = 0; i < procente.size(); ++i) {
        const QString pozitia = QStringLiteral("La pozitia  ") + QString::number(i + 1);
        if (procente[i].idCategorie == 0)
            return EroareOrdin{titlu, pozitia + QStringLiteral(" nu ati introdus nu ati introdus categoria !!!")};
        if (procente[i].procent == 0)
            return EroareOrdin{titlu, pozitia + QStringLiteral(" nu ati introdus nu ati procentul de repartizare !!!")};
        total += procente[i].procent;
    }
    // Compares in hundredths of a percent, so floating-point residue cannot reject a good split:
    // 33.33 + 33.33 + 33.34 gives 10000 and passes, while 99.99 gives 9999 and is refused.
    if (std::llround(total * 100) != 10000)
        return EroareOrdin{titlu, QStringLiteral("Procentul de repartizare pe categorii predefinite trebuie sa fie 100% !!!")};
    return std::nullopt;
}

// Replaces the category split of every order given with one row per percentage. The percentages
// are used as they come, so verificaProcente should have accepted them first; an empty list would
// only delete the old rows.
void aplicaRepartizareProcentuala(platform::db::Transaction& tr, const QList<IncomingOrder>& ordine,
                                  const QList<ProcentCategorie>& procente, const QString& utilizator, const QString& tipOrdin,
                                  const QString& tipOperatiune)
{
    // Two queries keep both statements set for the whole run, so each order only binds new values.
    // The delete goes first for each order, since otherwise a second run would add a new split
    // beside the old one.
    Query sterge(tr), q(tr);
    sterge.setSql(QStringLiteral("delete from  TREZORERIEPOZ where IDDOCTREZ=:IDDOCTREZ "));
    q.setSql(QStringLiteral(
        "insert into TREZORERIEPOZ (IDDOCTREZ,NRDOC,DATADOC,TIPDOC,TIPOPERATIUNE,IDCONTDEBIT,IDCONTCREDIT,SUMADOC,"
        "SUMADOCVAL,CURSVAL,IDPARTD,IDPARTC,IDCATEGORIE,CURENT,CURENTVAL,IDJURNCONT,EXPLICATII,OPERATOR,DATAOP,ORAOP,"
        "INCADRARE) values (:IDDOCTREZ,:NRDOC,:DATADOC,:TIPDOC,:TIPOPERATIUNE,:IDCONTDEBIT,:IDCONTCREDIT,"
        ":SUMADOC,:SUMADOCVAL,:CURSVAL,:IDPARTD,:IDPARTC,:IDCATEGORIE,:CURENT,:CURENTVAL,:IDJURNCONT,:EXPLICATII,"
        ":OPERATOR,:DATAOP,:ORAOP,'Ordin de plata')"));
    for (const IncomingOrder& o : ordine) {
        sterge.set("IDDOCTREZ", o.idDoc);
        sterge.execute();
        for (const ProcentCategorie& p : procente) {
            q.set("IDDOCTREZ", o.idDoc);
            q.set("NRDOC", o.nrDoc);
            q.set("DATADOC", o.data);
            q.set("TIPDOC", tipOrdin);
            q.set("TIPOPERATIUNE", tipOperatiune);
            q.set("IDCONTDEBIT", o.idContDebit);
            q.set("IDCONTCREDIT", o.idContCredit);
            q.set("SUMADOC", o.sumaRon);
            q.set("SUMADOCVAL", o.sumaValuta);
            q.set("CURSVAL", o.curs);
            // The debit side takes the corresponding partner when the order has one and falls back
            // to the order's own partner otherwise.
            q.set("IDPARTD", o.idPartenerCorespondent != 0 ? o.idPartenerCorespondent : o.idPartener);
            q.set("IDPARTC", o.idPartener);
            q.set("IDCATEGORIE", p.idCategorie);
            // What is stored is the amount, not the percentage, each rounded on its own to two
            // decimals: 33.33% of 200.50 is 66.82665 and is saved as 66.83.
            q.set("CURENT", shell::RotunjireZecimale(2, o.sumaRon * p.procent / 100));
            q.set("CURENTVAL", shell::RotunjireZecimale(2, o.sumaValuta * p.procent / 100));
            q.set("IDJURNCONT", o.idJurnCont);
            q.set("EXPLICATII", o.reprezentand);
            q.set("OPERATOR", utilizator);
            q.set("DATAOP", QDate::currentDate());
            q.set("ORAOP", QTime::currentTime());
            q.execute();
        }
    }
}

// Joins the order's category codes, each followed by a semicolon, so two codes give "A;B;" with
// the separator at the end too. An order without a split gives an empty string. The query sets no
// order, so the sequence of codes should not be relied on.
QString codurileRepartizarii(platform::db::Transaction& tr, int idDoc)
{
    Query q(tr);
    q.setSql(QStringLiteral(" select b.ID,b.CODCATEG,b.DENCATEG,a.CURENT,a.CURENTVAL from   TREZORERIEPOZ a,CATEGORIITREZ b  "
                            "where a.IDCATEGORIE=b.id and  a.IDDOCTREZ=:IDDOCTREZ "));
    q.set("IDDOCTREZ", idDoc);
    QString coduri;
    for (q.open(); !q.eof(); q.next())
        coduri += q.field("CODCATEG").asString() + u';';
    return coduri;
}

// Removes an order and the rows that depend on it. The suffix selects the monthly journal tables,
// so it must belong to the month in which the note was posted; with another month's suffix the
// deletes look in the wrong tables and leave the note behind.
void stergeOrdinIncasare(platform::db::Transaction& tr, const QString& sufixLuna, int idDoc, int idJurnCont, bool dividend)
{
    Query q(tr);
    // Runs a statement with a single integer parameter. The name passed must match the placeholder
    // in the text, which is param in some statements and iddoctrez in others.
    const auto executa = [&q](const QString& sql, const char* parametru, int valoare) {
        q.setSql(sql);
        q.set(QLatin1String(parametru), valoare);
        q.execute();
    };
    // an order without a note has note id 0, which other documents share
    if (idJurnCont != 0) {
        // A table name cannot be bound as a parameter, so it is concatenated, after
        // checkedIdentifier has been applied to the name built from the suffix.
        executa(QStringLiteral("delete from ") + platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufixLuna)
                    + QStringLiteral(" where idjurncont=:param"), "param", idJurnCont);
        executa(QStringLiteral("delete from ") + platform::db::checkedIdentifier(QStringLiteral("JURNGEST") + sufixLuna)
                    + QStringLiteral(" where idjurncont=:param"), "param", idJurnCont);
        executa(QStringLiteral("delete from DATORIISTAT  where idjurncont=:param"), "param", idJurnCont);
    }
    // Matched on document type as well as id, so rows of another document type that carry the same
    // id stay in place.
    q.setSql(QStringLiteral("delete from  BUGETACHIZITII  where IDINDEXDOC=:IDINDEXDOC and TIPDOC=:TIPDOC "));
    q.set("IDINDEXDOC", idDoc);
    q.set("TIPDOC", QStringLiteral("Ordin de plata"));
    q.execute();
    executa(QStringLiteral("delete from ordinedeplata where iddoc=:param "), "param", idDoc);
    executa(QStringLiteral("delete from ptrezorerie where iddoctrez=:iddoctrez "), "iddoctrez", idDoc);
    executa(QStringLiteral("delete from TREZORERIEPOZ where iddoctrez=:iddoctrez "), "iddoctrez", idDoc);
    // the plan positions it closed open again
    executa(QStringLiteral("delete from CLOSEDATORII where IDDOCTREZ=:iddoctrez "), "iddoctrez", idDoc);
    // Dividend operations are removed only when the caller says the order is a dividend payment;
    // the flag is not looked up here, and by this point the order row that holds it is already
    // deleted.
    if (dividend)
        executa(QStringLiteral("delete from OPERATIIDIVIDENDE where IDDOCTREZ=:iddoctrez"), "iddoctrez", idDoc);
}

} // namespace treasury
