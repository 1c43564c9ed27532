/*
 * Saves, deletes and lists endorsements, in which a received instrument pays a partner's invoices.
 * verificaGirare comes first, since the writes don't repeat its checks. scrieGirare then writes
 * the GIRARI row, the journal line, the mark on the instrument and the settlement rows in the
 * caller's write transaction; dupaSalvareGirare adds the audit once that is committed. idDoc ties
 * the row to its settlements and idJurnCont to its journal line, while ISFINAL in EFECTE keeps one
 * instrument from being used twice. stergeGirare undoes the same four writes.
 */
#include "treasury/endorsement.h"

#include "platform/db/db_error.h"
#include "shell/core/audit.h"
#include "shell/core/generator_values.h"
#include "shell/text/month_dates.h"
#include "treasury/open_items_store.h"
#include "treasury/settling_journal.h"

#include <QTime>

namespace treasury {

namespace {

using platform::db::Query;

const QString kGirare = QStringLiteral("Girare");

// Both statements use the same parameter names, so one block of bindings serves them; IDDOC is a
// new row's id in the insert and the key in the update.
void scrieRandul(const Endorsement& g, const ContextSalvare& ctx)
{
    Query q(ctx.wTrans);
    if (g.modificare == 0)
        q.setSql(QStringLiteral(
            "insert into GIRARI (IDDOC, NRDOC, DATA, VALOARE, IDCONTD, IDCONTC, IDEFECT, IDPARTENER, IDNOTA, REZOLVAT, "
            "RAMASDEREZOLVAT, IDJURNCONT, EXPLICATII, OPERATOR, DATAOP, ORAOP) values (:IDDOC, :NRDOC, :DATA, :VALOARE, "
            ":IDCONTD, :IDCONTC, :IDEFECT, :IDPARTENER, :IDNOTA, 0, 0, :IDJURNCONT, :EXPLICATII, :OPERATOR, :DATAOP, :ORAOP)"));
    else
        q.setSql(QStringLiteral(
            "update GIRARI set NRDOC = :NRDOC, DATA = :DATA, VALOARE = :VALOARE, IDCONTD = :IDCONTD, IDCONTC = :IDCONTC, "
            "IDEFECT = :IDEFECT, IDPARTENER = :IDPARTENER, IDNOTA = :IDNOTA, REZOLVAT = 0, RAMASDEREZOLVAT = 0, "
            "IDJURNCONT = :IDJURNCONT, EXPLICATII = :EXPLICATII, OPERATOR = :OPERATOR, DATAOP = :DATAOP, ORAOP = :ORAOP "
            "where IDDOC = :IDDOC"));
    q.set("IDDOC", g.idDoc);
    q.set("NRDOC", g.nrDoc.trimmed());
    q.set("DATA", g.data);
    q.set("VALOARE", g.valoare);
    q.set("IDCONTD", g.idContDebit);
    q.set("IDCONTC", g.idContCredit);
    q.set("IDEFECT", g.idEfect);
    q.set("IDPARTENER", g.idPartener);
    q.set("IDNOTA", g.idNota);
    q.set("IDJURNCONT", g.idJurnCont);
    q.set("EXPLICATII", g.explicatii.trimmed());
    q.set("OPERATOR", ctx.utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.execute();
}

// The instrument settled by this endorsement; refused when something else settled it already.
void marcheazaEfectul(const Endorsement& g, const ContextSalvare& ctx)
{
    Query q(ctx.wTrans);
    // The test for ISFINAL is null sits in the update itself, so checking and marking are one step
    // and two users can't both settle the instrument.
    q.setSql(QStringLiteral("update EFECTE set ISFINAL = 'T', DATADECONTARII = :DATA, OPERATORDECONTARE = :OPERATOR, "
                            "DATAOPDECONT = :DATAOP, ORAOPDECONT = :ORAOP, NRDOCDECONT = :NRDOC where IDDOC = :IDDOC and ISFINAL is null"));
    q.set("DATA", g.data);
    q.set("OPERATOR", ctx.utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.set("NRDOC", g.nrDoc.trimmed());
    q.set("IDDOC", g.idEfect);
    q.execute();
    // No row changed means the instrument was settled already or idEfect matches none. The row and
    // the journal line are written by then, so the caller must roll back.
    if (q.rowsAffected() == 0)
        throw platform::db::DbError(0, QStringLiteral("Efectul %1 a fost deja girat sau decontat. Alegeti alt efect.")
                                           .arg(g.nrEfect.trimmed()));
}

// With complet the settlement's date, operator and document number are cleared along with the
// mark; without it those columns keep their last values. Either way marcheazaEfectul accepts the
// instrument again.
void redeschideEfectul(platform::db::Transaction& tr, int idEfect, bool complet)
{
    Query q(tr);
    q.setSql(complet ? QStringLiteral("update EFECTE set ISFINAL = null, DATADECONTARII = null, OPERATORDECONTARE = null, "
                                      "DATAOPDECONT = null, ORAOPDECONT = null, NRDOCDECONT = null where IDDOC = :IDDOC")
                     : QStringLiteral("update EFECTE set ISFINAL = null where IDDOC = :IDDOC"));
    q.set("IDDOC", idEfect);
    q.execute();
}

void scrieNota(const Endorsement& g, const ContextSalvare& ctx)
{
    // The old line goes first because a modified endorsement keeps its idJurnCont and would
    // otherwise be posted twice.
    stergeNotaLunii(ctx.wTrans, ctx.luna, ctx.an, g.idJurnCont);
    shell::RandJurnalDocument r;
    r.idNota = g.idNota;
    r.nrDoc = g.nrDoc.trimmed();
    r.data = g.data;
    r.idContD = g.idContDebit;
    r.idContC = g.idContCredit;
    r.valoare = g.valoare;
    r.idPartD = g.idPartener;
    r.idPartC = g.idPartenerEfect;
    r.observatii = g.explicatii.trimmed();
    r.moneda = QStringLiteral("Leul romanesc");
    r.valInValuta = g.valoare;
    r.referinta = QStringLiteral("Referinta ") + g.explicatii.trimmed();
    r.idDoc = g.idDoc;
    ctx.jurnal.scrie(ctx.wTrans, ctx.luna + ctx.an, QStringLiteral("CS"), QStringLiteral("Girare instrument plata"), g.idJurnCont,
                     {r}, ctx.utilizator);
    // The journal line is written without the instrument, so its id is added once the line exists;
    // before that the update would find nothing.
    Query q(ctx.wTrans);
    q.setSql(QStringLiteral("update ") + tabelaJurnalLunii(ctx.luna, ctx.an)
             + QStringLiteral(" set IDEFECT = :IDEFECT where IDJURNCONT = :IDJURNCONT"));
    q.set("IDEFECT", g.idEfect);
    q.set("IDJURNCONT", g.idJurnCont);
    q.execute();
}

void scrieDecontarile(const Endorsement& g, const ContextSalvare& ctx)
{
    // Old settlements are dropped and the current list written afresh, so invoices removed from
    // the list leave no row. Positions count from 1.
    stergeDocumentTrezorerie(ctx.wTrans, g.idDoc);
    const DocumentDecontare d{g.idDoc, g.idJurnCont, g.nrDoc, kGirare, kGirare, g.data, g.contDebit, g.contCredit};
    for (int i = 0; i < g.facturi.size(); ++i) {
        shell::Settlement r = decontareFactura(d, g.facturi[i], i + 1);
        scrieDecontare(ctx.wTrans, r);
    }
}

} // namespace

std::optional<std::pair<QString, CampGirare>> verificaGirare(const Endorsement& g, const QString& luna, const QString& an)
{
    const auto m = [](const char* text, CampGirare camp = CampGirare::Nimic) {
        return std::optional<std::pair<QString, CampGirare>>({QString::fromUtf8(text), camp});
    };
    if (g.nrDoc.trimmed().isEmpty())
        return m("Introduceti nr. documentului ");
    if (g.dataText.trimmed().isEmpty() || !g.data.isValid())
        return m("Introduceti data  ");
    if (!shell::DataInLuna(luna, an, g.data))
        return m("Trebuie introdus luna si anul curent", CampGirare::Data);
    if (g.idEfect == 0)
        return m("Introduceti efectul girat", CampGirare::Efect);
    if (g.valoare == 0)
        return m("Introduceti valoarea operatiunii ");
    if (g.idContDebit == 0)
        return m("Introduceti contul debitor ");
    if (g.idContCredit == 0)
        return m("Introduceti contul creditor ");
    // Comes after the tests for zero, or two missing accounts would be reported as identical.
    if (g.idContDebit == g.idContCredit)
        return m("Conturile sunt identice ");
    if (g.idPartener == 0)
        return m("Introduceti partenerul ");
    // An empty list passes. Each pair is compared once: with iddocfact 7, 9, 7 the message names
    // positions 1 and 3. A duplicate of an early line is reported before a zero amount further
    // down.
    for (int n = 0; n < g.facturi.size(); ++n) {
        if (g.facturi[n].curent == 0)
            return std::pair{QStringLiteral("La pozitia  %1 nu ati introdus nici o suma curenta !!!!").arg(n + 1), CampGirare::Nimic};
        for (int k = n + 1; k < g.facturi.size(); ++k)
            if (g.facturi[k].iddocfact == g.facturi[n].iddocfact)
                return std::pair{QStringLiteral("La pozitiile  %1si %2 este introdus acelasi document !!!! ").arg(n + 1).arg(k + 1),
                                 CampGirare::Nimic};
    }
    return std::nullopt;
}

void scrieGirare(Endorsement& g, const ContextSalvare& ctx)
{
    // Ids are drawn only for a new endorsement and left in g, where dupaSalvareGirare later reads
    // idJurnCont; a modified one keeps its own.
    if (g.modificare == 0) {
        g.idJurnCont = shell::ValoareGenerator(QStringLiteral("gidjurncont"), ctx.db, ctx.wTrans, 1);
        g.idDoc = shell::ValoareGenerator(QStringLiteral("iddoc"), ctx.db, ctx.wTrans, 1);
    }
    scrieRandul(g, ctx);
    // The earlier instrument is freed before the current one is marked, since marcheazaEfectul
    // takes only an open one. Changing 40 to 41 frees 40 and marks 41; keeping 40 frees and marks
    // it again, which would otherwise be refused.
    if (g.modificare != 0)
        redeschideEfectul(ctx.wTrans, g.idEfectInitial, true);
    scrieNota(g, ctx);
    marcheazaEfectul(g, ctx);
    scrieDecontarile(g, ctx);
}

void dupaSalvareGirare(const Endorsement& g, const ContextSalvare& ctx)
{
    shell::JurnalOperatie(ctx.utilizator, ctx.statie, QStringLiteral("Girari"), g.partener,
                          g.nrDoc + u' ' + g.dataText + u' ' + g.nrEfect + QStringLiteral(" Valoare ") + g.totalEfect,
                          g.modificare == 0 ? QStringLiteral("Adaugare") : QStringLiteral("Modificare"), ctx.db, ctx.wTrans);
    shell::IstoricJurnal(g.idJurnCont, tabelaJurnalLunii(ctx.luna, ctx.an), ctx.db, ctx.wTrans, ctx.rTrans);
}

void stergeGirare(platform::db::Transaction& tr, const QString& luna, const QString& an, int idDoc, int idJurnCont, int idEfect)
{
    // luna and an must be the month whose journal table holds the line, since it is looked for
    // there only. Nothing is committed here, so the caller can still undo all four steps together.
    stergeNotaLunii(tr, luna, an, idJurnCont);
    redeschideEfectul(tr, idEfect, false);
    stergeDocumentTrezorerie(tr, idDoc);
    Query q(tr);
    q.setSql(QStringLiteral("delete from GIRARI where IDDOC = :id"));
    q.set("id", idDoc);
    q.execute();
}

void InterogareGirari(platform::db::Query& q, OptiuneFiltruGirari optiune, const QString& filtru)
{
    // The joins are inner, so an endorsement whose note, account, partner or instrument is gone
    // drops out of the list. REZOLVAT and RAMASDEREZOLVAT come from GIRARI_REZ, not from the zeros
    // that scrieRandul stores.
    QString sql = QStringLiteral(
        "select a.IDDOC, a.NRDOC, a.DATA, a.VALOARE, a.IDCONTD, a.IDCONTC, a.IDEFECT, a.IDPARTENER, a.IDNOTA, a.IDJURNCONT, "
        "a.EXPLICATII, a.OPERATOR, a.DATAOP, a.ORAOP, p.DENUMIRE as PARTENER, d.DENCONT as DEBIT, c.DENCONT as CREDIT, n.NRNOTA, "
        "e.NRDOC as NREFECT, e.IDPART as IDPARTEFECT, e.VALOARE as VALEFECT, pe.DENUMIRE as PARTENEREFECT, r.REZOLVAT, "
        "r.RAMASDEREZOLVAT, extract(month from a.DATA) as LUNA, extract(year from a.DATA) as ANUL from GIRARI a "
        "join PARTENERI p on p.IDPARTENER = a.IDPARTENER join NCONT d on d.IDCONT = a.IDCONTD "
        "join NCONT c on c.IDCONT = a.IDCONTC join NOMNOTE n on n.IDNOTA = a.IDNOTA join EFECTE e on e.IDDOC = a.IDEFECT "
        "join PARTENERI pe on pe.IDPARTENER = e.IDPART join GIRARI_REZ r on r.IDDOC = a.IDDOC ");
    switch (optiune) {
    case OptiuneFiltruGirari::NrDoc: sql += QStringLiteral("where a.NRDOC like :p"); break;
    case OptiuneFiltruGirari::Partener: sql += QStringLiteral("where p.DENUMIRE like :p"); break;
    case OptiuneFiltruGirari::Explicatii: sql += QStringLiteral("where a.EXPLICATII like :p"); break;
    }
    q.setSql(sql);
    // A prefix search: "12" finds 12 and 125, and an empty filter becomes "%", which matches any
    // value but null.
    q.set("p", filtru.trimmed() + u'%');
    q.open();
}

void InterogarePGirari(platform::db::Query& q, int idDoc)
{
    // REST is what other operations leave of the invoice and RAMAST what remains after this one
    // too: a total of 1000 with 300 elsewhere and 200 here gives 700 and 500. The account alone
    // comes through a left join, so an invoice without one still shows.
    q.setSql(QStringLiteral(
        "select i.ALTEOPERATIUNI, i.OPERATIUNEACURENTA, d.TOTAL - i.ALTEOPERATIUNI as REST, "
        "d.TOTAL - i.ALTEOPERATIUNI - i.OPERATIUNEACURENTA as RAMAST, p.ID, p.SUMA, p.FELDOC, p.TIPDOC, p.IDPARTENER, "
        "p.IDDOCFACT, p.IDJURNCONTNEW, p.IDDOCTREZ, p.POZITIA, d.TOTAL, d.FELDOCUMENT, d.NRDOC, d.DATA, d.OBS, "
        "pa.DENUMIRE, n.DENCONT from INTEROG_POZ_TREZ1(:IDDOC) i join PTREZORERIE p on p.ID = i.ID "
        "join DOCUMENTE d on d.IDDOC = p.IDDOCFACT join PARTENERI pa on pa.IDPARTENER = d.IDPARTENER "
        "left join NCONT n on n.IDCONT = d.IDCONT order by p.POZITIA"));
    q.set("IDDOC", idDoc);
    q.open();
}

} // namespace treasury
