// The register's justification against purchase needs: the automatic run on
// the current reception, one position reopened in the invoice justification,
// validation, and the justification listing alone or after the note.

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "receptions/reception_justification.h"
#include "receptions/reception_print.h"
#include "receptions/ui/reception_register_window.h"
#include "receptions/ui/report_output.h"
#include "shell/commands/pickers.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/reports/query_rows.h"

#include <QCheckBox>
#include <QImage>
#include <QLocale>
#include <QPushButton>

namespace receptions {

namespace {

const QString kTitlu = QStringLiteral("Dosar receptii cantitative");

// A field that is not in the row gives an empty string, because QVariantMap::value returns an
// invalid QVariant for it.
QString text(const QVariantMap& r, const char* field)
{
    return r.value(QLatin1String(field)).toString().trimmed();
}

// The keys are the parameter names handed to the report, so they must match its layout. The date
// uses the default locale's short format, and a missing date comes out as empty text.
QHash<QString, QString> justificationParameters(shell::Services& s, const QVariantMap& rec)
{
    const shell::DateFirma& firma = s.context().DataFirma;
    return {{QStringLiteral("numefirma"), firma.denumire.trimmed()},
            {QStringLiteral("codfiscal"), QStringLiteral("CF ") + firma.codfiscal.trimmed()},
            {QStringLiteral("adresa"), firma.adresa.trimmed()},
            {QStringLiteral("nrfactjust"), text(rec, "NRDOC")},
            {QStringLiteral("datajust"), QLocale().toString(rec.value(QStringLiteral("DATA")).toDate(), QLocale::ShortFormat)},
            {QStringLiteral("intocmit"), s.context().SalariatUtilizator.trimmed()}};
}

// The company logo in "fisat", hidden when there is none.
void showLogo(platform::report::Report& r, const QByteArray& sigla)
{
    // fromData gives a null image for bytes it cannot decode as well as for an empty array, so
    // both cases hide the item.
    const QImage logo = QImage::fromData(sigla);
    if (logo.isNull())
        r.setVisible(QStringLiteral("fisat"), false);
    else
        r.setImage(QStringLiteral("fisat"), logo);
}

} // namespace

// Justifies the current reception again from the start. The steps are separate ScrieInBazaServer
// calls on wTr_, and a false return from one ends the run before the next.
void TForm120::justificaAutomat()
{
    const QVariantMap rec = receptiaCurenta();
    if (rec.isEmpty())
        return;
    const int id = rec.value(QStringLiteral("IDDOCTMP")).toInt();
    // The stamp is taken once, so the lots of one run carry the same user and time.
    const StatusStamp st{s_.context().NumePrenumeUtilizator, QDateTime::currentDateTime()};
    // The earlier justification is removed first; otherwise a second run would add to what the
    // first one left.
    if (!shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] { removeReceptionJustification(wTr_, id); }))
        return;
    // One generator value is drawn for the whole run and passed to justifyReceptionLots, so it has
    // to exist before that step.
    int idJustificare = 0;
    if (!shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] {
            idJustificare = shell::UrmatoareaValoareGenerator(QStringLiteral("ID_JUSTFACTNEW_ID"), s_.tg().dgest, wTr_, 1);
        }))
        return;
    QList<JustifiedLot> loturi;
    // The lots are read through rTr_ inside a read scope while the results are written through
    // wTr_, so both transactions are in use during this step.
    if (!shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] {
            shell::ReadScope citire(rTr_);
            loturi = justifyReceptionLots(rTr_, wTr_, id, idJustificare, st);
        }))
        return;
    // last() may not be called on an empty QList, hence the test here and again in the message.
    const int receptie = loturi.isEmpty() ? 0 : loturi.last().idDocTmp;
    if (!shell::ScrieInBazaServer(wTr_, s_.messages(), QString(), [&] { markJustified(wTr_, receptie); }))
        return;
    s_.messages().eroare(kTitlu, QStringLiteral("Documentul selectat cu nr. ") + (loturi.isEmpty() ? QString() : loturi.last().nrDoc) +
                                     QStringLiteral(" a fost justificat !!!"));
    reloadOn(id);
}

// Opens the justification window on the focused position, provided that the reception has rows in
// JUSTFACTNEW. The count is by reception, not by position.
void TForm120::justificaPozitia()
{
    const QVariantMap rec = receptiaCurenta();
    if (rec.isEmpty() || cxGrid1DBTableView1->currentRow() < 0)
        return;
    const int id = rec.value(QStringLiteral("IDDOCTMP")).toInt();
    int randuri = 0;
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTr_);
            q.setSql(QStringLiteral("select count(*) from JUSTFACTNEW where IDDOCTMP = :id"));
            q.set("id", id);
            q.execute();
            randuri = q.field(0).asInt();
        }))
        return;
    if (randuri == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Pozitia selectata nu a fost justificata!"));
        return;
    }
    // the invoice justification window takes the reception and the focused position
    s_.pickers().setSearch(QStringLiteral("TForm384"),
                           {-1, QStringLiteral("%1/%2").arg(id).arg(cxGrid1DBTableView1->currentValue(QStringLiteral("POZITIADOCTEMP")).toInt())});
    // The search text must be set before the window is opened. For reception 512 and position 3 it
    // is "512/3".
    s_.pickers().open(QStringLiteral("TForm384"), 3);
}

// Sets or withdraws validation, depending on the argument, for the selected receptions, not just
// the current one.
void TForm120::valideazaDocumente(bool valideaza)
{
    const QList<int> ids = receptiiSelectate();
    if (ids.isEmpty())
        return;
    const StatusStamp st{s_.context().NumePrenumeUtilizator, QDateTime::currentDateTime()};
    // The current reception is remembered before the write so that the reload can return to it.
    // The reload runs whether or not the write succeeded, so the grid shows what the database
    // holds.
    const QVariant curent = cxGrid2DBTableView1->currentValue(QStringLiteral("IDDOCTMP"));
    shell::ScrieInBazaServer(wTr_, s_.messages(), QStringLiteral(" "), [&] { setValidated(wTr_, ids, valideaza, st); });
    reloadOn(curent.toInt());
}

// Prints the justification listing alone. The button is disabled while the report is prepared and
// shown, and there is no return between the two setEnabled calls, so it is enabled again even when
// nothing is printed.
void TForm120::tiparesteJustificarea()
{
    const QVariantMap rec = receptiaCurenta();
    if (rec.isEmpty())
        return;
    tiparesteJustificareaB->setEnabled(false);
    // The rows are buffered in memory and declared outside the lambda because the report uses them
    // after the read scope has ended.
    std::unique_ptr<platform::report::RowBuffer> randuri;
    QByteArray sigla;
    const bool citit = shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        prepareJustificationListing(q, rec.value(QStringLiteral("IDDOCTMP")).toInt());
        randuri = shell::bufferQueryRows(q);
        sigla = shell::SiglaSocietate(s_.tg().dgest, rTr_);
    });
    // citit is tested first because randuri is still null if the read failed before filling it.
    if (citit && randuri->rowCount() > 0) {
        if (platform::report::Report* r = documentReport(s_, QStringLiteral("rv"), QStringLiteral("rJustificare"), kTitlu)) {
            applyParameters(*r, justificationParameters(s_, rec));
            showLogo(*r, sigla);
            r->bind(QStringLiteral("rvjustfact"), randuri.get());
            previewOrPrint(s_, this, *r, false);
            // The report is not owned here and may live on, while the buffer is destroyed on
            // return, so it must be unbound first.
            r->bind(QStringLiteral("rvjustfact"), nullptr);
        }
    }
    tiparesteJustificareaB->setEnabled(true);
}

// Prints the reception note together with its justification. It needs at least one position in the
// grid, and it prints nothing when the justification listing is empty.
void TForm120::tiparesteNirJustificare()
{
    const QVariantMap rec = receptiaCurenta();
    if (rec.isEmpty() || cxGrid1DBTableView1->data().rowCount() == 0)
        return;
    // The flag stays false until the last line, so a new early return below this point would have
    // to restore both it and LMDButton1.
    interogareTerminata_ = false;
    LMDButton1->setEnabled(false);
    const int id = rec.value(QStringLiteral("IDDOCTMP")).toInt();
    std::unique_ptr<platform::report::RowBuffer> linii, justificare;
    QString cod;
    QByteArray sigla;
    const bool citit = shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        prepareNoteWithIssues(q, id);
        linii = shell::bufferQueryRows(q);
        platform::db::Query j(rTr_);
        prepareJustificationListing(j, id);
        justificare = shell::bufferQueryRows(j);
        cod = shell::CodRevizieFormular(s_.tg().dgest, rTr_, 27);
        sigla = shell::SiglaSocietate(s_.tg().dgest, rTr_);
    });
    platform::report::Report* r =
        citit && justificare->rowCount() > 0 ? documentReport(s_, QStringLiteral("rv"), QStringLiteral("rnirjust"), kTitlu) : nullptr;
    if (r) {
        QHash<QString, QString> parametri = nirParameters(rec);
        // Where both sets share a key, QHash::insert keeps the value from the justification set.
        // The totals follow and replace earlier values under their names.
        parametri.insert(justificationParameters(s_, rec));
        const QLocale ro(QLocale::Romanian);
        // The totals are always written in the Romanian manner with two decimals, whatever the
        // default locale: 1234.5 becomes "1.234,50".
        for (const auto& [p, camp] : {std::pair{"total", "VALFTVA"}, {"totaltva", "VALTVA"}, {"totalcutva", "VALCTVA"}})
            parametri.insert(QLatin1String(p), ro.toString(rec.value(QLatin1String(camp)).toDouble(), 'f', 2));
        applyParameters(*r, parametri);
        // A layout without a "Text2" item is accepted, and the form code is then left out.
        if (platform::report::Item* t = r->layout().findItem(QStringLiteral("Text2")))
            t->text = cod;
        showLogo(*r, sigla);
        r->bind(QStringLiteral("rvnir"), linii.get());
        r->bind(QStringLiteral("rvjustfact"), justificare.get());
        previewOrPrint(s_, this, *r, directLaImprimanta->isChecked());
        r->bind(QStringLiteral("rvnir"), nullptr);
        r->bind(QStringLiteral("rvjustfact"), nullptr);
    }
    // The button is not simply switched back on: it stays disabled when the month is closed or the
    // user lacks right 78.
    LMDButton1->setEnabled(!s_.context().LunaInchisa && s_.hasRight(78));
    interogareTerminata_ = true;
}

} // namespace receptions
