/*
 * Turns a short bank entry (fee, advance, transfer, supplier payment or customer receipt) into an
 * order with its journal lines. VerificaIntrarea has to run first, since the write repeats none of
 * its checks. ScrieIntrarea takes the ids, writes the order row, posts the lines and, for a fee,
 * may add category and management rows; they share the ids gathered in IntrareScrisa and the
 * caller's transaction. The direction of the money decides which account is debited, and one
 * helper answers that for the order and its lines alike. The conversions at the end tie lei,
 * currency and rate together.
 */
#include "treasury/quick_entry.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/text/month_dates.h"
#include "shell/text/rounding.h"

#include <QTime>

namespace treasury {

namespace {

using platform::db::Query;

// The same text as kTipOrdinPlata; the two must stay equal for the payments register to find these
// orders.
const QString kOrdinEmis = QStringLiteral("Ordin de plata emis");
const QString kOrdinIncasat = QStringLiteral("Ordin de plata de incasat");

bool esteIncasare(const IntrareRapida& e)
{
    // A transfer counts as a receipt unless its type is exactly Plata. An empty type would count
    // as one too, but VerificaIntrarea refuses it.
    return e.fel == FelIntrare::IncasareClient
           || (e.fel == FelIntrare::Transfer && e.tipTransfer.trimmed() != QLatin1String("Plata"));
}

// The messages that differ by entry: the amount's and the counter account's.
QString mesajSuma(FelIntrare fel)
{
    switch (fel) {
    case FelIntrare::Comision: return QStringLiteral("Introduceti comisionul !!! ");
    case FelIntrare::Avans: return QStringLiteral("Introduceti suma(RON) pentru avansul de trezorerie !!! ");
    default: return QStringLiteral("Introduceti suma !!! ");
    }
}

QString mesajCont(FelIntrare fel)
{
    switch (fel) {
    case FelIntrare::Comision: return QStringLiteral("Introduceti contul contabil privind comisionul bancar");
    case FelIntrare::Avans: return QStringLiteral("Introduceti contul contabil privind avansul de trezorerie");
    case FelIntrare::Transfer: return QStringLiteral("Introduceti contul contabil privind tranferul bancar ");
    case FelIntrare::PlataFurnizor: return QStringLiteral("Introduceti contul contabil privind furnizorul ");
    case FelIntrare::IncasareClient: return QStringLiteral("Introduceti contul contabil privind clientul ");
    }
    return {};
}

// The explanation of the order and its lines: an advance without one takes the partner's name.
QString explicatia(const IntrareRapida& e)
{
    const QString x = e.explicatii.trimmed();
    return e.fel == FelIntrare::Avans && x.isEmpty() ? e.numePartener.trimmed() : x;
}

void scrieOrdinul(const IntrareRapida& e, const ContextIntrare& c, const IntrareScrisa& s)
{
    // One list produces both the columns and their parameters, so each name needs a matching set
    // or setNull below, and a new column has to be added in both places.
    static const QStringList coloane{
        "iddoc", "nrop", "tipordin", "data", "valoare", "sumainlitere", "contplata", "banca", "beneficiar",
        "contbeneficiar", "bancabeneficiar", "idcontd", "idcontc", "idpart", "explicatii", "idjurncont", "saptamina",
        "codfiscal", "OPERATOR", "DATAOP", "ORAOP", "idcontbancar", "REZOLVAT", "dividend", "idactionar", "idnota",
        "nrnota", "idcontcomision", "comision", "IDLUCRARE", "valinvaluta", "cursvalutar", "simbolmoneda",
        "idcontViramente", "comisionval", "idplanificator", "idContGest", "idClasif", "idCentruCost", "idpartcoresp",
        "idcontract", "surseproprii", "SWIFT", "idCategComision", "ordonator", "planificari", "statusordin", "isoperat"};
    Query q(c.wTrans);
    q.setSql(QStringLiteral("insert into ORDINEDEPLATA (") + coloane.join(u',') + QStringLiteral(") values (:")
             + coloane.join(QStringLiteral(",:")) + u')');
    const bool incasare = esteIncasare(e);
    const bool cuPartener = e.fel == FelIntrare::PlataFurnizor || e.fel == FelIntrare::IncasareClient;
    const bool cuViramente = e.fel == FelIntrare::Avans || e.fel == FelIntrare::Transfer;
    const bool comision = e.fel == FelIntrare::Comision;
    q.set("iddoc", s.idDoc);
    q.set("nrop", s.nrDoc);
    q.set("tipordin", incasare ? kOrdinIncasat : kOrdinEmis);
    q.set("data", e.data);
    q.set("valoare", e.sumaRon);
    for (const char* gol : {"sumainlitere", "contbeneficiar", "bancabeneficiar", "codfiscal", "SWIFT", "planificari"})
        q.set(gol, QString());
    q.set("contplata", e.contPlata.trimmed());
    q.set("banca", e.banca.trimmed());
    q.set("beneficiar", cuPartener ? e.numePartener.trimmed() : QString());
    // A receipt debits the register's account and a payment credits it. With register 5121, a
    // receipt against 4111 is stored as 5121/4111 and a supplier payment against 401 as 401/5121.
    q.set("idcontd", incasare ? e.idCont : e.idContPereche);
    q.set("idcontc", incasare ? e.idContPereche : e.idCont);
    q.set("idpart", cuPartener ? e.idPartener : 0);
    // An advance names its partner here and leaves idpart at 0.
    q.set("idpartcoresp", e.fel == FelIntrare::Avans ? e.idPartener : 0);
    q.set("explicatii", explicatia(e));
    q.set("idjurncont", s.idJurnCont);
    q.set("saptamina", e.data.weekNumber());
    q.set("OPERATOR", c.utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.set("idcontbancar", e.idContBancar);
    // The commission columns stay 0 even for a bank fee, whose amount is the order's own value.
    for (const char* zero : {"REZOLVAT", "comision", "comisionval", "idcontcomision", "IDLUCRARE", "idplanificator",
                             "idcontract", "surseproprii"})
        q.set(zero, 0);
    // Null rather than 0, because the payments loader takes any value here for a dividend.
    q.setNull("dividend");
    q.setNull("idactionar");
    q.set("idnota", e.idNota);
    q.set("nrnota", e.nrNota);
    q.set("valinvaluta", e.sumaValuta);
    q.set("cursvalutar", e.curs);
    q.set("simbolmoneda", e.simbolMoneda);
    q.set("idcontViramente", cuViramente ? e.idContViramente : 0);
    q.set("idContGest", comision ? e.idContGest : 0);
    q.set("idClasif", comision ? e.idClasificare : 0);
    q.set("idCentruCost", comision ? e.idCentruCost : 0);
    q.set("idCategComision", comision ? e.idCategorie : 0);
    q.set("ordonator", cuViramente ? QString() : c.utilizator);
    // Quick entries are stored as authorised at once, unlike the full save, which starts a new
    // order as In curs de autorizare.
    q.set("statusordin", QStringLiteral("Autorizat"));
    q.set("isoperat", 1);
    q.execute();
}

// One line, or two through the internal-transfer account: the register's side
// is the credit of a payment and the debit of a receipt.
QList<shell::RandJurnalDocument> liniile(const IntrareRapida& e, const IntrareScrisa& s)
{
    shell::RandJurnalDocument b;
    b.idNota = e.idNota;
    b.nrDoc = s.nrDoc;
    b.data = e.data;
    b.valoare = e.sumaRon;
    b.valInValuta = e.sumaValuta;
    b.cursVal = e.curs;
    b.moneda = e.numeMoneda;
    b.simbolMoneda = e.simbolMoneda;
    b.idDoc = s.idDoc;
    b.observatii = explicatia(e);
    // The partner sits on the side of its own account: debit for a supplier, credit for a
    // customer, both for an advance. Fees and transfers name none.
    switch (e.fel) {
    case FelIntrare::Avans: b.idPartD = b.idPartC = e.idPartener; break;
    case FelIntrare::PlataFurnizor: b.idPartD = e.idPartener; break;
    case FelIntrare::IncasareClient: b.idPartC = e.idPartener; break;
    default: break;
    }
    const bool incasare = esteIncasare(e);
    // Each line starts as a copy of the common fields, so both lines of a split carry the full
    // amount and differ in position, accounts and reference.
    const auto linie = [&](int pozitia, int debit, int credit, const QString& referinta) {
        shell::RandJurnalDocument l = b;
        l.pozitia = pozitia;
        l.idContD = debit;
        l.idContC = credit;
        l.referinta = QStringLiteral("Referinta ") + referinta.trimmed();
        return l;
    };
    const int pereche = e.idContPereche, registru = e.idCont, viramente = e.idContViramente;
    // A transit account set on another kind of entry is ignored, as it is in the order row.
    const bool prinViramente = viramente != 0 && (e.fel == FelIntrare::Avans || e.fel == FelIntrare::Transfer);
    if (!prinViramente)
        return {incasare ? linie(1, registru, pereche, e.contPereche) : linie(1, pereche, registru, e.contPereche)};
    if (incasare)
        return {linie(1, viramente, pereche, e.contRegistru), linie(2, registru, viramente, e.contPereche)};
    // The amount enters the transit account on one line and leaves it on the other, so nothing
    // remains there. An advance with counter account 542, bank 5121 and transit 581 gives 542/581
    // with reference 5121, then 581/5121 with reference 542.
    return {linie(1, pereche, viramente, e.contRegistru), linie(2, viramente, registru, e.contPereche)};
}

void scrieCategoria(const IntrareRapida& e, const ContextIntrare& c, const IntrareScrisa& s)
{
    Query q(c.wTrans);
    // The fee goes to one category in full, so CURENT and CURENTVAL reuse the parameters of the
    // document amounts. ScrieIntrarea calls this for a fee alone, which is why the order type and
    // Plati are fixed.
    q.setSql(QStringLiteral(
        "insert into TREZORERIEPOZ (IDDOCTREZ,NRDOC,DATADOC,TIPDOC,TIPOPERATIUNE,IDCONTDEBIT,IDCONTCREDIT,SUMADOC,"
        "SUMADOCVAL,CURSVAL,IDPARTD,IDPARTC,IDCATEGORIE,CURENT,CURENTVAL,IDJURNCONT,OPERATOR,DATAOP,ORAOP,EXPLICATII,"
        "INCADRARE) values (:IDDOCTREZ,:NRDOC,:DATADOC,:TIPDOC,:TIPOPERATIUNE,:IDCONTDEBIT,:IDCONTCREDIT,:SUMADOC,"
        ":SUMADOCVAL,:CURSVAL,0,0,:IDCATEGORIE,:SUMADOC,:SUMADOCVAL,:IDJURNCONT,:OPERATOR,:DATAOP,:ORAOP,"
        ":EXPLICATII,:INCADRARE)"));
    q.set("IDDOCTREZ", s.idDoc);
    q.set("NRDOC", s.nrDoc);
    q.set("DATADOC", e.data);
    q.set("TIPDOC", kOrdinEmis);
    q.set("TIPOPERATIUNE", QStringLiteral("Plati"));
    q.set("IDCONTDEBIT", e.idContPereche);
    q.set("IDCONTCREDIT", e.idCont);
    q.set("SUMADOC", e.sumaRon);
    q.set("SUMADOCVAL", e.sumaValuta);
    q.set("CURSVAL", e.curs);
    q.set("IDCATEGORIE", e.idCategorie);
    q.set("IDJURNCONT", s.idJurnCont);
    q.set("OPERATOR", c.utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.set("EXPLICATII", e.explicatii.trimmed());
    q.set("INCADRARE", QStringLiteral("Comision"));
    q.execute();
}

void scrieGestiunea(const IntrareRapida& e, const ContextIntrare& c, const IntrareScrisa& s)
{
    Query q(c.wTrans);
    // The table name depends on the month and cannot be a bound parameter, so it is assembled here
    // and passed through checkedIdentifier.
    q.setSql(QStringLiteral("insert into ") + platform::db::checkedIdentifier(QStringLiteral("JURNGEST") + c.luna + c.an)
             + QStringLiteral(" (idjurncont,nrdoc,data,valoare,idcomanda,codbare,idcontd,idclasifd,idgestd,idprodd,idcontc,"
                              "idclasifc,idgestc,idprodc,isconta,idpartd,idpartc,obs,IDCONTDEBIT,IDCONTCREDIT,tipdocument,"
                              "iddoc,coddoc,operator,dataop,oraop) values (:idjurncont,:nrdoc,:data,:valoare,0,'',:idcontd,"
                              ":idclasifd,:idgestd,'-',:idcontc,0,0,'-','T',0,0,:obs,:IDCONTDEBIT,:IDCONTCREDIT,"
                              ":tipdocument,:iddoc,5,:operator,:dataop,:oraop)"));
    q.set("idjurncont", s.idJurnCont);
    q.set("nrdoc", s.nrDoc);
    q.set("data", e.data);
    q.set("valoare", e.sumaRon);
    // The row holds two pairs of accounts: idcontd and idcontc take the management account and the
    // context's centruDeContare, while IDCONTDEBIT and IDCONTCREDIT take the accounts of the
    // journal line.
    q.set("idcontd", e.idContGest);
    q.set("idclasifd", e.idClasificare);
    q.set("idgestd", e.idCentruCost);
    q.set("idcontc", c.centruDeContare);
    q.set("obs", e.explicatii.trimmed());
    q.set("IDCONTDEBIT", e.idContPereche);
    q.set("IDCONTCREDIT", e.idCont);
    q.set("tipdocument", QStringLiteral("Comision bancar"));
    q.set("iddoc", s.idDoc);
    q.set("operator", c.utilizator);
    q.set("dataop", QDate::currentDate());
    q.set("oraop", QTime::currentTime());
    q.execute();
}

} // namespace

// Returns the first failed check only, with its message and the field concerned. The order
// matters: the date is tested for null before its month, and both accounts for 0 before they are
// compared, so two missing accounts are not reported as identical.
std::optional<RefuzIntrare> VerificaIntrarea(const IntrareRapida& e, const QString& luna, const QString& an)
{
    using C = CampIntrare;
    if (e.fel == FelIntrare::Transfer && e.tipTransfer.trimmed().isEmpty())
        return RefuzIntrare{QStringLiteral("Selectati tip transfer"), C::TipTransfer};
    if (e.nrDoc.trimmed().isEmpty())
        return RefuzIntrare{QStringLiteral("Introduceti nr. doc "), C::NrDoc};
    if (e.data.isNull())
        return RefuzIntrare{QStringLiteral("Introduceti data operatiunii "), C::Data};
    if (!shell::DataInLuna(luna, an, e.data))
        return RefuzIntrare{QStringLiteral("Trebuie introdusa luna si anul curent ! "), C::Data};
    if (e.sumaRon == 0)
        return RefuzIntrare{mesajSuma(e.fel), C::Suma};
    if (e.idContBancar == 0)
        return RefuzIntrare{QStringLiteral("Selectati contul bancar pentru care faceti operatiunile !!!"), C::CodContBancar};
    if (e.fel == FelIntrare::Avans && e.idPartener == 0)
        return RefuzIntrare{QStringLiteral("Selectati partenerul  !!!"), C::Partener};
    if (e.idContPereche == 0)
        return RefuzIntrare{mesajCont(e.fel), C::ContPereche};
    // Separate from the idContBancar check: a bank account may be chosen while its ledger account
    // is still 0. Both refusals point to the same field.
    if (e.idCont == 0)
        return RefuzIntrare{QStringLiteral("Selectati contul bancar"), C::CodContBancar};
    if (e.idContPereche == e.idCont)
        return RefuzIntrare{QStringLiteral("Conturile sunt identice ! Nu are sens operatiunea !!! "), C::ContPereche};
    return std::nullopt;
}

QString GeneratorNumar(FelIntrare fel)
{
    // Only a customer receipt has its own number series; a transfer draws from nrordin in either
    // direction.
    return fel == FelIntrare::IncasareClient ? QStringLiteral("nrordinop") : QStringLiteral("nrordin");
}

// The ids and the number are taken before the first insert because the order, its lines and the
// fee's rows store them. Unless the number is manual, a generated one replaces the entry's nrDoc,
// so the caller should use the number returned.
IntrareScrisa ScrieIntrarea(const IntrareRapida& e, const ContextIntrare& c)
{
    IntrareScrisa s;
    s.idJurnCont = shell::UrmatoareaValoareGenerator(QStringLiteral("gidjurncont"), c.db, c.wTrans, 1);
    s.idDoc = shell::UrmatoareaValoareGenerator(QStringLiteral("iddoc"), c.db, c.wTrans, 1);
    s.nrDoc = e.nrManual ? e.nrDoc.trimmed()
                         : QString::number(shell::UrmatoareaValoareGenerator(GeneratorNumar(e.fel), c.db, c.wTrans, 1));
    scrieOrdinul(e, c, s);
    const bool incasare = esteIncasare(e);
    c.jurnal.scrie(c.wTrans, c.luna + c.an, incasare ? QStringLiteral("OPI") : QStringLiteral("OPP"),
                   incasare ? QStringLiteral("Ordin de plata incasat") : QStringLiteral("Ordin de plata"), s.idJurnCont,
                   liniile(e, s), c.utilizator);
    if (e.fel == FelIntrare::Comision) {
        if (e.idCategorie != 0)
            scrieCategoria(e, c, s);
        // Accounts of class 6 are expenses: a fee on 627 gets a management row, one on 471 does
        // not.
        if (e.contPereche.trimmed().startsWith(u'6'))
            scrieGestiunea(e, c, s);
    }
    return s;
}

double ValutaDinLei(double lei, double curs)
{
    // CursValid turns a rate of 0 into 1, which avoids a division by zero. 10 lei at 4.97 give
    // 2.01.
    return shell::RotunjireZecimale(2, lei / CursValid(curs));
}

double LeiDinValuta(double valuta, double curs)
{
    // Rounding makes the way back inexact: 2.01 at 4.97 gives 9.99 lei, not the 10 it came from.
    return shell::RotunjireZecimale(2, valuta * curs);
}

double CursManual(double lei, double valuta, double cursActual)
{
    // Finds the rate that links two given amounts: 497 lei for 100 gives 4.97. Without a currency
    // amount the current rate stays, and a result that rounds to 0 becomes 1.
    return CursValid(valuta != 0 ? shell::RotunjireZecimale(2, lei / valuta) : cursActual);
}

double CursValid(double curs)
{
    // A rate of 1 leaves amounts unchanged, so an unset rate counts lei and currency one for one.
    return curs == 0 ? 1 : curs;
}

} // namespace treasury
