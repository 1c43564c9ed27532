/*
 * Collects the fixed texts and logos of a statement of account and puts them into a report layout.
 * statementTexts does all the database reading and fills a StatementTexts; applyStatementTexts
 * then works from that alone and matches entries to layout items by name. The hash keys are
 * therefore part of the contract with the layouts: renaming one silently leaves its item unfilled.
 * An item that a layout lacks is skipped, so the same texts can serve layouts with different
 * items.
 */
#include "catalog/partner_statement_report.h"

#include "shell/core/settings_lookup.h"
#include "shell/text/month_dates.h"

#include <QDate>

namespace catalog {

StatementTexts statementTexts(platform::db::Database& db, platform::db::Transaction& tr, const shell::WorkingContext& ctx,
                              const StatementRequest& r)
{
    const shell::DateFirma& f = ctx.DataFirma;
    StatementTexts t;
    // The key "numefirma" ends up in the item "param_numefirma". A registration date of blanks
    // counts as empty and gives today; a typed one is passed on as it stands, without being parsed
    // as a date.
    t.parametri = {
        {QStringLiteral("numefirma"), f.denumire},
        {QStringLiteral("DateFiscale"), QStringLiteral("CF ") + f.codfiscal},
        {QStringLiteral("SediuFirma"), f.adresa},
        {QStringLiteral("nrinreg"), r.nrInregistrare},
        {QStringLiteral("Telefoane"),
         QStringLiteral("Telefon: ") + f.telefon.trimmed() + QStringLiteral(" Fax: ") + f.fax.trimmed()},
        {QStringLiteral("SiteAdresaEmail"), f.email.trimmed()},
        {QStringLiteral("dataDoc"), shell::UltimaZiDinLuna(ctx.LunaCurenta, ctx.AnulCurent)},
        {QStringLiteral("datainreg"), r.dataInregistrare.trimmed().isEmpty() ? shell::TextDinData(QDate::currentDate())
                                                                             : r.dataInregistrare},
    };
    // Both branches fill the same three keys, so the signing persons are replaced whichever way
    // they are chosen. The first takes them from the company data and the current user, the second
    // from the stored templates.
    if (r.persoaneImplicite) {
        t.parametri.insert(QStringLiteral("directoreconomic"), f.direconomic);
        t.parametri.insert(QStringLiteral("sefserviciu"), f.dircom);
        t.parametri.insert(QStringLiteral("intocmit"), ctx.SalariatUtilizator);
    } else {
        t.parametri.insert(QStringLiteral("directoreconomic"), shell::TextMacheta(db, tr, QStringLiteral("Nume director economic")));
        t.parametri.insert(QStringLiteral("sefserviciu"), shell::TextMacheta(db, tr, QStringLiteral("Nume sef serviciu financiar")));
        t.parametri.insert(QStringLiteral("intocmit"), shell::TextMacheta(db, tr, QStringLiteral("Nume intocmit")));
    }
    // For other languages `memos` stays empty, so applyStatementTexts leaves these items with the
    // text the layout already has.
    if (r.romana) {
        t.memos = {{QStringLiteral("Memo2"), shell::TextMacheta(db, tr, QStringLiteral("Text extras cont confirmare clienti/furnizori"))},
                   {QStringLiteral("Memo11"), shell::TextMacheta(db, tr, QStringLiteral("Titlu director economic"))},
                   {QStringLiteral("Memo12"), shell::TextMacheta(db, tr, QStringLiteral("Titlu sef serviciu financiar"))},
                   {QStringLiteral("Memo13"), shell::TextMacheta(db, tr, QStringLiteral("Titlu intocmit"))}};
    }
    // Empty or undecodable bytes leave the image null, and that null is what later hides the
    // logo's item.
    t.sigla.loadFromData(shell::SiglaSocietate(db, tr));
    t.antet2.loadFromData(shell::SiglaFactura(db, tr, 2));
    return t;
}

void applyStatementTexts(platform::report::Report& raport, const StatementTexts& t)
{
    platform::report::Layout& l = raport.layout();
    for (auto it = t.parametri.constBegin(); it != t.parametri.constEnd(); ++it)
        if (platform::report::Item* i = l.findItem(QStringLiteral("param_") + it.key()))
            i->text = it.value();
    for (auto it = t.memos.constBegin(); it != t.memos.constEnd(); ++it)
        if (platform::report::Item* i = l.findItem(it.key()))
            i->text = it.value();
    raport.setImage(QStringLiteral("fisat"), t.sigla);
    // Set in both directions on each call, so an item hidden earlier shows again once there is a
    // logo.
    raport.setVisible(QStringLiteral("fisat"), !t.sigla.isNull());
    raport.setImage(QStringLiteral("Bitmap1"), t.antet2);
    raport.setVisible(QStringLiteral("Bitmap1"), !t.antet2.isNull());
    if (platform::report::Item* i = l.findItem(QStringLiteral("DataMemo1")))
        i->field.clear();
}

} // namespace catalog
