/*
 * Turns one document line into proposed journal rows by running it through the lines of a posting
 * template. For each template line the document's own function supplies the amount, the account
 * patterns are replaced by the line's real accounts, and journal, VAT and currency data are added.
 * Template lines and account ids are remembered in the object, so one instance can serve a whole
 * document without repeating queries. Storing the rows is a separate step on the caller's
 * transaction.
 */
#include "ledger/posting_lines.h"

#include "platform/db/query.h"
#include "shell/core/settings_lookup.h"
#include "shell/text/rounding.h"

namespace ledger {

namespace {

bool esteTipar(const QString& cont)
{
    return cont.endsWith(QLatin1Char('*'));
}

} // namespace

// Only a reference is kept, so the transaction must outlive this object.
AplicareSablon::AplicareSablon(platform::db::Transaction& tr) : tr_(tr) {}

// The result is cached even when empty, so later changes to a template are not seen by the same
// object. The reference points into the cache: use it before asking for another template.
const QVector<LinieSablon>& AplicareSablon::Liniile(int idSablon)
{
    auto it = linii_.find(idSablon);
    if (it != linii_.end())
        return *it;
    QVector<LinieSablon> linii;
    platform::db::Query q(tr_);
    // the "none" type (id 0) counts as no type: such a template posts nothing
    q.setSql(QStringLiteral("select a.*,b.nrnota from psabloane a, nomnote b where a.idnota=b.idnota and a.idnota<>0 "
                            "and a.idsablon=:idsablon"));
    q.set("idsablon", idSablon);
    for (q.open(); !q.eof(); q.next()) {
        LinieSablon l;
        l.pozitia = q.field("POZITIA").asInt();
        l.debit = q.field("DEBIT").asString();
        l.credit = q.field("CREDIT").asString();
        l.formula = q.field("FORMULA").asString();
        // Any non-null value turns these two flags on; the content of the column is not looked at.
        l.distinct = !q.field("ISDISTINCT").isNull();
        l.negativ = !q.field("NEGATIV").isNull();
        l.idNota = q.field("IDNOTA").asInt();
        l.nrNota = q.field("NRNOTA").asInt();
        l.taxDebitCredit = q.field("TAXDEBITCREDIT").asString().trimmed();
        l.faraJurnal = q.field("FARAJURNAL").isNull() ? 0 : q.field("FARAJURNAL").asInt();
        linii << l;
    }
    return *linii_.insert(idSablon, linii);
}

// An empty symbol gives 0 without a query, and that answer is cached like the others.
int AplicareSablon::idCont(const QString& simbol)
{
    auto it = conturi_.find(simbol);
    if (it != conturi_.end())
        return *it;
    const int id = simbol.isEmpty() ? 0 : shell::IdContDupaSimbol(tr_.database(), tr_, simbol);
    conturi_.insert(simbol, id);
    return id;
}

QVector<RandPropus> AplicareSablon::EfectuareNotaContabilaPeLinie(const SablonGasit& sablon, const LinieDocument& linie,
                                                                 int idNotaDocument, int nrNotaDocument)
{
    // A text ending in "*" is a pattern, other texts are final accounts. If vSursa is "371*" and
    // the line's source is "371.01", the row gets "371.01". The source is tried first, so it wins
    // when both patterns are equal. A pattern matching neither gives an empty account with id 0,
    // and the row is still produced.
    const auto contul = [&](const QString& text) -> QString {
        if (!esteTipar(text))
            return text;
        const QString t = text.trimmed();
        if (t == sablon.vSursa.trimmed())
            return linie.sursa;
        if (t == sablon.vDest.trimmed())
            return linie.dest;
        return {};
    };

    QVector<RandPropus> randuri;
    for (const LinieSablon& l : Liniile(sablon.idSablon)) {
        const std::optional<double> s = linie.suma ? linie.suma(l.formula) : std::nullopt;
        double valoare = s.value_or(0);
        // NEGATIV alone is not enough: the formula must also be among those the document lets
        // turn. An amount of 100 becomes -100 if listed and stays 100 otherwise.
        const bool inversat = l.negativ && linie.negative.contains(l.formula);
        if (inversat)
            valoare = -valoare;
        if (valoare == 0)
            continue;

        RandPropus r;
        r.valoare = valoare;
        r.debit = contul(l.debit);
        r.credit = contul(l.credit);
        r.idContD = idCont(r.debit);
        r.idContC = idCont(r.credit);
        r.distinct = l.distinct;
        // The document's id decides for both fields, so id and number always come from the same
        // source.
        r.idNota = idNotaDocument != 0 ? idNotaDocument : l.idNota;
        r.nrNota = idNotaDocument != 0 ? nrNotaDocument : l.nrNota;

        // A non-zero faraJurnal keeps the row but leaves its journal and VAT fields at their
        // defaults.
        if (linie.tva && l.faraJurnal == 0) {
            const TvaLinie& t = *linie.tva;
            if (l.formula == linie.formulaBaza) {
                r.idJurnal = t.idJurnalBaza;
                r.denJurnal = t.denJurnalBaza;
                r.taxType = t.taxType;
                r.taxCode = t.taxCode;
                r.cotaTva = t.cota;
                r.taxDebitCredit = l.taxDebitCredit;
                // The tax amount is filled only when the template names a side; with VAT 19 it is
                // 19, or -19 on a line marked NEGATIV.
                if (l.taxDebitCredit == QLatin1String("Debit") || l.taxDebitCredit == QLatin1String("Credit"))
                    r.taxAmount = l.negativ ? -t.tva : t.tva;
            } else if (l.formula == linie.formulaTva) {
                r.idJurnal = t.idJurnalTva;
                r.denJurnal = t.denJurnalTva;
                r.taxType = t.taxType;
                r.taxCode = t.taxCode;
                r.cotaTva = t.cota;
            }
        }

        if (linie.valInValuta) {
            double v = *linie.valInValuta;
            if (v == 0)
                v = linie.curs != 0 ? shell::RotunjireZecimale(2, s.value_or(0) / linie.curs) : 0;
            r.valInValuta = inversat ? -v : v;
            r.cursValutar = linie.curs;
        }
        randuri << r;
    }
    return randuri;
}

void StergeNcTemp(platform::db::Transaction& tr, const QString& idDoc)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from nctemp where iddoc=:param"));
    q.set("param", idDoc);
    q.execute();
}

// This only inserts, so call StergeNcTemp for the same document first, or earlier proposals stay
// beside the new ones. Neither function commits, which lets the caller keep the pair in one
// transaction.
void ScrieNcTemp(platform::db::Transaction& tr, const QString& idDoc, const QVector<RandPropus>& randuri)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "insert into NCTEMP (IDDOC, DEBIT, CREDIT, VALOARE, IDCONTD, IDCONTC, IDJURNAL, DENJURNAL, ISDISTINCT, IDNOTA, "
        "NRNOTA, VALINVALUTA, CURSVALUTAR, TAXTYPE, TAXCODE, COTATVA, TAXAMOUNT, TAXDEBITCREDIT) values (:IDDOC, :DEBIT, "
        ":CREDIT, :VALOARE, :IDCONTD, :IDCONTC, :IDJURNAL, :DENJURNAL, :ISDISTINCT, :IDNOTA, :NRNOTA, :VALINVALUTA, "
        ":CURSVALUTAR, :TAXTYPE, :TAXCODE, :COTATVA, :TAXAMOUNT, :TAXDEBITCREDIT)"));
    for (const RandPropus& r : randuri) {
        q.set("IDDOC", idDoc);
        q.set("DEBIT", r.debit);
        q.set("CREDIT", r.credit);
        q.set("VALOARE", r.valoare);
        q.set("IDCONTD", r.idContD);
        q.set("IDCONTC", r.idContC);
        q.set("IDJURNAL", r.idJurnal);
        q.set("DENJURNAL", r.denJurnal);
        // Stored as "T" or null, in line with the reading of template flags, where any non-null
        // value counts as set.
        if (r.distinct)
            q.set("ISDISTINCT", "T");
        else
            q.setNull("ISDISTINCT");
        q.set("IDNOTA", r.idNota);
        q.set("NRNOTA", r.nrNota);
        q.set("VALINVALUTA", r.valInValuta);
        q.set("CURSVALUTAR", r.cursValutar);
        q.set("TAXTYPE", r.taxType);
        q.set("TAXCODE", r.taxCode);
        q.set("COTATVA", r.cotaTva);
        q.set("TAXAMOUNT", r.taxAmount);
        q.set("TAXDEBITCREDIT", r.taxDebitCredit);
        q.execute();
    }
}

} // namespace ledger
