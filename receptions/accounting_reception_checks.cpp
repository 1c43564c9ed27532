/*
 * Decides whether a reception may be saved, by stopping with an error or asking the user to go on.
 * verificaReceptia refreshes the totals, then lets primaOprire walk the reception until something
 * stops it, and reports the outcome with the field to focus. The two other public functions are
 * separate yes/no questions about unmatched payments and a repeated document number, which
 * verificaReceptia does not call. Settings, restrictions and existing documents are read through
 * the context's rTr, and no SQL here changes data.
 */
#include "receptions/accounting_reception_checks.h"

#include "platform/db/query.h"
#include "receptions/accounting_reception_values.h"
#include "receptions/accounting_reception_texts.h"

namespace receptions {

namespace {

using platform::db::Query;

const QString kFurnizori = QStringLiteral("Receptie furnizori");
const QString kReceptii = QStringLiteral("Receptii");
const QString kIntrareAviz = QStringLiteral("Intrare Aviz de insotire /Factura ");
const QString kReceptieIntrari = QStringLiteral("Receptie intrari ");

// Carried in an optional: no value means the reception passes, a value with text is an error to
// show, and a value with empty text means the user declined a question, so nothing more is shown.
struct Oprire {
    QString titlu, text;
    FocusVerificare focus = FocusVerificare::Niciunul;
};

bool inLunaDeLucru(const QDate& d, const MediuReceptie& m)
{
    // The month and year texts are compared as numbers, so "03" matches month 3. An invalid date
    // fails before the comparison.
    return d.isValid() && d.month() == m.luna.toInt() && d.year() == m.an.toInt();
}

// A missing setting comes back as an empty string, so a caller that compares with "Da" treats it
// as switched off.
QString setare(MediuReceptie& m, const QString& nume)
{
    Query q(m.rTr);
    q.setSql(QStringLiteral("select VALOARE from CONSTANTE where DENUMIRE=:d"));
    q.set("d", nume);
    q.open();
    return q.eof() ? QString() : q.field("VALOARE").asString();
}

// The SQL passed in must name its result RAMAS and take the partner as :idpart.
double suma(MediuReceptie& m, const QString& sql, int idPartener)
{
    Query q(m.rTr);
    q.setSql(sql);
    q.set("idpart", idPartener);
    q.open();
    return q.eof() ? 0 : q.field("RAMAS").asDouble();
}

// Header, VAT status, accounts, customs VAT, lines and payments: the first stop.
std::optional<Oprire> primaOprire(ReceptieContabila& r, MediuReceptie& m, RezultatVerificare& rez)
{
    // A number made only of spaces counts as missing, here and for the reception note below.
    if (r.nrdoc.trimmed().isEmpty())
        return Oprire{kFurnizori, QStringLiteral("Introduceti nr. documentului !!!")};
    if (!r.dataInreg.isValid())
        return Oprire{kFurnizori, QStringLiteral("Introduceti data integistrarii !!!")};
    if (!r.dataDoc.isValid())
        return Oprire{kFurnizori, QStringLiteral("Introduceti data documentului !!!")};
    if (!r.dataReceptie.isValid())
        return Oprire{kFurnizori, QStringLiteral("Introduceti data receptiei !!!")};
    // Only the registration date is tied to the working month; the document and reception dates
    // just have to be valid. Validity was tested above, so a failure here really means another
    // month or year.
    if (!inLunaDeLucru(r.dataInreg, m))
        return Oprire{kFurnizori, QStringLiteral("Trebuie introdus luna si anul corect"), FocusVerificare::DataInregistrarii};
    if (r.nrnir.trimmed().isEmpty())
        return Oprire{kReceptii, QStringLiteral("Introduceti nr. nir")};
    if (r.idFurnizor == 0)
        return Oprire{kReceptii, QStringLiteral("Selectati furnizorul ")};

    // These checks apply only when the company itself pays VAT. Type 1 is handled as a supplier
    // registered for VAT and type 2 as one that is not; other types get only the test for a
    // missing document type.
    if (m.platitorTva) {
        if (r.tipDocument.trimmed().isEmpty())
            return Oprire{kReceptii, QStringLiteral("Selectati tip document !!!"), FocusVerificare::TipDocument};
        // The question is evaluated last in the condition, so it appears only for a registered
        // supplier with a zero rate. "Nu" returns an empty stop, which ends the checks without an
        // error message.
        if (r.tipPartInt == 1 && r.cotaTva == 0
            && !m.mesaje.confirma(kReceptii, QStringLiteral("Atentie  !!!  Partenerul selectat este inregistrat in scopuri de "
                                                           "TVA in Romania, iar cota de TVA este zero !!! Continui salvarea ???")))
            return Oprire{};
        // Document type indexes 0 to 2 are accepted for a registered supplier, and higher ones
        // only for "Aviz de insotire". For an unregistered supplier indexes 1 and 2 are refused
        // below, so index 0 suits both.
        if (r.tipPartInt == 1 && r.codTipDocument > 2 && r.tipDocument != QLatin1String("Aviz de insotire"))
            return Oprire{kReceptii, QStringLiteral("Tipul de document selectat este incorect pentru un partener inregistrat in "
                                                    "scopuri de TVA !!!"), FocusVerificare::TipDocument};
        if (r.tipPartInt == 2) {
            if (r.codTipDocument == 1 || r.codTipDocument == 2)
                return Oprire{kReceptii, QStringLiteral("Tipul de document selectat este incorect pentru un partener "
                                                        "neinregistrat in scopuri de TVA !!!"), FocusVerificare::TipDocument};
            // The total and the header rate are tested separately because one can be zero without
            // the other: the VAT total may be typed over, and lines carry their own VAT codes.
            if (r.totalTva != 0)
                return Oprire{kReceptii, QStringLiteral("Furnizorul introdus nu este inregistrat in scopuri de TVA, dar cota tva "
                                                        "nu este zero !!! Nu pot continua prelucrarile !!! ")};
            if (r.cotaTva != 0)
                return Oprire{kFurnizori, QStringLiteral("Furnizorul introdus nu este inregistrat in scopuri de TVA !!! Contine "
                                                         "cota TVA !!! Nu pot continua prelucrarile !!! "), FocusVerificare::CotaTva};
            if (r.tvaLaIncasare)
                return Oprire{kFurnizori, QStringLiteral("Furnizorul introdus nu este inregistrat in scopuri de TVA !!! Nu poate "
                                                         "fi cu TVA la incasare !!! Nu pot continua prelucrarile !!! ")};
            if (r.idTipAchizitieTaxareInversa == 0)
                return Oprire{kFurnizori, QStringLiteral("Furnizorul introdus nu este inregistrat in scopuri de TVA !!! Selectati "
                                                         "Tip achizitii Declaratia 394 !!! Nu pot continua prelucrarile !!! ")};
        }
    }

    if (r.idContFurnizor == 0)
        return Oprire{kFurnizori, QStringLiteral("Selectati contul corespunzator furnizorului")};
    if (r.idGestionar == 0)
        return Oprire{kFurnizori, QStringLiteral("Selectati gestiunea depozitul !!!")};
    // 1 is the rate a reception starts with, so this also catches an import whose rate was never
    // filled in.
    if (r.import && r.curs == 1)
        return Oprire{kFurnizori, QStringLiteral("Factura de import  !!! Cursul valutar nu poate fi 1 !!!")};
    // Equal totals suggest the rate was not applied: 500 in currency at a rate of 5 should give
    // 2500 lei, not 500. A zero currency total is let through, otherwise an import with both
    // totals at zero would stop here.
    if (r.import && r.totalValuta != 0 && r.totalValuta == r.totalFaraTva)
        return Oprire{kFurnizori, QStringLiteral("Factura de import  !!! Valoarea fara tva in RON este egala cu valoarea in "
                                                 "valuta  !!! Trebuie sa fie diferite !!!")};

    if (r.vama.inregistrare) {
        if (r.vama.baza == 0)
            return Oprire{kFurnizori, QStringLiteral("Introduceti baza TVA !!!"), FocusVerificare::BazaVama};
        if (r.vama.tva == 0)
            return Oprire{kFurnizori, QStringLiteral("Introduceti  TVA !!!"), FocusVerificare::TvaVama};
        if (r.vama.idPartener == 0)
            return Oprire{kFurnizori, QStringLiteral("Selectati partenerul!!!"), FocusVerificare::PartenerVama};
        if (r.vama.idJurnalBaza == 0)
            return Oprire{kFurnizori, QStringLiteral("Selectati jurnal baza TVA !!!"), FocusVerificare::JurnalBazaVama};
        if (r.vama.idJurnalTva == 0)
            return Oprire{kFurnizori, QStringLiteral("Selectati jurnal baza TVA !!!"), FocusVerificare::JurnalTvaVama};
    }

    // Messages count positions from 1, hence i + 1. Quantities are compared with zero only, so
    // negative ones pass. A missing price stops the save only when pretObligatoriu is set.
    for (int i = 0; i < r.marfuri.size(); ++i) {
        const LinieMarfa& l = r.marfuri[i];
        const QString n = QString::number(i + 1);
        if (l.idcontd == 0)
            return Oprire{kIntrareAviz, QStringLiteral("Introduceti contul de gestiune la pozitia ") + n};
        if (l.idprod.isEmpty())
            return Oprire{kIntrareAviz, QStringLiteral("Introduceti articolul la pozitia ") + n};
        if (l.cantitate == 0)
            return Oprire{kIntrareAviz, QStringLiteral("Introduceti cantitatea la pozitia ") + n};
        if (r.pretObligatoriu && l.pretinregum == 0)
            return Oprire{kIntrareAviz, QStringLiteral("Introduceti pretul la pozitia ") + n};
        // The flag is raised while the lines are being walked, so it covers all goods lines only
        // if no stop comes earlier. It is complete when the result has trece set.
        if (l.taxinversa == 1)
            rez.taxareInversa = true;
        // The reverse-charge code is demanded only when the company pays VAT and the supplier is
        // of type 1; in other cases a line without it passes.
        if (m.platitorTva && r.tipPartInt == 1 && l.taxinversa == 1 && l.idcodtaxinversa == 0)
            return Oprire{kIntrareAviz, QStringLiteral("La pozitia ") + n
                                            + QStringLiteral(" codul de articol nu are anexat codul de taxare inversa pentru "
                                                             "Declaratia 394 !!! Actualizati nomenclatorul de articole !!! ")};
    }
    for (int i = 0; i < r.descarcari.size(); ++i)
        if (r.descarcari[i].idcontdest == 0)
            return Oprire{QStringLiteral("Intrare Factura "), QStringLiteral("Introduceti gestiunea destinatie la pozitia ")
                                                                  + QString::number(i + 1)
                                                                  + QStringLiteral(" pentru descarcarea gestiunii la terti !!!")};
    // An attached payment must settle some amount now; a negative one is accepted, since only zero
    // is refused.
    for (int i = 0; i < r.plati.size(); ++i)
        if (r.plati[i].opercurenta == 0)
            return Oprire{QStringLiteral("Receptie intrari "), QStringLiteral("La pozitia ") + QString::number(i + 1)
                                                                   + QStringLiteral(" nu este introdusa nici o suma !!!")};
    // A reversal must point to its advance through idPozStornoAvans, which stornoAvans fills. This
    // is tested before the amounts, so the user is told to pick the advance first. Unlike goods,
    // services need a price whatever pretObligatoriu says.
    for (int i = 0; i < r.servicii.size(); ++i) {
        const LinieServiciu& s = r.servicii[i];
        const QString n = QString::number(i + 1);
        if (s.esteStorno() && s.idPozStornoAvans == 0)
            return Oprire{QStringLiteral("Facturare"), QStringLiteral("Selectati factura pentru care faceti storno avans la pozitia ") + n};
        if (s.cantitate == 0)
            return Oprire{kReceptieIntrari, QStringLiteral("La pozitia ") + n
                                                + QStringLiteral(" nu este introdusa nici o cantitate pentru prestarile de serviciu !!!")};
        if (s.pretunitar == 0)
            return Oprire{kReceptieIntrari, QStringLiteral("La pozitia ") + n
                                                + QStringLiteral(" nu este introdusa nici un pret pentru prestarile de serviciu !!!")};
        if (s.idcontconsum == 0)
            return Oprire{kReceptieIntrari, QStringLiteral("La pozitia ") + n
                                                + QStringLiteral("  nu este contul de consum pentru prestarile de serviciu !!!")};
    }
    // The immediate payment is checked only when switched on. Its date must fall in the working
    // month, like the registration date, and the treasury account is required even when cuCard is
    // set.
    if (r.plata.activa) {
        if (r.plata.idContTrezorerie == 0)
            return Oprire{kReceptieIntrari, QStringLiteral("Introduceti cont  trezorerie pentru plata !!!")};
        if (r.plata.sumaRon == 0)
            return Oprire{kReceptieIntrari, QStringLiteral("Introduceti suma platita !!!")};
        if (r.plata.nrdoc.trimmed().isEmpty())
            return Oprire{kReceptieIntrari, QStringLiteral("Introduceti nr. documentului de plata !!!")};
        if (!r.plata.data.isValid())
            return Oprire{kReceptieIntrari, QStringLiteral("Introduceti data documentului de plata !!!")};
        if (!inLunaDeLucru(r.plata.data, m))
            return Oprire{kIntrareAviz, QStringLiteral("Trebuie introdus luna si anul curent pentru plata"),
                          FocusVerificare::DataInregistrarii};
    }

    // the partner may require every item to be tied to a mould or tool
    Query restrictie(m.rTr);
    // One active restriction row for the supplier is enough to require the item check; without
    // one, the goods lines are not looked up at all.
    restrictie.setSql(QStringLiteral(" select first 1 IDPARTENER from ATENTIONAREPARTENERI where IDPARTENER=:IDPARTENER and "
                                     "CODAPLICATIE=12 and ISRESTRICTIE=1 and ATENTIONAREACTIVA=1 "));
    restrictie.set("IDPARTENER", r.idFurnizor);
    restrictie.open();
    if (!restrictie.eof()) {
        Query matrita(m.rTr);
        matrita.setSql(QStringLiteral("select first 1 IDPROD from gesttertimat where IDPROD=:IDPROD "));
        // The same query is rerun with each line's item, and the first item not found stops the
        // save. The line checks above have already ruled out empty item codes.
        for (const LinieMarfa& l : r.marfuri) {
            matrita.set("IDPROD", l.idprod);
            matrita.open();
            if (matrita.eof())
                return Oprire{QStringLiteral("Receptie intrari"),
                              QStringLiteral(" Pentru articolul ") + l.denumirearticol
                                  + QStringLiteral(" exista o restrictie la receptii cantitative !!! Articolul trebuie legat de "
                                                   "o matrita/SDV privind amortizarea !!! Nu pot salva receptia !!! ")};
        }
    }

    // The currency questions come last, so the user is not asked to accept a mismatch on a
    // reception that a later check would refuse. An import in RON gets this far only with a rate
    // other than 1, because rate 1 was stopped above.
    const QString facturari = QStringLiteral("Facturari");
    if (r.simbolMoneda == QLatin1String("RON") && r.import
        && !m.mesaje.confirma(facturari, QStringLiteral("Ati bifat import dar moneda este in RON !!! Continuati ???")))
        return Oprire{};
    if (r.simbolMoneda != QLatin1String("RON") && !r.import
        && !m.mesaje.confirma(facturari, QStringLiteral("Factura este de achizitii interne dar moneda este nu este in  RON !!! "
                                                        "Continuati ???")))
        return Oprire{};
    return std::nullopt;
}

} // namespace

RezultatVerificare verificaReceptia(ReceptieContabila& r, MediuReceptie& m)
{
    // The totals must be refreshed before the checks, which compare totalTva, totalValuta and
    // totalFaraTva; otherwise they could judge sums from before the last edit. This is why the
    // reception is not passed as const.
    CalculSume(r);
    RezultatVerificare rez;
    if (const std::optional<Oprire> o = primaOprire(r, m, rez)) {
        if (!o->text.isEmpty())   // an empty stop is a question answered "Nu"
            m.mesaje.eroare(o->titlu, o->text);
        // The focus is handed back for a declined question too, where it stays Niciunul. trece
        // keeps its initial false.
        rez.focus = o->focus;
        return rez;
    }
    rez.trece = true;
    return rez;
}

bool intreabaPlatiNerezolvate(const ReceptieContabila& r, MediuReceptie& m)
{
    // True means "go on with the save", so attached payments or a setting other than "Da" skip the
    // questions entirely. Only the plati list counts as attached here.
    if (!r.plati.isEmpty() || setare(m, QStringLiteral("Avertizare la receptii pentru plati in avans")) != QLatin1String("Da"))
        return true;
    // Each entry pairs a sum of what is still unmatched with the question to ask about it: payment
    // instruments, then payment orders, then cash payments. For the instruments, only rows with
    // isfinal filled in are counted.
    const std::pair<QString, QString> intrebari[] = {
        {QStringLiteral(" SELECT  sum(e.ramasderezolvat) as ramas  from efecte a,EFECTE_REZ e where  a.iddoc=e.iddoc     and "
                        "isfinal is not null   and a.idpart=:idpart"),
         QStringLiteral("Sunt introduse efecte de plata care nu sunt rezolvate cu facturi !!!! Continui salvarea ???")},
        {QStringLiteral(" SELECT sum(f.ramasderezolvat) as ramas from ordinedeplata a,OP_REZ F   where   a.iddoc=f.iddoc and "
                        "a.idpart=:idpart "),
         QStringLiteral("Sunt introduse ordine de plata care nu sunt rezolvate cu facturi !!!! Continui salvarea ???")},
        {QStringLiteral(" SELECT sum(f.ramasderezolvat) as ramas from operatiunicasa a,CASA_REZ F   where   a.iddoc=f.iddoc and "
                        "a.idpartener=:idpart "),
         QStringLiteral("Sunt introduse plati prin casa  care nu sunt rezolvate cu facturi !!!! Continui salvarea ???")},
    };
    // The sums are net per source, so remainders of 100 and -100 cancel out and raise no question.
    // A source with a nonzero sum asks its own question, and the first "Nu" ends the loop before
    // the remaining queries run.
    for (const auto& [sql, intrebare] : intrebari)
        if (suma(m, sql, r.idFurnizor) != 0 && !m.mesaje.confirma(kIntrareAviz, intrebare))
            return false;
    return true;
}

bool intreabaNumarDublat(const ReceptieContabila& r, MediuReceptie& m)
{
    Query q(m.rTr);
    // The match is on supplier and number alone, not on date or document id, so the same number
    // from another year also raises the question. Case is ignored on both sides, but spaces are
    // trimmed only from the entered number: " AB-12 " finds a stored "ab-12".
    q.setSql(QStringLiteral("select first 1 a.iddoc from indoc a where a.idfurn=:idfurn and lower(a.nrdoc)=:nrdoc"));
    q.set("idfurn", r.idFurnizor);
    q.set("nrdoc", r.nrdoc.toLower().trimmed());
    q.open();
    if (q.eof())
        return true;
    return m.mesaje.confirma(QStringLiteral("Intrare Aviz de insotire /Factura"),
                             QStringLiteral("Documentul cu nr. ") + r.nrdoc + QStringLiteral(" pentru partenerul ") + r.furnizor
                                 + QStringLiteral(" exista deja in baza de date!!! Continuati ??? "));
}

} // namespace receptions
