#include "catalog/sales_zones.h"

namespace catalog {

namespace {

Nomenclature oneName(const char* title, const char* table, const char* caption, const char* empty,
                     const char* duplicate, const char* deleteQuestion)
{
    Nomenclature n;
    n.title = QString::fromUtf8(title);
    n.table = QString::fromUtf8(table);
    n.key = QStringLiteral("ID");
    n.generator = QStringLiteral("GEN_") + n.table + QStringLiteral("_ID");
    NomenclatureField f;
    f.column = QStringLiteral("DENUMIRE");
    f.caption = QString::fromUtf8(caption);
    f.requiredText = QString::fromUtf8(empty);
    f.duplicateText = QString::fromUtf8(duplicate);
    n.fields = {f};
    n.orderBy = QStringLiteral("ID");
    n.deleteQuestion = QString::fromUtf8(deleteQuestion);
    return n;
}

} // namespace

const Nomenclature& salesZones()
{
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
