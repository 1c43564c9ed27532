/*
 * Loads one partner into a PartnerCard and looks up accounts for the card. CitestePartener reads
 * the main row first and gives up if there is none, then adds the default accounts and finally the
 * five lists, all in the caller's transaction. The month suffix affects only the balances there,
 * while default account symbols come from the chart without a suffix. A typed account is instead
 * sought in the month's own chart. Nulls are kept distinct where the card needs to tell "not set"
 * from empty or zero.
 */
#include "catalog/partner_load.h"

#include "catalog/partner_listing.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"

namespace catalog {

namespace {

QString text(const platform::db::Query& q, const char* column) { return q.field(column).asString().trimmed(); }

// Keeps null apart from empty text: a null column gives no value, a column of blanks gives an
// empty string.
Cell cell(const platform::db::Query& q, const char* column)
{
    const platform::db::Field f = q.field(column);
    if (f.isNull())
        return std::nullopt;
    return f.asString().trimmed();
}

// A null amount stays without a value instead of turning into 0.
std::optional<double> amount(const platform::db::Query& q, const char* column)
{
    const platform::db::Field f = q.field(column);
    return f.isNull() ? std::nullopt : std::optional<double>(f.asDouble());
}

// Copies the row the query stands on; the id, mode, accounts and lists are left to
// CitestePartener.
void readRow(const platform::db::Query& q, PartnerCard& c)
{
    c.codFisc = text(q, "CODFISC");
    // A second copy of the stored code, taken after trimming so that it equals codFisc right after
    // loading.
    c.codFiscalIncarcat = c.codFisc;
    c.denumire = text(q, "DENUMIRE");
    c.extern_ = text(q, "ISEXTERN") == u"T";
    // Presence is the flag: each non-null TVA counts as a payer, whatever its value. CASHFLOW
    // below works the same way.
    c.platitorTva = !q.field("TVA").isNull();
    c.atribut = text(q, "ATRIBUT");
    c.localitatea = text(q, "LOCALITATEA");
    c.judet = text(q, "JUDET");
    c.codJudetRom = text(q, "CODJUDETROM");
    c.codJudet = text(q, "CODJUDET");
    // Read without trimming, so spaces and line breaks at either end of the remark survive.
    c.observatii = q.field("OBSERVATII").asString();
    c.codBare = text(q, "CODBAREPARTENER");
    c.tipD394 = text(q, "TIPPARTSIR");
    c.regCom = text(q, "REGISTRUCOMERTULUI");
    c.adresa = text(q, "ADRESA");
    c.adresaWeb = text(q, "ADRESAWEB");
    c.email = text(q, "ADRESAEMAIL");
    c.telFix = text(q, "TELFIX");
    c.fax = text(q, "FAX");
    c.mobil = text(q, "MOBIL");
    c.codPostal = text(q, "CODPOSTAL");
    c.nrZilePlata = q.field("NRZILEPLATA").asDouble();
    c.nrZileIncasare = q.field("NRZILEINCASARE").asDouble();
    c.smsPhone = text(q, "SMSPHONE");
    c.impozitProfit = text(q, "IMPOZITPROFIT");
    c.impozitMicro = text(q, "IMPOZITMICRO");
    c.dataPlatitorTva = text(q, "DATAPLATITORTVA");
    c.stareSocietate = text(q, "STARESOCIETATE");
    c.codTara = text(q, "CODTARA");
    c.tara = text(q, "TARA");
    c.limitaCredit = q.field("LIMITACREDIT").asDouble();
    // Null becomes -1 because 0 is a real choice, the first delivery condition; the SAF-T category
    // below needs the same, as its position 0 has code 00.
    c.condPlata = q.field("CONDPLATA").isNull() ? -1 : q.field("CONDPLATA").asInt();
    c.tipPartSaft = q.field("TIPPARTSAFT").isNull() ? -1 : q.field("TIPPARTSAFT").asInt();
    c.codSaft = text(q, "CODSAFT");
    c.persFizica = q.field("PERSFIZICA").asInt() != 0;
    c.incadrare = text(q, "INCADRARE");
    c.radiata = q.field("RADIATA").asInt() != 0;
    c.den394 = text(q, "DEN394");
    c.nrZilePenalitati = q.field("NRZILEPENALITATI").asDouble();
    c.procentPenContract = q.field("PROCENTPENCONTRACT").asDouble();
    c.procentPenDefault = q.field("PROCENTPENDEFAULT").asDouble();
    c.contBancar = text(q, "CONTBANCAR");
    c.banca = text(q, "BANCA");
    // Only 1 switches this flag and the next one on, whereas PERSFIZICA and RADIATA accept each
    // non-zero value.
    c.tvaLaIncasare = q.field("TVALAINCASARE").asInt() == 1;
    c.tvaSplit = q.field("TVASPLIT").asInt() == 1;
    c.discount = q.field("DISCOUNT").asDouble();
    // On null the card keeps the instrument it was created with.
    if (!q.field("INSTRUMENTPLATA").isNull())
        c.instrumentPlata = text(q, "INSTRUMENTPLATA");
    c.exclusCashFlow = !q.field("CASHFLOW").isNull();
}

// One query object serves the five lists in turn, each with its own statement. Rows are appended,
// so the card must arrive with empty lists.
void readLists(platform::db::Transaction& tr, int id, const QString& sufixLuna, PartnerCard& c)
{
    platform::db::Query q(tr);
    prepareBankAccounts(q, id);
    for (q.open(); !q.eof(); q.next())
        c.banci.push_back({cell(q, "NRCONT"), cell(q, "SWIFT"), cell(q, "AGENTIA"), cell(q, "BANCA"), cell(q, "LOCALITATEA"),
                           cell(q, "JUDETUL"), cell(q, "OBS"), q.field("BLOCAT").asInt()});
    prepareContacts(q, id);
    for (q.open(); !q.eof(); q.next())
        c.contacte.push_back(
            {cell(q, "PERSCONTACT"), cell(q, "FUNCTIA"), cell(q, "TELEFON"), cell(q, "ADRESAEMAIL"), cell(q, "ROL")});
    prepareBranches(q, id);
    for (q.open(); !q.eof(); q.next())
        c.adrese.push_back({cell(q, "SEDIU"), cell(q, "ADRESA"), cell(q, "JUDETUL"), cell(q, "LOCALITATEA"), cell(q, "TARA"),
                            cell(q, "CODPOSTAL"), cell(q, "TELEFON"), cell(q, "PERSCONTACT"), cell(q, "ADRESALIV")});
    q.setSql(QStringLiteral("select g.IDGRUPAP, g.DENUMIRE from GRUPAPART p join GRUPAREPART g on g.IDGRUPAP = p.IDGRUPAP "
                            "where p.IDPARTENER = :id order by g.DENUMIRE"));
    q.set("id", id);
    for (q.open(); !q.eof(); q.next())
        c.grupe.push_back({q.field("IDGRUPAP").asInt(), text(q, "DENUMIRE")});
    // The only list that depends on the month: both the SP and NCONT tables of `sufixLuna` have to
    // exist for it to open.
    prepareBalances(q, id, sufixLuna);
    for (q.open(); !q.eof(); q.next())
        c.solduri.push_back({q.field("IDCONT").asInt(), text(q, "DENCONT"), amount(q, "SOLDID"), amount(q, "SOLDIC"),
                             amount(q, "RULAJPD"), amount(q, "RULAJPC")});
}

} // namespace

std::optional<PartnerCard> CitestePartener(platform::db::Transaction& tr, int idPartener, const QString& sufixLuna)
{
    PartnerCard c;
    {
        // The inner block ends this query before the account and list queries start.
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select * from PARTENERI where IDPARTENER = :id"));
        q.set("id", idPartener);
        q.open();
        if (q.eof())
            return std::nullopt;
        readRow(q, c);
    }
    c.mode = 1;
    c.idPartener = idPartener;
    // If no accounts come back, the card keeps its initial ids and symbols.
    if (const auto a = partnerAccounts(tr, idPartener)) {
        c.idConturi = a->ids;
        c.simboluriConturi = a->simboluri;
    }
    readLists(tr, idPartener, sufixLuna, c);
    return c;
}

std::optional<PartnerAccounts> partnerAccounts(platform::db::Transaction& tr, int idPartener)
{
    // Builds one select item pair per account, aliased by index: account 0 yields ID0 and SIMBOL0.
    // The first arg fills both %1 places and the second both %2 places. The symbol is a subquery,
    // so an id missing from NCONT gives a null symbol without losing the row.
    QStringList cols;
    for (int a = 0; a < kPartnerAccounts; ++a)
        cols << QStringLiteral("p.%1 as ID%2, (select DENCONT from NCONT where IDCONT = p.%1) as SIMBOL%2")
                    .arg(QLatin1String(partnerAccountColumn(a)))
                    .arg(a);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select %1 from PARTENERI p where p.IDPARTENER = :id").arg(cols.join(u',')));
    q.set("id", idPartener);
    q.open();
    if (q.eof())
        return std::nullopt;
    PartnerAccounts r;
    for (int a = 0; a < kPartnerAccounts; ++a) {
        const auto i = static_cast<std::size_t>(a);
        r.ids[i] = q.field(QStringLiteral("ID%1").arg(a)).asInt();
        // Id 0 means no account, so its symbol is left empty even if the chart has a row 0.
        r.simboluri[i] = r.ids[i] == 0 ? QString() : q.field(QStringLiteral("SIMBOL%1").arg(a)).asString().trimmed();
    }
    return r;
}

std::optional<TypedAccount> accountBySymbol(platform::db::Transaction& tr, const QString& sufixLuna, const QString& simbol)
{
    platform::db::Query q(tr);
    // The suffix becomes part of a table name, such as NCONT032024, which cannot be bound and is
    // therefore checked first. The symbol is bound exactly as received, without trimming.
    q.setSql(QStringLiteral("select IDCONT, DENCONT, FELCONT from %1 where DENCONT = :s")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufixLuna)));
    q.set("s", simbol);
    q.open();
    if (q.eof())
        return std::nullopt;
    return TypedAccount{q.field("IDCONT").asInt(), q.field("DENCONT").asString().trimmed(),
                        q.field("FELCONT").asString().trimmed() == u"F"};
}

} // namespace catalog
