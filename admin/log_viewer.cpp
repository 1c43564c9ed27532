/*
 * Builds the queries over the two log tables from one FiltruJurnal; the caller opens them. The SQL
 * text and the parameter values are made by separate helpers that must agree on which dates are
 * present.
 */
#include "admin/log_viewer.h"

namespace admin {

namespace {

const char* coloanaOptiunii(const QString& optiune)
{
    static const std::pair<const char*, const char*> coloane[] = {
        {"Modul", "MODUL"},         {"Referinta", "REFERIRE"}, {"Descriere", "DESCRIERE"},
        {"Operatie", "OPERATIE"},   {"Operator", "UTILIZATOR"}, {"Statia de lucru", "STATIADELUCRU"},
    };
    for (const auto& [text, coloana] : coloane)
        if (optiune == QLatin1String(text))
            return coloana;
    // An unknown option falls back to the module column. Only names from this table reach the SQL
    // text, never the option itself.
    return "MODUL";
}

QString conditiiData(const FiltruJurnal& f)
{
    QString sql;
    if (f.deLa.isValid())
        sql += QStringLiteral(" and DATAOP>=:datai ");
    if (f.pinaLa.isValid())
        sql += QStringLiteral(" and DATAOP<=:dataf ");
    return sql;
}

void legaFiltrul(platform::db::Query& q, const FiltruJurnal& f)
{
    // Matches the start of the column, ignoring case: "Fact" becomes "fact%". An empty text leaves
    // "%", which lets through every non-null value.
    q.set("param", f.text.trimmed().toLower() + QLatin1Char('%'));
    // These tests must mirror conditiiData, so that a date is bound exactly when its placeholder
    // is in the text.
    if (f.deLa.isValid())
        q.set("datai", f.deLa);
    if (f.pinaLa.isValid())
        q.set("dataf", f.pinaLa);
}

} // namespace

const QStringList& OptiuniFiltruJurnal()
{
    static const QStringList optiuni = {QStringLiteral("Modul"),    QStringLiteral("Referinta"),
                                        QStringLiteral("Descriere"), QStringLiteral("Operatie"),
                                        QStringLiteral("Operator"),  QStringLiteral("Statia de lucru")};
    return optiuni;
}

void InterogareOperatii(platform::db::Query& q, const FiltruJurnal& f)
{
    const QString inceput = f.toate ? QStringLiteral(" select * from LOGINREGISTRARI ")
                                    : QStringLiteral(" select  first 10000 * from LOGINREGISTRARI ");
    q.setSql(inceput + QStringLiteral(" where lower(%1) like :param ").arg(QLatin1String(coloanaOptiunii(f.optiune)))
             + conditiiData(f));
    legaFiltrul(q, f);
}

void InterogareIntrari(platform::db::Query& q, const FiltruJurnal& f)
{
    // Searches by user name only; the optiune and toate fields have no effect here, and the
    // 10000-row limit stays.
    q.setSql(QStringLiteral("select first 10000 * from LOGURIUSERI where lower(NUME) like :param ") + conditiiData(f));
    legaFiltrul(q, f);
}

} // namespace admin
