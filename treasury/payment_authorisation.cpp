/*
 * Checks, numbers, stores, lists and prints payment authorisations. A new one passes
 * verificaOrdonantare, gets its id from numarOrdonantareNoua and is then inserted by
 * salveazaOrdonantare, which expects the id to be set already. The save does not repeat the check,
 * so the caller must run it first. The functions keep no state, and the transaction belongs to the
 * caller.
 */
#include "treasury/payment_authorisation.h"

#include "shell/core/generator_values.h"

#include <QTime>

namespace treasury {

std::optional<QString> verificaOrdonantare(const PaymentAuthorisation& o)
{
    // Trimmed first, so a beneficiary made only of spaces is refused too.
    if (o.beneficiar.trimmed().isEmpty())
        return QStringLiteral("Introduceti beneficiarul !!!");
    return std::nullopt;
}

int numarOrdonantareNoua(platform::db::Database& db, platform::db::Transaction& tr)
{
    return shell::ValoareGenerator(QStringLiteral("GEN_ORDONANTARINEW_ID"), db, tr, 1);
}

void salveazaOrdonantare(platform::db::Transaction& tr, const PaymentAuthorisation& o, bool nou, const QString& utilizator)
{
    // The one list builds both the insert and the update, with each placeholder named after its
    // column. A new column therefore needs an entry here and a matching q.set below. ID stays
    // outside the list because the update uses it as the key.
    static const QStringList coloane{"IDPARTENER", "BENEFICIAR", "CODFISCAL", "CONTBANCAR", "BANCA", "REFERATNR", "DATAEMIT",
                                     "DEPARTAMENT", "NRCONTRACT", "TERMENPLATA", "SUMADEPLATA", "NATURACHELT", "LISTADOC",
                                     "RESPACHIZITII", "RESPCOMPSPEC", "RESPFINANCIAR", "OPERATOR", "DATAOP", "ORAOP"};
    QString sql;
    if (nou) {
        // The separator carries the colon of the next name, and the first colon comes from
        // ":ID,:", which gives ":ID,:IDPARTENER,:BENEFICIAR" and so on.
        sql = QStringLiteral("insert into ORDONANTARINEW (ID,") + coloane.join(u',') + QStringLiteral(") values (:ID,:")
              + coloane.join(QStringLiteral(",:")) + u')';
    } else {
        QStringList perechi;
        for (const QString& c : coloane)
            perechi << c + QStringLiteral("=:") + c;
        sql = QStringLiteral("update ORDONANTARINEW set ") + perechi.join(u',') + QStringLiteral(" where ID=:ID");
    }
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("ID", o.id);
    q.set("IDPARTENER", o.idPartener);
    q.set("BENEFICIAR", o.beneficiar.trimmed());
    q.set("CODFISCAL", o.codFiscal.trimmed());
    q.set("CONTBANCAR", o.contBancar.trimmed());
    q.set("BANCA", o.banca.trimmed());
    q.set("REFERATNR", o.referatNr.trimmed());
    // Binds the parameter on both paths: an empty date on an update has to overwrite the old one
    // with NULL.
    const auto data = [&](const char* c, const QDate& d) {
        if (d.isValid())
            q.set(c, d);
        else
            q.setNull(c);
    };
    data("DATAEMIT", o.dataEmiterii);
    q.set("DEPARTAMENT", o.departament.trimmed());
    q.set("NRCONTRACT", o.nrContract.trimmed());
    data("TERMENPLATA", o.termenPlata);
    q.set("SUMADEPLATA", o.suma);
    q.set("NATURACHELT", o.naturaCheltuielii.trimmed());
    q.set("LISTADOC", o.listaDocumente.trimmed());
    q.set("RESPACHIZITII", o.respAchizitii.trimmed());
    q.set("RESPCOMPSPEC", o.respCompSpec.trimmed());
    q.set("RESPFINANCIAR", o.respFinanciar.trimmed());
    q.set("OPERATOR", utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.execute();
}

void stergeOrdonantare(platform::db::Transaction& tr, int id)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from ORDONANTARINEW where id=:id"));
    q.set("id", id);
    q.execute();
}

void InterogareOrdonantari(platform::db::Query& q)
{
    // The query is left open on the first row for the caller to read, so it must outlive this
    // call.
    q.setSql(QStringLiteral("select * from ORDONANTARINEW order by id"));
    q.open();
}

QStringList departamente(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from APROVCOMP  "));
    QStringList r;
    // An empty table gives an empty list; trimming drops any padding around the names.
    for (q.open(); !q.eof(); q.next())
        r << q.field("DENUMIRE").asString().trimmed();
    return r;
}

// The keys are the names the printed form looks up, so they must change together with it. Texts go
// out as held in `o`, without the trimming done on save, and the department is given under two
// names. The registration number is the id, so an authorisation not yet numbered prints 0.
QHash<QString, QString> parametriOrdonantare(const PaymentAuthorisation& o, const FirmaOrdonantare& firma)
{
    // A missing date prints as empty text.
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    return {{QStringLiteral("numefirma"), firma.denumire},
            {QStringLiteral("codfiscalfirma"), QStringLiteral("CF ") + firma.codFiscal},
            {QStringLiteral("adresa"), firma.adresa},
            {QStringLiteral("nrreferat"), o.referatNr},
            {QStringLiteral("dataemit"), data(o.dataEmiterii)},
            {QStringLiteral("compartiment"), o.departament},
            {QStringLiteral("compartimentsemn"), o.departament},
            {QStringLiteral("nrinreg"), QString::number(o.id)},
            {QStringLiteral("naturachelt"), o.naturaCheltuielii},
            {QStringLiteral("nrcontract"), o.nrContract},
            {QStringLiteral("suma"), QString::number(o.suma, 'f', 2)},
            {QStringLiteral("partener"), o.beneficiar},
            {QStringLiteral("codfiscalbeneficiar"), o.codFiscal},
            {QStringLiteral("lista"), o.listaDocumente},
            {QStringLiteral("cont"), o.contBancar},
            {QStringLiteral("banca"), o.banca},
            {QStringLiteral("termenplata"), data(o.termenPlata)},
            {QStringLiteral("aproviz"), o.respAchizitii},
            {QStringLiteral("spec"), o.respCompSpec},
            {QStringLiteral("finan"), o.respFinanciar},
            {QStringLiteral("directorgen"), firma.directorGeneral}};
}

} // namespace treasury
