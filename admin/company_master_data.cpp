/*
 * Describes the one-row DATEFIRMA table as a list of typed fields and uses that list to read,
 * check and write the company data. CampuriDateFirma gives the column, label, kind, parent,
 * decimals and choices of a field; CitesteDateFirma and SalveazaDateFirma both walk it, so an
 * entry added there is read and saved without further code. Values travel between them as a map
 * keyed by column name. FormeOrganizare and FormeJuridice supply the codes for the two list
 * fields, and DenumireForma turns a code into readable text. The read and the write run in the
 * caller's transaction, and nothing here commits it.
 */
#include "admin/company_master_data.h"

#include "platform/db/query.h"

namespace admin {

namespace {

// Builds a text field. Column names are plain ASCII, while labels are decoded as UTF-8 so that
// they may carry diacritics. The optional parent is the column name of another field, as BANCA1 is
// for CONT1; left out, it is an empty string.
CampDateFirma text(const char* coloana, const char* eticheta, const char* parinte = "")
{
    // The values are positional: column, label, kind, parent, decimals, choices. The two other
    // builders below follow the same order.
    return {QString::fromLatin1(coloana), QString::fromUtf8(eticheta), TipCampFirma::Text, QString::fromLatin1(parinte), 0, {}};
}

// Builds a numeric field without a parent. The decimals belong to the description only: saving
// passes the double on unrounded.
CampDateFirma numar(const char* coloana, const char* eticheta, int zecimale)
{
    return {QString::fromLatin1(coloana), QString::fromUtf8(eticheta), TipCampFirma::Numar, {}, zecimale, {}};
}

// Builds the remaining kinds, which have neither a parent nor decimals. The choices matter only
// for Lista and stay empty for flags and integers.
CampDateFirma de(TipCampFirma tip, const char* coloana, const char* eticheta, QStringList lista = {})
{
    return {QString::fromLatin1(coloana), QString::fromUtf8(eticheta), tip, {}, 0, std::move(lista)};
}

} // namespace

// These codes are the values saved in FORMAORGANIZARE, not display texts. Renaming one would leave
// companies already saved with a value that matches no choice. The SRL code is also the default of
// formaOrganizare in the new-company window.
const QStringList& FormeOrganizare()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList l = {
        QStringLiteral("SocietateInNumeColectiv"), QStringLiteral("SocietateInComanditaSimpla"),
        QStringLiteral("SocietatePeActiuni"), QStringLiteral("SocietateInComanditaPeActiuni"),
        QStringLiteral("SocietateCuRaspundereLimitata"), QStringLiteral("SocietateCuRaspundereLimitataDebutant"),
        QStringLiteral("OrganizatieCooperatistaDeCredit"), QStringLiteral("Banca"),
        QStringLiteral("InstitutiiEmitenteDeMonedaElectronica"), QStringLiteral("CaseDeEconomiiPentruDomeniulLocativ"),
        QStringLiteral("Sucursalaauneiinstitutiidecreditstraina"), QStringLiteral("AlteInstitutiiDeCredit"),
        QStringLiteral("Mestesugareasca"), QStringLiteral("DeConsum"), QStringLiteral("DeValorificare"),
        QStringLiteral("Agricola"), QStringLiteral("DeLocuinte"), QStringLiteral("Pescaresti"),
        QStringLiteral("DeTransporturi"), QStringLiteral("Forestiere"), QStringLiteral("Sindicat"),
        QStringLiteral("Federatiesindicala"), QStringLiteral("ConfederatieSindicala"), QStringLiteral("UniuneSindicala"),
        QStringLiteral("Patronat"), QStringLiteral("UniunePatronala"), QStringLiteral("Federatiepatronala"),
        QStringLiteral("AlteOrganizatiiPatronale"), QStringLiteral("OrganizatieSauAsociatieProfesionala"),
        QStringLiteral("AsociatieDeProprietari"), QStringLiteral("AlteOrganizatiiSauAsociatiiCuPersonalitateJuridica"),
        QStringLiteral("Arhitect"), QStringLiteral("AsistentMedical"), QStringLiteral("AuditorFinanciar"),
        QStringLiteral("Avocat"), QStringLiteral("ConsilierProprietateIndustriala"), QStringLiteral("ConsultantFiscal"),
        QStringLiteral("ExecutorJudecatoresc"), QStringLiteral("LichidatorJudiciar"), QStringLiteral("ExpertContabil"),
        QStringLiteral("ExpertVamal"), QStringLiteral("Medic"), QStringLiteral("MedicVeterinar"),
        QStringLiteral("NotarPublic"), QStringLiteral("Psiholog"), QStringLiteral("TraducatorAutorizat"),
        QStringLiteral("AltePersoaneFizice")};
    return l;
}

// Choices of FORMAJURIDICA, stored as codes in the same way; the first is also the default of
// formaJuridica for a new company.
const QStringList& FormeJuridice()
{
    static const QStringList l = {QStringLiteral("PersoanaJuridica"), QStringLiteral("PersoanaFizica")};
    return l;
}

// Gives the display text of a code from either list, since both share one table. The lookup is
// exact, capitals included, so irregular spellings such as "Federatiesindicala" must be the same
// here and in FormeOrganizare.
QString DenumireForma(const QString& cod)
{
    static const QHash<QString, QString> denumiri = {
        {QStringLiteral("SocietateInNumeColectiv"), QStringLiteral("Societate in nume colectiv (SNC)")},
        {QStringLiteral("SocietateInComanditaSimpla"), QStringLiteral("Societate in comandita simpla (SCS)")},
        {QStringLiteral("SocietatePeActiuni"), QStringLiteral("Societate pe actiuni (SA)")},
        {QStringLiteral("SocietateInComanditaPeActiuni"), QStringLiteral("Societate in comandita pe actiuni (SCA)")},
        {QStringLiteral("SocietateCuRaspundereLimitata"), QStringLiteral("Societate cu raspundere limitata (SRL)")},
        {QStringLiteral("SocietateCuRaspundereLimitataDebutant"),
         QStringLiteral("Societate cu raspundere limitata - debutant (SRL-D)")},
        {QStringLiteral("OrganizatieCooperatistaDeCredit"), QStringLiteral("Organizatie cooperatista de credit")},
        {QStringLiteral("Banca"), QStringLiteral("Banca")},
        {QStringLiteral("InstitutiiEmitenteDeMonedaElectronica"), QStringLiteral("Institutie emitenta de moneda electronica")},
        {QStringLiteral("CaseDeEconomiiPentruDomeniulLocativ"), QStringLiteral("Casa de economii pentru domeniul locativ")},
        {QStringLiteral("Sucursalaauneiinstitutiidecreditstraina"),
         QStringLiteral("Sucursala a unei institutii de credit straine")},
        {QStringLiteral("AlteInstitutiiDeCredit"), QStringLiteral("Alte institutii de credit")},
        {QStringLiteral("Mestesugareasca"), QStringLiteral("Cooperativa mestesugareasca")},
        {QStringLiteral("DeConsum"), QStringLiteral("Cooperativa de consum")},
        {QStringLiteral("DeValorificare"), QStringLiteral("Cooperativa de valorificare")},
        {QStringLiteral("Agricola"), QStringLiteral("Cooperativa agricola")},
        {QStringLiteral("DeLocuinte"), QStringLiteral("Cooperativa de locuinte")},
        {QStringLiteral("Pescaresti"), QStringLiteral("Cooperativa pescareasca")},
        {QStringLiteral("DeTransporturi"), QStringLiteral("Cooperativa de transporturi")},
        {QStringLiteral("Forestiere"), QStringLiteral("Cooperativa forestiera")},
        {QStringLiteral("Sindicat"), QStringLiteral("Sindicat")},
        {QStringLiteral("Federatiesindicala"), QStringLiteral("Federatie sindicala")},
        {QStringLiteral("ConfederatieSindicala"), QStringLiteral("Confederatie sindicala")},
        {QStringLiteral("UniuneSindicala"), QStringLiteral("Uniune sindicala")},
        {QStringLiteral("Patronat"), QStringLiteral("Patronat")},
        {QStringLiteral("UniunePatronala"), QStringLiteral("Uniune patronala")},
        {QStringLiteral("Federatiepatronala"), QStringLiteral("Federatie patronala")},
        {QStringLiteral("AlteOrganizatiiPatronale"), QStringLiteral("Alte organizatii patronale")},
        {QStringLiteral("OrganizatieSauAsociatieProfesionala"), QStringLiteral("Organizatie sau asociatie profesionala")},
        {QStringLiteral("AsociatieDeProprietari"), QStringLiteral("Asociatie de proprietari")},
        {QStringLiteral("AlteOrganizatiiSauAsociatiiCuPersonalitateJuridica"),
         QStringLiteral("Alte organizatii sau asociatii cu personalitate juridica")},
        {QStringLiteral("Arhitect"), QStringLiteral("Arhitect")},
        {QStringLiteral("AsistentMedical"), QStringLiteral("Asistent medical")},
        {QStringLiteral("AuditorFinanciar"), QStringLiteral("Auditor financiar")},
        {QStringLiteral("Avocat"), QStringLiteral("Avocat")},
        {QStringLiteral("ConsilierProprietateIndustriala"), QStringLiteral("Consilier in proprietate industriala")},
        {QStringLiteral("ConsultantFiscal"), QStringLiteral("Consultant fiscal")},
        {QStringLiteral("ExecutorJudecatoresc"), QStringLiteral("Executor judecatoresc")},
        {QStringLiteral("LichidatorJudiciar"), QStringLiteral("Lichidator judiciar")},
        {QStringLiteral("ExpertContabil"), QStringLiteral("Expert contabil")},
        {QStringLiteral("ExpertVamal"), QStringLiteral("Expert vamal")},
        {QStringLiteral("Medic"), QStringLiteral("Medic")},
        {QStringLiteral("MedicVeterinar"), QStringLiteral("Medic veterinar")},
        {QStringLiteral("NotarPublic"), QStringLiteral("Notar public")},
        {QStringLiteral("Psiholog"), QStringLiteral("Psiholog")},
        {QStringLiteral("TraducatorAutorizat"), QStringLiteral("Traducator autorizat")},
        {QStringLiteral("AltePersoaneFizice"), QStringLiteral("Alte persoane fizice")},
        {QStringLiteral("PersoanaJuridica"), QStringLiteral("Persoana juridica")},
        {QStringLiteral("PersoanaFizica"), QStringLiteral("Persoana fizica")},
    };
    // The second argument is the fallback: an unknown code comes back unchanged and an empty one
    // stays empty. "DeConsum" gives "Cooperativa de consum", while a code added to a list but not
    // to this table would show as the bare code.
    return denumiri.value(cod, cod);
}

// The column names here go straight into the SQL of SalveazaDateFirma and into the field lookups
// of CitesteDateFirma, so each must exist in DATEFIRMA. A column may be listed only once, or the
// update would assign it twice.
const QList<CampDateFirma>& CampuriDateFirma()
{
    // The lambda runs once, on the first call; later calls return the same finished list.
    static const QList<CampDateFirma> c = [] {
        // The kind must follow how the column is stored: ISPLATITOR holds the letters T and F,
        // whereas TVAINCASARE holds 1 and 0. Swapping the two flag kinds would make both reading
        // and saving use the wrong values.
        QList<CampDateFirma> l = {
            text("DENUMIRE", "Denumire societate"),
            text("LOCALITATEA", "Localitatea"),
            text("CODJUDET", "Cod judet E-factura (Ex: BC)"),
            text("BL", "Cod judet numeric (ex. pentru Iasi codul este 22)"),
            text("JUDETUL", "Judetul"),
            text("ADRESA", "Adresa"),
            text("PUNCTLUCRU", "Punct de lucru"),
            text("CODFISCAL", "Cod fiscal"),
            text("COMERT", "Nr. inreg. comert"),
            text("CONT", "Cont bancar"),
            text("BANCA", "Banca"),
            text("PRENUMECAS", "Prenume declarant ANAF"),
            text("NUMECAS", "Nume declarant ANAF"),
            text("FUNCTIACAS", "Functie declarant ANAF"),
            text("CODFNUASS", "Casa de asigurari de sanatate angajator - D112"),
            numar("DCZZ", "Ziua platii salariale D112", 0),
            numar("CAPITALS", "Capital social", 2),
            de(TipCampFirma::BifaTF, "ISPLATITOR", "Inregistrat in scopuri de TVA"),
            de(TipCampFirma::Bifa01, "TVAINCASARE", "TVA la incasare"),
            text("CODCAEN", "Cod caen"),
            text("LOCBANCA", "Loc banca"),
            text("ATRIBUT", "Atribut fiscal"),
            text("TELEFON", "Telefon"),
            text("FAX", "Fax"),
            text("MOBIL", "Mobil"),
            text("EMAIL", "Email"),
            text("WWW", "Adresa web"),
            text("DIRGENERAL", "Director general"),
            text("ADMINSPECIAL", "Administrator special"),
            text("DIRECONOMIC", "Director economic"),
            text("DIRTEHNIC", "Director tehnic"),
            text("DIRCOM", "Director comercial"),
            text("DIRPROD", "Director productie"),
            text("CF", "Cod fiscal numeric"),
            text("RJ", "Cod judet J"),
            text("RN", "RN"),
            text("RA", "RA"),
            text("NRREGC1", "NR reg C1"),
            text("NRREGC2", "NR reg C2"),
            text("NRREGC3", "NR reg C3"),
            text("BANCA1", "Banca 1"),
            text("CONT1", "Conta bancar 1", "BANCA1"),
        };
        // Adds bank and account pairs 2 to 6; pair 1 is written out above. With i = 2 it adds
        // BANCA2, then CONT2 with BANCA2 as its parent, so a parent comes before its child in the
        // list.
        for (int i = 2; i <= 6; ++i) {
            // Kept in a named variable because its characters are used twice below. The other
            // temporary byte arrays live until the end of their statement, by which time text()
            // has copied them into a QString.
            const QByteArray banca = "BANCA" + QByteArray::number(i);
            l << text(banca.constData(), ("Banca " + QByteArray::number(i)).constData());
            l << text(("CONT" + QByteArray::number(i)).constData(), ("Cont bancar " + QByteArray::number(i)).constData(),
                      banca.constData());
        }
        l << text("STR", "Strada") << text("SC", "Scara") << text("ET", "Et.") << text("AP", "Apartament")
          << text("SECT", "Sector") << text("CNP", "CNP PF") << text("NRSTR", "Nr. strada");
        // A copy, so that the empty choice added next does not end up in the shared list returned
        // by FormeOrganizare.
        QStringList organizare = FormeOrganizare();
        // The empty choice stands for no form chosen: a null column is read as an empty string,
        // and an empty string is saved as null.
        organizare << QString();
        l << de(TipCampFirma::Lista, "FORMAORGANIZARE", "Forma de organizare", organizare)
          << de(TipCampFirma::Lista, "FORMAJURIDICA", "Forma jurdifica", FormeJuridice());
        l << text("NAMEEMAG", "Nume societate Emag") << text("CONTACTEMAG", "Denumire contact Emag")
          << text("TELEFONEMAG", "Telefon Emag") << text("STREMAG", "Adresa Emag") << text("LOCEMAG", "Localitate Emag")
          << text("CODPOSTAL", "Cod postal Emag") << de(TipCampFirma::Intreg, "IDLOCALITATEEMAG", "ID Localitate Emag");
        return l;
    }();
    return c;
}

// Returns an entry for each listed column, already converted to the type of its kind. When the
// table has no row the result is complete all the same, with empty texts, zeros and cleared flags,
// so callers need not test for missing keys.
ValoriDateFirma CitesteDateFirma(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from DATEFIRMA"));
    q.open();
    // Taken once before the loop, because the query stays on its first row while the columns are
    // read.
    const bool gol = q.eof();
    ValoriDateFirma v;
    for (const CampDateFirma& c : CampuriDateFirma()) {
        const platform::db::Field f = q.field(c.coloana);
        // The order matters: with no row, the short circuit keeps isNull from being asked of a
        // field that has no data.
        const bool nul = gol || f.isNull();
        // Null and zero become the same for numbers, and null and unset for flags. A null CAPITALS
        // is read as 0.0, and saving the map back writes 0 instead of null.
        switch (c.tip) {
        case TipCampFirma::Text:
        case TipCampFirma::Lista: v[c.coloana] = nul ? QString() : f.asString(); break;
        case TipCampFirma::Numar: v[c.coloana] = nul ? 0.0 : f.asDouble(); break;
        case TipCampFirma::Intreg: v[c.coloana] = nul ? 0 : f.asInt(); break;
        // Only an exact "T" counts as set; null or other text reads as false.
        case TipCampFirma::BifaTF: v[c.coloana] = !nul && f.asString() == QLatin1String("T"); break;
        // Only 1 counts as set, so a stored 2 would read as false and be saved back as 0.
        case TipCampFirma::Bifa01: v[c.coloana] = !nul && f.asInt() == 1; break;
        }
    }
    return v;
}

// Returns the message of the first required field that is empty, or nullopt when all three are
// filled in. This differs from CreareSocietate::Valideaza, which shows its message itself and
// returns the control to focus.
std::optional<QString> ValideazaDateFirma(const ValoriDateFirma& v)
{
    const std::pair<const char*, const char*> obligatorii[] = {{"DENUMIRE", "Introduceti denumirea firmei!"},
                                                              {"LOCALITATEA", "Introduceti localitatea firmei!"},
                                                              {"JUDETUL", "Introduceti judetul firmei!"}};
    // Checked in the order of the array, so with both the town and the county missing only the
    // town is reported. A missing key gives an empty string and fails, and so does a value made
    // only of spaces, because of trimmed().
    for (const auto& [coloana, mesaj] : obligatorii)
        if (v.value(QString::fromLatin1(coloana)).toString().trimmed().isEmpty())
            return QString::fromLatin1(mesaj);
    return std::nullopt;
}

// Writes all listed columns, not just the changed ones, so the map must be complete, as
// CitesteDateFirma returns it. A key left out overwrites its column with null, 0 or an unset flag.
// ValideazaDateFirma is not called from here; a caller that wants the required fields enforced
// runs it first.
void SalveazaDateFirma(platform::db::Database& db, platform::db::Transaction& tr, const ValoriDateFirma& v)
{
    QStringList atribuiri;
    // Each parameter carries the name of its column, for example "BANCA = :BANCA", which lets the
    // second loop bind by c.coloana. Names come from the field list and not from the map, so
    // unknown keys in v are ignored.
    for (const CampDateFirma& c : CampuriDateFirma())
        atribuiri << c.coloana + QStringLiteral(" = :") + c.coloana;
    platform::db::Query q(tr);
    // the table holds one row: the update has no condition
    q.setSql(QStringLiteral("update DATEFIRMA set ") + atribuiri.join(QStringLiteral(", ")));
    // Must walk the same list as the loop above, so that each parameter in the statement receives
    // a value before it is executed.
    for (const CampDateFirma& c : CampuriDateFirma()) {
        const QVariant x = v.value(c.coloana);
        // Empty text is turned into null, but spaces are not trimmed here: a value of one space is
        // stored as it is. Numbers and flags never become null.
        switch (c.tip) {
        case TipCampFirma::Text:
        case TipCampFirma::Lista:
            // the required rows are stored as typed; other empty rows store null
            if (x.toString().isEmpty())
                q.setNull(c.coloana);
            else
                q.set(c.coloana, x.toString());
            break;
        case TipCampFirma::Numar: q.set(c.coloana, x.toDouble()); break;
        case TipCampFirma::Intreg: q.set(c.coloana, x.toInt()); break;
        // The reverse of the test in CitesteDateFirma: true is written as "T", the one value read
        // back as set.
        case TipCampFirma::BifaTF: q.set(c.coloana, x.toBool() ? "T" : "F"); break;
        case TipCampFirma::Bifa01: q.set(c.coloana, x.toBool() ? 1 : 0); break;
        }
    }
    q.execute();
}

} // namespace admin
