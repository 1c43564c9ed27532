/*
 * Loads a stored journal note into the form's model, to be modified, reversed or used as a new
 * note. One query brings the lines with their accounts, partners and journal, and a second one,
 * run again for each line, adds the management side. The kind of load decides what is carried
 * over: the note's id, its bills and its planned debts come along only for a modification, and a
 * reversal turns the amounts negative. RefuzModificare tells separately which document types may
 * not be modified.
 */
#include "ledger/note_load.h"

#include "ledger/account_kind.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"

#include <QHash>

namespace ledger {

namespace {

QString text(const platform::db::Query& q, const char* camp)
{
    return q.field(camp).asString();
}

// The management-journal side of a line (found by the line's ID).
void partea_de_gestiune(platform::db::Query& g, int id, LinieNota& l)
{
    // The query is prepared once by IncarcaNota and only its parameter changes here. A line
    // without a management row leaves these fields of `l` as they were.
    g.set("ID", id);
    g.open();
    if (g.eof())
        return;
    l.idcont = g.field("IDCONTD").asInt();
    l.simbolcont = text(g, "SIMBOLCONT");
    l.dencont = text(g, "DENCONT");
    l.idclasif = g.field("IDCLASIFD").asInt();
    l.simbolclasif = text(g, "SIMBOLC");
    l.denclasif = text(g, "CLASIFICARE");
    l.idgest = g.field("IDGESTD").asInt();
    l.simbolgest = text(g, "SIMBOLGEST");
    l.dengest = text(g, "DEN_GEST");
    l.idprod = text(g, "IDPRODD");
    l.denprod = text(g, "DENPROD");
    l.idcomanda = g.field("IDCOMANDA").asInt();
    l.codbare = text(g, "CODBARE");
    g.close();
}

QVector<DatoriePlanificata> datoriile(platform::db::Transaction& tr, int idJurnCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "select a.*, b.SUMARON, d.REZOLVAT1, d.TOTALDEPLATA1, b.MONEDA, b.GRUPARE, c.DATORIE, b.DATA as DATASCADENTEI "
        "from CLOSEDATORII a, PBUGETCHELT b, BUGETCHELT c, DATORIIBUGET1 d "
        "where a.IDBUGETINDEX = b.ID and b.ID = d.ID1 and b.IDBUGET = c.ID and a.IDJURNCONT = :param order by a.IDINDEX"));
    q.set("param", idJurnCont);
    QVector<DatoriePlanificata> out;
    for (q.open(); !q.eof(); q.next()) {
        DatoriePlanificata d;
        const double suma = q.field("SUMA").asDouble();
        d.dpDatorie = text(q, "DATORIE");
        d.dpGrupare = text(q, "GRUPARE");
        d.dpDescriere = text(q, "DESCRIERE");
        d.dpcurent = suma;
        d.dpMoneda = text(q, "MONEDA");
        d.dpDataScad = q.field("DATASCADENTEI").asDate();
        d.dpTotal = q.field("SUMARON").asDouble();
        // REZOLVAT1 includes what this note settles, so that part is taken out here and given back
        // to the remainder below. With 1000 to pay, 700 settled and 200 of it by this note,
        // dpRezolvata is 500 and dpRamas is 1000 - 700 + 200 = 500; together they make up the
        // total again.
        d.dpRezolvata = q.field("REZOLVAT1").asDouble() - suma;
        d.dpRamas = q.field("TOTALDEPLATA1").asDouble() - q.field("REZOLVAT1").asDouble() + suma;
        d.idBuget = q.field("IDBUGET").asInt();
        d.dpIdindexbuget = q.field("IDBUGETINDEX").asInt();
        out << d;
    }
    return out;
}

} // namespace

// Returns the text of the refusal, or an empty string when the type may be modified. The lookup is
// exact, so tipDoc has to come without padding blanks.
QString RefuzModificare(const QString& tipDoc)
{
    static const QHash<QString, QString> refuzuri = {
        {QStringLiteral("MF"), QStringLiteral("Nota de mijloace fixe nu poate fi modificata !!!!")},
        {QStringLiteral("MFR"), QStringLiteral("Nota pentru amortizari reevaluari mijoace fixe nu poate fi modificata !!!!")},
        {QStringLiteral("IF"), QStringLiteral("Nota pentru receptii nu poate fi modificata !!!!")},
        {QStringLiteral("IS"), QStringLiteral("Nota pentru prestari servicii nu poate fi modificata !!!!")},
        {QStringLiteral("RVF"), QStringLiteral("Nota  cu reevaluari de la  mijloace fixe nu poate fi modificata !!!!")},
        {QStringLiteral("AUT"),
         QStringLiteral("Nota de inchidere automata a conturilor de cheltuieli si venituri nu poate fi modificata !!!!")},
        {QStringLiteral("TVA"), QStringLiteral("Nota de inchidere automata a TVA-ului nu poate fi modificata !!!!")},
        {QStringLiteral("STS"), QStringLiteral("Nota generata la salarii nu poate fi modificata !!!!")},
        {QStringLiteral("TVP"), QStringLiteral("Nota generata la tva la incasare nu poate fi modificata !!!!")},
        {QStringLiteral("TVI"), QStringLiteral("Nota generata la tva la incasare nu poate fi modificata !!!!")},
        {QStringLiteral("DIF"), QStringLiteral("Nota generata la diferente de curs nu poate fi  modificata !!!!")},
    };
    return refuzuri.value(tipDoc);
}

NotaContabila IncarcaNota(platform::db::Transaction& tr, const QString& sufix, int idJurnCont, const OptiuniIncarcare& o)
{
    // Table names can't be bound as parameters, so they are checked here before they become part
    // of the SQL text.
    const QString jurncont = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufix);
    const QString ncont = platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix);
    const QString jurngest = platform::db::checkedIdentifier(QStringLiteral("JURNGEST") + sufix);
    platform::db::Query q(tr);
    // The joins are inner: a line shows up only if its accounts, partners, journal and note type
    // all have a row in their tables, even where the id is 0. The bill is read through subselects
    // instead, which give null when nothing is found and keep the line.
    q.setSql(QStringLiteral(
        "select a.*, b.DENCONT as DEBIT, b.ALTTIP as ALTTIPDEBIT, c.DENCONT as CREDIT, c.ALTTIP as ALTTIPCREDIT, "
        "d.DENUMIRE as PARTD, e.DENUMIRE as PARTC, f.DENUMIRE as JURNAL, f.NRJURNAL, h.NRNOTA, "
        "(select r.NRDOC from RETURNEAZA_EFECTUL(a.IDEFECT) r) as NREFECTPROC, "
        "(select x.NRDOC from EFECTE x where x.IDDOC = a.IDEFECT) as NREFECTTABEL, "
        "(select count(*) from EFECTE x where x.IDDOC = a.IDEFECT) as AREEFECT "
        "from %1 a join %2 b on a.IDCONTD = b.IDCONT join %2 c on a.IDCONTC = c.IDCONT "
        "join PARTENERI d on a.IDPARTD = d.IDPARTENER join PARTENERI e on a.IDPARTC = e.IDPARTENER "
        "join NOMJURNALE f on a.IDJURNAL = f.IDJURNAL join NOMNOTE h on a.IDNOTA = h.IDNOTA "
        "where a.IDJURNCONT = :param order by a.POZITIA, a.ID").arg(jurncont, ncont));
    q.set("param", idJurnCont);

    platform::db::Query g(tr);
    g.setSql(QStringLiteral(
        "select a.IDCONTD, a.IDCLASIFD, a.IDGESTD, a.IDPRODD, a.IDCOMANDA, a.CODBARE, b.SIMBOL as SIMBOLCONT, "
        "b.DENUMIRE as DENCONT, c.SIMBOLC, c.CLASIFICARE, d.SIMBOL as SIMBOLGEST, d.DEN_GEST, e.DENUMIRE as DENPROD "
        "from %1 a join CONTGEST b on a.IDCONTD = b.IDCONT join CONTCLASIFICARE c on a.IDCLASIFD = c.IDCLASIF "
        "join CONTGESTIUNI d on a.IDGESTD = d.IDGESTIUNE join PRODUSE e on a.IDPRODD = e.IDPROD where a.ID = :ID")
                 .arg(jurngest));

    const bool storno = o.fel == FelIncarcare::Stornare;
    // A reversal within the same month leaves the reference and tax fields at their defaults; the
    // other loads, a reversal into another month included, take them over.
    const bool referinte = !storno || o.inAltaLuna;
    NotaContabila n;
    n.mod = o.fel == FelIncarcare::Modificare ? 3 : 1;
    // With id 0 the loaded note is no longer tied to the stored one. Only a modification keeps the
    // id.
    n.idJurnCont = o.fel == FelIncarcare::Modificare ? idJurnCont : 0;
    for (q.open(); !q.eof(); q.next()) {
        // Number and date come from the first line, in POZITIA order, whereas nrNota and idNota
        // are set again by each line and end with the last one's values.
        if (n.linii.isEmpty()) {
            n.nrDoc = text(q, "NRDOC").trimmed();
            n.data = q.field("DATA").asDate();
        }
        n.nrNota = text(q, "NRNOTA");
        n.idNota = q.field("IDNOTA").asInt();

        LinieNota l;
        // Positions are numbered afresh from 1, so stored positions 2, 5 and 9 become 1, 2 and 3.
        l.pozitia = n.linii.size() + 1;
        l.contdebitor = text(q, "DEBIT");
        l.contcreditor = text(q, "CREDIT");
        l.denpartd = text(q, "PARTD");
        l.denpartc = text(q, "PARTC");
        // Reversing a line of 500, made of 100 in currency at rate 5, gives -500 and -100. The
        // rate keeps its sign, so amount times rate still matches the value.
        const double semn = storno ? -1 : 1;
        l.valoare = semn * q.field("VALOARE").asDouble();
        l.explicatii = text(q, "OBSERVATII");
        l.idcontd = q.field("IDCONTD").asInt();
        l.idcontc = q.field("IDCONTC").asInt();
        // The kinds of the two accounts come from ALTTIP. VerificaNota later relies on the partner
        // flags to decide whether a partner is required on that side.
        const TipCont debit = TipContDupaAltTip(q.field("ALTTIPDEBIT").value());
        const TipCont credit = TipContDupaAltTip(q.field("ALTTIPCREDIT").value());
        l.iscontPartd = debit.partener;
        l.iscontefectd = debit.efect;
        l.iscontpartc = credit.partener;
        l.iscontefectc = credit.efect;
        l.idpartd = q.field("IDPARTD").asInt();
        l.idpartc = q.field("IDPARTC").asInt();
        l.idjurn = q.field("ID").asInt();
        // The two callers differ when only the symbol is stored: with MONEDA null and SIMBOLMONEDA
        // "EUR", the account sheet gets EUR and the register gets RON. Without a symbol both get
        // RON.
        const bool areMoneda = o.dinFisaContului ? !q.field("SIMBOLMONEDA").isNull() : !q.field("MONEDA").isNull();
        l.moneda = areMoneda && !q.field("SIMBOLMONEDA").isNull() ? text(q, "SIMBOLMONEDA") : QStringLiteral("RON");
        l.mon = q.field("MONEDA").isNull() ? QStringLiteral("Leul romanesc") : text(q, "MONEDA");
        l.valinvaluta = semn * q.field("VALINVALUTA").asDouble();
        // A missing rate becomes 1, which suits lines in RON.
        l.cursval = q.field("CURSVAL").isNull() ? 1.0 : q.field("CURSVAL").asDouble();
        const int idEfect = q.field("IDEFECT").isNull() ? 0 : q.field("IDEFECT").asInt();
        // Only a modification keeps the link to the bill. For the register its number comes from
        // RETURNEAZA_EFECTUL; for the account sheet it comes from EFECTE, and the link is dropped
        // when the bill has no row there.
        if (o.fel == FelIncarcare::Modificare && idEfect != 0) {
            if (!o.dinFisaContului) {
                l.nrefect = text(q, "NREFECTPROC");
                l.idefect = idEfect;
            } else if (q.field("AREEFECT").asInt() > 0) {
                l.nrefect = text(q, "NREFECTTABEL");
                l.idefect = idEfect;
            }
        }
        l.idjurnal = q.field("IDJURNAL").asInt();
        // Journal 0 means that none was chosen: the number keeps its default and the name becomes
        // a single blank.
        if (l.idjurnal != 0) {
            l.nrjurnal = q.field("NRJURNAL").asInt();
            l.denjurnal = text(q, "JURNAL");
        } else {
            l.denjurnal = QStringLiteral(" ");
        }
        if (referinte) {
            l.referinta = text(q, "REFERINTA");
            l.taxtype = text(q, "TAXTYPE");
            l.taxcode = text(q, "TAXCODE");
            l.debitcredit = text(q, "DEBITCREDITINDICATOR");
            l.taxamount = q.field("TAXAMOUNT").asDouble();
            l.cotataxa = q.field("COTATVA").asDouble();
        }
        // The management row is found by the line's own ID, so idjurn must be set before this
        // call.
        partea_de_gestiune(g, l.idjurn, l);
        n.linii << l;
    }
    // Planned debts belong to the stored note's id, so a reversal or a new note starts without
    // them. A note with no rows comes back with `linii` empty.
    if (o.fel == FelIncarcare::Modificare)
        n.datorii = datoriile(tr, idJurnCont);
    return n;
}

} // namespace ledger
