/*
 * Loads one item into a FisaArticol for the item card, reading on the caller's transaction and
 * writing nothing. IncarcaArticol fills the fields of the PRODUSE row, closes its query and hands
 * the same record to randuriDependente, which appends the lists of dependent rows and, when
 * generator rows are stored, the class data. Small readers settle what a NULL column becomes, so
 * the choice of reader decides whether NULL stays distinguishable from empty or 0. Both stages
 * search by the code passed in, because a clone's own code is empty.
 */
#include "catalog/item_card_load.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace catalog {

namespace {

QString text(const platform::db::Query& q, const char* camp)
{
    const platform::db::Field f = q.field(camp);
    return f.isNull() ? QString() : f.asString().trimmed();
}

QString textNetaiat(const platform::db::Query& q, const char* camp)
{
    const platform::db::Field f = q.field(camp);
    return f.isNull() ? QString() : f.asString();
}

// NULL and a stored 0 come out alike. Where a missing value must mean 1 instead, as for PARITATE
// and CURSVALUTAR, the caller tests isNull() first.
double numar(const platform::db::Query& q, const char* camp)
{
    const platform::db::Field f = q.field(camp);
    return f.isNull() ? 0.0 : f.asDouble();
}

// A NULL id becomes 0, the value nume() takes as no reference.
int intreg(const platform::db::Query& q, const char* camp)
{
    const platform::db::Field f = q.field(camp);
    return f.isNull() ? 0 : f.asInt();
}

QVariant valoare(const platform::db::Query& q, const char* camp)
{
    return q.field(camp).value();
}

// A name shown beside an id, from a table another area keeps; empty while that
// table is not in this database yet, or the id has no row.
QString nume(platform::db::Transaction& tr, const QString& sql, int id)
{
    if (id == 0)
        return QString();
    // Any DbError ends as an empty name, so a lookup table that does not exist costs the card one
    // label and not the whole load.
    try {
        platform::db::Query q(tr);
        q.setSql(sql);
        q.set("id", id);
        q.open();
        // The name is taken by position, so the statement passed in must select it first and call
        // its parameter :id; that lets one helper serve DENUMIRE, DENCONT, SIMBOL and SIMBOLC.
        return q.eof() ? QString() : q.field(0).asString().trimmed();
    } catch (const platform::db::DbError&) {
        return QString();
    }
}

// Works in two passes: the rows and their ids are read to the end first, then each row gets its
// names through separate queries on the same transaction. IDPROD holds either an item's code or
// the "-" of the template rows, so both loads share this code.
std::vector<RandContare> contare(platform::db::Transaction& tr, const QString& cod)
{
    std::vector<RandContare> out;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from CONTARIPRODUSE where IDPROD = :cod"));
    q.set("cod", cod);
    for (q.open(); !q.eof(); q.next()) {
        RandContare r;
        r.idGestiune = intreg(q, "IDGESTIUNE");
        r.contReceptie = intreg(q, "CONTRECEPTIE");
        r.contConsum = intreg(q, "CONTCONSUM");
        r.contTransfer = intreg(q, "CONTTRANSFER");
        r.contVenit = intreg(q, "CONTVENIT");
        r.contProductie = intreg(q, "CONTPRODUCTIE");
        r.contGestProd = intreg(q, "CONTGESTPROD");
        r.contClasificare = intreg(q, "CONTCLASIFICARE");
        r.centruCost = intreg(q, "CENTRUCOST");
        out.push_back(r);
    }
    const QString cont = QStringLiteral("select DENCONT from NCONT where IDCONT = :id");
    // By reference, since the names are written into the rows already in out. Five accounts share
    // the NCONT statement; the other names each come from their own table.
    for (RandContare& r : out) {
        r.gestiune = nume(tr, QStringLiteral("select DENUMIRE from GESTIONAR where IDGESTIONAR = :id"), r.idGestiune);
        r.denContReceptie = nume(tr, cont, r.contReceptie);
        r.denContConsum = nume(tr, cont, r.contConsum);
        r.denContTransfer = nume(tr, cont, r.contTransfer);
        r.denContVenit = nume(tr, cont, r.contVenit);
        r.denContProductie = nume(tr, cont, r.contProductie);
        r.denContGestProd = nume(tr, QStringLiteral("select SIMBOL from CONTGEST where IDCONT = :id"), r.contGestProd);
        r.denClasificare = nume(tr, QStringLiteral("select SIMBOLC from CONTCLASIFICARE where IDCLASIF = :id"), r.contClasificare);
        r.denCentruCost = nume(tr, QStringLiteral("select SIMBOL from CONTGESTIUNI where IDGESTIUNE = :id"), r.centruCost);
    }
    return out;
}

// One Query is reused from list to list, except in contare(): setSql replaces the statement and
// the code is bound again after it. Rows are appended, so f must arrive with empty lists.
void randuriDependente(FisaArticol& f, platform::db::Transaction& tr, const QString& cod)
{
    platform::db::Query q(tr);
    // The left join keeps a group link whose GRUPA row is gone; it then shows an empty name.
    q.setSql(QStringLiteral("select p.IDGRUPA, g.DENUMIRE from PGRUPA p left join GRUPA g on g.IDGRUPA = p.IDGRUPA where p.IDPROD = :cod"));
    q.set("cod", cod);
    for (q.open(); !q.eof(); q.next())
        f.grupe.push_back({intreg(q, "IDGRUPA"), text(q, "DENUMIRE")});

    // POZITIA is not copied into the rows, so this order is what carries the parameters' sequence
    // to the card.
    q.setSql(QStringLiteral("select DENUMIRE, VALOARE from PARAMETRIIPROD where IDPROD = :cod order by POZITIA"));
    q.set("cod", cod);
    for (q.open(); !q.eof(); q.next())
        f.parametri.push_back({0, textNetaiat(q, "DENUMIRE").isNull() ? QString(QLatin1String("")) : textNetaiat(q, "DENUMIRE"),
                               textNetaiat(q, "VALOARE")});

    // An inner join, unlike the groups above: a link with no CARACCPV row is left out of the list.
    q.setSql(QStringLiteral("select c.ID, c.COD, c.DENRO from CARACCPVPROD p join CARACCPV c on c.ID = p.IDCOD where p.IDPROD = :cod"));
    q.set("cod", cod);
    for (q.open(); !q.eof(); q.next())
        f.caracCpv.push_back({intreg(q, "ID"), text(q, "COD"), text(q, "DENRO")});

    f.contare = contare(tr, cod);

    q.setSql(QStringLiteral("select p.*, r.DENUMIRE as DENPART from PRETCATALOG p left join PARTENERI r on r.IDPARTENER = p.IDPARTENER "
                            "where p.IDPROD = :cod order by p.IDPRETCATALOG"));
    q.set("cod", cod);
    for (q.open(); !q.eof(); q.next()) {
        RandPretFurnizor r;
        r.idPretCatalog = intreg(q, "IDPRETCATALOG");
        r.idPartener = intreg(q, "IDPARTENER");
        r.furnizor = text(q, "DENPART");
        r.implicit = text(q, "IMPLICIT");
        r.lei = numar(q, "PRETINLEI");
        r.euro = numar(q, "EURO");
        r.leiPeKg = numar(q, "PRETPERKGRON");
        r.euroPeKg = numar(q, "PRETPERKGEURO");
        r.bazaPret = textNetaiat(q, "BAZAPRET");
        r.nrZileLiv = intreg(q, "NRZILELIV");
        r.cantMin = numar(q, "CANTMIN");
        r.cantMax = numar(q, "CANTMAX");
        r.operatorPret = valoare(q, "OPERATOR");
        r.dataPret = valoare(q, "DATAOP");
        r.oraPret = valoare(q, "ORAOP");
        f.preturi.push_back(r);
    }

    // Supplier and customer codes have the same columns in two tables. Each table name is paired
    // with a pointer to its list in f, so push_back fills the record directly and not a copy.
    for (const auto& [tabela, randuri] : {std::pair{QStringLiteral("CODURIEXTERNE"), &f.coduriFurnizori},
                                          std::pair{QStringLiteral("CODURIEXTERNEC"), &f.coduriClienti}}) {
        // The table name goes in through arg() because SQL cannot bind an identifier; the item
        // code remains a bound parameter.
        q.setSql(QStringLiteral("select c.*, r.DENUMIRE as DENPART, u.DENUMIRE as DENUM from %1 c left join PARTENERI r on "
                                "r.IDPARTENER = c.IDPARTENER left join UM u on u.IDUM = c.IDUM where c.IDPROD = :cod order by c.POZITIA")
                     .arg(tabela));
        q.set("cod", cod);
        for (q.open(); !q.eof(); q.next()) {
            RandCodExtern r;
            r.idPartener = intreg(q, "IDPARTENER");
            r.partener = text(q, "DENPART");
            r.denProd = valoare(q, "DENPROD");
            r.codExtern = valoare(q, "CODEXTERN");
            r.um = valoare(q, "DENUM");
            r.paritate = valoare(q, "PARITATE");
            r.idUm = valoare(q, "IDUM");
            r.codBare = valoare(q, "CODBARE");
            r.cantitate = valoare(q, "CANTITATE");
            randuri->push_back(r);
        }
    }

    q.setSql(QStringLiteral("select a.IDSERV, a.VALOARE, s.DENUMIRE, s.UM from SERVARTICOLE a left join SERVTERTI s on s.ID = a.IDSERV "
                            "where a.IDPROD = :cod"));
    q.set("cod", cod);
    for (q.open(); !q.eof(); q.next())
        f.servicii.push_back({intreg(q, "IDSERV"), text(q, "DENUMIRE"), text(q, "UM"), numar(q, "VALOARE")});

    q.setSql(QStringLiteral("select * from GOOGLE where IDPROD = :cod order by ID"));
    q.set("cod", cod);
    for (q.open(); !q.eof(); q.next()) {
        RandGenerator r;
        r.parametru = text(q, "PARAMETRU");
        r.valoare = text(q, "VALOARE");
        r.codPropus = text(q, "CODPROPUS");
        r.prefix = text(q, "PREFIX");
        r.sufix = text(q, "SUFIX");
        r.lungime = intreg(q, "LUNGIME");
        r.idParam = intreg(q, "IDPARAM");
        r.tip = text(q, "TIP");
        r.componenta = text(q, "COMP");
        r.compDen = text(q, "COMPDEN");
        // Class data is read from each row and overwrites what the row before gave. With three
        // rows, f keeps the class of the one with the highest ID, which is why the query is
        // ordered.
        f.idClasa = intreg(q, "IDCLASA");
        f.codClasa = text(q, "CODCLASA");
        f.denumireClasa = text(q, "DENUMIRE");
        f.revizieClasa = numar(q, "REVIZIE");
        f.generator.push_back(r);
    }
    // Without generator rows the class fields keep their defaults. For a clone, codArticolGenerat
    // still receives the source item's code while f.cod is empty.
    if (!f.generator.empty()) {
        f.codArticolGenerat = cod;
        q.setSql(QStringLiteral("select * from CLASE where ID = :id"));
        q.set("id", f.idClasa);
        q.open();
        // A class id with no CLASE row leaves the class name from the generator rows in place,
        // with length and counter at their defaults.
        if (!q.eof()) {
            f.lungimeClasa = intreg(q, "LUNGIME");
            f.contorClasa = q.field("CONTOR").isNull() ? 0 : q.field("CONTOR").asInt64();
            f.isProdus = q.field("ISPRODUS").isNull() ? 0 : 1;
            f.denumireAlternativaClasa = text(q, "DENUMIRE1");
        }
    }
}

} // namespace

std::vector<RandContare> ContareSablon(platform::db::Transaction& tr)
{
    return contare(tr, QStringLiteral("-"));
}

double UltimulCursEuro(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 CURS from CURSVALNEW where SIMBOL = 'EUR' order by DATACURS desc"));
    q.open();
    const double curs = q.eof() || q.field(0).isNull() ? 0.0 : q.field(0).asDouble();
    // No row, a NULL, 0 and a negative rate all end as 1, so a caller can divide by the result.
    return curs > 0 ? curs : 1.0;
}

std::optional<FisaArticol> IncarcaArticol(const QString& idProd, bool clonare, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    // The joined names need aliases because PRODUSE has a DENUMIRE of its own. The test c.ID <> 0
    // sits in the join and not in the where clause, so an item with CPV id 0 is still found and
    // only its CODCPV is NULL. PRODUSE is joined to itself for the name of the corresponding item.
    q.setSql(QStringLiteral("select p.*, u.DENUMIRE as DENUM, s.DENUMIRE as DENUMSEC, l.DENUMIRE as DENUMLIV, c.COD as CODCPV, "
                            "k.DENUMIRE as DENCORESPONDENT from PRODUSE p left join UM u on u.IDUM = p.IDUM left join UM s on "
                            "s.IDUM = p.IDUMSEC left join UM l on l.IDUM = p.IDUMLIV left join CODURICPV c on c.ID = p.IDCODCPV and c.ID <> 0 "
                            "left join PRODUSE k on k.IDPROD = p.CODARTICOLCORESPONDENT where p.IDPROD = :cod"));
    q.set("cod", idProd);
    q.open();
    if (q.eof())
        return std::nullopt;
    FisaArticol f;
    // Mode 1 makes ScrieProduse insert a new row, mode 2 makes it update the one named by
    // codInitial.
    f.mod = clonare ? 1 : 2;
    f.isClonare = clonare;
    f.cod = clonare ? QString() : text(q, "IDPROD");
    f.denumire = text(q, "DENUMIRE");
    f.denumireEngleza = text(q, "DENUMIREENGLEZA");
    f.denTiparibil = text(q, "DENTIPARIBIL");
    f.idUm = intreg(q, "IDUM");
    f.umStoc = text(q, "DENUM");
    f.idUmLiv = intreg(q, "IDUMLIV");
    f.umLivrari = text(q, "DENUMLIV");
    const int idUmSec = intreg(q, "IDUMSEC");
    // A secondary unit equal to the main one means there is none, since the save writes the main
    // unit's id into IDUMSEC in that case: IDUM 5 with IDUMSEC 5 leaves f.idUmSec untouched,
    // IDUMSEC 7 sets it.
    if (idUmSec != 0 && idUmSec != f.idUm) {
        f.idUmSec = idUmSec;
        f.umSecundara = text(q, "DENUMSEC");
    }
    f.paritate = q.field("PARITATE").isNull() ? 1.0 : numar(q, "PARITATE");
    f.atribut1 = text(q, "CODINTERN");
    f.atribut2 = text(q, "CALITATEMATERIAL");
    f.atribut3 = text(q, "CATEGORIE");
    f.atribut4 = text(q, "PACHET");
    f.calMatObl = text(q, "CALMATOBL") == u"T";
    f.observatii = text(q, "OBSERVATII");
    f.codArtFurn = text(q, "CODARTFURN");
    f.codArtEan = text(q, "CODARTEAN");
    f.codIntrastat = text(q, "CODINTRASTAT");
    f.codImport = text(q, "CODIMPORT");
    f.codArticolCorespondent = text(q, "CODARTICOLCORESPONDENT");
    f.denArticolCorespondent = text(q, "DENCORESPONDENT");
    f.tipArticol = text(q, "TIPARTICOL");
    // Left without a value on NULL, so a stored 0 stays distinct from NULL and the save can write
    // NULL back.
    if (!q.field("IDCODTAXINVERSA").isNull())
        f.idCodTaxInversa = intreg(q, "IDCODTAXINVERSA");
    f.idCodCpv = intreg(q, "IDCODCPV");
    f.codCpv = text(q, "CODCPV");
    f.idGrupaP = intreg(q, "IDGRUPAP");
    f.grupa = text(q, "GRUPA");
    f.grupaMatPrime = text(q, "GRUPAMATPRIME");
    f.descriere = textNetaiat(q, "DESCRIERE");
    f.codBareUnic = text(q, "ISCODBAREUNIC") == u"T";
    f.codBare = text(q, "CODBARE");
    f.codBareInitial = f.codBare;
    f.ctc = text(q, "CTC") == u"T";
    f.mediu = text(q, "MEDIU") == u"T";
    f.ofertare = text(q, "OFERTARE") == u"T";
    f.isServiciu = text(q, "ISSERVICIU") == u"T";
    f.isRevizie = intreg(q, "ISREVIZIE") == 1;
    f.revizie = text(q, "REVIZIE");
    f.artCompus = intreg(q, "ARTCOMPUS") == 1;
    f.stocMinim = numar(q, "STOCMINIM");
    f.stocSiguranta = numar(q, "STOCSIGURANTA");
    f.stocMaxim = numar(q, "STOCMAXIM");
    f.durataAproviz = numar(q, "DURATAAPROVIZ");
    f.greutate = numar(q, "GREUTATE");
    f.masaNetaPreturi = f.greutate;
    f.masaBruta = numar(q, "MASABRUTA");
    f.masaNetaLung = numar(q, "MASANETA_LUNG");
    f.nrBuc = numar(q, "NRBUC");
    f.greutateAmbalaj = numar(q, "GREUTATEABRUTAMBALAJ");
    f.lungime = numar(q, "LUNGIME");
    f.latime = numar(q, "LATIME");
    f.inaltime = numar(q, "INALTIME");
    f.diametru = numar(q, "DIAMETRU");
    f.diametruInt = numar(q, "DIAMETRU_INT");
    f.grosime = numar(q, "GROSIME");
    f.volum = numar(q, "VOLUM");
    f.suprafata = numar(q, "SUPRAFATA");
    // Overwrites the target only with a non-blank text, so a NULL or blank unit leaves the default
    // already in f. It reads the current row of q and is therefore usable only until q.close().
    const auto textImplicit = [&](const char* camp, QString& tinta) {
        const QString v = text(q, camp);
        if (!v.isEmpty())
            tinta = v;
    };
    textImplicit("AMBALAJ", f.ambalaj);
    textImplicit("UMMSNETA", f.umMsNeta);
    textImplicit("UMMSBRUTA", f.umMsBruta);
    textImplicit("UMMSAMBALAJ", f.umMsAmbalaj);
    textImplicit("UMLUNGIME", f.umLungime);
    textImplicit("UMLATIME", f.umLatime);
    textImplicit("UMINALTIME", f.umInaltime);
    textImplicit("UMDIAMETRU", f.umDiametru);
    textImplicit("UMDIAMETRU_I", f.umDiametruI);
    textImplicit("UMGROSIME", f.umGrosime);
    textImplicit("UMVOLUM", f.umVolum);
    textImplicit("UMSUPRAFATA", f.umSuprafata);
    textImplicit("UMMSNETAKG", f.umMsNetaKg);
    textImplicit("UMMSNETALG", f.umMsNetaLg);
    f.costPrestabilit = numar(q, "COSTPRESTABILIT");
    f.costPrestabilitEuro = numar(q, "COSTPRESTABILITEURO");
    f.pretPerKg = numar(q, "PRETPERKG");
    f.pretPerKgEuro = numar(q, "PRETPERKGEURO");
    f.cursValutar = q.field("CURSVALUTAR").isNull() ? 1.0 : numar(q, "CURSVALUTAR");
    if (!q.field("PRETIMPLICIT").isNull())
        f.bazaPret = textNetaiat(q, "PRETIMPLICIT");
    f.furnizor = text(q, "FURNIZOR");
    f.costMaterii = numar(q, "COSTMATERII");
    f.costServicii = numar(q, "COSTSERVICII");
    f.alteCosturi = numar(q, "ALTECOSTURI");
    f.costManopera = numar(q, "COSTMANOPERA");
    f.oreManopera = numar(q, "OREMANOPERA");
    f.regiiSectie = numar(q, "REGIISECTIE");
    f.regiiGenerale = numar(q, "REGIIGENERALE");
    f.costProductie = numar(q, "COSTPRODUCTIE");
    f.idCalculatie = intreg(q, "IDCALCULATIE");
    f.idSablonProd = intreg(q, "IDSABLONPROD");
    f.numeSablon = text(q, "NUMESABLON");
    // The values as loaded, copied after trimming: ColoaneProduse and ScrieIstoric compare against
    // them to detect a new name or revision, and codInitial finds the row to update. A clone has
    // no earlier state, so they stay unset.
    if (!clonare) {
        f.codInitial = f.cod;
        f.denumireInitiala = f.denumire;
        f.revizieInitiala = f.revizie;
        // Becomes the start date of the outgoing revision in the history; today stands in when
        // none is stored.
        f.dataRevizie = q.field("DATAREVIZIEI").isNull() ? QDate::currentDate() : q.field("DATAREVIZIEI").asDate();
    }
    q.close();
    randuriDependente(f, tr, idProd);
    return f;
}

} // namespace catalog
