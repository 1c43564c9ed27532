/*
 * Loads, checks and saves currency opening rows for either of two tables; tableOf and a
 * per-partner flag fit the same SQL to both. checkCurrencyOpening works on the edited rows alone,
 * without the database. saveCurrencyOpening does not call it, so the caller has to run the check
 * first. The save finds removed rows through the UPG column, which is null before the write and
 * 'T' on each row written. Its `loadedPrefix` must be the prefix the rows were opened with,
 * because it bounds what may be deleted.
 */
#include "setup/currency_opening.h"

#include "shell/core/write_pattern.h"

namespace setup {

namespace {

QString tableOf(CurrencyBalances t)
{
    return t == CurrencyBalances::PerAccount ? QStringLiteral("SOLDURIVALUTA") : QStringLiteral("SOLDURIVALUTAPART");
}

bool allZero(const CurrencyOpeningRow& r)
{
    // An empty cell counts as zero here, since a null QVariant converts to 0. A row passes as soon
    // as one of the four amounts is not zero.
    return r.soldId.toDouble() == 0 && r.soldIc.toDouble() == 0 && r.rulajPd.toDouble() == 0 && r.rulajPc.toDouble() == 0;
}

QString position(int i)
{
    // Messages count rows from 1, so index 0 is shown as position 1.
    return QString::number(i + 1);
}

} // namespace

void openCurrencyOpening(platform::db::Query& q, CurrencyBalances table, int year, const QString& prefix)
{
    const bool part = table == CurrencyBalances::PerPartner;
    // The partner is joined with a left join, so a balance whose partner is not in PARTENERI is
    // still listed, with PARTENER null.
    q.setSql(QStringLiteral("select n.IDCONT, n.DENCONT as SIMBOL, n.DENUMIRE, n.TIPCONT as TIP, n.FELCONT as PARINTE, "
                            "s.SOLDID as SIDEBITORVAL, s.SOLDIC as SICREDITORVAL, s.RULAJPD as RPDEBITORVAL, "
                            "s.RULAJPC as RPCREDITORVAL, s.SIMBOLMONEDA as MONEDA%1 "
                            "from %2 s join NCONT n on n.IDCONT = s.IDCONT%3 "
                            "where s.ANUL = :an and s.ISSOLDINI = 1 and n.DENCONT starting with :f "
                            "order by n.DENCONT")
                 .arg(part ? QStringLiteral(", s.IDPARTENER, trim(p.DENUMIRE) as PARTENER") : QString(), tableOf(table),
                      part ? QStringLiteral(" left join PARTENERI p on p.IDPARTENER = s.IDPARTENER") : QString()));
    q.set("an", year);
    q.set("f", prefix.trimmed());
    q.open();
}

QString checkCurrencyOpening(CurrencyBalances table, const QVector<CurrencyOpeningRow>& rows)
{
    if (table == CurrencyBalances::PerAccount) {
        // The currency plays no part in this test: an account entered once in EUR and once in USD
        // is refused, because the save keeps one row per account and year. The three separate
        // passes rank the refusals, so a duplicate at position 5 is reported before an empty row
        // at position 2.
        for (int i = 0; i < rows.size(); ++i)
            for (int j = 0; j < i; ++j)
                if (rows.at(j).idCont == rows.at(i).idCont)
                    return QStringLiteral(" Contul ") + rows.at(i).simbol + QStringLiteral(" este deja introdus!");
        for (int i = 0; i < rows.size(); ++i)
            if (allZero(rows.at(i)))
                return QStringLiteral("La pozitia ") + position(i) + QStringLiteral(" nu ati introdus nici un sold initial sau rulaj!");
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).moneda.trimmed().isEmpty())
                return QStringLiteral("La pozitia ") + position(i) + QStringLiteral(" nu ati selectat moneda!");
        return {};
    }
    // Here partner, currency and duplicates are tested row by row, so the earliest row with a
    // problem is reported. Rows without amounts are looked for only after every row has passed
    // these tests.
    for (int i = 0; i < rows.size(); ++i) {
        const CurrencyOpeningRow& r = rows.at(i);
        if (r.idPartener == 0)
            return QStringLiteral(" La pozitia  ") + position(i) + QStringLiteral(" nu ati introdus partenerul!");
        if (r.moneda.trimmed().isEmpty())
            return QStringLiteral(" La pozitia  ") + position(i) + QStringLiteral(" nu ati introdus moneda !!!");
        for (int j = i + 1; j < rows.size(); ++j)
            if (rows.at(j).idCont == r.idCont && rows.at(j).idPartener == r.idPartener)
                return QStringLiteral(" Partenerul ") + rows.at(j).partener + QStringLiteral(" la contul ") + rows.at(j).simbol
                       + QStringLiteral(" este deja introdus!");
    }
    for (int i = 0; i < rows.size(); ++i)
        if (allZero(rows.at(i)))
            return QStringLiteral("La pozitia ") + position(i) + QStringLiteral(" nu ati introdus nici un sold initial sau rulaj!");
    return {};
}

bool saveCurrencyOpening(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& title,
                         CurrencyBalances table, const QVector<CurrencyOpeningRow>& rows,
                         const shell::WorkingContext& ctx, const QString& loadedPrefix)
{
    const QString t = tableOf(table);
    const bool part = table == CurrencyBalances::PerPartner;
    const int an = ctx.AnulCurent.toInt();
    bool ok = shell::ScrieInBaza(wTrans, messages, title, [&] {
        platform::db::Query q(wTrans);
        // The marks are cleared for all years, while the delete in the last step is limited to the
        // working year.
        q.setSql(QStringLiteral("update %1 set UPG = null where ISSOLDINI = 1").arg(t));
        q.execute();
    });
    // The call stands to the left of `&& ok` so that this step runs even after a failed one; the
    // other order would skip it.
    ok = shell::ScrieInBaza(wTrans, messages, title, [&] {
             platform::db::Query q(wTrans);
             // The currency is not in the match, so changing an account from EUR to USD overwrites
             // its row. ISSOLDINI is in the match, which keeps rows that are not opening rows from
             // being overwritten.
             q.setSql(QStringLiteral("update or insert into %1 (IDCONT%2, SOLDID, SOLDIC, RULAJPD, RULAJPC, SIMBOLMONEDA, "
                                     "IDLUNA, LUNA, ANUL, ISSOLDINI, UPG) values (:IDCONT%3, :SOLDID, :SOLDIC, :RULAJPD, "
                                     ":RULAJPC, :SIMBOLMONEDA, :IDLUNA, :LUNA, :ANUL, 1, 'T') "
                                     "matching (IDCONT, ISSOLDINI, ANUL%4)")
                          .arg(t, part ? QStringLiteral(", IDPARTENER") : QString(),
                               part ? QStringLiteral(", :IDPARTENER") : QString(),
                               part ? QStringLiteral(", IDPARTENER") : QString()));
             for (const CurrencyOpeningRow& r : rows) {
                 q.set("IDCONT", r.idCont);
                 if (part)
                     q.set("IDPARTENER", r.idPartener);
                 q.setVariant("SOLDID", r.soldId);
                 q.setVariant("SOLDIC", r.soldIc);
                 q.setVariant("RULAJPD", r.rulajPd);
                 q.setVariant("RULAJPC", r.rulajPc);
                 q.set("SIMBOLMONEDA", r.moneda.trimmed());
                 q.set("IDLUNA", ctx.IdLunaCurenta);
                 q.set("LUNA", ctx.LunaCurenta.toInt());
                 q.set("ANUL", an);
                 q.execute();
             }
         }) && ok;
    ok = shell::ScrieInBaza(wTrans, messages, title, [&] {
             platform::db::Query q(wTrans);
             // Rows still unmarked are those the user removed, but only within the list that was
             // loaded. With prefix "512", a removed 5124 is deleted, while an opening row of 531
             // stays although it is unmarked too.
             q.setSql(QStringLiteral("delete from %1 s where s.UPG is null and s.ISSOLDINI = 1 and s.ANUL = :an and exists "
                                     "(select 1 from NCONT n where n.IDCONT = s.IDCONT and n.DENCONT starting with :f)")
                          .arg(t));
             q.set("an", an);
             q.set("f", loadedPrefix.trimmed());
             q.execute();
         }) && ok;
    return ok;
}

} // namespace setup
