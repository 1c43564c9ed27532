/*
 * Turns one RandJurnGest into an insert into the ledger table of a given month. Empty texts are
 * normalised on the way, over-long ones are cut, and the operator and time of writing are added.
 * The insert runs on the caller's transaction, which this code does not commit, so the row can
 * stand or fall with the caller's other writes.
 */
#include "shell/core/management_journal.h"

#include "platform/db/row_writes.h"

#include <QTime>

namespace shell {

namespace {

// An invalid QVariant is written as SQL NULL, so an absent code is not stored as an empty string.
QVariant nulDacaGol(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

} // namespace

void scrieRandJurnGest(platform::db::Transaction& tr, const QString& sufixLuna, const RandJurnGest& r,
                       const QString& utilizator)
{
    // Empty texts are treated in two ways: bar code, debit and credit become null, while the
    // product ids become "-", the same mark the struct starts with. DATAOP and ORAOP come from
    // this computer's clock, not the server's.
    platform::db::ColumnValues valori = {
        {QStringLiteral("IDJURNCONT"), r.idJurnCont},
        {QStringLiteral("NRDOC"), r.nrDoc},
        {QStringLiteral("DATA"), r.data},
        {QStringLiteral("VALOARE"), r.valoare},
        {QStringLiteral("IDCOMANDA"), r.idComanda},
        {QStringLiteral("CODBARE"), nulDacaGol(r.codBare)},
        {QStringLiteral("IDCONTD"), r.idContD},
        {QStringLiteral("IDCLASIFD"), r.idClasifD},
        {QStringLiteral("IDGESTD"), r.idGestD},
        {QStringLiteral("IDPRODD"), r.idProdD.isEmpty() ? QStringLiteral("-") : r.idProdD},
        {QStringLiteral("IDCONTC"), r.idContC},
        {QStringLiteral("IDCLASIFC"), r.idClasifC},
        {QStringLiteral("IDGESTC"), r.idGestC},
        {QStringLiteral("IDPRODC"), r.idProdC.isEmpty() ? QStringLiteral("-") : r.idProdC},
        {QStringLiteral("DEBIT"), nulDacaGol(r.debit)},
        {QStringLiteral("CREDIT"), nulDacaGol(r.credit)},
        {QStringLiteral("ISCONTA"), r.isConta},
        {QStringLiteral("IDPARTD"), r.idPartD},
        {QStringLiteral("IDPARTC"), r.idPartC},
        {QStringLiteral("OBS"), r.obs.left(200)},
        {QStringLiteral("IDCONTDEBIT"), r.idContDebit},
        {QStringLiteral("IDCONTCREDIT"), r.idContCredit},
        {QStringLiteral("TIPDOCUMENT"), r.tipDocument},
        {QStringLiteral("IDDOC"), r.idDoc},
        {QStringLiteral("CODDOC"), r.codDoc},
        {QStringLiteral("OPERATOR"), utilizator.left(100)},
        {QStringLiteral("DATAOP"), QDate::currentDate()},
        {QStringLiteral("ORAOP"), QTime::currentTime()},
    };
    // With id 0 the column is left out altogether, so that the trigger can supply the value.
    if (r.id != 0)
        valori.prepend({QStringLiteral("ID"), r.id});
    // The suffix becomes part of the table name and is not a bound value: "032024" addresses
    // JURNGEST032024.
    platform::db::insertRow(tr, QStringLiteral("JURNGEST") + sufixLuna, valori);
}

} // namespace shell
