/*
 * Loads the open business database into the working context: company row, mail settings, current
 * month, VAT rate, SMS gateway, then the named settings of constante. IncarcaDateSocietate runs
 * one Query object through these steps, closing it before each new statement, with all reads on
 * the caller's transaction. The month and VAT steps search by ctx.LunaCurenta and ctx.AnulCurent,
 * so both must be set before the call. Company and mail data gather in a local DateFirma that
 * replaces ctx.DataFirma in one assignment, while later steps write to ctx directly.
 */
#include "shell/core/company_data.h"
#include "platform/db/query.h"
#include "shell/text/month_dates.h"
#include "shell/core/settings_lookup.h"

namespace shell {

// Stands in when the "Font Antet" setting is blank or reading it throws.
const QString kFontAntetImplicit = QStringLiteral("\"Arial Narrow\", 9, [], [clBlack]");

namespace {

// Reads a DATEFIRMA row by column name; a column the table lacks reads empty.
class Rand {
public:
    // Keeps a reference, so the query must outlive this reader and already be open on the row to
    // read.
    explicit Rand(const platform::db::Query& q) : q_(q) {}
    // Also false when the query has no row, so with an empty table the two readers below return
    // their empty values without touching a field.
    bool are(const char* c) const { return !q_.eof() && q_.columnIndex(QString::fromLatin1(c)) >= 0; }
    QString text(const char* c) const
    {
        return are(c) ? q_.field(QString::fromLatin1(c)).asString().trimmed() : QString();
    }
    // A missing column, a NULL and a missing row all give 0, so callers cannot tell them from a
    // stored 0. The value passes through double and is rounded: 2.4 gives 2, 2.5 gives 3.
    qint64 numar(const char* c) const
    {
        if (!are(c) || q_.field(QString::fromLatin1(c)).isNull())
            return 0;
        return qRound64(q_.field(QString::fromLatin1(c)).asDouble());
    }

private:
    const platform::db::Query& q_;
};

// Keeps the table and column names of the settings in one place; callers pass just the denumire to
// search for.
QString setare(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire)
{
    return CautaValoare(db, tr, QStringLiteral("constante"), QStringLiteral("valoare"), QStringLiteral("denumire"),
                        denumire);
}

// Reads each column through Rand, so a table that lacks some of them still loads, with empty text,
// 0 or false in those fields.
void citesteDateFirma(DateFirma& f, const platform::db::Query& q)
{
    const Rand r(q);
    f.idfirma = static_cast<int>(r.numar("IDFIRMA"));
    f.denumire = r.text("DENUMIRE");
    f.codfiscal = r.text("CODFISCAL");
    f.comert = r.text("COMERT");
    f.judetul = r.text("JUDETUL");
    f.cont = r.text("CONT");
    f.banca = r.text("BANCA");
    f.localitatea = r.text("LOCALITATEA");
    f.adresa = r.text("ADRESA");
    f.capitals = r.numar("CAPITALS");
    f.codcaen = r.text("CODCAEN");
    f.locbanca = r.text("LOCBANCA");
    f.atribut = r.text("ATRIBUT");
    f.administrator = r.text("ADMINISTRATOR");
    f.centrudecontare = static_cast<int>(r.numar("CENTRUDECONTARE"));
    // Exactly "T" after trimming means true; "t", "1" and an empty column all read as false.
    f.isplatitor = r.text("ISPLATITOR") == u"T";
    f.telefon = r.text("TELEFON");
    f.fax = r.text("FAX");
    f.mobil = r.text("MOBIL");
    f.www = r.text("WWW");
    f.dirgeneral = r.text("DIRGENERAL");
    f.direconomic = r.text("DIRECONOMIC");
    f.dirtehnic = r.text("DIRTEHNIC");
    f.dircom = r.text("DIRCOM");
    f.dirprod = r.text("DIRPROD");
    f.email = r.text("EMAIL");
    f.cf = static_cast<int>(r.numar("CF"));
    f.rj = r.text("RJ");
    f.rn = static_cast<int>(r.numar("RN"));
    f.ra = static_cast<int>(r.numar("RA"));
    // The four arrays are paired by index: i = 2 reads CONT3 into cont3 and BANCA3 into banca3. A
    // new pair must be added at the same position in all four, and the loop bound raised with it.
    const char* conturi[] = {"CONT1", "CONT2", "CONT3", "CONT4", "CONT5", "CONT6"};
    const char* banci[] = {"BANCA1", "BANCA2", "BANCA3", "BANCA4", "BANCA5", "BANCA6"};
    QString* campCont[] = {&f.cont1, &f.cont2, &f.cont3, &f.cont4, &f.cont5, &f.cont6};
    QString* campBanca[] = {&f.banca1, &f.banca2, &f.banca3, &f.banca4, &f.banca5, &f.banca6};
    for (int i = 0; i < 6; ++i) {
        *campCont[i] = r.text(conturi[i]);
        *campBanca[i] = r.text(banci[i]);
    }
    f.NUMECAS = r.text("NUMECAS");
    f.PRENUMECAS = r.text("PRENUMECAS");
    f.FUNCTIACAS = r.text("FUNCTIACAS");
    f.PunctLucru = r.text("PUNCTLUCRU");
    f.CODFNUASS = r.text("CODFNUASS");
    f.bl = r.text("BL");
    // A numeric flag, unlike ISPLATITOR: whatever rounds to something other than 0 is true, and
    // NULL is false.
    f.tvaincasare = r.numar("TVAINCASARE") != 0;
    f.idcontneincluse = static_cast<int>(r.numar("IDCONTNEINCLUSE"));
    // Second copy of the name, so it has to follow the read of DENUMIRE.
    f.DenumireFirma = f.denumire;
    f.IDCONTDIRECTE = static_cast<int>(r.numar("IDCONTDIRECTE"));
    f.IDCONTLOHN = static_cast<int>(r.numar("IDCONTLOHN"));
    f.nameemag = r.text("NAMEEMAG");
    f.contactemag = r.text("CONTACTEMAG");
    f.telefonemag = r.text("TELEFONEMAG");
    f.locemag = r.text("LOCEMAG");
    f.stremag = r.text("STREMAG");
    f.codpostal = r.text("CODPOSTAL");
    f.CODJUDET = r.text("CODJUDET");
    f.idlocalitateemag = static_cast<int>(r.numar("IDLOCALITATEEMAG"));
    f.adminspecial = r.text("ADMINSPECIAL");
    // Needs codfiscal already read. The prefix is added unconditionally: "1234" gives "001234",
    // and a blank code gives "00".
    f.CodFiscalCu00 = QStringLiteral("00") + f.codfiscal;
}

} // namespace

// The first day stands for the whole month: a rate whose datamin is 15 March is not found for
// March, but is for April if its datamax reaches that far. Between includes both ends, so a period
// starting exactly on the first day counts.
double CotaTVA(platform::db::Database& db, platform::db::Transaction& tr, const QString& luna, const QString& an)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from PROCENTETVA where :data between datamin and datamax "));
    q.set(QStringLiteral("data"), DataDinText(PrimaZiDinLuna(luna, an)));
    q.open();
    return q.eof() ? 0.0 : q.field(QStringLiteral("VALTVA")).asDouble();
}

void IncarcaDateSocietate(WorkingContext& ctx, platform::db::Database& db, platform::db::Transaction& rTrans)
{
    platform::db::Query q(rTrans);

    q.setSql(QStringLiteral("select first 1  * from datefirma "));
    q.open();
    // Filled apart from ctx, so an error in the company or mail query leaves the previous
    // ctx.DataFirma whole.
    DateFirma f;
    citesteDateFirma(f, q);
    q.close();

    q.setSql(QStringLiteral("select first 1 a.*  from email   a"));
    q.open();
    // Without a row the mail fields keep the values of a new DateFirma; test ExistaEmail before
    // using them.
    f.ExistaEmail = !q.eof();
    if (f.ExistaEmail) {
        f.ORGANIZATIE = q.field(QStringLiteral("ORGANIZATIE")).asString();
        f.DOMENIU = q.field(QStringLiteral("DOMENIU")).asString();
        f.IPSERVER = q.field(QStringLiteral("IPSERVER")).asString();
        f.SENDER = q.field(QStringLiteral("SENDER")).asString();
        f.PORT = q.field(QStringLiteral("PORT")).isNull() ? 0 : q.field(QStringLiteral("PORT")).asInt();
    }
    q.close();
    ctx.DataFirma = f;

    // The simbol and anul pair selects the month; the row's IDLUNA and its "T" flags then describe
    // it to the rest of the program.
    q.setSql(QStringLiteral("select * from idluna where simbol=:param and anul=:param1"));
    q.set(QStringLiteral("param"), ctx.LunaCurenta);
    q.set(QStringLiteral("param1"), ctx.AnulCurent);
    q.open();
    if (!q.eof()) {
        ctx.IdLunaCurenta = q.field(QStringLiteral("IDLUNA")).asInt();
        ctx.LunaInchisa = q.field(QStringLiteral("ISINCHIS")).asString() == u"T";
        ctx.SalarizareInchisa = q.field(QStringLiteral("SALARIZARE")).asString() == u"T";
        ctx.EstePrimaLuna = q.field(QStringLiteral("ISPRIMA")).asString() == u"T";
    } else {
        // no such month in this company: no id of another company's month
        ctx.IdLunaCurenta = 0;
        ctx.LunaInchisa = false;
        ctx.SalarizareInchisa = false;
        ctx.EstePrimaLuna = false;
    }
    q.close();

    ctx.CotaTVALuna = CotaTVA(db, rTrans, ctx.LunaCurenta, ctx.AnulCurent);
    // Must come after ctx.DataFirma = f, which would overwrite the key with the one in the local
    // record.
    ctx.DataFirma.CheieApi = setare(db, rTrans, QStringLiteral("x-api-key"));

    bool ok = false;
    // Blank or non-numeric text gives 44. A whole number is taken as it is, without a range check:
    // "60" gives 60 and "0" gives 0.
    const int nr = setare(db, rTrans, QStringLiteral("Nr coduri bare print")).trimmed().toInt(&ok);
    ctx.NrCoduriBare = ok ? nr : 44;

    q.setSql(QStringLiteral("select * from SERVERSMS where ISACTIV=1 and ISPRINCIPAL=1"));
    q.open();
    if (!q.eof()) {
        ctx.ConstanteSms.ServerGateway = q.field(QStringLiteral("SERVERGATEWAY")).asString();
        // A NULL ISTOKEN counts as user and password login.
        const bool token = !q.field(QStringLiteral("ISTOKEN")).isNull() && q.field(QStringLiteral("ISTOKEN")).asInt() == 1;
        // Utilizator and Parola serve both kinds of login: with a token they hold TOKEN and
        // SECRETKEY, otherwise UTILIZATOR and PAROLA. TipAutentificare tells which pair was
        // loaded, so the three must change together.
        ctx.ConstanteSms.Utilizator = q.field(token ? QStringLiteral("TOKEN") : QStringLiteral("UTILIZATOR")).asString();
        ctx.ConstanteSms.Parola = q.field(token ? QStringLiteral("SECRETKEY") : QStringLiteral("PAROLA")).asString();
        ctx.ConstanteSms.TipAutentificare = token ? QStringLiteral("Token") : QStringLiteral("User");
        ctx.ConstanteSms.Activ = true;
    } else {
        ctx.ConstanteSms.Activ = false;
    }
    q.close();

    // A failure here is caught, unlike in the steps above, so an unreadable header colour does not
    // stop the load.
    try {
        const QString culoare = setare(db, rTrans, QStringLiteral("Culoare antet tabel")).trimmed();
        if (!culoare.isEmpty()) {
            // Read as a decimal number, as the default is: "255" gives 255, while "red" or
            // "#EAEAEA" gives the default.
            const int c = culoare.toInt(&ok);
            ctx.CuloareAntetTabel = ok ? c : kCuloareAntetImplicita;
        }
    } catch (const std::exception&) {
        ctx.CuloareAntetTabel = kCuloareAntetImplicita;
    }
    // Compared exactly, without trimming: "Da" switches it on, "da" or "Da " does not.
    ctx.TrasabilitateUIC = setare(db, rTrans, QStringLiteral("Trasabilitate pe cod UIC")) == u"Da";
    try {
        const QString font = setare(db, rTrans, QStringLiteral("Font Antet"));
        // Trimming serves just the blank test; a font text that is kept goes into ctx with its
        // spaces.
        ctx.FontAntet = font.trimmed().isEmpty() ? kFontAntetImplicit : font;
    } catch (const std::exception&) {
        ctx.FontAntet = kFontAntetImplicit;
    }
    ctx.AtributArticol1 = setare(db, rTrans, QStringLiteral("Atribut articol 1"));
    ctx.AtributArticol2 = setare(db, rTrans, QStringLiteral("Atribut articol 2"));
    ctx.AtributArticol3 = setare(db, rTrans, QStringLiteral("Atribut articol 3"));
    ctx.AtributArticol4 = setare(db, rTrans, QStringLiteral("Atribut articol 4"));
    ctx.Specificatii1 = setare(db, rTrans, QStringLiteral("Specificatii 1"));
    ctx.Specificatii2 = setare(db, rTrans, QStringLiteral("Specificatii 2"));
    ctx.Specificatii3 = setare(db, rTrans, QStringLiteral("Specificatii 3"));
    ctx.Particularizare = setare(db, rTrans, QStringLiteral("Particularizare Korvane"));
}

} // namespace shell
