/*
 * Writes the database rows of a payment order from lists of column-value pairs. insereaza and
 * actualizeaza turn such a list into one statement; valoriOrdin builds the list for the order
 * itself and scrieOrdinul picks insert or update. The remaining writers add the journal, budget
 * and category rows, which take their ids from the order, so idDoc and idJurnCont must be set
 * before they run. Nothing here commits: the writes run in the caller's transaction and stand or
 * fall with it.
 */
#include "treasury/order_posting.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

#include <QDate>
#include <QStringList>
#include <QTime>

namespace treasury {

using platform::db::Query;

// One list supplies the columns, the placeholders and the bound values, so they cannot drift
// apart: NROP and DATA give "(NROP,DATA) values (:NROP,:DATA)". The list needs at least one pair
// to form a valid statement. Only the table name passes through checkedIdentifier; the column
// names are joined as they are.
void insereaza(platform::db::Transaction& tr, const QString& tabela, const Valori& valori)
{
    QStringList coloane, parametri;
    for (const auto& [nume, valoare] : valori) {
        coloane << QLatin1String(nume);
        parametri << u':' + QLatin1String(nume);
    }
    Query q(tr);
    q.setSql(QStringLiteral("insert into ") + platform::db::checkedIdentifier(tabela) + QStringLiteral(" (")
             + coloane.join(u',') + QStringLiteral(") values (") + parametri.join(u',') + u')');
    for (const auto& [nume, valoare] : valori)
        q.setVariant(QLatin1String(nume), valoare);
    q.execute();
}

void actualizeaza(platform::db::Transaction& tr, const QString& tabela, const Valori& valori, const char* cheie, int id)
{
    QStringList perechi;
    for (const auto& [nume, valoare] : valori)
        perechi << QLatin1String(nume) + QStringLiteral("=:") + QLatin1String(nume);
    Query q(tr);
    // The key has a placeholder name of its own, so a list that also holds the key column would
    // not share one parameter between the new value and the searched one.
    q.setSql(QStringLiteral("update ") + platform::db::checkedIdentifier(tabela) + QStringLiteral(" set ") + perechi.join(u',')
             + QStringLiteral(" where ") + QLatin1String(cheie) + QStringLiteral("=:cheieRandului"));
    for (const auto& [nume, valoare] : valori)
        q.setVariant(QLatin1String(nume), valoare);
    q.set("cheieRandului", id);
    q.execute();
}

// Binds a single parameter, so `sql` may name only `parametru`, written without its colon.
void executa(platform::db::Transaction& tr, const QString& sql, const char* parametru, const QVariant& valoare)
{
    Query q(tr);
    q.setSql(sql);
    q.setVariant(QLatin1String(parametru), valoare);
    q.execute();
}

// The false case gives an invalid QVariant in place of the value. `v` is evaluated before the call
// whatever the condition, so computing it must be possible in both cases.
QVariant nulDacaNu(bool conditie, const QVariant& v)
{
    return conditie ? v : QVariant();
}

// IDDOC and STATUSORDIN are left out on purpose of the shared list: scrieOrdinul adds them for an
// insert only, so an update keeps the status the row already has.
Valori valoriOrdin(const IncomingOrder& o, const ContextSalvare& c, const QString& tipOrdin)
{
    // " RON" is appended to the amount in words only for a new order; a modified one is written as
    // it stands, so a text that already ends in RON does not get it twice. SAPTAMINA is the ISO
    // week, which can be 52 or 53 in the first days of January.
    return {{"NROP", o.nrDoc.trimmed()}, {"TIPORDIN", tipOrdin}, {"DATA", o.data}, {"VALOARE", o.sumaRon},
            {"SUMAINLITERE", o.modificare == 0 ? o.sumaInLitere.trimmed() + QStringLiteral(" RON") : o.sumaInLitere.trimmed()},
            {"CONTPLATA", o.contBancar.trimmed()}, {"BANCA", o.banca.trimmed()}, {"BENEFICIAR", o.platitor.trimmed()},
            {"CONTBENEFICIAR", o.dinContul.trimmed()}, {"BANCABENEFICIAR", o.deLaBanca.trimmed()},
            {"IDCONTD", o.idContDebit}, {"IDCONTC", o.idContCredit}, {"IDPART", o.idPartener},
            {"EXPLICATII", o.reprezentand.trimmed()}, {"IDJURNCONT", o.idJurnCont}, {"SAPTAMINA", o.data.weekNumber()},
            {"CODFISCAL", o.codFiscal.trimmed()}, {"OPERATOR", c.utilizator}, {"DATAOP", QDate::currentDate()},
            {"ORAOP", QTime::currentTime()}, {"IDCONTBANCAR", o.idContBancar}, {"REZOLVAT", 0},
            {"IDNOTA", o.idNota}, {"NRNOTA", o.nrNota}, {"IDCONTCOMISION", o.idContComision}, {"COMISION", o.comision},
            {"COMISIONVAL", o.comisionVal}, {"IDLUCRARE", o.idLucrare}, {"VALINVALUTA", o.sumaValuta},
            {"CURSVALUTAR", o.curs}, {"SIMBOLMONEDA", o.simbolMoneda}, {"IDCONTVIRAMENTE", o.idContViramente},
            {"IDPLANIFICATOR", 0}, {"IDCONTGEST", o.idContGest}, {"IDCLASIF", o.idClasificare},
            {"IDCENTRUCOST", o.idCentruCost}, {"IDPARTCORESP", o.idPartenerCorespondent}, {"IDCONTRACT", o.idContract},
            {"SURSEPROPRII", o.surseProprii ? 1 : 0}, {"SWIFT", o.swift.trimmed()}, {"IDCATEGCOMISION", o.idCategComision},
            {"ORDONATOR", o.ordonator.trimmed()}, {"ISOPERAT", o.genereazaNota ? 1 : 0}};
}

void scrieOrdinul(const IncomingOrder& o, const ContextSalvare& c, const Valori& valori, const QString& statusNou)
{
    if (o.modificare != 0) {
        actualizeaza(c.wTrans, QStringLiteral("ORDINEDEPLATA"), valori, "IDDOC", o.idDoc);
        return;
    }
    // The list comes in as const, so the two insert-only columns go into a copy. No id is
    // generated here: o.idDoc must already hold the new order's number.
    Valori toate = valori;
    toate.prepend({"STATUSORDIN", statusNou});
    toate.prepend({"IDDOC", o.idDoc});
    insereaza(c.wTrans, QStringLiteral("ORDINEDEPLATA"), toate);
}

QString tabelaLunii(const QString& baza, const ContextSalvare& c)
{
    // The parts are simply joined, so the month needs its leading zero: JURNGEST with "03" and
    // "2024" gives JURNGEST032024.
    return platform::db::checkedIdentifier(baza + c.luna + c.an);
}

bool cheltuiala(const QString& simbol)
{
    // Only the first character after trimming counts: " 628" is true, "4426" and an empty symbol
    // are false.
    return simbol.trimmed().startsWith(u'6');
}

// Writes both rows whatever the accounts are; testing for an expense account is left to the
// caller. `valoare` goes unchanged into both, so the journal and the budget show the same amount.
void scrieGestiuneSiBuget(const IncomingOrder& o, const ContextSalvare& c, double valoare, int idContDebit, int idContCredit,
                          const QString& tipDocument, const QString& obs, const QString& explicatiiBuget)
{
    const QDate azi = QDate::currentDate();
    // The table follows the working month held in `c`, not the order's date. IDCONTD takes the
    // management account from the order, while IDCONTDEBIT and IDCONTCREDIT take the accounts
    // passed in. OBS is cut to 200 characters.
    insereaza(c.wTrans, tabelaLunii(QStringLiteral("JURNGEST"), c),
              {{"IDJURNCONT", o.idJurnCont}, {"NRDOC", o.nrDoc.trimmed()}, {"DATA", o.data}, {"VALOARE", valoare},
               {"IDCOMANDA", 0}, {"CODBARE", QString()}, {"IDCONTD", o.idContGest}, {"IDCLASIFD", o.idClasificare},
               {"IDGESTD", o.idCentruCost}, {"IDPRODD", QStringLiteral("-")}, {"IDPRODC", QStringLiteral("-")},
               {"IDCONTC", c.centruDeContare}, {"IDCLASIFC", 0}, {"IDGESTC", 0}, {"ISCONTA", QStringLiteral("T")},
               {"IDPARTD", o.idPartener}, {"IDPARTC", o.idPartener}, {"OBS", obs.left(200)},
               {"IDCONTDEBIT", idContDebit}, {"IDCONTCREDIT", idContCredit}, {"TIPDOCUMENT", tipDocument},
               {"IDDOC", o.idDoc}, {"CODDOC", 5}, {"OPERATOR", c.utilizator}, {"DATAOP", azi},
               {"ORAOP", QTime::currentTime()}});
    // Here the month and year come from the order's own date. ALTEEXPLICATII is cut to 100
    // characters, but `explicatiiBuget` is stored at full length, so the caller has to keep it
    // within the column.
    insereaza(c.wTrans, QStringLiteral("BUGETACHIZITII"),
              {{"IDCENTRUCOST", o.idCentruCost}, {"IDCLASIFICARE", o.idClasificare}, {"SUMACHELT", valoare},
               {"INCADRARECHELT", tipDocument}, {"DATA", o.data}, {"LUNA", o.data.month()}, {"ANUL", o.data.year()},
               {"ALTEEXPLICATII", o.reprezentand.trimmed().left(100)}, {"OPERATOR", c.utilizator}, {"DATAOP", azi},
               {"ORAOP", QTime::currentTime()}, {"TIPDOC", QStringLiteral("Ordin de plata")}, {"IDINDEXDOC", o.idDoc},
               {"NRDOC", o.nrDoc.trimmed()}, {"FURNIZOR", o.platitor.trimmed()}, {"EXPLICATII", explicatiiBuget}});
}

shell::RandJurnalDocument liniaComisionului(const IncomingOrder& o, const shell::RandJurnalDocument& baza, int idContC)
{
    // Fields not overwritten below keep the values of `baza`, so it must be filled in before the
    // call; `baza` itself stays unchanged.
    shell::RandJurnalDocument r = baza;
    r.pozitia = 2;
    r.idContD = o.idContComision;
    r.idContC = idContC;
    r.valoare = o.comision;
    r.valInValuta = o.comisionVal;
    return r;
}

void marcheazaNotaGenerata(const IncomingOrder& o, const ContextSalvare& c)
{
    Query q(c.wTrans);
    q.setSql(QStringLiteral("update ORDINEDEPLATA set IDJURNCONT=:IDJURNCONT,ISOPERAT=1 where IDDOC=:IDDOC"));
    q.set("IDJURNCONT", o.idJurnCont);
    q.set("IDDOC", o.idDoc);
    q.execute();
    // The settlement rows are found by IDDOCTREZ, which holds the order's IDDOC. Both parameters
    // are bound again because setSql has replaced the statement; an order without settlements
    // matches no row here.
    q.setSql(QStringLiteral("update PTREZORERIE set IDJURNCONTNEW=:IDJURNCONT where IDDOCTREZ=:IDDOC"));
    q.set("IDJURNCONT", o.idJurnCont);
    q.set("IDDOC", o.idDoc);
    q.execute();
}

// What is common to the document (number, date, rate, journal id, explanation) comes from the
// order, and what differs between rows comes from `r`. A call adds a row and never replaces one,
// so rewriting a split means deleting the old rows first.
void scrieRandCategorie(const IncomingOrder& o, const ContextSalvare& c, const RandCategorie& r)
{
    insereaza(c.wTrans, QStringLiteral("TREZORERIEPOZ"),
              {{"IDDOCTREZ", o.idDoc}, {"NRDOC", o.nrDoc.trimmed()}, {"DATADOC", o.data}, {"TIPDOC", r.tipDocument},
               {"TIPOPERATIUNE", r.tipOperatiune}, {"IDCONTDEBIT", r.idContDebit}, {"IDCONTCREDIT", r.idContCredit},
               {"SUMADOC", r.sumaDoc}, {"SUMADOCVAL", r.sumaDocVal}, {"CURSVAL", o.curs}, {"IDPARTD", r.idPartD},
               {"IDPARTC", r.idPartC}, {"IDCATEGORIE", r.idCategorie}, {"CURENT", r.curent}, {"CURENTVAL", r.curentVal},
               {"IDJURNCONT", o.idJurnCont}, {"OPERATOR", c.utilizator}, {"DATAOP", QDate::currentDate()},
               {"ORAOP", QTime::currentTime()}, {"EXPLICATII", o.platitor.trimmed() + u' ' + o.reprezentand.trimmed()},
               {"INCADRARE", r.incadrare}});
}

} // namespace treasury
