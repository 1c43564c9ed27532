/*
 * Decides whether an invoice may be saved, walking through ordered checks and stopping at the
 * first one that fails. Each refusal shows its own message and may name the field to focus, so the
 * user corrects one thing per attempt. Checks on the invoice's own data come mostly before those
 * that query the database for numbers and series. The accounting note is built next, and only then
 * is the user asked to confirm. The result's ok flag is assigned only at that final stage; every
 * earlier return leaves it at its initial value.
 */
#include "sales/invoice_checks.h"
#include "sales/invoice_services_values.h"
#include "sales/invoice_reversal.h"

#include "platform/db/query.h"
#include "shell/core/settings_lookup.h"
#include "shell/text/month_dates.h"

namespace sales {

namespace {

const QString kFacturare = QStringLiteral("Facturare");
const QString kFacturareBlank = QStringLiteral("Facturare ");
const QString kFacturari = QStringLiteral("Facturari");

// The name in param must match the parameter written in the statement. Only the presence of a row
// matters, so the callers word their conditions to describe the row they look for.
bool existaRand(platform::db::Transaction& rTr, const QString& sql, const char* param, int valoare)
{
    platform::db::Query q(rTr);
    q.setSql(sql);
    q.set(param, valoare);
    q.open();
    return !q.eof();
}

} // namespace

// Number and series are compared as passed; verificaFactura trims both before calling.
bool facturaExista(platform::db::Transaction& rTr, const QString& nr, const QString& seria)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select * from docies where nrdoc=:param and seriadoc=:seriadoc"));
    q.set("param", nr).set("seriadoc", seria);
    q.open();
    return !q.eof();
}

RezultatVerificare verificaFactura(const Factura& f, const MediuVerificare& m)
{
    RezultatVerificare r;
    // Shows the error, records the field to focus and returns a copy of the result. Without a
    // focus argument the name stays empty.
    const auto stop = [&](const QString& titlu, const QString& text, const QString& focus = {}) {
        m.mesaje.eroare(titlu, text);
        r.focus = focus;
        return r;
    };
    if (f.nrDocument.trimmed().isEmpty())
        return stop(kFacturare, QStringLiteral("Introduceti nr documentului"));
    if (f.seria.trimmed().isEmpty())
        return stop(kFacturare, QStringLiteral("Introduceti seria documentului"));
    if (!f.dataDoc.isValid())
        return stop(kFacturare, QStringLiteral("Introduceti data  documentului !!! "));
    if (!f.data.isValid())
        return stop(kFacturare, QStringLiteral("Introduceti data inregistrarii in contabilitate a documentului !!! De obicei "
                                               "coincide cu data documentului !!! "));
    // These fields are demanded only for an electronic invoice. The payment code is required here,
    // whereas the payment mode itself is required further down for every invoice.
    if (f.efactura) {
        if (f.codIncasare.trimmed().isEmpty())
            return stop(kFacturare, QStringLiteral("Selectati modul de incasare pentru E-factura "), QStringLiteral("modIncasare"));
        if (f.judetul.trimmed().isEmpty())
            return stop(kFacturare, QStringLiteral("Introduceti judetul clientului  pentru E-factura (Ex: IASI. Pentru Bucuresti "
                                                   "trebuie sa fie SECTOR1,SECTOR2,..ETC) "), QStringLiteral("judetul"));
        if (f.codJudet.trimmed().isEmpty())
            return stop(kFacturare, QStringLiteral("Introduceti codul de judet a clientului  pentru E-factura (Ex: IS) "),
                        QStringLiteral("codJudet"));
        if (f.localitate.trimmed().isEmpty())
            return stop(kFacturare, QStringLiteral("Introduceti localitatea clientului  pentru E-factura (Ex: IASI) "),
                        QStringLiteral("localitate"));
        if (f.sediu.trimmed().isEmpty())
            return stop(kFacturare, QStringLiteral("Introduceti SEDIUL clientului  pentru E-factura  "), QStringLiteral("sediu"));
        // Both delivery fields share one message and differ only in the focus name; they are
        // tested only when livrareLaSediu is set.
        for (const auto& [camp, focus] : {std::pair{&f.judetLivrare, "judetLivrare"}, std::pair{&f.codJudetLivrare, "codJudetLivrare"}})
            if (f.livrareLaSediu && camp->trimmed().isEmpty())
                return stop(kFacturare, QStringLiteral("Introduceti judetul de livrare a clientului  pentru E-factura (Ex: IS) "),
                            QString::fromLatin1(focus));
    }
    // The working month is checked against the accounting registration date. The document date
    // only has to be valid, so it may fall in another month.
    if (!shell::DataInLuna(m.luna, m.an, f.data))
        return stop(QStringLiteral("KORVANE"), QStringLiteral("Trebuie introdus luna si anul curent"), QStringLiteral("data"));
    if (f.idPartener == 0)
        return stop(kFacturare, QStringLiteral("Introduceti datele privind destinatia."));
    if (f.contractObligatoriu && f.idContract == 0)
        return stop(kFacturare, QStringLiteral("Introduceti sau selectati contractul !!!"));
    if (f.modIncasare.trimmed().isEmpty())
        return stop(kFacturare, QStringLiteral("Selectati modul de incasare "), QStringLiteral("modIncasare"));
    const Garantie& g = f.garantie;
    // A contract with a guarantee percentage but no active guarantee is a question, not an error.
    // Answering no returns without a further message or a focus field.
    if ((g.faza1.procent != 0 || g.faza2.procent != 0) && !g.activa &&
        !m.mesaje.confirma(kFacturari, QStringLiteral("Pentru acest contract exista garantii de buna executie !!! Nu ati "
                                                      "introdus garantiile !!! Continui ???"), 3))
        return r;
    // An active guarantee needs both a nonzero total and a selected objective.
    if (g.activa && g.total() == 0)
        return stop(kFacturare, QStringLiteral("Introduceti valoarea garantiei !!!"));
    if (g.activa && f.idLucrare == 0)
        return stop(kFacturare, QStringLiteral("Selectati obiectivul !!!"));
    if (f.linii.isEmpty() && f.servicii.isEmpty())
        return stop(kFacturare, QStringLiteral("Nu sunt introduse articole sau servicii. Nu am ce salva"));
    const QString faraCont = QStringLiteral("Introduceti contul contabil corespunzator clientului !!!!");
    if ((f.notaContabila || f.incasare.activa) && f.idContClient == 0)
        return stop(kFacturare, faraCont);
    // The setting is read once before the loop, and only if there are goods lines, so an invoice
    // with services alone does not query it.
    const bool pretObligatoriu =
        !f.linii.isEmpty() && shell::ConstantaDa(m.db, m.rTr, QStringLiteral("Obligatoriu pret de vanzare si inregistrare la vanzari"));
    for (int i = 0; i < f.linii.size(); ++i) {
        const LinieMarfa& l = f.linii[i];
        // Messages count positions from 1, so the entry at index 2 is reported as position 3. The
        // first bad line ends the check.
        const QString nr = QString::number(i + 1);
        if (f.notaContabila && l.idContGest == 0)
            return stop(kFacturare, QStringLiteral("Nu este introdus contul de gestiune  la pozitia ") + nr + QStringLiteral(" !!! "));
        // The entry price is needed only when three things hold: the setting is on, an accounting
        // note is requested and the stock account does not start with 7.
        if (pretObligatoriu && f.notaContabila && !l.contGest.startsWith(u'7') && l.pretUnitar == 0)
            return stop(kFacturare, QStringLiteral("Nu poate fi efectuata nota contabila deorece nu sunt introduse preturile de "
                                                   "intrare la pozitia ") + nr);
        if (pretObligatoriu && l.pretVinz == 0)
            return stop(kFacturare, QStringLiteral("Introduceti pretul de vinzare la pozitia ") + nr);
        // Only zero is refused; negative quantities pass, as reversal lines need.
        if (l.cantitate == 0)
            return stop(kFacturare, QStringLiteral("Introduceti cantitatea la pozitia  ") + nr);
    }
    // A filled optional holds the refusal text, and an empty one means the check passed. The
    // reversal check that follows works the same way, but also receives the read transaction.
    if (const std::optional<QString> s = verificaServicii(f))
        return stop(kFacturare, *s);
    if (const std::optional<QString> s = verificaStornari(m.rTr, f))
        return stop(kFacturare, *s);
    if (f.taxareInversa && f.tipTaxareInversa.trimmed().isEmpty())
        return stop(kFacturareBlank, QStringLiteral("Selectati tip taxare inversa la factura !!!"), QStringLiteral("tipTaxareInversa"));
    const IncasareImediata& inc = f.incasare;
    // These checks apply only when payment is recorded together with the invoice. The payment date
    // must also fall in the working month, independently of the invoice's own date.
    if (inc.activa) {
        if (inc.idContIncasare == 0)
            return stop(kFacturareBlank, QStringLiteral("Introduceti cont  trezorerie pentru incasare !!!"));
        if (f.idContClient == 0)
            return stop(kFacturare, faraCont);
        if (inc.sumaRon == 0)
            return stop(kFacturare, QStringLiteral("Introduceti suma incasata !!!"));
        if (inc.nrDocument.trimmed().isEmpty())
            return stop(kFacturareBlank, QStringLiteral("Introduceti nr. documentului de incasare !!!"));
        if (!inc.data.isValid())
            return stop(kFacturareBlank, QStringLiteral("Introduceti data documentului de incasare !!!"));
        if (!shell::DataInLuna(m.luna, m.an, inc.data))
            return stop(kFacturare, QStringLiteral("Trebuie introdus luna si anul curent pentru plata"));
    }

    // Every mode other than Modificare counts as new, and the number checks below depend on it.
    const bool nou = f.mod != ModDeschidere::Modificare;
    const QString nr = f.nrDocument.trimmed(), seria = f.seria.trimmed();
    // a number from a chosen series is only a proposal: the save allocates the first free one
    const bool numarPropus = nou && f.nrDinSerie && f.idNrGenerat == 0;
    // An edited invoice that keeps its number skips this search, because it would find its own row
    // and be refused. Editing 120 into 125 does search for 125.
    if (!numarPropus && (nou || nr != f.nrDocInitial) && facturaExista(m.rTr, nr, seria))
        return stop(QStringLiteral("Facturi"), QStringLiteral(" Factura cu nr. ") + nr + QStringLiteral(" si seria ") + seria +
                                                   QStringLiteral(" este in baza de date  "));
    // A number picked by its id may have been allocated since it was chosen, so its row is read
    // again here. The next check covers the other case, with no id yet: there the series must
    // still hold at least one row neither allocated nor cancelled.
    if (nou && f.idNrGenerat != 0 &&
        existaRand(m.rTr, QStringLiteral("select * from SERIIGENERATENEW where  id=:id and   ISALOCAT is not null  "), "id",
                   f.idNrGenerat))
        return stop(QStringLiteral("KORVANE"), QStringLiteral("Nr. de factura este deja alocat !!!! Interogati alt nr."),
                    QStringLiteral("nrDocument"));
    if (nou && f.idNrGenerat == 0 && f.nrDinSerie &&
        !existaRand(m.rTr, QStringLiteral("select * from SERIIGENERATENEW where  ID_SERIE=:ID_SERIE  and isalocat is null and "
                                          "ISANULAT is null order by id "), "ID_SERIE", f.idSerieFactura))
        return stop(QStringLiteral("Korvane"), QStringLiteral("Nr. si seria aleasa din plaja de facturi nu mai este disponibila !!! "
                                                              "Selectati alt de numar !!! "));
    // An unset callback skips this step. When set, it runs only after the checks above have passed
    // but before the questions, so the user may still decline after the note was built.
    if (f.notaContabila && m.construiesteNota && !m.construiesteNota())
        return stop(QStringLiteral("Korvane"), QStringLiteral("Nu pot efectua nota contabila . Nu gasesc un sablon sau sablonul "
                                                              "este incorect !!! "));
    // An existing invoice gets a single confirmation; the currency, VAT and export questions are
    // for new ones.
    if (!nou) {
        r.ok = m.mesaje.confirma(kFacturari, QStringLiteral("Sigur salvez modific factura in baza de date"));
        return r;
    }
    const bool ron = f.moneda.trimmed() == QLatin1String("RON");
    // The rows are asked in this order, and the last one, always true, is the final confirmation.
    // An export invoice in RON at rate 1 whose VAT rate and total agree gets three questions: the
    // first, the fifth and the last. The two currency rows exclude each other, as do the two VAT
    // rows.
    const struct {
        bool cand;
        const char* text;
    } intrebari[] = {
        {ron && f.export_, "Ati bifat vanzare ca export dar moneda este in RON !!! Continuati ???"},
        {!ron && !f.export_, "Vanzare cu livrare interna dar moneda este nu este in  RON !!! Continuati ???"},
        {f.tvaImplicit.cota != 0 && m.totalTva == 0,
         "Cota de tva este diferita de zero dar valoare TVA este zero  !!! Continuati ???"},
        {f.tvaImplicit.cota == 0 && m.totalTva != 0,
         "Cota de tva este  zero dar valoare TVA  este diferit de zero  !!! Continuati ???"},
        {f.export_ && f.curs == 1, "Ati bifat export dar cursul valutar este 1 !!! Continuati ???"},
        {true, "Sigur salvez factura in baza de date"},
    };
    // A false condition is passed over without asking. The first no returns before ok is set, so
    // the save does not go ahead.
    for (const auto& q : intrebari)
        if (q.cand && !m.mesaje.confirma(kFacturari, QString::fromUtf8(q.text)))
            return r;
    r.ok = true;
    return r;
}

} // namespace sales
