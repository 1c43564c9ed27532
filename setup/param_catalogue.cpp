/*
 * Builds one table that ties each accounting parameter's box to its caption, value family, stored
 * column, picker and ParamConturi members, so the loading and saving code can walk the table
 * instead of naming fields. The table is built on the first call of paramCatalogue() and does not
 * change afterwards. The box lookup and the second tab's groups are derived from it, while the
 * first tab's groups are a separate list of box numbers that must be kept in step by hand.
 * storedOperations() and operationName() give the CONTARITREZO rows and their labels.
 */
#include "setup/param_catalogue.h"

#include <QHash>

namespace setup {

namespace {

// The id and text fields of a parameter with their setters, named by the rule of its kind.
#define CONT(ROLE) &ParamConturi::IdCont##ROLE, &ParamConturi::Cont##ROLE, &ParamConturi::SeteazaIdCont##ROLE, \
                   &ParamConturi::SeteazaCont##ROLE
// Notes keep their text in NrNota fields, so NOTA(Girari) gives IdNotaGirari, NrNotaGirari and
// their two setters. The order id, text, setId, setText matches the last four members of
// ParamEntry and the parameters of debitOf, creditOf and noteOf.
#define NOTA(ROLE) &ParamConturi::IdNota##ROLE, &ParamConturi::NrNota##ROLE, &ParamConturi::SeteazaIdNota##ROLE, \
                   &ParamConturi::SeteazaNrNota##ROLE

using F = ParamFamily;
using P = ParamPlace;

// Shared by the FinalAccount and NotParentAccount boxes. build() copies these strings, so the
// catalogue must not be asked for from a static initialiser in another source file, where they may
// not be constructed yet.
const QString kConturi = QStringLiteral("TForm33");
// Goes with the NoteType entries, whose ids are keys of NOMNOTE.
const QString kNote = QStringLiteral("TForm59");
// Used by box 15 alone, the one Warehouse entry.
const QString kGestiuni = QStringLiteral("TForm174");
const QString kCentre = QStringLiteral("TForm406");
// Box 12 opens this picker with mode 23, and note box 45 passes 23 to kNote. A mode therefore has
// a meaning only together with its picker.
const QString kClasificari = QStringLiteral("TForm407");
// Serves boxes 11, 58, 59, 62 and 63, whose ids are keys of CONTGEST and not of the master chart.
const QString kConturiGestiune = QStringLiteral("TForm408");

// One operation of the second tab: its debit, credit and note boxes.
void operation(QVector<ParamEntry>& c, int id, int debit, int codDebit, int credit, int codCredit, int nota, int mod,
               ParamEntry d, ParamEntry cr, ParamEntry n)
{
    // The entries come by value with edit, mode and operation still 0, so they can be completed
    // here. Operation 1 gets debit box 16 with mode 132, credit box 17 with 133 and note box 46
    // with 12.
    d.edit = debit;
    d.mode = codDebit;
    d.operation = id;
    cr.edit = credit;
    cr.mode = codCredit;
    cr.operation = id;
    n.edit = nota;
    n.mode = mod;
    n.operation = id;
    // This order is what secondTabGroups() hands on as the order of the boxes: debit, credit,
    // note.
    c << d << cr << n;
}

// Fills in what the debit boxes of the second tab have in common; the caller adds only the four
// member pointers.
ParamEntry debitOf(int ParamConturi::*id, QString ParamConturi::*text, void (ParamConturi::*setId)(int),
                   void (ParamConturi::*setText)(const QString&))
{
    // The three zeros stand for edit, operation and mode, in that order, and are overwritten by
    // operation().
    return {0, QStringLiteral("Cont debitor"), F::FinalAccount, P::Operation, QStringLiteral("IDCONTDEBIT"), 0, kConturi, 0,
            id, text, setId, setText};
}

// Differs from debitOf in caption and column, which sends the account to the other side of the
// same CONTARITREZO row.
ParamEntry creditOf(int ParamConturi::*id, QString ParamConturi::*text, void (ParamConturi::*setId)(int),
                    void (ParamConturi::*setText)(const QString&))
{
    return {0, QStringLiteral("Cont creditor"), F::FinalAccount, P::Operation, QStringLiteral("IDCONTCREDIT"), 0, kConturi,
            0, id, text, setId, setText};
}

// A note entry differs in family as well as column, so its id is looked up in NOMNOTE and
// storedOperations() can tell it from an account.
ParamEntry noteOf(int ParamConturi::*id, QString ParamConturi::*text, void (ParamConturi::*setId)(int),
                  void (ParamConturi::*setText)(const QString&))
{
    return {0, QStringLiteral("Nr. nota"), F::NoteType, P::Operation, QStringLiteral("IDNOTA"), 0, kNote, 0, id, text,
            setId, setText};
}

// Lists the first tab's entries one by one, then adds the second tab's through operation(). Box
// numbers must stay unique, because paramEntry() keeps one entry for each.
QVector<ParamEntry> build()
{
    // The initialisers are positional, so reordering the members of ParamEntry means changing each
    // row. Warehouse and cost centre spell out their pointers because their fields have no Cont or
    // IdCont prefix for CONT to build.
    QVector<ParamEntry> c{
        // "Conturi implicite articole"
        {15, QStringLiteral("Gestiune/Depozit"), F::Warehouse, P::ItemDefaults, QStringLiteral("IDGESTIUNE"), 0, kGestiuni, 22,
         &ParamConturi::IdGestiune, &ParamConturi::Gestiune, &ParamConturi::SeteazaIdGestiune, &ParamConturi::SeteazaGestiune},
        {6, QStringLiteral("Cont receptii"), F::FinalAccount, P::ItemDefaults, QStringLiteral("CONTRECEPTIE"), 0, kConturi, 118,
         CONT(Receptie)},
        {7, QStringLiteral("Cont consumuri"), F::FinalAccount, P::ItemDefaults, QStringLiteral("CONTCONSUM"), 0, kConturi, 119,
         CONT(Consum)},
        {8, QStringLiteral("Cont transferuri"), F::FinalAccount, P::ItemDefaults, QStringLiteral("CONTTRANSFER"), 0, kConturi,
         120, CONT(Transfer)},
        {14, QStringLiteral("Cont venit bon de predare"), F::FinalAccount, P::ItemDefaults, QStringLiteral("CONTVENIT"), 0,
         kConturi, 131, CONT(Venit)},
        {9, QStringLiteral("Cont gestiune la predare"), F::FinalAccount, P::ItemDefaults, QStringLiteral("CONTPRODUCTIE"), 0,
         kConturi, 121, CONT(Productie)},
        {11, QStringLiteral("Cont productie"), F::ManagementAccount, P::ItemDefaults, QStringLiteral("CONTGESTPROD"), 0,
         kConturiGestiune, 25, CONT(GestProd)},
        {12, QStringLiteral("Clasificare chelt productie"), F::Classification, P::ItemDefaults,
         QStringLiteral("CONTCLASIFICARE"), 0, kClasificari, 23, CONT(Clasificare)},
        {13, QStringLiteral("Centru de cost"), F::CostCentre, P::ItemDefaults, QStringLiteral("CENTRUCOST"), 0, kCentre, 27,
         &ParamConturi::IdCentruCost, &ParamConturi::CentruCost, &ParamConturi::SeteazaIdCentruCost,
         &ParamConturi::SeteazaCentruCost},
        // "Conturi implicite parteneri"
        {10, QStringLiteral("Cont furnizor"), F::FinalAccount, P::PartnerDefaults, QStringLiteral("IDCONTFURNIZOR"), 0, kConturi,
         125, CONT(Furnizor)},
        {1, QStringLiteral("Cont client"), F::FinalAccount, P::PartnerDefaults, QStringLiteral("IDCONTCLIENT"), 0, kConturi, 126,
         CONT(Client)},
        {2, QStringLiteral("Cont efect de plata"), F::NotParentAccount, P::PartnerDefaults, QStringLiteral("IDCONTEFECTPLATA"), 0,
         kConturi, 127, CONT(EfectPlata)},
        {3, QStringLiteral("Cont efect de incasat"), F::NotParentAccount, P::PartnerDefaults,
         QStringLiteral("IDCONTEFECTINCASARE"), 0, kConturi, 128, CONT(EfectIncasare)},
        {4, QStringLiteral("Cont incasare prin casa"), F::FinalAccount, P::PartnerDefaults, QStringLiteral("IDCONTCASAINCASARE"),
         0, kConturi, 129, CONT(CasaIncasare)},
        {5, QStringLiteral("Cont plata prin casa"), F::FinalAccount, P::PartnerDefaults, QStringLiteral("IDCONTCASAPLATA"), 0,
         kConturi, 130, CONT(CasaPlata)},
        // "Conturi implicite reevaluari mijloace fixe"
        {52, QStringLiteral("Cont reevaluare"), F::FinalAccount, P::Operation, QStringLiteral("IDCONTDEBIT"), 13, kConturi, 234,
         CONT(Reevaluare)},
        {53, QStringLiteral("Cont amortizare reevaluare"), F::FinalAccount, P::Operation, QStringLiteral("IDCONTCREDIT"), 13,
         kConturi, 235, CONT(AmortizareReevaluare)},
        {54, QStringLiteral("Cont cheltuieli"), F::FinalAccount, P::Operation, QStringLiteral("IDCONTDEBIT"), 14, kConturi, 236,
         CONT(CheltuieliReevaluare)},
        {55, QStringLiteral("Cont venituri"), F::FinalAccount, P::Operation, QStringLiteral("IDCONTCREDIT"), 14, kConturi, 237,
         CONT(VenituriReevaluare)},
        // one note type for rows 13 and 14: stored in both, shown from 14
        {56, QStringLiteral("Nr. nota"), F::NoteType, P::Operation, QStringLiteral("IDNOTA"), 13, kNote, 25, NOTA(Reevaluari)},
        // "Alte constante"
        {57, QStringLiteral("Nr. nota amortizari  mijloace fixe"), F::NoteType, P::Operation, QStringLiteral("IDNOTA"), 15, kNote,
         27, NOTA(Amortizari)},
        {58, QStringLiteral("Contul de gestiune creditor"), F::ManagementAccount, P::CompanyData,
         QStringLiteral("CENTRUDECONTARE"), 0, kConturiGestiune, 33, CONT(GestiuneCreditor)},
        {59, QStringLiteral("Contul de gestiune  cheltuieli neincluse"), F::ManagementAccount, P::CompanyData,
         QStringLiteral("IDCONTNEINCLUSE"), 0, kConturiGestiune, 36, CONT(Neincluse)},
        {60, QStringLiteral("Nr. nota inchidere venituri/cheltuieli"), F::NoteType, P::Operation, QStringLiteral("IDNOTA"), 16,
         kNote, 29, NOTA(InchidereVenituriCheltuieli)},
        {61, QStringLiteral("Nr. nota inchidere TVA"), F::NoteType, P::Operation, QStringLiteral("IDNOTA"), 17, kNote, 30,
         NOTA(InchidereTVA)},
        {62, QStringLiteral("Contul de gestiune cheltuieli directe"), F::ManagementAccount, P::CompanyData,
         QStringLiteral("IDCONTDIRECTE"), 0, kConturiGestiune, 40, CONT(Directe)},
        {63, QStringLiteral("Contul de gestiune cheltuieli directe lohn"), F::ManagementAccount, P::CompanyData,
         QStringLiteral("IDCONTLOHN"), 0, kConturiGestiune, 41, CONT(Lohn)},
    };
    // Arguments run id, debit box and code, credit box and code, note box and mode. The debit box
    // is 14 + 2 * id and the note mode is id + 11, but note boxes alternate between two runs, 46
    // to 51 and 40 to 45.
    operation(c, 1, 16, 132, 17, 133, 46, 12, debitOf(CONT(DebitEfectePlata)), creditOf(CONT(CreditEfectePlata)),
              noteOf(NOTA(EfectePlata)));
    operation(c, 2, 18, 134, 19, 135, 40, 13, debitOf(CONT(DebitEfecteIncasare)), creditOf(CONT(CreditEfecteIncasare)),
              noteOf(NOTA(EfecteIncasare)));
    operation(c, 3, 20, 136, 21, 137, 47, 14, debitOf(CONT(DebitOrdinePlata)), creditOf(CONT(CreditOrdinePlata)),
              noteOf(NOTA(OrdinePlata)));
    operation(c, 4, 22, 138, 23, 139, 41, 15, debitOf(CONT(DebitOrdineIncasare)), creditOf(CONT(CreditOrdineIncasare)),
              noteOf(NOTA(OrdineIncasare)));
    operation(c, 5, 24, 140, 25, 141, 48, 16, debitOf(CONT(DebitGirari)), creditOf(CONT(CreditGirari)), noteOf(NOTA(Girari)));
    operation(c, 6, 26, 142, 27, 143, 42, 17, debitOf(CONT(DebitCompensari)), creditOf(CONT(CreditCompensari)),
              noteOf(NOTA(Compensari)));
    // The account codes are not one run: operation 6 ends at 143 and this one starts at 149.
    operation(c, 7, 28, 149, 29, 150, 49, 18, debitOf(CONT(DebitIncasariCasa)), creditOf(CONT(CreditIncasariCasa)),
              noteOf(NOTA(IncasariCasa)));
    operation(c, 8, 30, 151, 31, 152, 43, 19, debitOf(CONT(DebitPlatiCasa)), creditOf(CONT(CreditPlatiCasa)),
              noteOf(NOTA(PlatiCasa)));
    // Operations 9 and 10 interleave their codes: 182 and 183 are the debits, 184 and 185 the
    // credits.
    operation(c, 9, 32, 182, 33, 184, 50, 20, debitOf(CONT(DebitTvaIncasarePlati)), creditOf(CONT(CreditTvaIncasarePlati)),
              noteOf(NOTA(TvaIncasarePlati)));
    operation(c, 10, 34, 183, 35, 185, 44, 21, debitOf(CONT(DebitTvaIncasareIncasari)),
              creditOf(CONT(CreditTvaIncasareIncasari)), noteOf(NOTA(TvaIncasareIncasari)));
    operation(c, 11, 36, 212, 37, 213, 51, 22, debitOf(CONT(DebitRetineriPermanente)),
              creditOf(CONT(CreditRetineriPermanente)), noteOf(NOTA(RetineriPermanente)));
    operation(c, 12, 38, 214, 39, 215, 45, 23, debitOf(CONT(DebitRetineriNepermanente)),
              creditOf(CONT(CreditRetineriNepermanente)), noteOf(NOTA(RetineriNepermanente)));
    // 27 listed entries and 12 operations of three give the 63 parameters.
    return c;
}

#undef CONT
#undef NOTA

} // namespace

// The vector is never modified after it is built, so references and pointers to its entries stay
// valid until the program ends.
const QVector<ParamEntry>& paramCatalogue()
{
    static const QVector<ParamEntry> c = build();
    return c;
}

// Looks the box up in a hash from box number to catalogue index, so box 15 gives index 0 and box
// 16 gives index 27, the first entry after the listed ones.
const ParamEntry* paramEntry(int edit)
{
    static const QHash<int, int> byEdit = [] {
        QHash<int, int> h;
        // A repeated box number would replace the earlier index, leaving the first entry
        // unreachable from here.
        for (int i = 0; i < paramCatalogue().size(); ++i)
            h.insert(paramCatalogue().at(i).edit, i);
        return h;
    }();
    // constFind tells a missing box from one at index 0, which value() with its default of 0 could
    // not.
    const auto it = byEdit.constFind(edit);
    return it == byEdit.constEnd() ? nullptr : &paramCatalogue().at(it.value());
}

const QVector<ParamGroup>& firstTabGroups()
{
    // The numbers repeat the order of the entries in build(). A new first-tab parameter has to be
    // added in both places.
    static const QVector<ParamGroup> g{
        {QStringLiteral("Conturi implicite articole"), {15, 6, 7, 8, 14, 9, 11, 12, 13}},
        {QStringLiteral("Conturi implicite parteneri"), {10, 1, 2, 3, 4, 5}},
        {QStringLiteral("Conturi implicite reevaluari mijloace fixe"), {52, 53, 54, 55, 56}},
        {QStringLiteral("Alte constante"), {57, 58, 59, 60, 61, 62, 63}},
    };
    return g;
}

const QVector<ParamGroup>& secondTabGroups()
{
    static const QVector<ParamGroup> g = [] {
        QVector<ParamGroup> out;
        // Stops at 12 because rows 13 to 17 belong to boxes of the first tab.
        for (int id = 1; id <= 12; ++id) {
            ParamGroup group{operationName(id), {}};
            // Entries stored outside CONTARITREZO have operation 0 and match no id here. For id 1
            // the result is 16, 17, 46.
            for (const ParamEntry& e : paramCatalogue())
                if (e.operation == id)
                    group.edits << e.edit;
            out << group;
        }
        return out;
    }();
    return g;
}

// Used for both loading and saving, so the two directions agree on the rows of a parameter.
QVector<int> storedOperations(const ParamEntry& e)
{
    if (e.place != ParamPlace::Operation)
        return {};
    // The family test matters: accounts 52 and 53 also have operation 13 and must stay out of row
    // 14, which has its own accounts in boxes 54 and 55. Only note box 56 gets both rows.
    if (e.operation == 13 && e.family == ParamFamily::NoteType)
        return {13, 14};
    return {e.operation};
}

// Supplies both the second tab's captions and the DENUMIRE written with each row, so changing a
// name here also changes the stored one at the next save.
QString operationName(int id)
{
    static const QStringList names{
        QStringLiteral("Efecte de plata"),
        QStringLiteral("Efecte de incasare"),
        QStringLiteral("Ordine de plata"),
        QStringLiteral("Ordine de incasare"),
        QStringLiteral("Girari"),
        QStringLiteral("Compensari"),
        QStringLiteral("Incasari prin casa"),
        QStringLiteral("Plati prin casa"),
        QStringLiteral("TVA la incasare privind platile"),
        QStringLiteral("TVA la incasare privind incasarile"),
        QStringLiteral("Retineri permanente"),
        QStringLiteral("Retineri nepermanente"),
        QStringLiteral("Reevaluari mijloace fixe"),
        QStringLiteral("Venit/Chelt. reevaluari"),
        QStringLiteral("Nr. nota amortizare mijloace fixe"),
        QStringLiteral("Inchidere Venituri/cheltuieli"),
        QStringLiteral("Inchidere TVA"),
    };
    // Ids count from 1 and the list from 0, so 17 gives the last name; 0 and 18 give an empty
    // string.
    return id >= 1 && id <= names.size() ? names.at(id - 1) : QString();
}

} // namespace setup
