/*
 * Lists, checks, stores and looks up the treasury categories kept in CATEGORIITREZ. The functions
 * work on a query or transaction given by the caller and do not commit, so the caller decides when
 * a change becomes final. Saving does no checking of its own, so verificaCategorie has to be
 * called before salveazaCategorie. Codes are stored trimmed and compared in lower case, which
 * makes "cur" and " CUR " the same code.
 */
#include "treasury/treasury_categories.h"

#include <QDate>
#include <QTime>

namespace treasury {

void InterogareCategorii(platform::db::Query& q, const QString& cod, const QString& denumire, int modAlegere,
                         const QString& aplicabil, bool arhivate)
{
    QString sql = QStringLiteral(" select a.* from CATEGORIITREZ a where lower(a.CODCATEG) like :CODCATEG and  "
                                 "lower(a.DENCATEG) like  :DENCATEG  ");
    // Kept in a variable because the condition and its parameter must appear together: :APLICABIL
    // may be set only when the SQL contains it.
    const bool felul = modAlegere != 0 && modAlegere != 17;
    if (felul)
        sql += QStringLiteral(" and a.APLICABIL=:APLICABIL ");
    if (!arhivate)
        sql += QStringLiteral(" and a.arhivat=0 ");
    q.setSql(sql);
    // Searches by the beginning of the text; an empty field becomes "%" and does not narrow the
    // list.
    q.set("CODCATEG", cod.trimmed().toLower() + u'%');
    q.set("DENCATEG", denumire.trimmed().toLower() + u'%');
    if (felul)
        q.set("APLICABIL", aplicabil);
    q.open();
}

// The required fields are checked first, so the database is queried only for a category that is
// complete.
std::optional<QString> verificaCategorie(platform::db::Transaction& tr, const CategorieTrezorerie& c)
{
    if (c.cod.trimmed().isEmpty())
        return QStringLiteral("Introduceti codul categoriei ");
    if (c.aplicabil.isEmpty())
        return QStringLiteral("Selectati la ce se aplica categoria ");
    if (c.denumire.trimmed().isEmpty())
        return QStringLiteral("Introduceti denumirea categoriei ");
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from CATEGORIITREZ where lower(CODCATEG)=:param1 and id<>:id "));
    q.set("param1", c.cod.trimmed().toLower());
    // Leaves the edited row out of the comparison, so it can keep its code; a new category has id
    // 0.
    q.set("id", c.id);
    q.open();
    if (!q.eof())
        return QStringLiteral("Codul categoriei trebuie sa fie unic in baza de date ! Codul introdus exista !");
    return std::nullopt;
}

void salveazaCategorie(platform::db::Transaction& tr, const CategorieTrezorerie& c, const QString& utilizator)
{
    platform::db::Query q(tr);
    // Id 0 means a new row, which receives no id here. Only the update names :id, so only that
    // branch sets it.
    if (c.id == 0) {
        q.setSql(QStringLiteral("insert into CATEGORIITREZ (CODCATEG,DENCATEG,aplicabil,OPERATOR,DATAOP,ORAOP) values "
                                "(:CODCATEG,:DENCATEG,:aplicabil,:OPERATOR,:DATAOP,:ORAOP)"));
    } else {
        q.setSql(QStringLiteral("update CATEGORIITREZ set CODCATEG=:CODCATEG,DENCATEG=:DENCATEG,aplicabil=:aplicabil,"
                                "OPERATOR=:OPERATOR,DATAOP=:DATAOP,ORAOP=:ORAOP where id=:id "));
        q.set("id", c.id);
    }
    // Both statements use the same parameter names from here on; a column added to one needs
    // adding to the other.
    q.set("CODCATEG", c.cod.trimmed());
    q.set("DENCATEG", c.denumire.trimmed());
    q.set("aplicabil", c.aplicabil);
    q.set("OPERATOR", utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.execute();
}

void stergeCategorie(platform::db::Transaction& tr, int id)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from CATEGORIITREZ where id=:id "));
    q.set("id", id);
    q.execute();
}

// Runs one statement once per id with fresh values; an empty list changes nothing.
void arhiveazaCategorii(platform::db::Transaction& tr, const QList<int>& ids, bool arhivat)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("update categoriitrez set arhivat=:arhivat where ID=:ID"));
    for (int id : ids) {
        q.set("arhivat", arhivat ? 1 : 0);
        q.set("ID", id);
        q.execute();
    }
}

// A blank code returns nothing without querying. The kind is compared only when one is given.
std::optional<CategorieTrezorerie> categorieDupaCod(platform::db::Transaction& tr, const QString& cod, const QString& aplicabil)
{
    if (cod.trimmed().isEmpty())
        return std::nullopt;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from CATEGORIITREZ  where lower(CODCATEG)=:param")
             + (aplicabil.isEmpty() ? QString() : QStringLiteral(" and APLICABIL=:APLICABIL ")));
    q.set("param", cod.trimmed().toLower());
    if (!aplicabil.isEmpty())
        q.set("APLICABIL", aplicabil);
    q.open();
    if (q.eof())
        return std::nullopt;
    // The values follow the field order of CategorieTrezorerie (id, code, name, kind), so
    // reordering the struct would mix them up.
    return CategorieTrezorerie{q.field("ID").asInt(), q.field("CODCATEG").asString().trimmed(),
                               q.field("DENCATEG").asString().trimmed(), q.field("APLICABIL").asString().trimmed()};
}

} // namespace treasury
