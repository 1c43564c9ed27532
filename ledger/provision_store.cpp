/*
 * Saves and deletes provision documents and their cancellations, keeping each document row in step
 * with its line in the working month's JURNCONT table. A save passes through verifica and a
 * question, then one ScrieInBaza step writes the row, removes the old line and adds the new one
 * under the id stored in the row. FelProvizion chooses the table, the generator and the extra
 * IDPROVIZ column. A line is found again only by its id in the current month's table, so saving
 * and deleting both require a date in that month.
 */
#include "ledger/provision_store.h"
#include "ledger/journal_writer.h"
#include "ledger/month_end_common.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"

#include <QTime>

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Provizioane");

QString tabela(FelProvizion fel)
{
    return fel == FelProvizion::Constituire ? QStringLiteral("PROVIZIOANE") : QStringLiteral("PROVIZINCHISE");
}

// Returns the first refusal in order, or an empty string when the document may be saved. The flag
// is raised only for a valid date outside the working month; a missing date leaves it as it was.
QString verifica(const DocumentProvizion& d, FelProvizion fel, const shell::WorkingContext& ctx, bool* laData)
{
    if (d.nrDoc.trimmed().isEmpty())
        return QStringLiteral("Introduceti nr. documentului ");
    if (!d.data.isValid())
        return QStringLiteral("Introduceti data  ");
    // The journal line goes into the current month's table, so the date has to belong there: with
    // 11 and 2024 as working month, 1 December 2024 is refused.
    if (!shell::DataInLuna(ctx.LunaCurenta, ctx.AnulCurent, d.data)) {
        *laData = true;
        return QStringLiteral("Trebuie introdus luna si anul curent");
    }
    if (d.suma == 0)
        return QStringLiteral("Introduceti valoarea operatiunii ");
    if (d.idContDebitor == 0)
        return QStringLiteral("Introduceti contul debitor ");
    if (d.idContCreditor == 0)
        return QStringLiteral("Introduceti contul creditor ");
    // StergeProvizion counts cancellations by IDPROVIZ, so one stored with 0 would not protect its
    // provision from deletion.
    if (fel == FelProvizion::Anulare && d.idProviz == 0)
        return QStringLiteral("Selectati provizionul de inchis ");
    if (d.idContDebitor == d.idContCreditor)
        return QStringLiteral("Conturile sunt identice ");
    return {};
}

// Runs in the caller's transaction, so the line disappears together with the change to its
// document or not at all. The table name cannot be a bound parameter, hence checkedIdentifier.
void stergeLinia(platform::db::Transaction& tr, const shell::WorkingContext& ctx, int idJurnCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where IDJURNCONT=:id")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + ctx.sufixLuna())));
    q.set("id", idJurnCont);
    q.execute();
}

} // namespace

// Looks the trimmed symbol up in the NCONT table that sufix names. An empty result means the
// refusal has already been shown, so the caller only has to stop.
std::optional<int> CautaContProvizion(platform::db::Transaction& tr, const QString& sufix, const QString& simbol,
                                      shell::Mesaje& mesaje)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDCONT, FELCONT from %1 where DENCONT=:dencont")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix)));
    q.set("dencont", simbol.trimmed());
    q.open();
    if (q.eof()) {
        mesaje.eroare(kTitlu, QStringLiteral("Contul introdus nu exista !!!! "));
        return std::nullopt;
    }
    // Accounts marked P are refused because they have analytic accounts below them. Trimming lets
    // a blank-padded value match too.
    if (q.field("FELCONT").asString().trimmed() == QLatin1String("P")) {
        mesaje.eroare(kTitlu, QStringLiteral("Contul introdus are analitice !!!!"));
        return std::nullopt;
    }
    return q.field("IDCONT").asInt();
}

bool SalveazaProvizion(DocumentProvizion& d, FelProvizion fel, ModProvizion mod, platform::db::Database& db,
                       platform::db::Transaction& wTrans, platform::db::Transaction& rTrans,
                       const shell::WorkingContext& ctx, shell::Mesaje& mesaje, bool* laData)
{
    bool data = false;
    const QString refuz = verifica(d, fel, ctx, &data);
    if (laData)
        *laData = data;
    // By now the caller's flag is already set, to false as well, so a value left from an earlier
    // attempt does not survive.
    if (!refuz.isEmpty()) {
        mesaje.eroare(kTitlu, refuz);
        return false;
    }
    if (!mesaje.confirma(kTitlu, QStringLiteral("Sigur salvati documentul  ") + d.nrDoc.trimmed()))
        return false;

    // All work is done on a copy, so a failed write leaves the caller's document with its old ids.
    // A new journal id is drawn only when there is no line yet; a changed document that had one
    // keeps its id.
    DocumentProvizion s = d;
    // generator values drawn before a failure are not given back
    if (s.genereazaNota && (mod == ModProvizion::Nou || !s.avusese))
        s.idJurnCont = shell::ValoareGenerator(QStringLiteral("gidjurncont"), db, wTrans, 1);
    if (!s.genereazaNota && mod == ModProvizion::Nou)
        s.idJurnCont = 0;
    const bool constituire = fel == FelProvizion::Constituire;
    const bool ok = shell::ScrieInBaza(wTrans, mesaje, QString(), [&] {
        platform::db::Query q(wTrans);
        const QString coloane = QStringLiteral(
            "NRDOC=:NRDOC, DATA=:DATA, SUMA=:SUMA, IDNOTA=:IDNOTA, IDCONTDEBITOR=:IDCONTDEBITOR, "
            "IDCONTCREDITOR=:IDCONTCREDITOR, EXPLICATII=:EXPLICATII, ISOPERAT=:ISOPERAT, IDJURNCONT=:IDJURNCONT, "
            "OPERATOR=:OPERATOR, DATAOP=:DATAOP, ORAOP=:ORAOP");
        // The two tables have separate generators, so a provision and a cancellation may carry the
        // same ID. An insert for a cancellation begins its columns with ID, IDPROVIZ, and one for
        // a provision with ID alone.
        if (mod == ModProvizion::Nou) {
            s.id = shell::ValoareGenerator(constituire ? QStringLiteral("gen_provizioane") : QStringLiteral("gen_provizinchise_id"),
                                           db, wTrans, 1);
            q.setSql(QStringLiteral("insert into %1 (ID%2, NRDOC, DATA, SUMA, IDNOTA, IDCONTDEBITOR, IDCONTCREDITOR, EXPLICATII, "
                                    "ISOPERAT, IDJURNCONT, OPERATOR, DATAOP, ORAOP) values (:ID%3, :NRDOC, :DATA, :SUMA, "
                                    ":IDNOTA, :IDCONTDEBITOR, :IDCONTCREDITOR, :EXPLICATII, :ISOPERAT, :IDJURNCONT, "
                                    ":OPERATOR, :DATAOP, :ORAOP)")
                         .arg(tabela(fel), constituire ? QString() : QStringLiteral(", IDPROVIZ"),
                              constituire ? QString() : QStringLiteral(", :IDPROVIZ")));
        } else {
            q.setSql(QStringLiteral("update %1 set %2%3 where ID=:ID")
                         .arg(tabela(fel), coloane, constituire ? QString() : QStringLiteral(", IDPROVIZ=:IDPROVIZ")));
        }
        q.set("ID", s.id);
        // The parameter exists in the SQL only for cancellations, so it is bound under the same
        // condition that put it there.
        if (!constituire)
            q.set("IDPROVIZ", s.idProviz);
        q.set("NRDOC", s.nrDoc.trimmed());
        q.set("DATA", s.data);
        q.set("SUMA", s.suma);
        q.set("IDNOTA", s.idNota);
        q.set("IDCONTDEBITOR", s.idContDebitor);
        q.set("IDCONTCREDITOR", s.idContCreditor);
        q.set("EXPLICATII", s.explicatii.trimmed());
        q.set("ISOPERAT", s.genereazaNota ? 1 : 0);
        // The row stores 0 when no line is wanted, while s.idJurnCont still holds the old id,
        // which the delete below needs.
        q.set("IDJURNCONT", s.genereazaNota ? s.idJurnCont : 0);
        q.set("OPERATOR", ctx.NumePrenumeUtilizator);
        q.set("DATAOP", QDate::currentDate());
        q.set("ORAOP", QTime::currentTime());
        q.execute();
        if (mod == ModProvizion::Modificare && s.avusese)
            stergeLinia(wTrans, ctx, s.idJurnCont);
        if (s.genereazaNota) {
            ScriitorJurnal scriitor(wTrans, ctx.sufixLuna(),
                                    {QStringLiteral("PVZ"), constituire ? QStringLiteral("Constituire provizioane")
                                                                        : QStringLiteral("Provizioane anulate")});
            LinieJurnal l = LinieInLei(s.idNota, s.nrDoc.trimmed(), s.data, s.idContDebitor, s.idContCreditor, s.suma,
                                       s.explicatii.trimmed());
            // Set after LinieInLei so that the line is written with no foreign currency amount,
            // whatever that function filled in.
            l.valInValuta = 0;
            scriitor.adauga(s.idJurnCont, 0, l, Audit{ctx.NumePrenumeUtilizator});
        }
    });
    if (!ok)
        return false;
    // Done only after the write, since the deletion of the old line relied on this id.
    if (!s.genereazaNota)
        s.idJurnCont = 0;
    // The caller receives the new ids only once the write has succeeded; the history step follows
    // with the id now in the document, 0 when there is no line.
    d = s;
    shell::IstoricJurnal(d.idJurnCont, QStringLiteral("JURNCONT") + ctx.sufixLuna(), db, wTrans, rTrans);
    return true;
}

bool StergeProvizion(const DocumentProvizion& d, FelProvizion fel, platform::db::Transaction& wTrans,
                     platform::db::Transaction& rTrans, const shell::WorkingContext& ctx, shell::Mesaje& mesaje)
{
    // Only a provision can be referred to by cancellations, so a cancellation skips this count. A
    // failed read also stops the deletion, since the count would then be unknown.
    if (fel == FelProvizion::Constituire) {
        int anulari = 0;
        if (!shell::readScoped(rTrans, mesaje, kTitlu, [&] {
                platform::db::Query q(rTrans);
                q.setSql(QStringLiteral("select count(*) as N from PROVIZINCHISE where IDPROVIZ=:id"));
                q.set("id", d.id);
                q.open();
                anulari = q.field("N").asInt();
            }))
            return false;
        if (anulari > 0) {
            mesaje.eroare(kTitlu, QStringLiteral("Documentul nu poate fi sters !!! Este implicat in alte operatiuni !!!"));
            return false;
        }
    }
    // stergeLinia looks only in the current month's journal, so the line of a document from
    // another month would stay behind.
    if (!shell::DataInLuna(ctx.LunaCurenta, ctx.AnulCurent, d.data)) {
        mesaje.eroare(kTitlu, QStringLiteral("Nu sunteti in luna curenta"));
        return false;
    }
    if (!mesaje.confirma(kTitlu, QStringLiteral("Sigur sterg documentul  selectat ?"), 1))
        return false;
    return shell::ScrieInBaza(wTrans, mesaje, kTitlu, [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("delete from %1 where ID=:id").arg(tabela(fel)));
        q.set("id", d.id);
        q.execute();
        // An id of 0 means the document was saved without a journal line.
        if (d.idJurnCont != 0)
            stergeLinia(wTrans, ctx, d.idJurnCont);
    });
}

} // namespace ledger
