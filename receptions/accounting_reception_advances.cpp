/*
 * Finds which paid advances of a supplier are still open and turns a services line into the
 * reversal of a chosen one. avansuriPlatite fills the records from the database, and stornoAvans
 * takes the amounts left in one of them to fill the line, leaving arithmetic and wording to the
 * shell helpers. Nothing is written to the database here.
 */
#include "receptions/accounting_reception_advances.h"

#include "platform/db/query.h"
#include "shell/text/advance_reversal.h"

namespace receptions {

QList<AvansFurnizor> avansuriPlatite(platform::db::Transaction& tr, int idPartener)
{
    // the reversal rows carry negative sums, so the remainder is a sum
    platform::db::Query q(tr);
    // An advance of 1000 lei with reversals of -400 gives RAMASRON 600. One settled in lei but
    // with currency left still comes back, because the two tests are joined by "or".
    q.setSql(QStringLiteral(
        "select a.ID, a.NRDOC, a.DATA, a.EXPLICATII, a.MONEDA, a.SUMAAVANS, a.SUMAAVANSVALUTA, a.PRETUNITAR, a.PRETINVALUTA, "
        "coalesce(a.SUMAAVANS, 0) + r.INCHISRON as RAMASRON, coalesce(a.SUMAAVANSVALUTA, 0) + r.INCHISVAL as RESTVAL, "
        "r.CANTITATE + r.CANTSTORNO as CANTRAM "
        "from AVANSURICONTABILE a join AVANSCONTABILE1('Platit') r on r.ID = a.ID "
        "where a.IDPARTENER = :idpart "
        "and (coalesce(a.SUMAAVANS, 0) + r.INCHISRON <> 0 or coalesce(a.SUMAAVANSVALUTA, 0) + r.INCHISVAL <> 0) "
        "order by a.DATA, a.ID"));
    q.set("idpart", idPartener);
    QList<AvansFurnizor> out;
    for (q.open(); !q.eof(); q.next()) {
        AvansFurnizor a;
        a.id = q.field("ID").asInt();
        a.nrdoc = q.field("NRDOC").asString().trimmed();
        a.data = q.field("DATA").asDate();
        a.explicatii = q.field("EXPLICATII").asString();
        a.moneda = q.field("MONEDA").asString().trimmed();
        a.sumaAvans = q.field("SUMAAVANS").asDouble();
        a.sumaValuta = q.field("SUMAAVANSVALUTA").asDouble();
        a.ramasron = q.field("RAMASRON").asDouble();
        a.restval = q.field("RESTVAL").asDouble();
        a.cantram = q.field("CANTRAM").asDouble();
        a.pretunitar = q.field("PRETUNITAR").asDouble();
        a.pretinvaluta = q.field("PRETINVALUTA").asDouble();
        out << a;
    }
    return out;
}

void stornoAvans(LinieServiciu& l, const AvansFurnizor& a, const QString& simbolMoneda, double curs)
{
    l.posAvans = a.nrdoc;
    l.idPozStornoAvans = a.id;
    l.serviciu = shell::denumireStornoAvans(a.explicatii, a.nrdoc);
    // l.tva must already hold the line's VAT code: fractie() turns a rate of 19 into 0.19 and an
    // unset one into 0. The line's avans marker is not touched here.
    const shell::StornoAvans s =
        shell::calculStornoAvans({a.ramasron, a.restval, a.cantram, a.pretunitar, a.pretinvaluta}, simbolMoneda, curs, l.tva.fractie());
    l.cantitate = s.cantitate;
    l.pretunitar = s.pretUnitar;
    l.valftva = s.valFtva;
    l.pretvaluta = s.pretInValuta;
    l.valvaluta = s.valInValuta;
    l.valtva = s.valTva;
    l.valctva = s.valCtva;
}

} // namespace receptions
