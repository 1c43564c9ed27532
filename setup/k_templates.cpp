/*
 * Lists, checks, saves and deletes the rows of DESCGESTK. The check works on the struct alone and
 * the save does not call it, so a caller runs checkKTemplate first and saves only on an empty
 * answer. Saving runs inside ScrieInBaza, and deletion goes through the shared deleteRow.
 */
#include "setup/k_templates.h"

#include "setup/row_delete.h"
#include "shell/core/write_pattern.h"

#include <QStringList>

namespace setup {

void openKTemplates(platform::db::Query& q)
{
    QStringList columns{QStringLiteral("k.*")};
    // The suffix is pasted twice: CONTDIF reads k.IDCONTDIF and names the result DENCONTDIF. As a
    // subquery, an account missing from NCONT gives a null symbol, where an inner join would drop
    // the template.
    for (const char* c : {"CONTDIF", "CONTGEST", "CONTVEN", "CONTNEEXIG", "CONTCHET"})
        columns << QStringLiteral("(select first 1 DENCONT from NCONT n where n.IDCONT = k.ID%1) as DEN%1").arg(QLatin1String(c));
    q.setSql(QStringLiteral("select %1 from DESCGESTK k").arg(columns.join(QStringLiteral(", "))));
    q.open();
}

QString checkKTemplate(const KTemplate& t)
{
    if (t.denumire.trimmed().isEmpty())
        return QStringLiteral("Introduceti denumirea sablonului !!!");
    if (t.idContDif == 0)
        return QStringLiteral("Introduceti contul de diferente de pret !!!");
    if (t.idContGest == 0)
        return QStringLiteral("Introduceti contul de gestiune marfuri !!!");
    if (t.idContVen == 0)
        return QStringLiteral("Introduceti contul de venituri marfuri !!!");
    if (t.idContNeexig == 0)
        return QStringLiteral("Introduceti contul de TVA neexigibil !!!");
    if (t.idContChet == 0)
        return QStringLiteral("Introduceti contul de cheltuieli marfuri !!!");
    return {};
}

bool saveKTemplate(platform::db::Transaction& wTrans, shell::Mesaje& messages, const KTemplate& t, bool modify)
{
    return shell::ScrieInBaza(wTrans, messages, QString(), [&] {
        platform::db::Query q(wTrans);
        // Both statements use the same parameter names, so one block of bindings serves insert and
        // update.
        q.setSql(modify ? QStringLiteral("update DESCGESTK set DENUMIRE = :DENUMIRE, IDCONTDIF = :IDCONTDIF, "
                                         "IDCONTGEST = :IDCONTGEST, IDCONTVEN = :IDCONTVEN, IDCONTNEEXIG = :IDCONTNEEXIG, "
                                         "IDCONTCHET = :IDCONTCHET, ISACTIV = :ISACTIV where ID = :ID")
                        : QStringLiteral("insert into DESCGESTK (DENUMIRE, IDCONTDIF, IDCONTGEST, IDCONTVEN, IDCONTNEEXIG, "
                                         "IDCONTCHET, ISACTIV) values (:DENUMIRE, :IDCONTDIF, :IDCONTGEST, :IDCONTVEN, "
                                         ":IDCONTNEEXIG, :IDCONTCHET, :ISACTIV)"));
        // Trimmed as in checkKTemplate, so the stored name is the one that was tested for
        // emptiness.
        q.set("DENUMIRE", t.denumire.trimmed());
        q.set("IDCONTDIF", t.idContDif);
        q.set("IDCONTGEST", t.idContGest);
        q.set("IDCONTVEN", t.idContVen);
        q.set("IDCONTNEEXIG", t.idContNeexig);
        q.set("IDCONTCHET", t.idContChet);
        q.set("ISACTIV", t.activ ? 1 : 0);
        // The insert has no :ID parameter, so the id is bound for the update alone.
        if (modify)
            q.set("ID", t.id);
        q.execute();
    });
}

bool deleteKTemplate(platform::db::Transaction& wTrans, shell::Mesaje& messages, int id)
{
    return deleteRow(wTrans, messages, QString(), QStringLiteral("DESCGESTK"), QStringLiteral("ID"), id);
}

} // namespace setup
