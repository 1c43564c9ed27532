/*
 * Lists, checks and saves the entries of MENIUKORVANE. The list path goes from an option text
 * through ColoanaFiltru to a column, and from there to a select on that column; the edit path
 * checks an entry with ValidareMeniu and then writes it with SalveazaMeniu. The save does not
 * validate by itself, so the caller has to do that first. Everything runs in the caller's
 * transaction, and nothing here commits it.
 */
#include "admin/quick_menu_editor.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"

namespace admin {

const QStringList kCategoriiMeniu = {
    QStringLiteral("Nomenclatoare"), QStringLiteral("Gestiune"),      QStringLiteral("Documente interne"),
    QStringLiteral("Logistica"),     QStringLiteral("Comercial"),     QStringLiteral("Productie"),
    QStringLiteral("Proiecte"),      QStringLiteral("Salarii"),       QStringLiteral("Trezorerie"),
    QStringLiteral("Mijloace fixe"), QStringLiteral("Contabilitate"), QStringLiteral("Rapoarte stocuri"),
    QStringLiteral("Administrare"),
};

const QStringList kOptiuniFiltruMeniu = {QStringLiteral("Denumire meniu"), QStringLiteral("Categorie"),
                                         QStringLiteral("Cuvinte cheie")};

const QString kMesajFaraDenumireMeniu = QStringLiteral("Introduceti denumire meniu ");
const QString kMesajFaraCategorieMeniu = QStringLiteral("Selectati categoria ");

// The texts are compared by their position in kOptiuniFiltruMeniu, so reordering that list changes
// which column an option selects.
ColoanaFiltruMeniu ColoanaFiltru(const QString& optiune)
{
    if (optiune == kOptiuniFiltruMeniu.at(1))
        return ColoanaFiltruMeniu::Categorie;
    if (optiune == kOptiuniFiltruMeniu.at(2))
        return ColoanaFiltruMeniu::CuvinteCheie;
    return ColoanaFiltruMeniu::Denumire;
}

namespace {

// One fixed statement per column: the column name never comes from the user.
QString SqlListare(ColoanaFiltruMeniu coloana)
{
    const char* col = coloana == ColoanaFiltruMeniu::Categorie      ? "CATEGORIE"
                      : coloana == ColoanaFiltruMeniu::CuvinteCheie ? "CUVINTECHEIE"
                                                                    : "DESCRIERE";
    // Only the column is put into the text, and it comes from the three literals above; the filter
    // stays a bound parameter.
    return QStringLiteral("select ID, DESCRIERE, CATEGORIE, CUVINTECHEIE from MENIUKORVANE "
                          "where lower(%1) like :FILTRU order by ID")
        .arg(QLatin1String(col));
}

} // namespace

QList<IntrareMeniuKorvane> InterogareMeniuKorvane(platform::db::Database& useri, platform::db::Transaction& tr,
                                                  ColoanaFiltruMeniu coloana, const QString& filtru)
{
    platform::db::Query q(tr);
    q.setSql(SqlListare(coloana));
    // The pattern is lowercased to match lower() in the select: " Fac " becomes "fac%". An empty
    // filter becomes "%", which lists each entry whose column is not null.
    q.set(QStringLiteral("FILTRU"), filtru.trimmed().toLower() + QStringLiteral("%"));
    QList<IntrareMeniuKorvane> out;
    for (q.open(); !q.eof(); q.next())
        out.append({q.field(QStringLiteral("ID")).asInt(), q.field(QStringLiteral("DESCRIERE")).asString(),
                    q.field(QStringLiteral("CATEGORIE")).asString(),
                    q.field(QStringLiteral("CUVINTECHEIE")).asString()});
    return out;
}

// Stops at the first failure, name before category, and reports the field along with the message.
// A text made only of blanks counts as missing, which agrees with the trimming done on save.
// Keywords are optional.
std::optional<EroareMeniu> ValidareMeniu(const IntrareMeniuKorvane& e)
{
    if (e.descriere.trimmed().isEmpty())
        return EroareMeniu{kMesajFaraDenumireMeniu, CampMeniu::Denumire};
    if (e.categorie.trimmed().isEmpty())
        return EroareMeniu{kMesajFaraCategorieMeniu, CampMeniu::Categorie};
    return std::nullopt;
}

int SalveazaMeniu(platform::db::Database& useri, platform::db::Transaction& tr, ModMeniu mod, const IntrareMeniuKorvane& e)
{
    // The id is taken before the insert because the row is written with it and the caller gets it
    // back; for a new entry e.id is ignored.
    const int id = mod == ModMeniu::Nou ? shell::ValoareGenerator(QStringLiteral("GEN_MENIUKORVANE_ID"), useri, tr, 1)
                                        : e.id;
    platform::db::Query q(tr);
    // Both statements use the same four parameter names, so the one chain of set() calls below
    // serves either. A column added to one must be added to the other and to the chain.
    q.setSql(mod == ModMeniu::Nou
                 ? QStringLiteral("insert into MENIUKORVANE (ID, DESCRIERE, CATEGORIE, CUVINTECHEIE) "
                                  "values (:ID, :DESCRIERE, :CATEGORIE, :CUVINTECHEIE)")
                 : QStringLiteral("update MENIUKORVANE set DESCRIERE = :DESCRIERE, CATEGORIE = :CATEGORIE, "
                                  "CUVINTECHEIE = :CUVINTECHEIE where ID = :ID"));
    q.set(QStringLiteral("ID"), id)
        .set(QStringLiteral("DESCRIERE"), e.descriere.trimmed())
        .set(QStringLiteral("CATEGORIE"), e.categorie.trimmed())
        .set(QStringLiteral("CUVINTECHEIE"), e.cuvinteCheie.trimmed());
    q.execute();
    return id;
}

} // namespace admin
