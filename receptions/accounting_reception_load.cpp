/*
 * Rebuilds a stored reception in memory, to be changed or cloned. incarcaReceptia reads the
 * header, then the payable with its payments, the lines and the customs VAT into one
 * ReceptieContabila. The order matters, since the payable replaces some header values and the
 * totals are computed last. A change also links its quantitative receptions in a short write
 * transaction of its own, while a clone drops keys of the stored document. refuzModificare is a
 * separate check that loading does not run, so a caller that means to change the reception has to
 * ask it.
 */
#include "receptions/accounting_reception_load.h"

#include "platform/db/query.h"
#include "receptions/accounting_reception_texts.h"
#include "receptions/accounting_reception_values.h"
#include "shell/core/transactions.h"

namespace receptions {

namespace {

using platform::db::Query;

// Keeps a NULL apart from a stored 0: NULL gives nullopt, 0 gives an optional holding 0, so a line
// with a 0 rate differs from one without a rate.
std::optional<int> intregSauNul(const Query& q, const char* coloana)
{
    const auto f = q.field(QLatin1String(coloana));
    return f.isNull() ? std::nullopt : std::optional<int>(f.asInt());
}

// The purchase VAT code of a stored line, with its journals' numbers.
CodTvaLinie codTva(const Query& q)
{
    // The row must come from a query that has kNrJurnale among its columns and kJurnale among its
    // joins, since these supply NRBAZA and NRTVA.
    CodTvaLinie t;
    t.idLista = intregSauNul(q, "IDLISTA");
    t.cota = intregSauNul(q, "COTATVA");
    t.tipLista = q.field("TIPLISTA").asString();
    t.codSaft = q.field("CODSAFT").asString();
    t.taxType = q.field("TAXTYPE").asString();
    t.codLista = q.field("CODTAXA").asString();
    t.idJurnalBaza = q.field("IDJURNBAZA").asInt();
    t.idJurnalTva = q.field("IDJURNTVA").asInt();
    t.nrJurnalBaza = q.field("NRBAZA").asString();
    t.nrJurnalTva = q.field("NRTVA").asString();
    return t;
}

// Expects the line table under the alias a. The left joins keep lines whose journals are missing,
// and the spaces at both ends separate the text from its neighbours in the statement.
const QString kJurnale = QStringLiteral(
    " left join NOMJURNALE jb on jb.IDJURNAL=a.IDJURNBAZA left join NOMJURNALE jt on jt.IDJURNAL=a.IDJURNTVA ");
const QString kNrJurnale = QStringLiteral(", jb.NRJURNAL as NRBAZA, jt.NRJURNAL as NRTVA ");

// Needs the current row of incarcaReceptia's query, because FURNIZOR, TIPPARTINT, CONTFURNIZOR,
// GESTIUNE, NRNOTA and DENMONEDA come from its joins. dataScadenta and tvaLaIncasare are
// provisional here: incarcaPartida replaces them when it finds the payable.
void incarcaAntet(const Query& q, ReceptieContabila& r)
{
    r.nrdoc = q.field("NRDOC").asString();
    r.dataInreg = q.field("DATA").asDate();
    r.dataDoc = q.field("DATADOC").asDate();
    r.dataReceptie = q.field("DATAR").asDate();
    r.dataScadenta = q.field("TERMPLATA").asDate();
    r.idFurnizor = q.field("IDFURN").asInt();
    r.furnizor = q.field("FURNIZOR").asString();
    r.tipPartInt = q.field("TIPPARTINT").asInt();
    r.idContFurnizor = q.field("IDCONTFURN").asInt();
    r.contFurnizor = q.field("CONTFURNIZOR").asString().trimmed();
    r.idGestionar = q.field("IDGESTIUNE").asInt();
    r.gestiune = q.field("GESTIUNE").asString();
    r.nrnir = q.field("NRNIR").asString();
    r.delegat = q.field("DELEGAT").asString();
    r.ci = q.field("CARTEIDEN").asString();
    r.mijlocTransport = q.field("MIJLTRANS").asString();
    r.nrAuto = q.field("NRAUTO").asString();
    // The columns count from 1 and the array from 0, so COM1 goes to com[0] and COM4 to com[3].
    for (int i = 0; i < 4; ++i)
        r.com[i] = q.field(QStringLiteral("COM%1").arg(i + 1)).asString();
    for (int i = 0; i < 3; ++i)
        r.gest[i] = q.field(QStringLiteral("GEST%1").arg(i + 1)).asString();
    r.idNota = q.field("IDNOTA").asInt();
    r.nrNota = q.field("NRNOTA").asInt();
    r.docDecontare = q.field("DECONT").asString() == QLatin1String("T");
    r.import = q.field("IMPORT").asString() == QLatin1String("T");
    r.curs = q.field("CURSVALUTAR").asDouble();
    r.simbolMoneda = q.field("MONEDA").asString().trimmed();
    r.moneda = q.field("DENMONEDA").asString();
    r.cotaTva = q.field("COTATVA").asDouble();
    r.incadrare = q.field("INCADRARE").asString();
    r.idJurnalBazaTva = q.field("IDJURNALBAZATVA").asInt();
    r.idJurnalTva = q.field("IDJURNALTVA").asInt();
    r.tvaLaIncasare = q.field("TVALAINCASARE").asInt() == 1;
    r.idContract = q.field("IDCONTRACT").asInt();
    r.corectieValuta = q.field("CORECTIEVAL").asDouble();
    r.corectieRon = q.field("CORECTIERON").asDouble();
    r.trezorerieIncarcata = q.field("TREZORERIE").asInt();
    r.adaugaInFacturi = r.trezorerieIncarcata == 1;
    r.tipAchizitie394 = q.field("TIPTAXAREINVERSA").asString();
    r.idTipAchizitieTaxareInversa = q.field("IDTIPACHIZITIETAXAREINVERSA").asInt();
    r.tipDocument = q.field("TIPDOCUMENT").asString();
    // The code is the position of the text in kTipuriDocument. A text that matches none of the
    // eight leaves codTipDocument at its initial value.
    for (int i = 0; i < 8; ++i)
        if (texte::kTipuriDocument[i] == r.tipDocument)
            r.codTipDocument = i;
    r.codSablon = q.field("CODSABLON").asString();
    r.tvaImplicit.idLista = intregSauNul(q, "IDLISTA");
    r.tvaImplicit.codLista = q.field("CODTAXA").asString();
    r.tvaImplicit.tipLista = q.field("TIPLISTA").asString();
    r.tipDecont = q.field("TIPDOCDECONT").asString();
    r.idDocDecont = q.field("IDDOCDECONT").asInt();
    r.idJurnCont = q.field("IDJURNCONT").asInt();
}

// Without a payable key, or when its open item is not found, it returns early and the header's
// values stand. In the second case idDocDinDocumente stays set.
void incarcaPartida(MediuReceptie& m, ReceptieContabila& r)
{
    r.idDocDinDocumente = m.partide.alDocumentului ? m.partide.alDocumentului(m.rTr, r.idDoc, 1) : 0;
    if (r.idDocDinDocumente == 0)
        return;
    const std::optional<shell::OpenItem> p = m.partide.citeste(m.rTr, r.idDocDinDocumente);
    if (!p)
        return;
    r.dataScadenta = p->dataScadentei;
    r.cuCard = p->plataCard == 1;
    r.tvaLaIncasare = p->tvaLaIncasare == 1;
    r.declaratia394 = p->d394 == 1;
    r.regularizare = p->regularizare == 1;
    r.penalitati = p->procPenalitati;
    // every settlement of the payable comes back, also one without a known partner
    Query q(m.rTr);
    // IDDOCFACT holds the payable's key here, not the reception's. FELDOC='Plata' leaves out the
    // other kinds, of which refuzModificare blocks Compensare, Girare and Storno.
    q.setSql(QStringLiteral("select a.*, p.DENUMIRE from PTREZORERIE a left join PARTENERI p on p.IDPARTENER=a.IDPARTENER "
                            "where a.IDDOCFACT=:id and a.FELDOC='Plata' order by a.ID"));
    q.set("id", r.idDocDinDocumente);
    for (q.open(); !q.eof(); q.next()) {
        RandPlata p;
        p.idDecontare = q.field("ID").asInt();
        p.tipdocument = q.field("TIPDOC").asString();
        p.nrdoc = q.field("NRDOC").asString();
        p.data = q.field("DATA").asDate();
        p.totaldoc = q.field("TOTALDOC").asDouble();
        p.opercurenta = q.field("SUMA").asDouble();
        p.beneficiar = q.field("DENUMIRE").asString();
        p.iddocPlata = q.field("IDDOCTREZ").asInt();
        p.idPartener = q.field("IDPARTENER").asInt();
        p.idjurncont = q.field("IDJURNCONTNEW").asInt();
        p.valinvaluta = q.field("VALINVALUTA").asDouble();
        // A stored rate of 0 becomes 1 and a blank currency becomes RON, so multiplying or
        // dividing by the rate leaves the amount as it is.
        p.curs = q.field("CURSVALUTAR").asDouble() == 0 ? 1 : q.field("CURSVALUTAR").asDouble();
        p.simbolMoneda = q.field("SIMBOLMONEDA").asString().trimmed().isEmpty() ? QStringLiteral("RON")
                                                                                 : q.field("SIMBOLMONEDA").asString();
        p.debit = q.field("CONTDEBIT").asString();
        p.credit = q.field("CONTCREDIT").asString();
        r.plati << p;
        // Kept apart from plati, so the loaded ids stay known even if rows later leave plati.
        r.decontariIncarcate << p.idDecontare;
    }
}

// One query object serves three passes in turn: goods from INART, discharges from OUTART, services
// from PSERVICIIFACTNIR. Each pass sets its own statement and binds the id again.
void incarcaLinii(MediuReceptie& m, ReceptieContabila& r)
{
    Query q(m.rTr);
    q.setSql(QStringLiteral("select a.*, p.DENUMIRE as DENART, c.DENCONT") + kNrJurnale
             + QStringLiteral("from INART a left join PRODUSE p on p.IDPROD=a.IDPROD left join NCONT c on c.IDCONT=a.IDGESTCONT")
             + kJurnale + QStringLiteral("where a.IDDOC=:id order by a.POZITIA, a.ID"));
    q.set("id", r.idDoc);
    for (q.open(); !q.eof(); q.next()) {
        LinieMarfa l;
        l.idstoc = q.field("ID").asInt();
        l.idindextmp = q.field("IDINDEX").asInt();
        l.idcontd = q.field("IDGESTCONT").asInt();
        l.gestcont = q.field("DENCONT").asString().trimmed();
        l.idprod = q.field("IDPROD").asString();
        l.denumirearticol = q.field("DENART").asString();
        l.um = q.field("UM").asString();
        // The column is read as text; toInt gives 0 when it is empty or not a number.
        l.taxinversa = q.field("TAXAREINVERSA").asString().toInt();
        l.isctc = q.field("VIZACTC").asString() == QLatin1String("T");
        l.cantitate = q.field("CANTITATE").asDouble();
        l.pretinregum = q.field("PRETUNITAR").asDouble();
        l.valftva = q.field("VALOARE").asDouble();
        l.valtva = q.field("VALTVA").asDouble();
        l.valctva = q.field("VALCTVA").asDouble();
        l.pretinvaluta = q.field("PRETINVALUTA").asDouble();
        l.valoareinvaluta = q.field("VALINVALUTA").asDouble();
        l.pretvanzftva = q.field("PREVINZFTVA").asDouble();
        l.Pretvanzctva = q.field("PRETVINZCTVA").asDouble();
        l.valadaos = q.field("VALOAREADAOS").asDouble();
        l.valadaosp = q.field("ADOASPROCENTUAL").asDouble();
        l.tva = codTva(q);
        // Without a net sale price the stored sale values stay as read. The call comes after
        // prices, values and VAT code are filled in.
        if (l.pretvanzftva != 0)
            CalculValoriVanzare(l);
        // the price and values without incorporated costs come back as the earlier values
        if (q.field("PRETFTAXE").asDouble() != l.pretinregum) {
            // With PRETFTAXE 10 and PRETUNITAR 12, pretinregum stays 12 and pretinregumv becomes
            // 10. When the two are exactly equal, the fields ending in v keep their initial
            // values.
            l.pretinregumv = q.field("PRETFTAXE").asDouble();
            l.pretinvalutav = q.field("PRETVALFTAXE").asDouble();
            l.valoareinvalutav = q.field("VALVALUTAFTAXE").asDouble();
            l.valftvav = q.field("VALFTAXE").asDouble();
            l.valtvav = q.field("VALTVAFTAXE").asDouble();
            l.valctvav = q.field("VALCTVAFTAXE").asDouble();
        }
        l.idlocatie = q.field("IDLOCATIE").asInt();
        l.locatia = q.field("LOCATIA").asString();
        l.atr1 = q.field("ATRIBUT1").asString();
        l.atr2 = q.field("ATRIBUT2").asString();
        l.serie = q.field("ATRIBUT3").asString();
        l.stare = q.field("STARE").asString();
        l.obs = q.field("OBS").asString();
        l.certcalitate = q.field("CERTCALITATE").asString();
        l.serielot = q.field("CODBARE").asString();
        l.expirare = q.field("DATAEXPIRARII").asDate();
        l.dataReceptie = q.field("DATARECEPTIEI").asDate();
        r.marfuri << l;
    }

    q.setSql(QStringLiteral("select a.*, p.DENUMIRE as DENART, s.DENCONT as SURSA, d.DENCONT as DEST") + kNrJurnale
             + QStringLiteral("from OUTART a left join PRODUSE p on p.IDPROD=a.IDPROD left join NCONT s on s.IDCONT=a.IDGESTCONT "
                              "left join NCONT d on d.IDCONT=a.IDCONTCLIENT")
             + kJurnale + QStringLiteral("where a.IDDOC=:id order by a.POZITIA, a.ID"));
    q.set("id", r.idDoc);
    for (q.open(); !q.eof(); q.next()) {
        LinieDescarcare l;
        l.idindexout = q.field("ID").asInt();
        l.idstocSursa = q.field("IDINDEX").asInt();
        l.idprod = q.field("IDPROD").asString();
        l.denart = q.field("DENART").asString();
        l.um = q.field("UM").asString();
        l.codbare = q.field("CODBARE").asString();
        l.cantitate = q.field("CANTITATE").asDouble();
        l.pretunitar = q.field("PRETUNITAR").asDouble();
        l.valoare = q.field("VALOARE").asDouble();
        l.valtva = q.field("VALTVA").asDouble();
        l.idcontsursa = q.field("IDGESTCONT").asInt();
        l.gestsursa = q.field("SURSA").asString().trimmed();
        l.idcontdest = q.field("IDCONTCLIENT").asInt();
        l.dest = q.field("DEST").asString().trimmed();
        l.obs = q.field("OBS").asString();
        l.taxinversa = q.field("TAXAREINVERSA").asString().toInt();
        l.tva = codTva(q);
        r.descarcari << l;
    }

    // The joins with <>0 treat 0 as no link, so a row with key 0 in those tables is not attached.
    // The advance's IDAVANS gets another name because a.* brings its own.
    q.setSql(QStringLiteral("select a.*, c.DENCONT, v.ID as IDAV, v.ISSTORNO, v.IDAVANS as AVANSINCHIS, v.DOCSTORNO, "
                            "g.SIMBOL as SIMBOLCONTGEST, k.SIMBOLC, t.SIMBOL as SIMBOLCENTRU")
             + kNrJurnale
             + QStringLiteral("from PSERVICIIFACTNIR a left join NCONT c on c.IDCONT=a.IDCONTCONSUM "
                              "left join AVANSURICONTABILE v on v.ID=a.IDAVANS and a.IDAVANS<>0 "
                              "left join CONTGEST g on g.IDCONT=a.IDCONTGEST and a.IDCONTGEST<>0 "
                              "left join CONTCLASIFICARE k on k.IDCLASIF=a.IDCLASIF and a.IDCLASIF<>0 "
                              "left join CONTGESTIUNI t on t.IDGESTIUNE=a.IDGEST and a.IDGEST<>0")
             + kJurnale + QStringLiteral("where a.IDINDEX=:id order by a.IDUNIC"));
    // The reception's key is in IDINDEX here, not in IDDOC as in the other two tables.
    q.set("id", r.idDoc);
    for (q.open(); !q.eof(); q.next()) {
        LinieServiciu l;
        l.idunic = q.field("IDUNIC").asInt();
        l.idprod = q.field("IDPROD").asString();
        l.serviciu = q.field("SERVICIU").asString();
        l.um = q.field("UM").asString();
        l.umSaft = q.field("CODUMSAFT").asString();
        l.cantitate = q.field("CANT").asDouble();
        l.pretunitar = q.field("PRETUNITAR").asDouble();
        l.valftva = q.field("VALFTVA").asDouble();
        l.valtva = q.field("VALTVA").asDouble();
        l.valctva = q.field("VALCTVA").asDouble();
        l.pretvaluta = q.field("PRETINVALUTA").asDouble();
        l.valvaluta = q.field("VALINVALUTA").asDouble();
        l.idcontconsum = q.field("IDCONTCONSUM").asInt();
        l.contconsum = q.field("DENCONT").asString().trimmed();
        l.idcontgest = q.field("IDCONTGEST").asInt();
        l.idclasificare = q.field("IDCLASIF").asInt();
        l.idcentrucost = q.field("IDGEST").asInt();
        l.contgest = q.field("SIMBOLCONTGEST").asString().trimmed();
        l.clasificare = q.field("SIMBOLC").asString().trimmed();
        l.centrucost = q.field("SIMBOLCENTRU").asString().trimmed();
        l.idcomanda = q.field("IDCOMANDA").asInt();
        l.codbare = q.field("CODBARE").asString();
        const QString articol = q.field("IDPRODGEST").asString();
        l.articolprod = articol == QLatin1String("-") ? QString() : articol;
        l.obs = q.field("OBS").asString();
        l.tvaRand = q.field("TVA").asDouble();
        l.valIncorporata = q.field("VALINCORP").asInt();
        l.tva = codTva(q);
        // IDAV is null when the left join found no advance, and the advance fields then stay
        // unset. With ISSTORNO 1 the line reverses an advance: IDAV 31 and AVANSINCHIS 12 give
        // idAvansStocat 31 and idPozStornoAvans 12. Otherwise the line is itself an advance.
        if (!q.field("IDAV").isNull()) {
            l.idAvansStocat = q.field("IDAV").asInt();
            if (q.field("ISSTORNO").asInt() == 1) {
                l.avans = QStringLiteral("Storno avans");
                l.idPozStornoAvans = q.field("AVANSINCHIS").asInt();
                l.posAvans = q.field("DOCSTORNO").asString();
            } else {
                l.avans = QStringLiteral("Avans");
            }
        }
        r.servicii << l;
    }
}

// Reads back the row scrieTvaVama writes. With no row r.vama keeps its initial values; with one,
// inregistrare is set, so the next save writes the customs VAT again instead of just deleting it.
void incarcaVama(MediuReceptie& m, ReceptieContabila& r)
{
    Query q(m.rTr);
    q.setSql(QStringLiteral("select * from INTRARITVADVI where IDDOC=:id"));
    q.set("id", r.idDoc);
    q.open();
    if (q.eof())
        return;
    r.vama.inregistrare = true;
    r.vama.nrdoc = q.field("NRDOC").asString();
    r.vama.data = q.field("DATA").asDate();
    r.vama.idPartener = q.field("IDPARTENER").asInt();
    r.vama.baza = q.field("BAZATVA").asDouble();
    r.vama.tva = q.field("TVA").asDouble();
    r.vama.idJurnalBaza = q.field("IDJURNBAZATVA").asInt();
    r.vama.idJurnalTva = q.field("IDJURNTVA").asInt();
}

// The quantitative receptions processed into the reception, linked under the new key.
void legaReceptiiCantitative(MediuReceptie& m, ReceptieContabila& r)
{
    // The links are committed here on their own, so they are already stored under idDocTmp when
    // the save reads them. dinReceptiiCantitative becomes true only if rows were copied, and
    // marcheazaReceptiiCantitative does nothing without it. r.furnizor must be loaded before, as
    // it is written with the links.
    shell::IncepeTranzactie(m.wTr, true);
    Query q(m.wTr);
    q.setSql(QStringLiteral("insert into DOCTEMPPREL (IDDOC, IDDOCTMP, NRDOCTMP, DATA, PARTENER) "
                            "select :tmp, IDDOCTMP, NRDOC, DATA, :partener from INDOCTMP where IDDOC=:id"));
    q.set("tmp", r.idDocTmp);
    q.set("partener", r.furnizor);
    q.set("id", r.idDoc);
    q.execute();
    r.dinReceptiiCantitative = q.rowsAffected() > 0;
    shell::CommitTranzactie(m.wTr, false);
}

} // namespace

// nullopt means the change is allowed; a string is a refusal. A missing document gives an empty
// string, still a refusal but without a text, so callers must test the optional and not the text.
// The checks run in order and the first that fails decides.
std::optional<QString> refuzModificare(MediuReceptie& m, int idDoc, bool dreptValidate)
{
    Query q(m.rTr);
    q.setSql(QStringLiteral("select DATA, AUTORIZARE from INDOC where IDDOC=:id"));
    q.set("id", idDoc);
    q.open();
    if (q.eof())
        return QString();
    const QDate data = q.field("DATA").asDate();
    // Journal lines are deleted and written in the tables of the month in m, so the document must
    // belong to it. The comparison is numeric: luna "02" matches February, and a document of
    // 31.01.2024 is refused there.
    if (data.month() != m.luna.toInt() || data.year() != m.an.toInt())
        return QStringLiteral("Nu sunteti in luna curenta");
    if (q.field("AUTORIZARE").asInt() == 1 && !dreptValidate)
        return QStringLiteral(" Documentul a fost validat in contabilitate  !!!Nu se mai poate modifica sau sterge !!!");
    Query fel(m.rTr);
    // One row is enough, since just the existence of a settlement of that kind counts. The join
    // goes from the reception's key in DOCUMENTE.IDDOCFACT to the payable's IDDOC, which
    // PTREZORERIE stores as IDDOCFACT.
    fel.setSql(QStringLiteral("select first 1 p.FELDOC from PTREZORERIE p join DOCUMENTE d on d.IDDOC=p.IDDOCFACT "
                              "where d.IDDOCFACT=:id and d.TIPDOCUMENT=1 and p.FELDOC=:fel"));
    const std::pair<const char*, const char*> feluri[] = {
        {"Compensare", " Documentul este implicat in compensari !!! Nu se mai poate modifica "},
        {"Girare", " Documentul este implicat in girari !!! Nu se mai poate modifica "},
        {"Storno", " Documentul este implicat in storno facturi din trezorerie !!! Nu se mai poate modifica "},
    };
    // The same query is opened again for each kind with new parameters. The array order decides
    // the message: with both Girare and Storno present, the Girare text is returned.
    for (const auto& [f, text] : feluri) {
        fel.set("id", idDoc);
        fel.set("fel", QLatin1String(f));
        fel.open();
        if (!fel.eof())
            return QString::fromLatin1(text);
    }
    return std::nullopt;
}

std::optional<ReceptieContabila> incarcaReceptia(MediuReceptie& m, int idDoc, ModReceptie mod, const QString& idDocTmp)
{
    Query q(m.rTr);
    // The left joins let the header load even if the supplier, account, note or currency has no
    // match; an inner join would make the reception look missing.
    q.setSql(QStringLiteral(
        "select a.*, p.DENUMIRE as FURNIZOR, p.TIPPARTINT, c.DENCONT as CONTFURNIZOR, g.DENUMIRE as GESTIUNE, "
        "n.NRNOTA, mo.DENUMIRE as DENMONEDA from INDOC a left join PARTENERI p on p.IDPARTENER=a.IDFURN "
        "left join NCONT c on c.IDCONT=a.IDCONTFURN left join GESTIONAR g on g.IDGESTIONAR=a.IDGESTIUNE "
        "left join NOMNOTE n on n.IDNOTA=a.IDNOTA left join MONEDE mo on mo.SIMBOL=a.MONEDA where a.IDDOC=:id"));
    q.set("id", idDoc);
    q.open();
    if (q.eof())
        return std::nullopt;
    ReceptieContabila r;
    r.mod = mod;
    r.idDoc = idDoc;
    r.idDocTmp = idDocTmp;
    incarcaAntet(q, r);
    incarcaPartida(m, r);
    incarcaLinii(m, r);
    incarcaVama(m, r);
    if (mod == ModReceptie::Modificare) {
        legaReceptiiCantitative(m, r);
    } else {
        // a clone is saved as a new reception
        r.idDoc = r.idDocDinDocumente = r.idJurnCont = 0;
        // The payable, payments and settlement document belong to the stored reception, so keeping
        // their keys would tie the clone to them.
        r.trezorerieIncarcata = 0;
        r.plata.idNota = 0;
        r.idDocDecont = 0;
        r.tvaImplicit.idLista.reset();
        r.plati.clear();
        r.decontariIncarcate.clear();
        // The clone's advances must not point at the stored advance rows. idPozStornoAvans is
        // kept, so a reversal still names the advance it closes.
        for (LinieServiciu& s : r.servicii)
            s.idAvansStocat = 0;
    }
    CalculSume(r);
    return r;
}

} // namespace receptions
