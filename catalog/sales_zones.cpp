/*
 * Describes two one-name dictionaries for the shared nomenclature register. Both start from
 * oneName; each is built on the first call and then handed out by const reference, so all callers
 * share one object.
 */
#include "catalog/sales_zones.h"

#include "catalog/nomenclature_tables.h"

namespace catalog {

namespace {

Nomenclature oneName(const char* title, const char* table, const char* caption, const char* empty,
                     const char* duplicate, const char* deleteQuestion)
{
    Nomenclature n = named(title, table, caption, "", duplicate);
    // first() needs a non-empty list, so named() has to supply at least one field.
    n.fields.first().requiredText = QString::fromUtf8(empty);
    n.deleteQuestion = QString::fromUtf8(deleteQuestion);
    n.inUseText.clear();
    return n;
}

} // namespace

const Nomenclature& salesZones()
{
    // The lambda allows a last change, the picker flag, before the object becomes const; customer
    // groupings need none.
    static const Nomenclature n = [] {
        Nomenclature z = oneName("Dosar zona/grupare vanzari", "ZONEVANZARE", "Zone / Grupare vanzari",
                                 "Introduceti denumirea zonei ", "Zona introdusa exista in baza de date ",
                                 "Sigur sterg inregistrarea din baza de date ? ");
        z.picker = true;
        return z;
    }();
    return n;
}

const Nomenclature& customerGroupings()
{
    static const Nomenclature n = oneName("Dosar Grupe clienti", "GRUPARECLIENT", "Grupa",
                                          "Introduceti denumirea grupei ", "Grupa introdusa exista in baza de date ",
                                          "Sigur sterg grupa din baza de date ? ");
    return n;
}

} // namespace catalog
