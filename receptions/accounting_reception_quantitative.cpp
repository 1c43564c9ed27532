/*
 * Fills an accounting reception from quantitative ones. The chosen reception is first linked under
 * the temporary key and committed, then its header is copied, and then the goods lines are rebuilt
 * from all linked receptions and the sums recalculated. Linking goes through m.wTr while the
 * header and lines are read through m.rTr. Currency, rate and default VAT code are not taken from
 * the quantitative reception: they must already be set in r, since the line values are worked out
 * from them.
 */
#include "receptions/accounting_reception_quantitative.h"

#include "platform/db/query.h"
#include "receptions/accounting_reception_values.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"

namespace receptions {

namespace {

using platform::db::Query;

// Adds the link row by selecting from the quantitative reception, so an id that does not exist
// inserts nothing. The left join lets a reception without a known partner be linked with an empty
// name. In the link, IDDOC holds the accounting reception's temporary key and IDDOCTMP the
// quantitative one.
void legatura(MediuReceptie& m, const ReceptieContabila& r, int idDocTmp)
{
    try {
        shell::IncepeTranzactie(m.wTr, true);
        Query q(m.wTr);
        q.setSql(QStringLiteral("insert into DOCTEMPPREL (IDDOC, IDDOCTMP, NRDOCTMP, DATA, PARTENER) "
                                "select :iddoc, a.IDDOCTMP, a.NRDOC, a.DATA, p.DENUMIRE from INDOCTMP a "
                                "left join PARTENERI p on p.IDPARTENER=a.IDPART where a.IDDOCTMP=:id"));
        q.set("iddoc", r.idDocTmp);
        q.set("id", idDocTmp);
        q.execute();
        // The link has to be committed before the lines are queried, because that query runs on
        // m.rTr and finds its receptions through DOCTEMPPREL.
        shell::CommitTranzactie(m.wTr, false);
    } catch (const std::exception& e) {
        // A failure is shown and not passed on, so the caller goes on to the header and to
        // whatever is already linked.
        const QString text = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(m.wTr, false);
        m.mesaje.eroare(QStringLiteral("Dosar receptii"), text);
    }
}

// Copies the header of the chosen reception over r. The partner is joined strictly, while the
// account and the warehouse keeper may be missing; when no row comes back, r keeps the header it
// had.
void antet(MediuReceptie& m, ReceptieContabila& r, int idDocTmp)
{
    Query q(m.rTr);
    q.setSql(QStringLiteral("select a.*, p.DENUMIRE as DENPART, p.TIPPARTINT, p.IDCONTFURNIZOR, p.NRZILEPLATA, "
                            "n.DENCONT as CONTFURNIZOR, g.DENUMIRE as GESTIONAR from INDOCTMP a "
                            "join PARTENERI p on p.IDPARTENER=a.IDPART left join NCONT n on n.IDCONT=p.IDCONTFURNIZOR "
                            "left join GESTIONAR g on g.IDGESTIONAR=a.IDGESTIUNE where a.IDDOCTMP=:id"));
    q.set("id", idDocTmp);
    q.open();
    if (q.eof())
        return;
    r.nrdoc = q.field("NRDOC").asString().trimmed();
    r.dataInreg = r.dataDoc = q.field("DATA").asDate();
    r.idFurnizor = q.field("IDPART").asInt();
    r.furnizor = q.field("DENPART").asString().trimmed();
    r.tipPartInt = q.field("TIPPARTINT").asInt();
    // A supplier with no account of its own leaves the account already set in r.
    if (q.field("IDCONTFURNIZOR").asInt() != 0) {
        r.idContFurnizor = q.field("IDCONTFURNIZOR").asInt();
        r.contFurnizor = q.field("CONTFURNIZOR").asString().trimmed();
    }
    // The due date is the registration date plus the partner's payment days: 10 March and 30 days
    // give 9 April.
    const int zile = q.field("NRZILEPLATA").asInt();
    r.dataScadenta = r.dataInreg.addDays(zile);
    r.nrnir = q.field("NRNIR").asString().trimmed();
    r.dataReceptie = q.field("DATAR").asDate();
    r.delegat = q.field("DELEGAT").asString().trimmed();
    r.ci = q.field("CARTEIDEN").asString().trimmed();
    r.mijlocTransport = q.field("MIJLTRANS").asString().trimmed();
    r.nrAuto = q.field("NRAUTO").asString().trimmed();
    for (int i = 0; i < 4; ++i)
        r.com[i] = q.field(QStringLiteral("COM%1").arg(i + 1)).asString().trimmed();
    for (int i = 0; i < 3; ++i)
        r.gest[i] = q.field(QStringLiteral("GEST%1").arg(i + 1)).asString().trimmed();
    r.idGestionar = q.field("IDGESTIUNE").asInt();
    r.gestiune = q.field("GESTIONAR").asString().trimmed();
    r.incadrare = q.field("INCADRARE").asString();
    r.idContract = q.field("IDCONTRACT").asInt();
}

// Makes a goods line from one stored lot. The reception's currency decides which price is the
// source and which is derived; VAT always follows the reception's default code.
LinieMarfa linie(const Query& q, const ReceptieContabila& r)
{
    LinieMarfa l;
    l.tva = r.tvaImplicit;
    l.idprod = q.field("IDPROD").asString().trimmed();
    l.denumirearticol = q.field("DENPROD").asString().trimmed();
    l.um = q.field("UM").asString().trimmed();
    l.cantitate = q.field("CANTITATE").asDouble();
    l.idstoc = q.field("ID").asInt();
    l.idindextmp = q.field("IDINDEX").asInt();
    l.idlocatie = q.field("IDLOCATIE").asInt();
    l.idcodtaxinversa = q.field("IDCODTAXINVERSA").asInt();
    l.taxinversa = l.idcodtaxinversa != 0 ? 1 : 0;
    l.expirare = q.field("DATAEXPIRARII").asDate();
    l.dataReceptie = q.field("DATARECEPTIEI").asDate();
    // a returned quantity goes back on the account of the lot it returns
    const bool retur = l.cantitate < 0 && !q.field("CONTRETUR").isNull();
    // The account's id and name are chosen by the same test so that they stay a pair. A negative
    // quantity whose original lot is not found stays on the account stored with the row.
    l.idcontd = retur ? q.field("IDCONTRETUR").asInt() : q.field("IDGESTCONT").asInt();
    l.gestcont = (retur ? q.field("CONTRETUR") : q.field("DENCONT")).asString().trimmed();
    l.serielot = q.field("CODBARE").asString();
    l.locatia = q.field("LOCATIA").asString().trimmed();
    l.certcalitate = q.field("CERTCALITATE").asString().trimmed();
    l.obs = q.field("OBS").asString().trimmed();
    l.atr1 = q.field("ATRIBUT1").asString().trimmed();
    l.atr2 = q.field("ATRIBUT2").asString().trimmed();
    l.serie = q.field("ATRIBUT3").asString().trimmed();
    l.stare = q.field("STARE").asString().trimmed();
    const double t = l.tva.fractie();
    // In lei the stored unit price leads: 12.5 for 8 pieces gives 100, plus 19 VAT at a fraction
    // of 0.19, so 119. At a rate of 5 the currency price is 2.5 and the value 20. With a rate of 0
    // the currency side is not computed.
    if (r.simbolMoneda == QLatin1String("RON")) {
        l.pretinregum = q.field("PRETUNITAR").asDouble();
        l.valftva = R2(l.pretinregum * l.cantitate);
        l.valtva = R2(l.valftva * t);
        l.valctva = l.valftva + l.valtva;
        l.pretvanzftva = q.field("PREVINZFTVA").asDouble();
        l.Pretvanzctva = q.field("PRETVINZCTVA").asDouble();
        l.valadaosp = q.field("ADOASPROCENTUAL").asDouble();
        l.valadaos = q.field("VALOAREADAOS").asDouble();
        l.valvanzftva = R2(l.pretvanzftva * l.cantitate);
        l.valvanzctva = R2(l.Pretvanzctva * l.cantitate);
        if (r.curs != 0) {
            l.pretinvaluta = R4(l.pretinregum / r.curs);
            l.valoareinvaluta = R2(l.pretinvaluta * l.cantitate);
        }
    } else {
        // In another currency the stored currency price leads: 2.5 at a rate of 5 gives a lei
        // price of 12.5, and 8 pieces give 100. The lei price is rounded by R4 before it is
        // multiplied, so the value agrees with the price shown.
        l.pretinvaluta = q.field("PRETINVALUTA").asDouble();
        l.valoareinvaluta = q.field("VALINVALUTA").asDouble();
        if (r.curs != 0) {
            l.pretinregum = R4(l.pretinvaluta * r.curs);
            l.valftva = R2(l.pretinregum * l.cantitate);
            l.valtva = R2(l.valftva * t);
            l.valctva = l.valftva + l.valtva;
        }
    }
    return l;
}

} // namespace

void incarcaReceptieCantitativa(MediuReceptie& m, ReceptieContabila& r, int idDocTmp)
{
    r.dinReceptiiCantitative = true;
    legatura(m, r, idDocTmp);
    antet(m, r, idDocTmp);
    Query q(m.rTr);
    q.setSql(QStringLiteral(
        "select a.*, p.DENUMIRE as DENPROD, p.IDCODTAXINVERSA, n.DENCONT, "
        "s.IDGESTCONT as IDCONTRETUR, (select x.DENCONT from NCONT x where x.IDCONT=s.IDGESTCONT) as CONTRETUR "
        "from INART a join DOCTEMPPREL d on d.IDDOCTMP=a.IDDOCTMP join PRODUSE p on p.IDPROD=a.IDPROD "
        "join NCONT n on n.IDCONT=a.IDGESTCONT left join INART s on s.ID=a.IDINDEX and a.CANTITATE<0 "
        "where d.IDDOC=:iddoc order by a.NRDOCTMP, a.POZITIADOCTEMP"));
    q.set("iddoc", r.idDocTmp);
    // The query returns the lots of every reception linked so far, earlier ones included, so lines
    // left in the list would appear twice.
    r.marfuri.clear();
    for (q.open(); !q.eof(); q.next())
        r.marfuri << linie(q, r);
    CalculSume(r);
}

} // namespace receptions
