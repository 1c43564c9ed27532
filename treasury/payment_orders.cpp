/*
 * Serves the register of outgoing payment orders, largely on top of the code for incoming ones.
 * Loading fills the common part through the incoming loader and adds what only payments have; the
 * list and the delete are passed on likewise. Status and batch changes update the order and then
 * write a log row in the same transaction, with the partner and amount read back from the
 * database. The caller owns that transaction.
 */
#include "treasury/payment_orders.h"

#include "shell/text/month_dates.h"
#include "treasury/payment_order_save.h"

namespace treasury {

using platform::db::Query;

void interogareOrdinePlata(Query& q, FiltruOPuri f)
{
    // `f` is a copy whose type is overwritten, so a caller cannot list another order type through
    // here.
    f.tipOrdin = kTipOrdinPlata;
    interogareOPuri(q, f);
}

PaymentOrder incarcaOrdinPlata(platform::db::Transaction& tr, int idDoc, Predare varianta)
{
    PaymentOrder o;
    // Only the IncomingOrder part is assigned. The payment's own fields keep their defaults until
    // they are read below, and stay so when the row is missing.
    static_cast<IncomingOrder&>(o) = incarcaOrdinIncasare(tr, idDoc, varianta);
    Query q(tr);
    q.setSql(QStringLiteral("select STATUSORDIN,DIVIDEND,IDACTIONAR,PLANIFICARI from ORDINEDEPLATA where IDDOC=:IDDOC"));
    q.set("IDDOC", idDoc);
    q.open();
    if (q.eof())
        return o;
    o.statusOrdin = q.field("STATUSORDIN").asString().trimmed();
    // Any stored value means a dividend, which matches the save: it writes 1 or null.
    o.dividend = !q.field("DIVIDEND").isNull();
    o.idActionar = q.field("IDACTIONAR").asInt();
    o.planificariText = q.field("PLANIFICARI").asString().trimmed();
    q.close();
    q.setSql(QStringLiteral("select IDPLANIFICARE,TIPPLANIFICARE,DESCRIERE from PLANFICPLATITE where IDDOCPLATA=:IDDOC order by ID"));
    q.set("IDDOC", idDoc);
    for (q.open(); !q.eof(); q.next())
        o.planificariAchizitii.append({q.field("IDPLANIFICARE").asInt(), q.field("TIPPLANIFICARE").asString(),
                                       q.field("DESCRIERE").asString()});
    // With the journal id and the planning list cleared, saving the copy cannot touch the
    // original's journal lines or close its plannings a second time.
    if (varianta != Predare::Modificare) {
        // a clone or a reversal is a new order, awaiting its authorisation
        o.statusOrdin = kStatusInCurs;
        o.aprobat = false;
        o.idJurnCont = 0;
        o.areNotaContabila = false;
        o.planificariAchizitii.clear();
    }
    return o;
}

namespace {

struct ValoriLog {
    QString beneficiar, moneda;
    double suma = 0;
};

ValoriLog valoriLog(platform::db::Transaction& tr, int idDoc)
{
    Query q(tr);
    q.setSql(QStringLiteral("select p.DENUMIRE,o.SIMBOLMONEDA,o.VALOARE,o.VALINVALUTA from ORDINEDEPLATA o "
                            "join PARTENERI p on p.IDPARTENER=o.IDPART where o.IDDOC=:IDDOC"));
    q.set("IDDOC", idDoc);
    q.open();
    ValoriLog v;
    if (q.eof())
        return v;
    v.beneficiar = q.field("DENUMIRE").asString();
    v.moneda = q.field("SIMBOLMONEDA").asString().trimmed();
    // The same choice as sumaOp makes: a RON order logs VALOARE, another currency logs
    // VALINVALUTA. When the join finds no row, the name stays empty and the amount 0.
    v.suma = v.moneda != QStringLiteral("RON") ? q.field("VALINVALUTA").asDouble() : q.field("VALOARE").asDouble();
    return v;
}

} // namespace

void aplicaStatus(platform::db::Transaction& tr, const QList<int>& idDocs, const QString& status, const QString& utilizator)
{
    Query q(tr);
    q.setSql(QStringLiteral("update ORDINEDEPLATA set STATUSORDIN=:STATUSORDIN where IDDOC=:IDDOC"));
    for (int id : idDocs) {
        q.set("STATUSORDIN", status);
        q.set("IDDOC", id);
        q.execute();
        const ValoriLog v = valoriLog(tr, id);
        scrieLogOP(tr, id, status, v.beneficiar, v.suma, v.moneda, utilizator);
    }
}

void stergeDinBorderou(platform::db::Transaction& tr, const QList<int>& idDocs, const QString& utilizator)
{
    Query q(tr);
    for (int id : idDocs) {
        q.setSql(QStringLiteral("select IDBORDEROU from ORDINEDEPLATA where IDDOC=:IDDOC"));
        q.set("IDDOC", id);
        q.open();
        // Read before the update below sets it to 0, so that the log can name the batch the order
        // left: an order taken out of batch 14 logs 14, and one outside a batch logs an empty
        // value.
        const int borderou = q.eof() ? 0 : q.field("IDBORDEROU").asInt();
        q.close();
        q.setSql(QStringLiteral("update ORDINEDEPLATA set IDBORDEROU=0,OBSBORDEROU=null where IDDOC=:IDDOC"));
        q.set("IDDOC", id);
        q.execute();
        const ValoriLog v = valoriLog(tr, id);
        scrieLogOP(tr, id, QStringLiteral("Sters din borderou"), v.beneficiar, v.suma, v.moneda, utilizator, borderou);
    }
}

QList<std::pair<QString, QString>> logulOrdinului(platform::db::Transaction& tr, int idDoc)
{
    Query q(tr);
    q.setSql(QStringLiteral("select * from LOGOP  where IDDOC=:IDDOC order by id "));
    q.set("IDDOC", idDoc);
    QList<std::pair<QString, QString>> log;
    for (q.open(); !q.eof(); q.next())
        log.append({q.field("STATUS").asString(), q.field("OPERATOR").asString()});
    return log;
}

QList<RandFisierBanca> randuriFisierBanca(platform::db::Transaction& tr, const QList<int>& idDocs)
{
    Query q(tr);
    q.setSql(QStringLiteral("select o.NROP,o.DATA,o.VALOARE,o.CONTPLATA,o.CONTBENEFICIAR,p.DENUMIRE,o.EXPLICATII,"
                            "o.SIMBOLMONEDA from ORDINEDEPLATA o join PARTENERI p on p.IDPARTENER=o.IDPART "
                            "where o.IDDOC=:IDDOC"));
    QList<RandFisierBanca> randuri;
    // One query per id keeps the caller's order. An id without an order or partner row is skipped,
    // so the result can be shorter than the input.
    for (int id : idDocs) {
        q.set("IDDOC", id);
        q.open();
        if (!q.eof())
            randuri.append({q.field("NROP").asString(), q.field("DATA").asDate(), q.field("VALOARE").asDouble(),
                            q.field("CONTPLATA").asString(), q.field("CONTBENEFICIAR").asString(),
                            q.field("DENUMIRE").asString(), q.field("EXPLICATII").asString(), id,
                            q.field("SIMBOLMONEDA").asString()});
        q.close();
    }
    return randuri;
}

std::optional<QString> refuzStergereOrdinPlata(const QDate& data, bool aprobat, const QString& luna, const QString& an)
{
    // The month is tested first, so a blocked order outside the working month gets the month's
    // message.
    if (!shell::DataInLuna(luna, an, data))
        return QStringLiteral("Nu sunteti in luna curenta");
    if (aprobat)
        return QStringLiteral("OP-ul nu poate fi sters .Ordinul de plata/incasare este blocat !!!");
    return std::nullopt;
}

void stergeOrdinPlata(platform::db::Transaction& tr, const QString& sufixLuna, int idDoc, int idJurnCont, bool dividend)
{
    stergeOrdinIncasare(tr, sufixLuna, idDoc, idJurnCont, dividend);
}

} // namespace treasury
