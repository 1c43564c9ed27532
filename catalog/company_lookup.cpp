/*
 * Fetches a company's details by its code from a web service, as JSON or as XML, and turns them
 * into fields for the program. The JSON route saves the answer to a file in the given folder,
 * parses that file and sorts its scalars into numbered slots by name. companyData then reads the
 * slots by number into typed fields, and countyCodes finds the codes of a county name. The XML
 * route also goes through a file but fills its own structure directly.
 */
#include "catalog/company_lookup.h"

#include "platform/db/query.h"
#include "platform/net/http.h"
#include "platform/net/net_error.h"
#include "shell/text/date_text_routines.h"
#include "shell/text/json_parser.h"
#include "shell/text/json_scalar.h"
#include "shell/text/small_routines.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QUrl>
#include <QXmlStreamReader>

namespace catalog {

namespace {

// The position is the slot number, and companyData uses these numbers as literals, for example 20
// for "denumire" and 9 for "tva". Reordering the names would put values into the wrong fields.
// Slots 0 and 15 have no name.
const char* const kSlotNames[26] = {
    "",           "ultima_prelucrare", "ultima_declaratie", "tip_descriere", "tip",      "publicare",
    "pana_la",    "de_la",             "actualizare",       "tva",           "telefon",  "stare",
    "radiata",    "numar_reg_com",     "updated_at",        "",              "judet",    "impozit_profit",
    "impozit_micro", "fax",            "denumire",          "cod_postal",    "cif",      "adresa",
    "act_autorizare", "accize"};

// Only the first 10 characters are parsed, so "2021-03-15T08:00:00" is read as "2021-03-15". Empty
// text means no date.
std::optional<QDate> dateSlot(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return shell::DataDinTextIso(text.left(10));
}

} // namespace

QString companySlotName(int slot)
{
    return slot > 0 && slot <= 25 ? QString::fromLatin1(kSlotNames[slot]) : QString();
}

// Returns 0 for an unknown name, which ShowDB takes as "no slot". The empty name is turned away
// first, as it would otherwise match the unnamed slot 15.
int companySlotOf(const QString& name)
{
    if (name.isEmpty())
        return 0;
    for (int i = 1; i <= 25; ++i)
        if (name == QLatin1String(kSlotNames[i]))
            return i;
    return 0;
}

// Each scalar whose name has a slot is stored there as text and the others are dropped. If a name
// comes up more than once, the last value visited remains.
void ShowDB(const QString& Nume, const shell::TJson& Valoare, RaspunsFirma& raspuns)
{
    shell::ParcurgeScalariJson(Nume, Valoare, [&raspuns](const QString& nume, const shell::TJson& scalar) {
        if (const int slot = companySlotOf(nume))
            raspuns.sloturi[static_cast<std::size_t>(slot)] = shell::TextScalarJson(scalar);
    });
}

CountyCodes countyCodes(platform::db::Database&, platform::db::Transaction& tr, const QString& judet,
                        const QString& adresa)
{
    CountyCodes c;
    c.judet = judet;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select CODD394, CODJUDET from JUDETNOU where lower(DENJUDET) = :J"));
    q.set(QStringLiteral("J"), judet.trimmed().toLower());
    q.execute();
    // A county found in the table also supplies the locality, so localitate gets the county name
    // as it was passed in.
    if (!q.eof()) {
        c.found = true;
        c.codD394 = q.field(QStringLiteral("CODD394")).asString();
        c.codJudetRom = q.field(QStringLiteral("CODJUDET")).asString();
        c.localitate = judet;
        return c;
    }
    // The capital is handled only when the table has no such row, and the comparison is exact, in
    // capitals, which is the form companyData gives judet.
    if (judet == QLatin1String("MUNICIPIUL BUCURESTI")) {
        c.found = true;
        c.codD394 = QStringLiteral("40");
        c.codJudetRom = QStringLiteral("B");
        c.localitate = QStringLiteral("BUCURESTI");
        // An address with "Sect 3" changes judet to "SECTOR3"; with no sector from 1 to 6 in it,
        // judet stays "MUNICIPIUL BUCURESTI".
        for (int n = 1; n <= 6; ++n)
            if (adresa.contains(QStringLiteral("Sect %1").arg(n)))
                c.judet = QStringLiteral("SECTOR%1").arg(n);
    }
    return c;
}

CompanyData companyData(const RaspunsFirma& r)
{
    CompanyData d;
    d.denumire = r[20].toUpper();
    d.judet = r[16].toUpper();
    d.adresa = r[23];
    d.regCom = r[13].isEmpty() ? QString() : shell::EliminaSpatii(r[13]).toUpper();
    d.codPostal = r[21];
    d.stare = r[11];
    d.fax = r[19];
    d.telefon = r[10];
    d.dataTva = dateSlot(r[9]);
    // Any text in the slot marks the company as a VAT payer, whether or not dataTva could be read
    // from it as a date.
    d.platitorTva = !r[9].isEmpty();
    d.impozitProfit = dateSlot(r[17]);
    d.impozitMicro = dateSlot(r[18]);
    d.radiata = r[12] == QLatin1String("true");
    return d;
}

QString shortDate(const std::optional<QDate>& d)
{
    return d ? QLocale().toString(*d, QLocale::ShortFormat) : QString();
}

std::optional<RaspunsFirma> cereDateFirmaJson(const CompanyService& service, const QString& cheieApi,
                                              const QString& cif, const QString& folder)
{
    // The trimmed code names both the file and the last part of the URL; only the URL gets it
    // percent-encoded.
    const QString cod = cif.trimmed();
    const QString file = QDir(folder).filePath(cod + QStringLiteral(".json"));
    platform::net::Request r;
    r.url = service.jsonBase + QStringLiteral("/api/companies/") + QString::fromLatin1(QUrl::toPercentEncoding(cod));
    r.headers.append(qMakePair(QByteArray("x-api-key"), cheieApi.toUtf8()));
    r.headers.append(qMakePair(QByteArray("Accept"), QByteArray("*/*")));
    r.caFile = service.caFile;
    const platform::net::Response answer = platform::net::get(r);
    if (answer.succeeded()) {
        // QSaveFile replaces the target only on commit, so a short or failed write leaves an
        // earlier answer for this code intact.
        QSaveFile f(file);
        if (f.open(QIODevice::WriteOnly) && f.write(answer.body) == answer.body.size())
            f.commit();
    }
    // The file is read even when the request failed, so an answer saved earlier for the same code
    // is used in its place. Nothing is returned only when no file exists at all.
    if (!QFile::exists(file))
        return std::nullopt;
    shell::TJsonParser parser;
    const shell::TJsonPtr tree = parser.ParseFile(file);
    RaspunsFirma raspuns;
    ShowDB(QString(), *tree, raspuns);
    return raspuns;
}

RaspunsFirmaXml citesteRaspunsXml(const QByteArray& xml)
{
    RaspunsFirmaXml r;
    QXmlStreamReader x(xml);
    const struct { const char* name; QString* into; } fields[] = {
        {"address", &r.address}, {"city", &r.city}, {"fax", &r.fax},   {"name", &r.name},
        {"phone", &r.phone},     {"zip", &r.zip},   {"vat", &r.vat}};
    QStringList seen;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString tag = x.name().toString();
        // The first element of each name wins; a later one with the same name, at whatever depth,
        // is passed over.
        if (seen.contains(tag))
            continue;
        if (tag == QLatin1String("registration-id")) {
            seen << tag;
            r.registrationId = x.readElementText(QXmlStreamReader::IncludeChildElements);
            continue;
        }
        for (const auto& f : fields)
            if (tag == QLatin1String(f.name)) {
                // Reading the text with its children moves the reader past the whole element, so
                // tags nested inside it are not matched as fields of their own.
                seen << tag;
                *f.into = x.readElementText(QXmlStreamReader::IncludeChildElements);
            }
    }
    // Checked after the loop because atEnd is also true after an error; throwing keeps a half-read
    // answer from being returned as a full one.
    if (x.hasError())
        throw std::runtime_error("malformed XML answer");
    return r;
}

std::optional<RaspunsFirmaXml> cereDateFirmaXml(const CompanyService& service, const QString& cif,
                                                const QString& folder)
{
    const QString cod = cif.trimmed();
    const QString file = QDir(folder).filePath(cod + QStringLiteral(".xml"));
    platform::net::Request r;
    r.url = service.xmlBase + QStringLiteral("/api/companies/") + QString::fromLatin1(QUrl::toPercentEncoding(cod)) +
            QStringLiteral(".xml");
    r.caFile = service.caFile;
    // Network errors and malformed XML both end as an empty result. Unlike the JSON route, a
    // NetError here does not lead to reading a file saved earlier.
    try {
        platform::net::download(r, file);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return citesteRaspunsXml(f.readAll());
    } catch (const platform::net::NetError&) {
        return std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace catalog
