#include "receptions/accounting_reception_advances.h"

#include "platform/db/query.h"
#include "receptions/accounting_reception_values.h"

namespace receptions {

QList<AvansFurnizor> avansuriPlatite(platform::db::Transaction& tr, int idPartener)
{
    // the reversal rows carry negative sums, so the remainder is a sum
    platform::db::Query q(tr);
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
    l.serviciu = QStringLiteral("Storno ") + a.explicatii + QStringLiteral(" / Factura nr.  ") + a.nrdoc;
    const bool cuCantitate = a.cantram > 0;
    l.cantitate = cuCantitate ? -a.cantram : -1;
    if (simbolMoneda.trimmed() != QLatin1String("RON")) {
        l.pretvaluta = cuCantitate ? a.pretinvaluta : a.restval;
        l.valvaluta = -a.restval;
        l.pretunitar = R4(l.pretvaluta * curs);
        l.valftva = R2(l.cantitate * l.pretunitar);
    } else {
        l.pretunitar = cuCantitate ? a.pretunitar : a.ramasron;
        l.valftva = -a.ramasron;
        // a rate of 0 leaves the currency figures at 0
        l.pretvaluta = curs != 0 ? R4(l.pretunitar / curs) : 0;
        l.valvaluta = R2(l.pretvaluta * l.cantitate);
    }
    l.valtva = R2(l.valftva * l.tva.fractie());
    l.valctva = l.valftva + l.valtva;
}

} // namespace receptions
