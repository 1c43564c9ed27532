#include "ledger/month_end_common.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/text/month_dates.h"

#include <cmath>

namespace ledger {

QString MediuInchidere::tabela(const QString& baza) const
{
    return platform::db::checkedIdentifier(baza + sufix());
}

QDate MediuInchidere::ultimaZi() const
{
    return shell::DataDinText(shell::UltimaZiDinLuna(ctx.LunaCurenta, ctx.AnulCurent));
}

int TipNotaSetare(platform::db::Transaction& tr, int idSetare)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDNOTA from CONTARITREZO where ID=:id"));
    q.set("id", idSetare);
    q.open();
    return q.eof() || q.field("IDNOTA").isNull() ? 0 : q.field("IDNOTA").asInt();
}

LinieJurnal LinieInLei(int idNota, const QString& nrDoc, const QDate& data, int idContD, int idContC, double valoare,
                       const QString& observatii)
{
    LinieJurnal l;
    l.idNota = idNota;
    l.nrDoc = nrDoc;
    l.data = data;
    l.dataDoc = data;
    l.idContD = idContD;
    l.idContC = idContC;
    l.valoare = valoare;
    l.valInValuta = valoare;
    l.observatii = observatii;
    l.moneda = QStringLiteral("Leul romanesc");
    l.simbolMoneda = QStringLiteral("RON");
    l.cursVal = 1;
    return l;
}

double RotunjireParaLaSutimi(double x)
{
    const double sutimi = std::round(x * 100 * 1e6) / 1e6;
    const double f = std::floor(sutimi);
    const double rest = sutimi - f;
    double r = f;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(f, 2.0) != 0))
        r = f + 1;
    return r / 100;
}

void RecalculeazaRulajeleLunii(platform::db::Transaction& tr, const QString& sufix, PasRulaje pas)
{
    const QString ncont = platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix);
    const QString jurn = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufix);
    platform::db::Query q(tr);
    switch (pas) {
    case PasRulaje::Zero:
        q.setSql(QStringLiteral("update %1 a set a.rulajcd=0,a.rulajcc=0").arg(ncont));
        break;
    case PasRulaje::Debit:
        q.setSql(QStringLiteral("update %1 a set a.rulajcd=(select sum(b.valoare) from %2 b where a.idcont=b.idcontd) "
                                "where a.idcont in (select idcontd from %2)").arg(ncont, jurn));
        break;
    case PasRulaje::Credit:
        q.setSql(QStringLiteral("update %1 a set a.rulajcc=(select sum(b.valoare) from %2 b where a.idcont=b.idcontc) "
                                "where a.idcont in (select idcontc from %2)").arg(ncont, jurn));
        break;
    }
    q.execute();
}

void ExecutaProceduraLunii(platform::db::Transaction& tr, const QString& baza, const QString& sufix)
{
    platform::db::Query q(tr);
    q.setRawSql(QStringLiteral("execute procedure ") + platform::db::checkedIdentifier(baza + sufix));
    q.execute();
    q.close();
}

int PrimaNotaDeTip(platform::db::Transaction& tr, const QString& tabela, const QString& tipDoc)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDJURNCONT from %1 where TIPDOC=:tipdoc").arg(tabela));
    q.set("tipdoc", tipDoc);
    q.open();
    return q.eof() || q.field("IDJURNCONT").isNull() ? -1 : q.field("IDJURNCONT").asInt();
}

} // namespace ledger
