/*
 * Describes the tables of the generic register as Nomenclature values, which the list, save and
 * delete operations read to build their SQL and messages. The common shape, one name under a
 * generated ID, comes from named: namedList uses it unchanged, cncOperators and processingMachines
 * adjust its result, and the others are built field by field. Each shared description is a
 * function-local static, created on the first call and returned by reference. The order of the
 * fields matters: the first is searched by prefix and, without a generator, is also the key.
 */
#include "catalog/nomenclature_tables.h"

namespace catalog {

namespace {

// A nomenclature of one name under an integer key from GEN_<table>_ID.
const QString kInUse = QStringLiteral("Inregistrarea este folosita in alte documente si nu poate fi stearsa");

} // namespace

// Returns by value so that a caller can still adjust the result. The text in what completes a
// sentence, hence its genitive: "destinatiei" gives "Introduceti denumirea destinatiei".
Nomenclature named(const char* title, const char* table, const char* caption, const char* what, const char* duplicate)
{
    Nomenclature n;
    n.title = QString::fromUtf8(title);
    n.table = QString::fromUtf8(table);
    n.key = QStringLiteral("ID");
    // STATUSFACTURI gives GEN_STATUSFACTURI_ID, so the generator must exist under exactly that
    // name; a caller that replaces the key afterwards keeps this generator.
    n.generator = QStringLiteral("GEN_") + n.table + QStringLiteral("_ID");
    NomenclatureField f;
    f.column = QStringLiteral("DENUMIRE");
    f.caption = QString::fromUtf8(caption);
    f.requiredText = QStringLiteral("Introduceti denumirea ") + QString::fromUtf8(what);
    f.duplicateText = QString::fromUtf8(duplicate);
    n.fields = {f};
    n.orderBy = QStringLiteral("ID");
    n.deleteQuestion = QStringLiteral("Sigur stergeti inregistrarea ");
    n.inUseText = kInUse;
    return n;
}

namespace {

// Sets only how the field is listed and entered; the checks stay off until the caller fills in
// their texts, since an empty one means no check.
NomenclatureField field(const char* column, const char* caption, FieldKind kind = FieldKind::Text, int width = 250)
{
    NomenclatureField f;
    f.column = QString::fromUtf8(column);
    f.caption = QString::fromUtf8(caption);
    f.kind = kind;
    f.width = width;
    return f;
}

} // namespace

const Nomenclature& namedList(NamedList which)
{
    // The enum value is the index, so the entries must keep the order of NamedList:
    // InvoiceStatuses is 4 and reads the STATUSFACTURI entry.
    static const Nomenclature lists[] = {
        named("Dosar grupe destinatie", "GRUPAREDESTINATIE", "Destinatie comanda", "destinatiei",
              "Destinatia introdusa exista deja in baza de date"),
        named("Dosar compartimente aprovizionare", "APROVCOMP", "Compartiment", "compartimentului",
              "Compartimentul introdus exista deja in baza de date"),
        named("Nomenclatoare incadrari", "INCADRARIVANZARI", "Incadrare", "incadrarii",
              "Incadrarea introdusa exista deja in baza de date"),
        named("Nomenclatoare incadrari vanzari", "INCADRARIVANZARINEW", "Incadrare vanzare", "incadrarii",
              "Incadrarea introdusa exista deja in baza de date"),
        named("Dosar status-uri factura", "STATUSFACTURI", "Status factura", "statusului",
              "Statusul introdus exista deja in baza de date"),
        named("Nomenclator locatii echipamente IT", "LOCATIIECHIPAENTE", "Locatie echipamente IT", "locatiei",
              "Locatia introdusa exista deja in baza de date"),
    };
    return lists[static_cast<int>(which)];
}

const Nomenclature& importantStockConfigurations()
{
    static const Nomenclature n = [] {
        Nomenclature n;
        n.title = QStringLiteral("Nomenclator configuri stocuri importante");
        n.table = QStringLiteral("CONFIGARTICOLE");
        // No generator is set, so the key is the first field, typed by the user; cod must stay
        // first in fields and name the same column as key.
        n.key = QStringLiteral("IDPROD");
        NomenclatureField cod = field("IDPROD", "Cod articol", FieldKind::Text, 150);
        cod.requiredText = QStringLiteral("Introduceti codul articolului");
        // The save looks for the code in PRODUSE before it looks for a second configuration, so an
        // unknown article is reported as unknown.
        cod.mustExistIn = QStringLiteral("PRODUSE.IDPROD");
        cod.missingText = QStringLiteral("Articolul introdus nu exista in dosarul de articole");
        cod.duplicateText = QStringLiteral("Articolul introdus are deja o configuratie");
        NomenclatureField clasa = field("DENCLASIFICARE", "Clasificare configuratie");
        clasa.requiredText = QStringLiteral("Introduceti clasificarea configuratiei");
        n.fields = {cod, clasa, field("ALTEDETALII", "Alte detalii", FieldKind::Text, 300)};
        n.orderBy = QStringLiteral("IDPROD");
        n.deleteQuestion = QStringLiteral("Sigur stergeti configuratia articolului ");
        n.inUseText = kInUse;
        return n;
    }();
    return n;
}

const Nomenclature& cncOperators()
{
    static const Nomenclature n = [] {
        Nomenclature n = named("Dosar operatori utilaje", "OPERATORICNC", "Operator", "operatorului",
                                  "Operatorul introdus exista in baza de date ");
        // Only the key column changes: the generator is still GEN_OPERATORICNC_ID, derived from
        // the table.
        n.key = QStringLiteral("IDOPERATOR");
        // Written on insert only; an update leaves SECTIE as it is.
        n.insertValues = {{QStringLiteral("SECTIE"), QStringLiteral("CNC")}};
        n.rowZeroIsNone = true;
        n.orderBy = QStringLiteral("DENUMIRE");
        return n;
    }();
    return n;
}

const Nomenclature& processingMachines()
{
    static const Nomenclature n = [] {
        Nomenclature n = named("Dosar masini prelucrare", "MASINIPREL", "Masina", "masinii", "Masina introdusa exista in baza de date");
        n.key = QStringLiteral("IDMASINA");
        // Being Shown, this column is written only when the caller supplies a value, so a save
        // that just renames a machine keeps its IDUTILAJ.
        n.fields << field("IDUTILAJ", "Cod utilaj corespondent", FieldKind::Shown, 150);
        n.fields.back().integer = true;
        // a new machine is idle: no job, order, loading row or operator
        n.insertValues = {{QStringLiteral("OPERATIE"), QStringLiteral("Fara stare")},
                          {QStringLiteral("NRCOMANDA"), QString()},
                          {QStringLiteral("IDCOMANDA"), 0},
                          {QStringLiteral("IDPLANIFICARE"), 0},
                          {QStringLiteral("IDOPERATOR"), 0},
                          {QStringLiteral("IDOPERATIE"), 0}};
        n.orderBy = QStringLiteral("IDMASINA");
        return n;
    }();
    return n;
}

// The choices of GRUPCATEG below are taken from this list, so a group added here can also be
// selected there.
const QStringList& costCategoryGroups()
{
    static const QStringList g{QStringLiteral("Cheltuieli directe"), QStringLiteral("Manopera"),
                               QStringLiteral("Cheltuieli indirecte"), QStringLiteral("Profit")};
    return g;
}

const Nomenclature& costCategories()
{
    static const Nomenclature n = [] {
        Nomenclature n;
        n.title = QStringLiteral("Nomenclator categorii costuri");
        n.table = QStringLiteral("CATEGOFERTARE");
        n.key = QStringLiteral("ID");
        n.generator = QStringLiteral("GEN_CATEGOFERTARE_ID");
        NomenclatureField nume = field("DENCATEGORIE", "Denumire categorie");
        nume.requiredText = QStringLiteral("Introduceti denumirea categoriei");
        nume.duplicateText = QStringLiteral("Categoria introdusa exista deja in baza de date");
        NomenclatureField grupa = field("GRUPCATEG", "Grupa categorie", FieldKind::Choice, 150);
        grupa.choices = costCategoryGroups();
        grupa.requiredText = QStringLiteral("Selectati grupa categoriei");
        n.fields = {nume, grupa, field("ARHIVAT", "Arhivat", FieldKind::Tick, 70)};
        // The same column is both the tick the user edits and the flag that hides the row from a
        // list opened without archived rows.
        n.archived = QStringLiteral("ARHIVAT");
        n.orderBy = QStringLiteral("ID");
        n.deleteQuestion = QStringLiteral("Sigur stergeti categoria ");
        n.inUseText = kInUse;
        n.picker = true;
        return n;
    }();
    return n;
}

const Nomenclature& storageLocations()
{
    static const Nomenclature n = [] {
        Nomenclature n;
        n.title = QStringLiteral("Dosar locatii");
        n.table = QStringLiteral("LOCATII");
        n.key = QStringLiteral("IDLOCATIE");
        n.generator = QStringLiteral("GEN_LOCATII_ID");
        NomenclatureField nume = field("DENLOCATIE", "Locatia", FieldKind::Text, 150);
        // No duplicate text is set, so two locations may have the same name.
        nume.requiredText = QStringLiteral("Introduceti denumirea locatiei");
        // AMPRENTA comes first so that the list is searched by it. It is not typed, and because a
        // generator is set, the first field is not taken for the key.
        n.fields = {field("AMPRENTA", "Cod locatie", FieldKind::Shown, 220), nume, field("TIP", "Tip locatie", FieldKind::Text, 120),
                    field("OBS", "Observatii")};
        n.rowZeroIsNone = true;
        n.orderBy = QStringLiteral("AMPRENTA");
        n.deleteQuestion = QStringLiteral("Sigur stergeti locatia ");
        n.inUseText = QStringLiteral("Locatia are sublocatii sau este folosita in documente si nu poate fi stearsa");
        return n;
    }();
    return n;
}

} // namespace catalog
