/*
 * Turns a row chosen in an open-item picker into an AllocationLine by reading its columns by name,
 * so those column names must stay in the picker's result.
 */
#include "treasury/ui/picked_open_item.h"

namespace treasury {

AllocationLine linieDinFacturaAleasa(const shell::PickedRow& r)
{
    // TForm933::adaugaFactura sets id, curent and factIdCont itself afterwards.
    AllocationLine l;
    l.iddocfact = r.integer(QStringLiteral("IDDOC"));
    l.nrdoc = r.text(QStringLiteral("NRDOC"));
    l.datadoc = r.value(QStringLiteral("DATA")).toDate();
    l.totdoc = r.number(QStringLiteral("TOTAL"));
    l.plinc = r.number(QStringLiteral("INCASATPLATIT"));
    l.rest = r.number(QStringLiteral("REST"));
    l.idpart = r.integer(QStringLiteral("IDPARTENER"));
    l.partener = r.text(QStringLiteral("PARTENER"));
    l.totdocval = r.number(QStringLiteral("TOTALDOCVAL"));
    l.plincval = r.number(QStringLiteral("REZOLVATVAL"));
    l.restval = r.number(QStringLiteral("RESTVAL"));
    l.factCont = r.text(QStringLiteral("DENCONT"));
    return l;
}

} // namespace treasury
