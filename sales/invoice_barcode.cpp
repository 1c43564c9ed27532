/*
 * Turns one scanned code and a signed quantity into invoice lines by splitting the quantity over
 * the code's lots, with one work row per line. The checks run in a fixed order: the customer for a
 * reversal, the existence of the code, the total available, then the lots themselves. The whole
 * split is computed before the first insert, so a refusal comes before this scan has written
 * anything. Availability and the inserts go through wTr, while codes, lots, list prices and order
 * positions are read through rTr.
 */
#include "sales/invoice_barcode.h"

#include "platform/db/query.h"
#include "sales/invoice_prices.h"
#include "shell/core/transactions.h"
#include "shell/text/rounding.h"

namespace sales {

namespace {

const QString kFacturare = QStringLiteral("Facturare");

// The statement passed in must name its parameter :cod. Finding one row is enough; its content is
// not read.
bool existaCod(platform::db::Transaction& rTr, const char* sql, const QString& cod)
{
    platform::db::Query q(rTr);
    q.setSql(QString::fromLatin1(sql));
    q.set("cod", cod);
    q.open();
    return !q.eof();
}

// No row counts as 0, which refuz then reports as zero stock. Rounding to four decimals makes the
// exact comparison with 0 there meaningful: a leftover of 0.00003 becomes 0 instead of passing as
// stock.
double disponibil(platform::db::Transaction& wTr, bool vanzare, const Scanare& s)
{
    platform::db::Query q(wTr);
    q.setSql(vanzare ? QStringLiteral("select CANT_DISP from VERIFICA_CANT_CONSUM(:codbare, :IDGESTIONAR, :IDDOC, :IDDOCTMP)")
                     : QStringLiteral("select CANT_DISP from VERIFICA_CANT_CONSUM_STORNO(:codbare, :IDGESTIONAR, :IDDOC, :IDDOCTMP)"));
    q.set("codbare", s.cod).set("IDGESTIONAR", s.cheie.idGestiune).set("IDDOC", s.cheie.idDoc).set("IDDOCTMP", s.cheie.idDocTmp);
    q.open();
    return shell::RotunjireZecimale(4, q.eof() ? 0 : q.field("CANT_DISP").asDouble());
}

// The availability refusal of S3 / R3, or an empty text when the quantity fits.
QString refuz(bool vanzare, const QString& cod, double a, double cantitate)
{
    const QString pentru = QStringLiteral("Pentru codul de bare ") + cod;
    if (a == 0)
        return pentru + (vanzare ? QStringLiteral(" nu mai exista stoc !!! Stoc zero !!! ")
                                 : QStringLiteral(" nu am ce storna !!!! Iesiri zero !!! "));
    if (a < 0)
        return pentru + (vanzare ? QStringLiteral(" stocul este negativ !!! Corectati stocurile !!! ")
                                 : QStringLiteral(" sau stornat mai cantitati decit cele iesite !!! Corectati stocurile !!! "));
    // An equal quantity fits: with 5 available, asking for 5 passes and asking for 6 returns the
    // text ending in 5. Fifteen significant digits in 'g' format print 2.5 without trailing zeros.
    if (a < cantitate)
        return pentru + (vanzare ? QStringLiteral(" ,cantitate disponibila in stoc este ")
                                 : QStringLiteral(" ,cantitate disponibila pentru storno este ")) +
               QString::number(a, 'g', 15);
    return {};
}

// The code's lots in the order the scan takes them, each with the quantity it
// can give (left for a sale, reversible for a return).
QList<LinieMarfa> loturiCod(platform::db::Transaction& rTr, bool vanzare, const Scanare& s)
{
    platform::db::Query q(rTr);
    // The three placeholders carry the direction: the procedure, the filter on blocked lots and
    // the having clause. The coalesce keeps lots whose blocked flag is null, which a bare <> 1
    // would drop. A return has no having clause, so lots with zero issues can come back and the
    // caller has to skip them.
    q.setSql(QStringLiteral(
        "select r.id, sum(r.intrari) - sum(r.iesiri) as ramas, sum(r.iesiri) as iesiri, i.idprod, i.codbare, p.denumire, "
        "i.pretunitar, i.idgestionar, i.idlocatie, i.IDGESTCONT, c.dencont, i.IDUM, u.denumire as um, l.amprenta, i.obs, "
        "p.IDPRODSERIE, i.IDCOMCLIENT "
        "from %1(:cod, :gest, :iddoc, :iddoctmp) r join INART i on i.ID = r.id join PRODUSE p on p.IDPROD = i.IDPROD "
        "join NCONT c on c.IDCONT = i.IDGESTCONT join UM u on u.IDUM = i.IDUM join LOCATII l on l.IDLOCATIE = i.IDLOCATIE "
        "%2 group by r.id, i.idprod, i.codbare, p.denumire, i.pretunitar, i.idgestionar, i.idlocatie, i.IDGESTCONT, "
        "c.dencont, i.IDUM, u.denumire, l.amprenta, i.obs, p.IDPRODSERIE, i.IDCOMCLIENT %3 order by r.id")
                 .arg(vanzare ? QStringLiteral("RETURNEAZA_CANTITATEA_ID") : QStringLiteral("RETURNEAZA_CANTITATEA_ID_STORNO"),
                      vanzare ? QStringLiteral("where coalesce(i.blocat, 0) <> 1") : QString(),
                      vanzare ? QStringLiteral("having sum(r.intrari) - sum(r.iesiri) > 0") : QString()));
    q.set("cod", s.cod).set("gest", s.cheie.idGestiune).set("iddoc", s.cheie.idDoc).set("iddoctmp", s.cheie.idDocTmp);
    QList<LinieMarfa> loturi;
    for (q.open(); !q.eof(); q.next()) {
        LinieMarfa l;
        // Receipts summing to 10 and issues summing to 4 give 6 for a sale, from "ramas", and 4
        // for a return, from "iesiri".
        l.cantitate = q.field(vanzare ? "ramas" : "iesiri").asDouble();
        l.idStocIn = q.field("id").asInt();
        l.codArticol = q.field("idprod").asString();
        l.codBare = q.field("codbare").asString();
        l.denumire = q.field("denumire").asString();
        l.pretUnitar = q.field("pretunitar").asDouble();
        l.idGestiune = q.field("idgestionar").asInt();
        l.idLocatie = q.field("idlocatie").asInt();
        l.idContGest = q.field("IDGESTCONT").asInt();
        l.contGest = q.field("dencont").asString().trimmed();
        l.idUm = q.field("IDUM").asInt();
        l.um = q.field("um").asString().trimmed();
        l.locatia = q.field("amprenta").asString().trimmed();
        l.observatii = q.field("obs").asString().trimmed();
        l.idArtCom = q.field("IDPRODSERIE").asInt();
        if (vanzare)
            l.idIndexComClient = q.field("IDCOMCLIENT").asInt();
        loturi << l;
    }
    return loturi;
}

// L6: a sale line from a lot received for a customer-order position takes
// the position and its price in the invoice's currency.
void pozitieComanda(platform::db::Transaction& tr, LinieMarfa& l, const Scanare& s)
{
    if (l.idIndexComClient == 0)
        return;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from comenziclienti where id=:id "));
    q.set("id", l.idIndexComClient);
    q.open();
    // A missing order row leaves the line exactly as the lot filled it.
    if (q.eof())
        return;
    l.nrComClient = q.field("IDCOMANDA").asInt();
    l.atribut2 = q.field("NRCOMCLIENT").asString();
    l.idRezCom = 0;
    // Only RON selects the lei price; every other currency reads PRETINEURO. A price of 0 counts
    // as not set, and the price already on the line stays.
    const bool lei = s.moneda.trimmed() == QLatin1String("RON");
    const double pret = q.field(lei ? "PRETINLEI" : "PRETINEURO").asDouble();
    if (pret != 0)
        aplicaPretComanda(l, lei ? PretComanda::Lei : PretComanda::Valuta, pret, s.curs);
}

} // namespace

bool VerificaCodBare(platform::db::Transaction& rTr, const QString& cod)
{
    return existaCod(rTr, "select first 1 ID from INART where CODBARE = :cod", cod);
}

bool VerificaCodBareStorno(platform::db::Transaction& rTr, const QString& cod)
{
    return existaCod(rTr, "select first 1 ID from OUTART where CODBARE = :cod", cod);
}

RezultatScanare CautaCodBare(platform::db::Transaction& rTr, platform::db::Transaction& wTr, const Scanare& s,
                             int pozitiaPrima, const std::function<LinieMarfa()>& pozitieVida, shell::Mesaje& mesaje)
{
    RezultatScanare r;
    // A quantity of 0 takes the reversal path; it still needs a customer and, if nothing refuses
    // it, ends with no lines.
    const bool vanzare = s.cantitate > 0;
    // Shows the message, marks the result and returns a copy of it, so each check can refuse in a
    // single return statement.
    const auto refuza = [&](const QString& titlu, const QString& text) {
        mesaje.eroare(titlu, text);
        r.refuzat = true;
        return r;
    };
    try {
        // Started inside the try, so a failure to begin is also reported through r.eroare.
        shell::IncepeTranzactie(wTr, true);
        if (!vanzare && s.idPartener == 0)
            return refuza(QStringLiteral("Facturari"), QStringLiteral("Selectati clientul pentru care efectuati stornarea !!!!"));
        if (!(vanzare ? VerificaCodBare(rTr, s.cod) : VerificaCodBareStorno(rTr, s.cod)))
            return refuza(kFacturare, QStringLiteral("Codul de bare ") + s.cod + QStringLiteral(" introdus nu exista !!!!"));
        const double ceruta = std::abs(s.cantitate);
        if (const QString text = refuz(vanzare, s.cod, disponibil(wTr, vanzare, s), ceruta); !text.isEmpty())
            return refuza(kFacturare, text);
        // the portions first: lots that end before the quantity is placed refuse the whole scan
        const QList<LinieMarfa> loturi = loturiCod(rTr, vanzare, s);
        QList<double> portiuni;
        double ramas = ceruta;
        for (int i = 0; i < loturi.size() && ramas > 0; ++i) {
            // Both branches come to the smaller of the lot and what is still to place. Lots of 3,
            // 4 and 5 with 6 asked give 3 and 3, and the third lot is not visited.
            const double q = loturi[i].cantitate < ramas && i < loturi.size() - 1 ? loturi[i].cantitate
                                                                                   : std::min(ramas, loturi[i].cantitate);
            portiuni << q;
            ramas -= q;
        }
        // The rounding ignores floating-point residue left by the subtractions. With lots of 3 and
        // 4 and 10 asked, 3 remain unplaced and the message quotes the 7 that could be placed.
        if (shell::RotunjireZecimale(4, ramas) > 0)
            return refuza(kFacturare, refuz(vanzare, s.cod, shell::RotunjireZecimale(4, ceruta - ramas), ceruta));
        for (int i = 0; i < portiuni.size(); ++i) {
            // a lot with nothing to give back adds no empty line (the save would refuse it)
            if (portiuni[i] == 0)
                continue;
            LinieMarfa l = pozitieVida();
            // The next assignment replaces the whole line with the lot's, so the VAT code from
            // pozitieVida has to be saved first and put back.
            const CodTva tva = l.tva;
            l = loturi[i];
            l.tva = tva;
            l.cantitate = vanzare ? portiuni[i] : -portiuni[i];
            // The sign follows the quantity: a price of 10 and a quantity of -3 give a value of
            // -30 and an adaos of 30.
            l.valoareFtva = l.pretUnitar * l.cantitate;
            l.adaos = -l.valoareFtva;
            if (s.preturiCuAmanuntul)
                aplicaPretLista(l, CautaPretVanzare(rTr, s.idListaPret, l.codArticol), s.curs);
            // Runs after the list price, so a nonzero order price is the last one applied.
            if (vanzare)
                pozitieComanda(rTr, l, s);
            // Counting finished lines instead of lots leaves no gap for skipped ones. With
            // pozitiaPrima 4, the second line gets row 5 and position 6.
            const int rand = pozitiaPrima + int(r.linii.size());
            l.pozitia = rand + 1;
            l.idIesTmp = insereazaRandLucru(wTr, s.cheie.idDocTmp, l, rand);
            r.linii << l;
        }
        shell::CommitTranzactie(wTr, false);
    } catch (const std::exception&) {
        // no message: the scan's work rows are undone and so are its lines
        shell::RollbackTranzactie(wTr, false);
        // The rollback removed the work rows, so lines pointing to them through idIesTmp must not
        // reach the caller.
        r.linii.clear();
        r.eroare = true;
    }
    return r;
}

} // namespace sales
