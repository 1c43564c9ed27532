/*
 * Lists, saves, deletes and grants warehouses through SQL on GESTIONAR and PERMISIUNI_GESTIUNI.
 * The three writers first turn down unusable input by returning false, then run their statements
 * inside writeOrRefuse on the caller's transaction and return its result. A save also questions
 * the database through refusalOf, in that same transaction, before it writes. The list only reads:
 * it builds its text from the options that are set, binds those same options and leaves the query
 * open for the caller to walk.
 */
#include "catalog/warehouses.h"
#include "catalog/name_prefix.h"
#include "catalog/refusable_write.h"

namespace catalog {

namespace {

const QString kTitluFereastra = QStringLiteral("Depozit/gestiune noua");
const QString kTitluDosar = QStringLiteral("Dosar gestiuni/depozit/terti");

// The statement must give one row with the number in its first column, as count(*) does even when
// nothing matches, because no end-of-rows test is made.
int countOf(platform::db::Transaction& tr, const QString& sql, const std::function<void(platform::db::Query&)>& bind)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    bind(q);
    q.execute();
    return q.field(0).asInt();
}

// The refusal of a save, checked in the write transaction.
std::optional<QString> refusalOf(platform::db::Transaction& tr, int modificare, const WarehouseFields& f)
{
    // Partner and warehouse share one key, so the same binding serves both counts.
    const auto byId = [&](platform::db::Query& q) { q.set("id", f.idGestionar); };
    if (countOf(tr, QStringLiteral("select count(*) from PARTENERI where IDPARTENER = :id"), byId) == 0)
        return QStringLiteral("Partenerul ales nu exista in dosarul de parteneri");
    // One count serves both cases: a new warehouse must find 0 rows, a change must find its row.
    const int existing = countOf(tr, QStringLiteral("select count(*) from GESTIONAR where IDGESTIONAR = :id"), byId);
    if (modificare == 0 && existing > 0)
        return QStringLiteral("Partenerul ales este deja gestiune/depozit");
    if (modificare != 0 && existing == 0)
        return QStringLiteral("Gestiunea nu mai exista in baza de date");
    // The warehouse's own row is left out, so saving it again under its old name is no clash. Case
    // is folded on both sides: "Depozit A" collides with "DEPOZIT A".
    const int sameName = countOf(tr,
                                 QStringLiteral("select count(*) from GESTIONAR where lower(DENUMIRE) = :nume "
                                                "and IDGESTIONAR <> :id"),
                                 [&](platform::db::Query& q) {
                                     q.set("nume", f.denumire.trimmed().toLower());
                                     q.set("id", f.idGestionar);
                                 });
    if (sameName > 0)
        return QStringLiteral("Exista deja o gestiune cu denumirea ") + f.denumire.trimmed();
    return std::nullopt;
}

} // namespace

void openWarehouseList(platform::db::Query& q, const WarehouseList& list)
{
    const PrefixCondition prefix = prefixCondition(QStringLiteral("DENUMIRE"), QStringLiteral("cauta"), list.search);
    QString sql = QStringLiteral("select g.*, iif(g.ISGEST = 'T', 1, 0) as STOCSOCIETATE from GESTIONAR g where g.IDGESTIONAR <> 0");
    // A null ARHIVAT counts as not archived.
    if (!list.arhivate)
        sql += QStringLiteral(" and coalesce(g.ARHIVAT, 0) = 0");
    // Tests that a user was given, not his number, so user 0 still narrows the list.
    if (list.doarAleUserului)
        sql += QStringLiteral(" and g.IDGESTIONAR in (select p.IDGESTIUNE from PERMISIUNI_GESTIUNI p where p.IDUSER = :iduser)");
    if (!prefix.sql.isEmpty())
        sql += QStringLiteral(" and ") + prefix.sql;
    q.setSql(sql + QStringLiteral(" order by lower(g.DENUMIRE)"));
    // The tests are repeated so that a parameter is bound exactly when its condition is in the
    // text.
    if (list.doarAleUserului)
        q.set("iduser", *list.doarAleUserului);
    if (!prefix.sql.isEmpty())
        q.set("cauta", prefix.value);
    q.open();
}

bool SalveazaGestiune(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int modificare, const WarehouseFields& f)
{
    if (f.idGestionar == 0) {
        mesaje.eroare(kTitluFereastra, QStringLiteral("Selectati partenerul din dosarul de parteneri"));
        return false;
    }
    if (f.denumire.trimmed().isEmpty()) {
        mesaje.eroare(kTitluFereastra, QStringLiteral("Introduceti denumirea gestiunii/depozitului"));
        return false;
    }
    return writeOrRefuse(wTr, mesaje, kTitluFereastra, [&] {
        // The throw leaves the lambda before the insert or update is set up, so the checks must
        // stay ahead of it.
        if (const auto refusal = refusalOf(wTr, modificare, f))
            throw Refusal{*refusal};
        platform::db::Query q(wTr);
        // Both texts use the same five parameter names, so one set of bindings serves either. The
        // update has the id only in its condition: a change cannot move a warehouse to another
        // partner.
        q.setSql(modificare == 0 ? QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ISGEST, COD, ARHIVAT) "
                                                  "values (:id, :denumire, :isgest, :cod, :arhivat)")
                                 : QStringLiteral("update GESTIONAR set DENUMIRE = :denumire, ISGEST = :isgest, COD = :cod, "
                                                  "ARHIVAT = :arhivat where IDGESTIONAR = :id"));
        q.set("id", f.idGestionar);
        q.set("denumire", f.denumire.trimmed());
        // The flag is stored as "T" or null; the list's iif turns the null into STOCSOCIETATE 0.
        if (f.stocSocietate)
            q.set("isgest", QStringLiteral("T"));
        else
            q.setNull("isgest");
        q.set("cod", f.cod.trimmed());
        q.set("arhivat", f.arhivat ? 1 : 0);
        q.execute();
    });
}

bool StergeGestiune(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int idGestionar, const QString& denumire)
{
    // Row 0 is turned down without a message, before the question is asked.
    if (idGestionar == 0)
        return false;
    if (!mesaje.confirma(kTitluDosar, QStringLiteral("Sigur stergeti gestiunea ") + denumire.trimmed() + QStringLiteral(" ?"), 3))
        return false;
    return writeOrRefuse(
        wTr, mesaje, kTitluDosar,
        [&] {
            platform::db::Query q(wTr);
            q.setSql(QStringLiteral("delete from GESTIONAR where IDGESTIONAR = :id"));
            q.set("id", idGestionar);
            q.execute();
        },
        QStringLiteral("Gestiunea ") + denumire.trimmed() +
            QStringLiteral(" este folosita in stocuri, documente sau conturi si nu poate fi stearsa. "
                           "Arhivati-o daca nu mai lucrati cu ea."));
}

bool AcordaGestiuni(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int idUser, const QString& numeOperator,
                    const QList<int>& gestiuni)
{
    // User 0 passes; only negative ids mean that none was chosen.
    if (idUser < 0 || numeOperator.trimmed().isEmpty()) {
        mesaje.eroare(kTitluDosar, QStringLiteral("Selectati operatorul caruia ii acordati drepturi pe gestiuni"));
        return false;
    }
    if (gestiuni.isEmpty()) {
        mesaje.eroare(kTitluDosar, QStringLiteral("Selectati gestiunile"));
        return false;
    }
    return writeOrRefuse(wTr, mesaje, kTitluDosar, [&] {
        platform::db::Query q(wTr);
        // Matching on the pair makes a grant repeatable: one that exists has its NUMEOPERATOR
        // written again instead of gaining a second row, and the same holds for an id listed
        // twice.
        q.setSql(QStringLiteral("update or insert into PERMISIUNI_GESTIUNI (IDUSER, IDGESTIUNE, NUMEOPERATOR) "
                                "values (:iduser, :idgest, :nume) matching (IDUSER, IDGESTIUNE)"));
        // One statement text serves all ids; for 4, 0, 7 it is executed for 4 and 7.
        for (int id : gestiuni) {
            if (id == 0)
                continue;
            q.set("iduser", idUser);
            q.set("idgest", id);
            q.set("nume", numeOperator.trimmed());
            q.execute();
        }
    });
}

} // namespace catalog
