/*
 * Rebuilds a Reception in memory from three queries run one after the other on the caller's
 * transaction: the header from INDOCTMP, its link in JUSTFACTNEW and its lots from INART.
 * readReception stops with an empty result when there is no header row, while a header without
 * lots comes back with an empty line list. Each lot row goes through lineOf, which relies on the
 * column names and aliases of the third query.
 */
#include "receptions/reception_read.h"

#include "platform/db/query.h"
#include "shell/text/month_dates.h"
#include "shell/text/rounding.h"

namespace receptions {

namespace {

// An invalid date becomes an empty string, so the header field stays blank instead of showing a
// made-up day.
QString dateText(const platform::db::Query& q, const char* field)
{
    const QDate d = q.field(field).asDate();
    return d.isValid() ? shell::TextDinData(d) : QString();
}

// Reads the current row of the lots query and does not move it. DENUMIREPROD, GREUTATEPROD and
// ISREVIZIEPROD are aliases given there to PRODUSE columns, and DENCONT comes from NCONT; renaming
// one in the SQL means renaming it here.
ReceptionLine lineOf(const platform::db::Query& q)
{
    ReceptionLine l;
    const auto text = [&q](const char* f) { return q.field(f).asString().trimmed(); };
    const auto integer = [&q](const char* f) { return q.field(f).asInt(); };
    const auto number = [&q](const char* f) { return q.field(f).asDouble(); };
    l.idstocuri = integer("ID");
    l.idprod = text("IDPROD");
    l.denumire = text("DENUMIREPROD");
    l.revizie = text("REVIZIE");
    l.um = text("UM");
    l.umrecept = text("UMRECEPT");
    l.idum = integer("IDUM");
    l.idumrecept = integer("IDUMRECEPT");
    l.paritate = number("PARITATE");
    // The weight and the revision flag come from the item, not from the lot, so a reread line
    // shows the item's present values even if they changed after the reception.
    l.greutate = number("GREUTATEPROD");
    l.isRevizie = integer("ISREVIZIEPROD") == 1;
    // This flag is stored as the text "T", unlike the revision flag above, which is a number;
    // anything else counts as false.
    l.isctc = text("VIZACTC") == QStringLiteral("T");
    l.cantitate = number("CANTITATE");
    l.cantumrecept = number("CANTUMRECEPT");
    l.cantdoc = number("CANTDOC");
    l.greutatereala = number("KGPRODUS");
    l.pretunit = number("PRETUNITAR");
    l.pretachizitie = number("PRETACHIZITIE");
    l.valftva = number("VALOARE");
    l.tvaunit = number("VALTVA");
    l.valctva = number("VALCTVA");
    l.cursvalutar = number("CURSVALUTAR");
    l.pretinvaluta = number("PRETINVALUTA");
    l.valinvaluta = number("VALINVALUTA");
    l.pretpekg = number("PRETPEKG");
    l.pretpekgeuro = number("PRETPEKGEUR");
    l.pretvanzftva = number("PREVINZFTVA");
    l.pretvanzctva = number("PRETVINZCTVA");
    // The two sale values are worked out again from price and quantity instead of being read, so
    // cantitate and both sale prices must be filled before this point. A price of 1.2345 and a
    // quantity of 3 give 3.7035, kept as 3.70. The purchase values above are taken as stored.
    l.valvanzftva = shell::RotunjireZecimale(2, l.pretvanzftva * l.cantitate);
    l.valvanzctva = shell::RotunjireZecimale(2, l.pretvanzctva * l.cantitate);
    l.valadaos = number("VALOAREADAOS");
    l.valadaosp = number("ADOASPROCENTUAL");
    l.bazapret = text("PRETIMPLICIT");
    l.idgestcont = integer("IDGESTCONT");
    l.dengestcont = text("DENCONT");
    l.idlocatie = integer("IDLOCATIE");
    l.locatia = text("LOCATIA");
    l.idlucrare = integer("IDLUCRARE");
    l.denlucrare = text("DENLUCRARE");
    l.codbarec = text("CODBARE");
    l.codbarefurn = text("CODBAREFURN");
    l.stare = text("STARE");
    l.obs = text("OBS");
    l.atribut1 = text("ATRIBUT1");
    l.atribut2 = text("ATRIBUT2");
    l.atribut3 = text("ATRIBUT3");
    l.tipAchizitie = text("TIPACHIZITIE");
    l.certcalitate = text("CERTCALITATE");
    l.producator = text("PRODUCATOR");
    l.nrraport = text("NRRAPORT");
    l.conform = text("CONFORM");
    l.agrement = text("AGREMENT");
    l.sarja = text("SARJA");
    // Line dates stay QDate values, while the header's dates are turned into text.
    l.dataExpirarii = q.field("DATAEXPIRARII").asDate();
    l.dataCert = q.field("DATACERT").asDate();
    l.dataRap = q.field("DATARAP").asDate();
    l.dataConform = q.field("DATACONFORM").asDate();
    l.dataAgrement = q.field("DATAAGREMENT").asDate();
    l.nrfisacent = text("NRFISA");
    l.nrcomcent = text("NRCOMANDA");
    l.respcent = text("SOLICITANT");
    l.idindexfisA = integer("IDINDEXFIS");
    l.idindextmp = integer("IDINDEX");
    l.idComClient = integer("IDCOMCLIENT");
    l.idComProductie = integer("IDCOMPRODUCTIE");
    l.idIndexComProd = integer("IDINDEXCOMPROD");
    l.idCategCost = integer("IDCATEGCOST");
    l.idPozDeviz = integer("IDPOZDEVIZ");
    l.idPozProiect = integer("IDPOZPROIECT");
    l.idProiect = integer("IDPROIECT");
    l.codwbs = text("CODWBS");
    return l;
}

} // namespace

std::optional<Reception> readReception(platform::db::Transaction& rTr, int idDocTmp)
{
    platform::db::Query q(rTr);
    // Left joins, so that a reception whose supplier or warehouse row is gone can still be opened,
    // only without that name.
    q.setSql(QStringLiteral("select d.*, p.DENUMIRE as FURNIZOR, g.DENUMIRE as GESTIUNE from INDOCTMP d "
                            "left join PARTENERI p on p.IDPARTENER = d.IDPART "
                            "left join GESTIONAR g on g.IDGESTIONAR = d.IDGESTIUNE where d.IDDOCTMP = :ID"));
    q.set("ID", idDocTmp);
    q.execute();
    if (q.eof())
        return std::nullopt;
    Reception r;
    ReceptionHeader& h = r.header;
    // Reads whatever row q stands on, so the header texts have to be taken before q is closed.
    const auto text = [&q](const char* f) { return q.field(f).asString().trimmed(); };
    h.mode = 2;
    h.idDocTmp = idDocTmp;
    h.nrDocument = text("NRDOC");
    h.dinData = dateText(q, "DATA");
    h.dataReceptiei = dateText(q, "DATAR");
    h.idFurnizor = q.field("IDPART").asInt();
    h.furnizor = text("FURNIZOR");
    h.idGestionar = q.field("IDGESTIUNE").asInt();
    h.gestiune = text("GESTIUNE");
    h.nrNir = text("NRNIR");
    h.delegat = text("DELEGAT");
    h.ci = text("CARTEIDEN");
    h.mijlocTransport = text("MIJLTRANS");
    h.nrAuto = text("NRAUTO");
    h.observatii = text("OBS");
    h.tipDocument = text("TIPDOC");
    h.incadrare = text("INCADRARE");
    h.restrictie = q.field("ISRESTRICTIE").asInt() == 1;
    h.idContract = q.field("IDCONTRACT").asInt();
    h.cursValutar = q.field("CURSVAL").asDouble();
    h.idJurnContSimplu = q.field("IDJURNCONTSIMPLU").asInt();
    h.notaContabila = q.field("ISNOTACONTSIMP").asInt() == 1;
    // The array counts from 0 and the columns from 1: comisie[0] takes COM1 and comisie[3] takes
    // COM4. The GEST columns below follow the same pattern up to GEST3.
    for (int i = 0; i < 4; ++i)
        h.comisie[i] = q.field(QStringLiteral("COM%1").arg(i + 1)).asString().trimmed();
    for (int i = 0; i < 3; ++i)
        h.gestionari[i] = q.field(QStringLiteral("GEST%1").arg(i + 1)).asString().trimmed();
    q.close();

    platform::db::Query j(rTr);
    // An aggregate without "group by" returns one row even when nothing matches, so no eof test is
    // needed. With several links the highest id wins.
    j.setSql(QStringLiteral("select max(IDJUSTIFICARE) from JUSTFACTNEW where IDDOCTMP = :ID"));
    j.set("ID", idDocTmp);
    j.execute();
    h.idJustificare = j.field(0).asInt();
    // An id of 0 stands for no link, so the flag always agrees with the id.
    h.justificare = h.idJustificare != 0;
    j.close();

    platform::db::Query l(rTr);
    // The left joins keep a lot whose item or stock account is not found; an inner join would drop
    // it from the reception being modified. ID settles equal positions, so the lines come in the
    // same order at each reading.
    l.setSql(QStringLiteral("select i.*, p.DENUMIRE as DENUMIREPROD, p.PARITATE, p.GREUTATE as GREUTATEPROD, "
                            "p.ISREVIZIE as ISREVIZIEPROD, c.DENCONT from INART i "
                            "left join PRODUSE p on p.IDPROD = i.IDPROD left join NCONT c on c.IDCONT = i.IDGESTCONT "
                            "where i.IDDOCTMP = :ID order by i.POZITIADOCTEMP, i.ID"));
    l.set("ID", idDocTmp);
    for (l.execute(); !l.eof(); l.next())
        r.lines.append(lineOf(l));
    return r;
}

} // namespace receptions
