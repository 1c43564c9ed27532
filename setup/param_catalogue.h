#pragma once
// The catalogue of the 63 accounting parameters: each one's box, caption,
// what a typed value must match, where it is stored, which picker serves it
// and which fields of ParamConturi keep it.

#include "setup/param_conturi.h"

#include <QString>
#include <QVector>

namespace setup {

enum class ParamFamily {
    FinalAccount,       // an account of the master chart with FELCONT "F"
    NotParentAccount,   // any account of the master chart but a parent
    ManagementAccount,  // CONTGEST by SIMBOL
    Classification,     // CONTCLASIFICARE by SIMBOLC
    CostCentre,         // CONTGESTIUNI by SIMBOL
    NoteType,           // NOMNOTE by NRNOTA
    Warehouse,          // GESTIONAR by a prefix of its name
};

enum class ParamPlace {
    ItemDefaults,      // the CONTARIPRODUSE row of item "-"
    PartnerDefaults,   // the PARTENERI row 0
    Operation,         // CONTARITREZO, by operation
    CompanyData,       // DATEFIRMA
};

struct ParamEntry {
    int edit;                 // cxButtonEdit<edit>
    QString caption;
    ParamFamily family;
    ParamPlace place;
    QString column;           // the stored column
    int operation;            // CONTARITREZO.ID; 0 elsewhere
    QString picker;           // "TForm33", "TForm59", "TForm174", "TForm406", "TForm407", "TForm408"
    int mode;                 // the picker's caller code or mode
    int ParamConturi::*id;
    QString ParamConturi::*text;
    void (ParamConturi::*setId)(int);
    void (ParamConturi::*setText)(const QString&);
};

struct ParamGroup {
    QString caption;
    QVector<int> edits;   // in the order the box shows them
};

const QVector<ParamEntry>& paramCatalogue();
// The entry of cxButtonEdit<edit>; null for an unknown box.
const ParamEntry* paramEntry(int edit);

// The groups of the first tab, top to bottom.
const QVector<ParamGroup>& firstTabGroups();
// The twelve operations of the second tab (CONTARITREZO 1 to 12), each with
// its debit, credit and note boxes.
const QVector<ParamGroup>& secondTabGroups();

// The CONTARITREZO rows a parameter of that table is stored in: its own
// operation, and both 13 and 14 for the note type they share.
QVector<int> storedOperations(const ParamEntry& e);

// CONTARITREZO.DENUMIRE of operation 1 to 17.
QString operationName(int id);

} // namespace setup
