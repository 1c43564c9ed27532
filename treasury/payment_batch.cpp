/*
 * Groups payment orders into batches and takes a batch through saving, closing, approval and
 * transmission. A batch is a BORDEROUPLATI row, and its orders point to it through
 * ORDINEDEPLATA.IDBORDEROU, so membership lives on the orders. salveazaBorderou expects a batch
 * that passed verificaBorderou, and the refuz functions are to be asked before a change or
 * deletion, since the writers do not ask them. Saving, approving and changing a status also record
 * each order through scrieLogOP. All writes use the caller's transaction and none commits.
 */
#include "treasury/payment_batch.h"

#include "platform/db/db_error.h"
#include "shell/core/generator_values.h"
#include "treasury/payment_order_save.h"

#include <QTime>

namespace treasury {

const QString kPropusInBorderou = QStringLiteral("Propus in borderou");

namespace {

using platform::db::Query;

// These texts are stored in STATUSORDIN and compared there literally, so changing kRespins would
// let aprobaBorderou pick up orders already stored as rejected.
const QString kAutorizat = QStringLiteral("Autorizat la plata");
const QString kRespins = QStringLiteral("Respins");

// For statements whose only parameter is :IDBORDEROU.
void executa(platform::db::Transaction& tr, const QString& sql, int idBorderou)
{
    Query q(tr);
    q.setSql(sql);
    q.set("IDBORDEROU", idBorderou);
    q.execute();
}

void scrieAntetul(platform::db::Transaction& tr, const PaymentBatch& b, const QString& utilizator)
{
    // The stored total and count are derived from the list on each save, so they follow it. The
    // amounts are added without conversion, which requires orders in the batch's own currency.
    double suma = 0;
    for (const BatchOrder& o : b.ordine)
        suma += o.suma;
    Query q(tr);
    // A new batch starts with STATUSBORDEOU 0, the open state. The update leaves that column out,
    // so saving never closes or reopens a batch.
    if (b.modificare == 0)
        q.setSql(QStringLiteral("insert into BORDEROUPLATI (IDBORDEROU, DATABORDEOU, STATUSBORDEOU, NROP, MONEDA, SUMA, "
                                "IDCONTBANCAR, OPERATOR, DATAOP, ORAOP) values (:IDBORDEROU, :DATABORDEOU, 0, :NROP, :MONEDA, "
                                ":SUMA, :IDCONTBANCAR, :OPERATOR, :DATAOP, :ORAOP)"));
    else
        q.setSql(QStringLiteral("update BORDEROUPLATI set DATABORDEOU = :DATABORDEOU, NROP = :NROP, MONEDA = :MONEDA, "
                                "SUMA = :SUMA, IDCONTBANCAR = :IDCONTBANCAR, OPERATOR = :OPERATOR, DATAOP = :DATAOP, "
                                "ORAOP = :ORAOP where IDBORDEROU = :IDBORDEROU"));
    // Both statements use the same parameter names, so one set of bindings serves them.
    q.set("IDBORDEROU", b.idBorderou);
    q.set("DATABORDEOU", b.data);
    q.set("NROP", static_cast<int>(b.ordine.size()));
    q.set("MONEDA", b.moneda.toString());
    q.set("SUMA", suma);
    q.set("IDCONTBANCAR", b.idContBancar);
    q.set("OPERATOR", utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.execute();
}

} // namespace

// Returns the first failure only, in the order date, bank account, currency, orders, along with
// the field it concerns. An empty order list has no field to point at, hence Nimic.
std::optional<std::pair<QString, CampBorderou>> verificaBorderou(const PaymentBatch& b)
{
    if (b.dataText.trimmed().isEmpty() || !b.data.isValid())
        return std::pair{QStringLiteral("Introduceti data borderoului "), CampBorderou::Data};
    if (b.idContBancar == 0)
        return std::pair{QStringLiteral("Introduceti contul bancar "), CampBorderou::ContBancar};
    if (b.moneda.isNull() || b.moneda.toString().isEmpty())
        return std::pair{QStringLiteral("Introduceti moneda "), CampBorderou::Moneda};
    if (b.ordine.isEmpty())
        return std::pair{QStringLiteral("Introduceti op in borderou "), CampBorderou::Nimic};
    return std::nullopt;
}

int propunereNrBorderou(platform::db::Database& db, platform::db::Transaction& tr)
{
    // Step 0 reads the generator without taking a number: at 41 it proposes 42. The real number is
    // taken in salveazaBorderou and can be higher if another batch was saved meanwhile.
    return shell::ValoareGenerator(QStringLiteral("GEN_BORDEROUPLATI_ID"), db, tr, 0) + 1;
}

void salveazaBorderou(platform::db::Database& db, platform::db::Transaction& tr, PaymentBatch& b, const QString& utilizator,
                      int* ultimulOrdin)
{
    // The id is written back into `b` and must exist before the header and the order updates
    // below, which all use it.
    if (b.modificare == 0)
        b.idBorderou = shell::ValoareGenerator(QStringLiteral("GEN_BORDEROUPLATI_ID"), db, tr, 1);
    scrieAntetul(tr, b, utilizator);
    // A modified batch first lets go of all its orders, then the loop takes back those still
    // listed. With 10, 11 and 12 in the batch and only 10 and 12 in the list, 11 stays at
    // IDBORDEROU 0 with the status set here. Doing this after the loop would release the orders
    // just taken.
    if (b.modificare != 0) {
        Query q(tr);
        q.setSql(QStringLiteral("update ORDINEDEPLATA set IDBORDEROU = 0, OBSBORDEROU = null, STATUSORDIN = :STATUSORDIN "
                                "where IDBORDEROU = :IDBORDEROU"));
        q.set("STATUSORDIN", QStringLiteral("In curs de autorizare"));
        q.set("IDBORDEROU", b.idBorderou);
        q.execute();
    }
    Query q(tr);
    // only an order still free (or already ours): two users never put one order in two batches
    q.setSql(QStringLiteral("update ORDINEDEPLATA set IDBORDEROU = :IDBORDEROU, OBSBORDEROU = :OBSBORDEROU, "
                            "STATUSORDIN = :STATUSORDIN where IDDOC = :IDDOC and (IDBORDEROU is null or IDBORDEROU in (0, :IDBORDEROU))"));
    for (const BatchOrder& o : b.ordine) {
        q.set("IDBORDEROU", b.idBorderou);
        if (o.obs.isNull())
            q.setNull("OBSBORDEROU");
        else
            q.set("OBSBORDEROU", o.obs.toString());
        q.set("STATUSORDIN", kPropusInBorderou);
        q.set("IDDOC", o.idDoc);
        q.execute();
        // No row matched, so the order sits in another batch or no longer exists. The header and
        // the earlier orders are already written by now, so the caller must roll the transaction
        // back for the save to leave nothing behind.
        if (q.rowsAffected() == 0)
            throw platform::db::DbError(0, QStringLiteral("Ordinul de plata nr. %1 a fost pus intre timp in alt borderou. "
                                                          "Scoateti-l din lista si salvati din nou.").arg(o.nrOp.trimmed()));
        scrieLogOP(tr, o.idDoc, kPropusInBorderou, o.furnizor, o.suma, b.moneda.toString(), utilizator, b.idBorderou);
        // Overwritten after each order, so it ends as the last one in the list; callers that do
        // not need it pass null.
        if (ultimulOrdin)
            *ultimulOrdin = o.idDoc;
    }
}

// Closed is tested before approved, so a batch that is both gets the "inchis" message.
std::optional<QString> refuzModificareBorderou(bool inchis, bool aprobat)
{
    if (inchis)
        return QStringLiteral("Borderoul este inchis si nu poate fi modificat");
    if (aprobat)
        return QStringLiteral("Borderoul este aprobat si nu poate fi modificat");
    return std::nullopt;
}

std::optional<QString> refuzStergereBorderou(bool inchis, bool aprobat)
{
    if (inchis)
        return QStringLiteral("Borderoul este inchis si nu poate fi sters");
    if (aprobat)
        return QStringLiteral("Borderoul este aprobat si nu poate fi sters");
    return std::nullopt;
}

// The orders themselves are kept: they lose their link and their batch remark, and can be put in
// another batch.
void stergeBorderou(platform::db::Transaction& tr, int idBorderou)
{
    executa(tr, QStringLiteral(" delete from BORDEROUPLATI where IDBORDEROU=:IDBORDEROU "), idBorderou);
    executa(tr, QStringLiteral(" update  ORDINEDEPLATA set IDBORDEROU=0,OBSBORDEROU=null where IDBORDEROU=:IDBORDEROU "), idBorderou);
}

void inchideBorderou(platform::db::Transaction& tr, int idBorderou, bool inchis)
{
    // Works both ways: false sets the status back to 0 and reopens the batch.
    executa(tr, inchis ? QStringLiteral("update BORDEROUPLATI set STATUSBORDEOU=1 where IDBORDEROU=:IDBORDEROU ")
                       : QStringLiteral("update BORDEROUPLATI set STATUSBORDEOU=0 where IDBORDEROU=:IDBORDEROU "),
            idBorderou);
}

void aprobaBorderou(platform::db::Transaction& tr, int idBorderou, const QString& utilizator)
{
    executa(tr, QStringLiteral("update BORDEROUPLATI set aprobat =1 where IDBORDEROU=:IDBORDEROU "), idBorderou);
    Query q(tr);
    // The status appears twice with different values, the new one to set and the rejected one to
    // exclude, so the second needs its own name, STATUSORDIN1.
    q.setSql(QStringLiteral("update ORDINEDEPLATA set APROBAT =:APROBAT,DATAAPROB=:DATAAPROB,ORAAPROB=:ORAAPROB,"
                            "OPERATORAPROB=:OPERATORAPROB,STATUSORDIN=:STATUSORDIN where IDBORDEROU=:IDBORDEROU and "
                            "STATUSORDIN<>:STATUSORDIN1 "));
    q.set("APROBAT", QStringLiteral("T"));
    q.set("DATAAPROB", QDate::currentDate());
    q.set("ORAAPROB", QTime::currentTime());
    q.set("OPERATORAPROB", utilizator);
    q.set("STATUSORDIN", kAutorizat);
    q.set("IDBORDEROU", idBorderou);
    q.set("STATUSORDIN1", kRespins);
    q.execute();
    QList<BatchOrderStatus> ordine;
    // Reads back the orders just approved, with the same exclusion of rejected ones. The inner
    // join on the partner means that only orders with a partner record reach the log.
    q.setSql(QStringLiteral(" select a.*,b.denumire as partener from ORDINEDEPLATA a,parteneri b where a.IDPART=b.idpartener "
                            "and a.IDBORDEROU=:IDBORDEROU and a.STATUSORDIN<>:STATUSORDIN "));
    q.set("IDBORDEROU", idBorderou);
    q.set("STATUSORDIN", kRespins);
    for (q.open(); !q.eof(); q.next()) {
        const QString simbol = q.field("SIMBOLMONEDA").asString().trimmed();
        ordine.append({q.field("IDDOC").asInt(), q.field("PARTENER").asString().trimmed(), simbol,
                       sumaInBorderou(simbol, q.field("VALOARE").asDouble(), q.field("VALINVALUTA").asDouble())});
    }
    // The rows are collected and the query closed before logging, so scrieLogOP does not write
    // while this result set is still open.
    q.close();
    for (const BatchOrderStatus& o : ordine)
        scrieLogOP(tr, o.idDoc, kAutorizat, o.beneficiar, o.suma, o.moneda, utilizator, idBorderou);
}

void dezaprobaBorderou(platform::db::Transaction& tr, int idBorderou)
{
    executa(tr, QStringLiteral("update BORDEROUPLATI set aprobat =0 where IDBORDEROU=:IDBORDEROU "), idBorderou);
}

void marcheazaTransmis(platform::db::Transaction& tr, int idBorderou)
{
    // STATUSBORDEOU gets the same value as in inchideBorderou, so sending a batch also closes it.
    executa(tr, QStringLiteral("update BORDEROUPLATI set STATUSBORDEOU=1,ISTRANSMIS=1 where IDBORDEROU=:IDBORDEROU "), idBorderou);
}

// The update goes by the listed order ids alone; `idBorderou` is only passed on to the log. The
// caller must therefore list orders of that batch, and an empty list changes nothing.
void schimbaStatusOrdine(platform::db::Transaction& tr, int idBorderou, const QList<BatchOrderStatus>& ordine,
                         const QString& status, const QString& utilizator)
{
    Query q(tr);
    q.setSql(QStringLiteral("update ORDINEDEPLATA set STATUSORDIN=:STATUSORDIN where IDDOC=:IDDOC "));
    for (const BatchOrderStatus& o : ordine) {
        q.set("STATUSORDIN", status);
        q.set("IDDOC", o.idDoc);
        q.execute();
        scrieLogOP(tr, o.idDoc, status, o.beneficiar, o.suma, o.moneda, utilizator, idBorderou);
    }
}

void InterogareBorderou(platform::db::Query& q, OptiuneFiltruBorderou optiune, const QString& filtru)
{
    QString sql = QStringLiteral(" select a.*,b.cont,b.codbanca,b.banca  from BORDEROUPLATI a ,conturibancare b "
                                 "where a.idcontbancar=b.idcont ");
    switch (optiune) {
    // Each option has to add a condition with :param, which is bound below whatever the choice.
    case OptiuneFiltruBorderou::CodBorderou: sql += QStringLiteral(" and lower(a.IDBORDEROU) like :param "); break;
    case OptiuneFiltruBorderou::CodContBancar: sql += QStringLiteral(" and lower(b.codbanca) like :param "); break;
    case OptiuneFiltruBorderou::Banca: sql += QStringLiteral(" and lower(b.banca) like :param "); break;
    }
    q.setSql(sql);
    // Matches the start of the value regardless of case: "12" finds batches 12, 120 and 1234. An
    // empty filter becomes "%", which accepts any value that is not null.
    q.set("param", filtru.trimmed().toLower() + u'%');
    q.open();
}

// All joins are inner, so an order is listed only when both its accounts, its partner and its
// LUCRARIPRODUCTIE row exist.
void InterogarePozBorderou(platform::db::Query& q, int idBorderou)
{
    q.setSql(QStringLiteral(
        "select a.IDDOC, a.IDBORDEROU, a.NROP, a.DATA, a.VALOARE, a.VALINVALUTA, a.CURSVALUTAR, a.STATUSORDIN, a.SIMBOLMONEDA, "
        "a.BENEFICIAR, l.DENUMIRE as LUCRARE, a.PLANIFICARI, a.ORDONATOR, a.OPERATORINECESARE, a.OBSBORDEROU, "
        "a.CONTBENEFICIAR, a.BANCABENEFICIAR, a.CODFISCAL, a.OPERATOR, a.DATAOP, a.EXPLICATII, d.DENCONT as DEBIT, "
        "c.DENCONT as CREDIT, p.CODFISC "
        "from ORDINEDEPLATA a join NCONT d on d.IDCONT = a.IDCONTD join NCONT c on c.IDCONT = a.IDCONTC "
        "join PARTENERI p on p.IDPARTENER = a.IDPART "
        "join LUCRARIPRODUCTIE l on l.IDLUCRARE = a.IDLUCRARE where a.idborderou=:idborderou"));
    q.set("idborderou", idBorderou);
    q.open();
}

double sumaInBorderou(const QString& simbolMoneda, double valoare, double valInValuta)
{
    // An order in EUR worth 497.64 lei and 100 in currency counts as 100. An empty symbol is not
    // RON either, so it also takes the currency amount.
    return simbolMoneda.trimmed() != QStringLiteral("RON") ? valInValuta : valoare;
}

} // namespace treasury
