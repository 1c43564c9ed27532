#include "ledger/document_posting.h"

#include "ledger/posting_lines.h"
#include "ledger/posting_search.h"
#include "ledger/vat_journal.h"
#include "platform/db/query.h"

#include <cmath>
#include <map>
#include <memory>

namespace ledger {

namespace {

// Halves to the even cent (the currency of services lines).
double laCentPar(double x)
{
    return std::nearbyint(x * 100.0) / 100.0;
}

LinieDocument linieDocument(const shell::LiniePostare& l, double curs)
{
    LinieDocument d;
    d.sursa = l.sursa;
    d.dest = l.dest;
    d.suma = [sume = l.sume](const QString& f) -> std::optional<double> {
        const auto it = sume.constFind(f);
        return it == sume.constEnd() ? std::nullopt : std::optional<double>(*it);
    };
    if (!l.negative.isEmpty())
        d.negative = l.negative;
    if (l.areTva)
        d.tva = TvaLinie{l.idJurnalBaza, l.denJurnalBaza, l.idJurnalTva, l.denJurnalTva, l.taxType, l.taxCode, l.cota, l.tva};
    d.valInValuta = l.valInValuta;
    d.curs = curs;
    return d;
}

// No rows, or a row on a parent account: the proposal is not usable.
bool propunereValida(platform::db::Transaction& citire, const QString& idDoc)
{
    platform::db::Query q(citire);
    q.setSql(QStringLiteral("select count(*) as N, "
                            "(select count(*) from NCTEMP t join NCONT c on c.DENCONT in (t.DEBIT, t.CREDIT) "
                            " where t.IDDOC=:d and c.FELCONT='P') as P from NCTEMP where IDDOC=:d"));
    q.set("d", idDoc);
    q.open();
    return q.field("N").asInt() > 0 && q.field("P").asInt() == 0;
}

} // namespace

shell::RezultatPostare propuneNotaDocument(platform::db::Transaction& scriere, platform::db::Transaction& citire,
                                           const shell::CererePostare& cerere, const QList<shell::LiniePostare>& linii,
                                           shell::Mesaje& mesaje)
{
    shell::RezultatPostare rezultat{false, cerere.idNota, cerere.nrNota};
    if (scriere.inTransaction())
        scriere.rollback();
    scriere.start();
    try {
        StergeNcTemp(scriere, cerere.idDoc);
        std::map<std::pair<QString, int>, std::unique_ptr<CautareSablon>> cautari;
        AplicareSablon aplicare(citire);
        QVector<RandPropus> randuri;
        for (const shell::LiniePostare& l : linii) {
            auto& cautare = cautari[{l.tipOp, l.taxareInversa}];
            if (!cautare)
                cautare = std::make_unique<CautareSablon>(
                    citire, l.tipOp, CheiSablon{cerere.tvaLaIncasare, l.taxareInversa, cerere.codSablon});
            const std::optional<SablonGasit> sablon =
                GasesteSablon(*cautare, {cerere.idDoc, l.sursa, l.dest, OrdineCautare::AmbeleConturi, false}, mesaje);
            if (!sablon) {
                scriere.rollBackOrDrop();
                return rezultat;
            }
            LinieDocument d = linieDocument(l, cerere.curs);
            if (l.valutaLaPar && l.valInValuta && *l.valInValuta == 0) {
                // the currency of a services row: from the amount, to the even cent
                d.valInValuta.reset();
                QVector<RandPropus> r = aplicare.EfectuareNotaContabilaPeLinie(*sablon, d, rezultat.idNota, rezultat.nrNota);
                for (RandPropus& p : r) {
                    p.valInValuta = cerere.curs != 0 ? laCentPar(p.valoare / cerere.curs) : 0;
                    p.cursValutar = cerere.curs;
                }
                randuri += r;
            } else {
                randuri += aplicare.EfectuareNotaContabilaPeLinie(*sablon, d, rezultat.idNota, rezultat.nrNota);
            }
            // the first template's note type serves every later line
            if (rezultat.idNota == 0 && !randuri.isEmpty()) {
                rezultat.idNota = randuri.first().idNota;
                rezultat.nrNota = randuri.first().nrNota;
            }
        }
        ScrieNcTemp(scriere, cerere.idDoc, randuri);
        scriere.commit();
    } catch (const std::exception&) {
        scriere.rollBackOrDrop();
        return rezultat;
    }
    rezultat.reusit = propunereValida(citire, cerere.idDoc);
    return rezultat;
}

shell::PostareDocumente postareDocumente(platform::db::Database& db)
{
    return {propuneNotaDocument,
            [&db](const shell::ArgumenteTva& a, platform::db::Transaction& citire, platform::db::Transaction& scriere,
                  const QString& utilizator, shell::Mesaje& mesaje) {
                ArgumenteJurnalTVA x;
                x.TipJurnal = a.tipJurnal;
                x.Luna = a.luna;
                x.An = a.an;
                x.DataDoc = a.dataDoc;
                x.IdJurnCont = a.idJurnCont;
                x.IdDoc = a.idDoc;
                x.IdDocFact = a.idDocFact;
                x.IdPartener = a.idPartener;
                x.TvaLaIncasare = a.tvaLaIncasare;
                x.Regularizare = a.regularizare;
                x.Decl394 = a.decl394;
                x.Cota = a.cota;
                x.TipAchizitie = a.tipAchizitie;
                x.TipDecl394 = a.tipDecl394;
                x.CodTipDoc = a.codTipDoc;
                x.TipDoc = a.tipDoc;
                ReconstruiesteJurnalTVA(x, db, citire, scriere, utilizator, mesaje);
            }};
}

} // namespace ledger
