/*
 * Takes a Remittance from its checks, through a draft journal note, to stored rows, and later
 * lists or deletes it. The draft lives in NCTEMP under idDocTmp and is the source of the journal
 * lines, so scrieNotaPropusa has to run before scrieRemitere. scrieRemitere first settles the
 * document and journal ids in the Remittance, because the head row, category rows, settlement rows
 * and journal lines all carry them. No function here issues a commit or rollback itself; the
 * caller owns the transaction.
 */
#include "treasury/remittance.h"

#include "shell/core/audit.h"
#include "shell/core/generator_values.h"
#include "shell/text/month_dates.h"
#include "treasury/order_amounts.h"
#include "treasury/open_items_store.h"
#include "treasury/settling_journal.h"

#include <QTime>
#include <cmath>

namespace treasury {

namespace {

using platform::db::Query;

const QString kTitlu = QStringLiteral("Incasari  borderou curier/platforma online");
// categoriiRemitere finds the category rows by this exact text, so it shares the constant with
// scrieCategoriile. A changed spelling would miss rows stored under the old one.
const QString kIncadrare = QStringLiteral("Incasari bordeou");
const QString kTipDoc = QStringLiteral("Borderou incasare");

// Insert and update use the same parameter names, so one block of bindings serves both; a column
// added to one statement has to be added to the other. For an update, b.idDoc must already be the
// stored row's id, as it is the sole condition.
void scrieRandul(const Remittance& b, const ContextSalvare& ctx)
{
    Query q(ctx.wTrans);
    if (b.modificare == 0)
        q.setSql(QStringLiteral(
            "insert into BORDEROUINCASARI (ID, NRDOC, DATA, IDCONTDEBIT, IDCONTCREDIT, SUMA, IDPARTENER, IDNOTA, IDCONTBANCAR, "
            "CONTBANCAR, EXPLICATII, IDJURNCONT, IDCATEGORIE, OPERATOR, DATAOP, ORAOP) values (:ID, :NRDOC, :DATA, :IDCONTDEBIT, "
            ":IDCONTCREDIT, :SUMA, :IDPARTENER, :IDNOTA, :IDCONTBANCAR, :CONTBANCAR, :EXPLICATII, :IDJURNCONT, :IDCATEGORIE, "
            ":OPERATOR, :DATAOP, :ORAOP)"));
    else
        q.setSql(QStringLiteral(
            "update BORDEROUINCASARI set NRDOC = :NRDOC, DATA = :DATA, IDCONTDEBIT = :IDCONTDEBIT, IDCONTCREDIT = :IDCONTCREDIT, "
            "SUMA = :SUMA, IDPARTENER = :IDPARTENER, IDNOTA = :IDNOTA, IDCONTBANCAR = :IDCONTBANCAR, CONTBANCAR = :CONTBANCAR, "
            "EXPLICATII = :EXPLICATII, IDJURNCONT = :IDJURNCONT, IDCATEGORIE = :IDCATEGORIE, OPERATOR = :OPERATOR, "
            "DATAOP = :DATAOP, ORAOP = :ORAOP where ID = :ID"));
    q.set("ID", b.idDoc);
    q.set("NRDOC", b.nrDoc.trimmed());
    q.set("DATA", b.data);
    q.set("IDCONTDEBIT", b.idContDebit);
    q.set("IDCONTCREDIT", b.idContCredit);
    q.set("SUMA", b.suma);
    q.set("IDPARTENER", b.idPartener);
    q.set("IDNOTA", b.idNota);
    q.set("IDCONTBANCAR", b.idContBancar);
    q.set("CONTBANCAR", b.contBancar.trimmed());
    q.set("EXPLICATII", b.explicatii.trimmed().left(200));
    q.set("IDJURNCONT", b.idJurnCont);
    // A split stores 0 here and keeps its categories in the category rows alone. Without a split
    // the single category stays in the head row, and scrieCategoriile writes it as a row too.
    q.set("IDCATEGORIE", b.categorii.isEmpty() ? b.idCategorie : 0);
    q.set("OPERATOR", ctx.utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.execute();
}

// Brings both ways of giving a category into one list before writing. With no split and a category
// on 500 lei, one row of 500 results; a split of 300 and 200 gives two rows, each still carrying
// 500 as the document amount. With neither, the list stays empty and nothing is written.
void scrieCategoriile(const Remittance& b, const ContextSalvare& ctx)
{
    QList<std::pair<int, double>> randuri;
    if (b.categorii.isEmpty() && b.idCategorie != 0)
        randuri.append({b.idCategorie, b.suma});
    else
        for (const CategoryLine& l : b.categorii)
            randuri.append({l.idCategorie, l.suma});
    for (const auto& [categorie, suma] : randuri) {
        shell::CategorySplit c;
        c.idTreasuryDocument = b.idDoc;
        c.nrDoc = b.nrDoc.trimmed();
        c.dataDoc = b.data;
        c.tipDoc = c.incadrare = kIncadrare;
        c.tipOperatiune = QStringLiteral("Incasari");
        c.idContDebit = b.idContDebit;
        c.idContCredit = b.idContCredit;
        c.sumaDoc = c.sumaDocVal = b.suma;
        c.idPartD = c.idPartC = b.idPartener;
        c.idCategorie = categorie;
        c.curent = c.curentVal = suma;
        c.idJurnCont = b.idJurnCont;
        c.explicatii = (b.partener.trimmed() + u' ' + b.explicatii.trimmed()).left(250);
        scrieCategorie(ctx.wTrans, c, ctx.utilizator);
    }
}

// Settlement rows are numbered from 1 in the order of b.facturi. scrieNota continues after the
// last of these numbers, so the two have to change together.
void scrieDecontarile(const Remittance& b, const ContextSalvare& ctx)
{
    const DocumentDecontare d{b.idDoc, b.idJurnCont, b.nrDoc, kTipDoc, QStringLiteral("Incasare"), b.data, b.contDebit, b.contCredit};
    for (int i = 0; i < b.facturi.size(); ++i) {
        shell::Settlement r = decontareFactura(d, b.facturi[i], i + 1);
        scrieDecontare(ctx.wTrans, r);
    }
}

// The proposed note's groups as journal lines, in the order they are read.
void scrieNota(const Remittance& b, const ContextSalvare& ctx)
{
    // A modified remittance keeps its idJurnCont, so its earlier lines must go before new ones are
    // written under the same id.
    stergeNotaLunii(ctx.wTrans, ctx.luna, ctx.an, b.idJurnCont);
    Query q(ctx.wTrans);
    // Draft rows with the same accounts, partners and note merge: two invoices of 100 and 200 for
    // one partner and account become one line of 300. Groups that cancel out, such as 50 and -50,
    // are left out. The inner joins also drop a draft row whose partner is not in PARTENERI.
    q.setSql(QStringLiteral(
        "select t.DEBIT, t.CREDIT, t.IDCONTD, t.IDCONTC, t.IDPARTD, t.IDPARTC, sum(t.VALOARE) as VALOARE from NCTEMP t "
        "join PARTENERI pd on pd.IDPARTENER = t.IDPARTD join PARTENERI pc on pc.IDPARTENER = t.IDPARTC "
        "left join NOMJURNALE j on j.IDJURNAL = t.IDJURNAL where t.IDDOC = :IDDOC "
        "group by t.DEBIT, t.CREDIT, t.ISDISTINCT, t.NRNOTA, t.CURSVALUTAR, j.NRJURNAL, j.DENUMIRE, pd.DENUMIRE, pc.DENUMIRE, "
        "t.IDCONTD, t.IDCONTC, t.IDJURNAL, t.IDNOTA, t.IDPARTC, t.IDPARTD having sum(t.VALOARE) <> 0"));
    q.set("IDDOC", b.idDocTmp);
    int pozitia = !b.facturi.isEmpty() ? int(b.facturi.size()) + 1 : int(b.categorii.size()) + 1;
    QList<shell::RandJurnalDocument> linii;
    for (q.open(); !q.eof(); q.next()) {
        shell::RandJurnalDocument r;
        r.pozitia = pozitia++;
        r.idNota = b.idNota;
        r.nrDoc = b.nrDoc.trimmed();
        r.data = b.data;
        r.idContD = q.field("IDCONTD").asInt();
        r.idContC = q.field("IDCONTC").asInt();
        r.idPartD = q.field("IDPARTD").asInt();
        r.idPartC = q.field("IDPARTC").asInt();
        // The note is in lei, so the currency value equals the amount.
        r.valoare = r.valInValuta = q.field("VALOARE").asDouble();
        r.observatii = b.explicatii.trimmed() + u' ' + b.partener.trimmed();
        r.moneda = QStringLiteral("RON");
        r.referinta = QStringLiteral("Referinta ") + q.field("CREDIT").asString().trimmed();
        r.idDoc = b.idDoc;
        linii.append(r);
    }
    q.close();
    ctx.jurnal.scrie(ctx.wTrans, ctx.luna + ctx.an, QStringLiteral("BD"), kTipDoc, b.idJurnCont, linii, ctx.utilizator);
}

} // namespace

// Returns the first failing check, or nullopt when the save may go on. scrieRemitere does not
// repeat these checks, so the caller has to run them first.
std::optional<RefuzRemitere> verificaRemitere(const Remittance& b, const QString& luna, const QString& an)
{
    const auto refuz = [](const QString& text, bool data = false) { return std::optional<RefuzRemitere>({kTitlu, text, data}); };
    if (b.nrDoc.trimmed().isEmpty())
        return refuz(QStringLiteral("Introduceti nr document/borderou"));
    // The text is tested besides the date, so an emptied field is refused even if b.data still
    // holds a valid date.
    if (b.dataText.trimmed().isEmpty() || !b.data.isValid())
        return refuz(QStringLiteral("Introduceti data documentului "));
    // This is the one refusal that sets focusData. It also matters for the journal, whose table is
    // chosen by the working month and not by b.data.
    if (!shell::DataInLuna(luna, an, b.data))
        return refuz(QStringLiteral("Trebuie introdusa luna si anul curent"), true);
    if (b.suma == 0)
        return refuz(QStringLiteral("Introduceti suma "));
    if (b.idContDebit == 0)
        return refuz(QStringLiteral("Introduceti contul debitor"));
    if (b.idContCredit == 0)
        return refuz(QStringLiteral("Introduceti contul creditor"));
    if (b.idPartener == 0)
        return refuz(QStringLiteral("Introduceti Partenerul (curier/platforma online) "));
    if (b.contBancar.trimmed().isEmpty())
        return refuz(QStringLiteral("Este obligatoriu de introdus contul bancar    "));
    const QString ordin = QStringLiteral("Ordin de plata");
    // The split total is compared only when there are split lines, and both sides are rounded
    // first. A document of 100.40 split into 60.00 and 39.60 passes, since 100.40 and 99.60 both
    // round to 100; a split of 99.40 rounds to 99 and is refused.
    double repartizat = 0;
    for (int n = 0; n < b.categorii.size(); ++n) {
        if (b.categorii[n].idCategorie == 0)
            return RefuzRemitere{ordin, QStringLiteral("La pozitia  %1 nu ati introdus nu ati introdus categoria !!!!").arg(n + 1)};
        if (b.categorii[n].suma == 0)
            return RefuzRemitere{ordin, QStringLiteral("La pozitia  %1 nu ati introdus nu ati suma !!!!").arg(n + 1)};
        repartizat += b.categorii[n].suma;
    }
    // to whole lei, halves to even
    if (!b.categorii.isEmpty() && std::nearbyint(b.suma) != std::nearbyint(repartizat))
        return RefuzRemitere{ordin, QStringLiteral("Suma in RON repartizata pe categorii nu corespunde cu suma documentului")};
    return std::nullopt;
}

// Asks only for what the draft note needs, so it can run before the other fields are filled. It
// stops at the first invoice with factIdCont 0, because scrieNotaPropusa would write that 0 as the
// credit account id.
std::optional<QString> refuzNotaPropusa(const Remittance& b)
{
    if (b.idContDebit == 0)
        return QStringLiteral("Introduceti contul debitor");
    if (b.idContCredit == 0)
        return QStringLiteral("Introduceti contul creditor");
    for (const RemittanceInvoice& l : b.facturi)
        if (l.factIdCont == 0)
            return QStringLiteral("Contul corespondent pentru factura ") + l.nrdoc
                   + QStringLiteral(" nu exista. Nu pot genera nota contabila !!! ");
    return std::nullopt;
}

// Replaces the whole draft under idDocTmp, so proposing the note again does not double it. Call
// refuzNotaPropusa first, as the account ids are not checked here.
void scrieNotaPropusa(platform::db::Transaction& tr, const Remittance& b)
{
    stergeNotaPropusa(tr, b.idDocTmp);
    Query q(tr);
    // :VALOARE fills both the lei and the currency value at rate 1, and :IDPART puts the same
    // partner on both sides.
    q.setSql(QStringLiteral("insert into NCTEMP (IDDOC, DEBIT, CREDIT, VALOARE, IDCONTD, IDCONTC, IDJURNAL, DENJURNAL, IDNOTA, "
                            "NRNOTA, VALINVALUTA, CURSVALUTAR, IDPARTD, IDPARTC) values (:IDDOC, :DEBIT, :CREDIT, :VALOARE, "
                            ":IDCONTD, :IDCONTC, 0, '', :IDNOTA, :NRNOTA, :VALOARE, 1, :IDPART, :IDPART)"));
    const auto linie = [&](const QString& debit, const QString& credit, double valoare, int idContD, int idContC, int idPart) {
        q.set("IDDOC", b.idDocTmp);
        q.set("DEBIT", debit);
        q.set("CREDIT", credit);
        q.set("VALOARE", valoare);
        q.set("IDCONTD", idContD);
        q.set("IDCONTC", idContC);
        q.set("IDNOTA", b.idNota);
        q.set("NRNOTA", b.nrNota);
        q.set("IDPART", idPart);
        q.execute();
    };
    // The full amount is booked first, then each invoice moves its share from contCredit to its
    // own account under its own partner. For 300 with invoices of 100 and 200, contCredit is
    // credited 300 and debited 100 and 200, which leaves it at zero.
    linie(b.contDebit, b.contCredit, b.suma, b.idContDebit, b.idContCredit, b.idPartener);
    for (const RemittanceInvoice& l : b.facturi)
        linie(b.contCredit, l.factCont, l.curent, b.idContCredit, l.factIdCont, l.idpart);
}

// Accounts are matched by their text, and one row with a FELCONT 'P' account on either side makes
// the whole draft invalid.
bool notaPropusaValida(platform::db::Transaction& tr, const QString& idDocTmp)
{
    Query q(tr);
    q.setSql(QStringLiteral("select count(*) as N, sum(case when exists (select 1 from NCONT c where c.DENCONT = t.DEBIT and "
                            "c.FELCONT = 'P') or exists (select 1 from NCONT c where c.DENCONT = t.CREDIT and c.FELCONT = 'P') "
                            "then 1 else 0 end) as ANALITICE from NCTEMP t where t.IDDOC = :IDDOC"));
    q.set("IDDOC", idDocTmp);
    q.open();
    // With no rows the SQL sum is null, so N is tested first and an empty draft gives false
    // whatever ANALITICE reads as.
    return q.field("N").asInt() > 0 && q.field("ANALITICE").asInt() == 0;
}

void stergeNotaPropusa(platform::db::Transaction& tr, const QString& idDocTmp)
{
    Query q(tr);
    q.setSql(QStringLiteral("delete from NCTEMP where IDDOC = :IDDOC"));
    q.set("IDDOC", idDocTmp);
    q.execute();
}

// For a modification, b must arrive with its stored idDoc and idJurnCont. For a new remittance
// both are drawn here and left in b, while modificare stays 0, so calling again with the same
// object draws new ids and inserts another row.
void scrieRemitere(Remittance& b, const ContextSalvare& ctx)
{
    if (b.modificare == 0) {
        b.idJurnCont = shell::ValoareGenerator(QStringLiteral("gidjurncont"), ctx.db, ctx.wTrans, 1);
        b.idDoc = shell::ValoareGenerator(QStringLiteral("iddoc"), ctx.db, ctx.wTrans, 1);
    }
    scrieRandul(b, ctx);
    // Keep this call ahead of the category and settlement writers, which insert their rows under
    // the same document id.
    stergeDocumentTrezorerie(ctx.wTrans, b.idDoc);
    scrieCategoriile(b, ctx);
    scrieDecontarile(b, ctx);
    scrieNota(b, ctx);
}

// Needs the object scrieRemitere has filled, since a new remittance gets its idJurnCont there.
// modificare must still hold its value from the save, as it decides whether the log says
// "Adaugare" or "Modificare".
void dupaSalvareRemitere(const Remittance& b, const ContextSalvare& ctx)
{
    shell::JurnalOperatie(ctx.utilizator, ctx.statie, kTipDoc, b.nrDoc,
                          b.partener + u' ' + b.contDebit + u' ' + b.contCredit + QStringLiteral(" Valoare ")
                              + QString::number(b.suma, 'f', 2),
                          b.modificare == 0 ? QStringLiteral("Adaugare") : QStringLiteral("Modificare"), ctx.db, ctx.wTrans);
    shell::IstoricJurnal(b.idJurnCont, tabelaJurnalLunii(ctx.luna, ctx.an), ctx.db, ctx.wTrans, ctx.rTrans);
}

// `luna` and `an` must name the month the note was posted in, because only that month's journal
// table is searched. The head row goes last, after the note and the rows that depend on it.
void stergeRemitere(platform::db::Transaction& tr, const QString& luna, const QString& an, int id, int idJurnCont)
{
    stergeNotaLunii(tr, luna, an, idJurnCont);
    stergeDocumentTrezorerie(tr, id);
    Query q(tr);
    q.setSql(QStringLiteral("delete from BORDEROUINCASARI where ID = :id"));
    q.set("id", id);
    q.execute();
}

// Leaves the query open on the result for the caller to read. The inner joins hide a remittance
// that lacks its accounts, partner, note type or BORDEROU_JUSTIFICATE1 row; the category is a left
// join because IDCATEGORIE is 0 for split or uncategorised ones.
void InterogareBorderouIncasari(platform::db::Query& q, OptiuneFiltruRemiteri optiune, const QString& filtru)
{
    QString sql = QStringLiteral(
        "select a.*, j.VALDOC, j.VALREZ, j.VALDOC - j.VALREZ as RAMAS, d.DENCONT as DEBIT, c.DENCONT as CREDIT, "
        "p.DENUMIRE as PARTENER, n.NRNOTA, k.CODCATEG, extract(month from a.DATA) as LUNA, extract(year from a.DATA) as ANUL "
        "from BORDEROUINCASARI a join BORDEROU_JUSTIFICATE1 j on j.IDDOC = a.ID join NCONT d on d.IDCONT = a.IDCONTDEBIT "
        "join NCONT c on c.IDCONT = a.IDCONTCREDIT join PARTENERI p on p.IDPARTENER = a.IDPARTENER "
        "join NOMNOTE n on n.IDNOTA = a.IDNOTA left join CATEGORIITREZ k on k.ID = a.IDCATEGORIE and a.IDCATEGORIE <> 0 ");
    switch (optiune) {
    case OptiuneFiltruRemiteri::NrDoc: sql += QStringLiteral("where lower(a.NRDOC) like :p"); break;
    case OptiuneFiltruRemiteri::Partener: sql += QStringLiteral("where lower(p.DENUMIRE) like :p"); break;
    case OptiuneFiltruRemiteri::Explicatii: sql += QStringLiteral("where lower(a.EXPLICATII) like :p"); break;
    }
    q.setSql(sql);
    // Both sides are lowercased and the match is on the beginning: " Abc" becomes "abc%". An empty
    // filter becomes "%", which matches every non-null value.
    q.set("p", filtru.trimmed().toLower() + u'%');
    q.open();
}

// The partner name comes from the invoice in DOCUMENTE, not from the settlement row's own
// IDPARTENER. A row whose invoice no longer exists is not listed, while one whose account is
// missing still is, with a null DENCONT.
void InterogarePozitiiBorderou(platform::db::Query& q, int id)
{
    q.setSql(QStringLiteral(
        "select p.POZITIA, p.ID, p.IDJURNCONTNEW, p.IDDOCTREZ, p.IDDOCFACT, p.IDPARTENER, p.FELDOC, p.SUMA, d.NRDOC, d.DATA, "
        "d.TOTAL, d.OBS, d.FELDOCUMENT, d.IDCONT, pa.DENUMIRE as PARTENER, n.DENCONT from PTREZORERIE p "
        "join DOCUMENTE d on d.IDDOC = p.IDDOCFACT join PARTENERI pa on pa.IDPARTENER = d.IDPARTENER "
        "left join NCONT n on n.IDCONT = d.IDCONT where p.IDDOCTREZ = :ID order by p.POZITIA"));
    q.set("ID", id);
    q.open();
}

// Filters on INCADRARE as well as the id, so rows stored under another classification stay out.
// Ordering by the row's ID keeps the result stable between readings.
void categoriiRemitere(platform::db::Query& q, int id)
{
    q.setSql(QStringLiteral("select t.CURENT, k.ID, k.CODCATEG, k.DENCATEG from TREZORERIEPOZ t join CATEGORIITREZ k on "
                            "k.ID = t.IDCATEGORIE where t.IDDOCTREZ = :ID and t.INCADRARE = :INCADRARE order by t.ID"));
    q.set("ID", id);
    q.set("INCADRARE", kIncadrare);
    q.open();
}

} // namespace treasury
