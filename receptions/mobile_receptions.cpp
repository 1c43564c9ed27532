/*
 * Works on the scanner rows of RECEPTIICODBARE that are not yet taken over: it lists them, turns a
 * picked one into a reception line, and marks or deletes it. The list leaves out rows whose
 * CODOPERATOR equals the window's key, so holdMobileRow under that same key takes a row off the
 * window's list and releaseMobileRow brings it back. The three writes share setMark and run in the
 * caller's transaction; nothing here commits.
 */
#include "receptions/mobile_receptions.h"

#include "receptions/reception_lookups.h"

namespace receptions {

namespace {

// Pairs each filter caption with the column it searches. The captions go to the window and the
// columns stay here, so prepareMobileList can map one to the other.
const QList<std::pair<QString, QString>>& options()
{
    static const QList<std::pair<QString, QString>> o{
        {QStringLiteral("Cod articol"), QStringLiteral("r.IDPROD")},
        {QStringLiteral("Denumire articol"), QStringLiteral("p.DENUMIRE")},
        {QStringLiteral("Cod bare furnizor"), QStringLiteral("r.CODBAREEXTERN")},
        {QStringLiteral("Cod bare lot"), QStringLiteral("r.CODBARELOT")},
        {QStringLiteral("Furnizor"), QStringLiteral("f.DENUMIRE")},
    };
    return o;
}

// Binds K only when the statement names it, which lets the release and the delete pass an empty
// variant through the same helper.
void setMark(platform::db::Transaction& wTr, const QString& sql, int id, const QVariant& key)
{
    platform::db::Query q(wTr);
    q.setSql(sql);
    q.set("ID", id);
    if (q.hasParam("K"))
        q.setVariant("K", key);
    q.execute();
}

} // namespace

const QStringList& mobileFilterOptions()
{
    static const QStringList captions = [] {
        QStringList c;
        for (const auto& o : options())
            c << o.first;
        return c;
    }();
    return captions;
}

// A caption that is not in the list leaves the first column, r.IDPROD, in force.
void prepareMobileList(platform::db::Query& q, const MobileFilter& f)
{
    // the column comes from the fixed list, never from the typed text
    QString column = options().first().second;
    for (const auto& [caption, c] : options())
        if (caption == f.option)
            column = c;
    q.setSql(QStringLiteral(
                 "select r.*, p.DENUMIRE, p.PARITATE, p.CTC, p.GREUTATE, p.PRETIMPLICIT, f.DENUMIRE as FURNIZOR, "
                 "u.DENUMIRE as UM, u.IDUM, p.IDUMSEC, s.DENUMIRE as UMSEC from RECEPTIICODBARE r "
                 "join PRODUSE p on p.IDPROD = r.IDPROD join PARTENERI f on f.IDPARTENER = r.IDPARTENER "
                 "join UM u on u.IDUM = p.IDUM join UM s on s.IDUM = p.IDUMSEC "
                 "where r.ISPRELUAT = 0 and (r.CODOPERATOR is null or r.CODOPERATOR <> :K) "
                 "and lower(%1) like :T%2 order by r.ID")
                 .arg(column, f.allSuppliers ? QString() : QStringLiteral(" and r.IDPARTENER = :P")));
    // The typed text becomes a prefix pattern: " Ab " gives "ab%", matching the lower() around the
    // column. Empty text gives "%", which still drops rows where the column is null.
    q.set("K", f.windowKey).set("T", f.text.trimmed().toLower() + u'%');
    // The :P placeholder is in the SQL only when one supplier is asked for, so it is bound under
    // the same condition.
    if (!f.allSuppliers)
        q.set("P", f.supplier);
}

ReceptionLine lineFromMobile(const shell::PickedRow& row, double rate, double vatRate)
{
    ReceptionLine l = emptyLine(rate);
    l.idprod = row.text(QStringLiteral("IDPROD"));
    l.denumire = row.text(QStringLiteral("DENUMIRE"));
    l.um = l.umrecept = row.text(QStringLiteral("UM"));
    // The rate arrives as a percentage and is kept as a fraction: 19 becomes 0.19.
    l.tvap = vatRate / 100;
    l.idum = row.integer(QStringLiteral("IDUM"));
    l.idumrecept = row.integer(QStringLiteral("IDUMSEC"));
    // The single scanned quantity starts all three quantities of the line.
    l.cantitate = l.cantdoc = l.cantumrecept = row.number(QStringLiteral("CANTITATE"));
    l.greutate = row.number(QStringLiteral("GREUTATE"));
    l.bazapret = row.text(QStringLiteral("PRETIMPLICIT"));
    l.idReceptMobile = row.integer(QStringLiteral("ID"));
    // A null REVIZIE leaves the value emptyLine gave; the same holds for SARJA below.
    if (!row.value(QStringLiteral("REVIZIE")).isNull())
        l.revizie = row.value(QStringLiteral("REVIZIE")).toString();
    l.isctc = row.text(QStringLiteral("CTC")) == QStringLiteral("T");
    l.codbarec = row.value(QStringLiteral("CODBARELOT")).toString();
    l.codbarefurn = row.value(QStringLiteral("CODBAREEXTERN")).toString();
    if (!row.value(QStringLiteral("SARJA")).isNull())
        l.sarja = row.value(QStringLiteral("SARJA")).toString();
    return l;
}

void holdMobileRow(platform::db::Transaction& wTr, int id, const QString& windowKey)
{
    setMark(wTr, QStringLiteral("update RECEPTIICODBARE set CODOPERATOR = :K where ID = :ID"), id, windowKey);
}

void releaseMobileRow(platform::db::Transaction& wTr, int id)
{
    setMark(wTr, QStringLiteral("update RECEPTIICODBARE set CODOPERATOR = null where ID = :ID"), id, {});
}

void deleteMobileRow(platform::db::Transaction& wTr, int id)
{
    setMark(wTr, QStringLiteral("delete from RECEPTIICODBARE where ID = :ID"), id, {});
}

} // namespace receptions
