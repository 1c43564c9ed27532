/*
 * Builds an accounting note from a stored template. The template's lines become rows with blank
 * partners and zero values, one typed amount is split into base, VAT and total and spread over the
 * rows by formula name, and the finished rows are checked and written as journal lines. The rows
 * carry the state between these steps: the partner flags set when the template is read decide
 * later whether the save demands a partner id.
 */
#include "ledger/note_template_note.h"
#include "ledger/journal_writer.h"
#include "ledger/month_end_common.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Nota contabila pe baza de sablon");

} // namespace

// The digit may stand anywhere in the text: "1", "2" and "12" give 1, an empty text gives 0.
// Template rows and accounts found by TestCont share this rule.
int ContCuPartener(const QString& altTip)
{
    return altTip.contains(QLatin1Char('1')) || altTip.contains(QLatin1Char('2')) ? 1 : 0;
}

QVector<LinieNotaSablon> LiniiDinSablon(platform::db::Transaction& tr, int idSabNote)
{
    QVector<LinieNotaSablon> r;
    for (const LinieSablonNota& s : LiniileSablonuluiNota(tr, idSabNote)) {
        LinieNotaSablon l;
        l.isPartD = ContCuPartener(s.altTipD);
        l.isPartC = ContCuPartener(s.altTipC);
        l.idContD = s.idContD;
        l.idContC = s.idContC;
        l.contD = s.contD;
        l.contC = s.contC;
        l.idJurnal = s.idJurnal;
        l.rand = s.randuri;
        l.formula = s.formula;
        l.jurnal = s.idJurnal != 0 ? s.jurnal : QStringLiteral(" ");
        l.observatii = s.observatii.trimmed();
        l.partD = l.partC = QStringLiteral(" ");
        r << l;
    }
    return r;
}

void CompleteazaValorile(QVector<LinieNotaSablon>& linii, double suma, bool cuTva, double cota)
{
    if (suma == 0)
        return;
    double baza, tva, total;
    if (cuTva) {
        total = suma;
        baza = RotunjireParaLaSutimi(suma / (1 + cota));
        // The VAT is the remainder, not a second rounding, so base and VAT add up to the typed
        // amount: 119 at 0.19 gives base 100 and VAT 19.
        tva = suma - baza;
    } else {
        baza = suma;
        tva = RotunjireParaLaSutimi(suma * cota);
        total = baza + tva;
    }
    // Formula names must match exactly. A row with "-" fresh from the template stays at 0 and
    // needs a value from elsewhere, or the save refuses it as incomplete.
    for (LinieNotaSablon& l : linii) {
        if (l.formula == QLatin1String("Valoare fara TVA"))
            l.valoare = baza;
        else if (l.formula == QLatin1String("Valoare cu TVA"))
            l.valoare = total;
        else if (l.formula == QLatin1String("Valoare TVA"))
            l.valoare = tva;
    }
}

RezultatTestCont TestCont(platform::db::Transaction& tr, const QString& sufix, const QString& simbol)
{
    platform::db::Query q(tr);
    // The chart's table name depends on the month suffix and a table name cannot be a bound
    // parameter, so it goes through checkedIdentifier before entering the SQL.
    q.setSql(QStringLiteral("select idcont,felcont,alttip from %1 where dencont=:param")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix)));
    q.set("param", simbol);
    q.open();
    if (q.eof())
        return {};
    if (q.field("FELCONT").asString().trimmed() == QLatin1String("P"))
        return {1, 0, 0};
    return {2, q.field("IDCONT").asInt(), ContCuPartener(q.field("ALTTIP").asString())};
}

RezultatNotaSablon SalveazaNotaDinSablon(const NotaDinSablon& n, platform::db::Database& db,
                                        platform::db::Transaction& wTrans, const shell::WorkingContext& ctx,
                                        shell::Mesaje& mesaje, bool* laData)
{
    // Every refusal leaves through here, which keeps the flag and the message together. `laData`
    // is not touched on the other outcomes, so it has a meaning only with Refuzata.
    const auto refuz = [&](const QString& text, bool data) {
        if (laData)
            *laData = data;
        mesaje.eroare(kTitlu, text);
        return RezultatNotaSablon::Refuzata;
    };
    if (n.nrDoc.trimmed().isEmpty())
        return refuz(QStringLiteral("Introduceti nr. documentului"), false);
    if (!n.data.isValid())
        return refuz(QStringLiteral("Introduceti data documentului"), true);
    // The lines go into the journal chosen by ctx.sufixLuna(), so the document's date has to fall
    // in that same working month.
    if (!shell::DataInLuna(ctx.LunaCurenta, ctx.AnulCurent, n.data))
        return refuz(QStringLiteral("Trebuie introdus luna si anul curent"), true);
    if (n.linii.isEmpty())
        return refuz(QStringLiteral("Nota contabila nu contine nici o contare"), false);
    if (n.idNota == 0)
        return refuz(QStringLiteral("Introduceti nr. notei contabile"), false);
    for (int i = 0; i < n.linii.size(); ++i) {
        const LinieNotaSablon& l = n.linii[i];
        const QString rand = QString::number(i + 1);
        if (l.idContD == 0 || l.idContC == 0 || l.valoare == 0)
            return refuz(QStringLiteral("Rindul ") + rand + QStringLiteral(" este incomplet .Nu pot continua salvarile "), false);
        if (l.isPartD == 1 && l.idPartD == 0)
            return refuz(QStringLiteral("Introduceti partenerul pe debit la rindul ") + rand, false);
        if (l.isPartC == 1 && l.idPartC == 0)
            return refuz(QStringLiteral("Introduceti partenerul pe credit la rindul ") + rand, false);
    }
    if (!mesaje.confirma(kTitlu, QStringLiteral("Sigur salvez nota contabila in baza de date")))
        return RezultatNotaSablon::Renuntat;

    (void)db;
    ScriitorJurnal scriitor(wTrans, ctx.sufixLuna(), {QStringLiteral("NCD"), QStringLiteral("Nota contabila"), QStringLiteral("T")});
    // the id is taken before the save's transaction: a failed save leaves a gap
    const int id = scriitor.notaNoua();
    const bool scrisa = shell::ScrieInBaza(wTrans, mesaje, QStringLiteral(" "), [&] {
        const Audit audit{ctx.NumePrenumeUtilizator};
        for (int i = 0; i < n.linii.size(); ++i) {
            const LinieNotaSablon& r = n.linii[i];
            LinieJurnal l = LinieInLei(n.idNota, n.nrDoc.trimmed(), n.data, r.idContD, r.idContC, r.valoare,
                                       r.observatii.trimmed());
            l.idJurnal = r.idJurnal;
            l.idPartD = r.idPartD;
            l.idPartC = r.idPartC;
            // The position passed on is zero-based, unlike the row numbers in the messages above,
            // which start at 1.
            scriitor.adauga(id, i, l, audit);
        }
    });
    return scrisa ? RezultatNotaSablon::Salvata : RezultatNotaSablon::Eroare;
}

} // namespace ledger
