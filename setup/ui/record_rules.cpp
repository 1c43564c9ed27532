/*
 * Turns a ParamFamily into the TypedRule that checks what is typed in a box. The two account
 * families are built whole by accountRule, which takes a refusal message besides the not-found
 * one. The other families fill in a lookup, bound to the services and the read transaction by
 * scopedLookup, and a not-found message.
 */
#include "setup/ui/record_rules.h"

namespace setup {

namespace {
// kNote must stay above kContInexistent, which copies it while the file's constants are
// initialised in order of definition.
const QString kNote = QStringLiteral("Note contabile");
const Message kContInexistent{kNote, QStringLiteral("Contul introdus nu exista in baza de date !!!")};
}

TypedRule recordRule(shell::Services& services, platform::db::Transaction& rTrans, ParamFamily family,
                     const QString& refusedTitle)
{
    // A family without a case below would come back as this default rule, with neither lookup nor
    // message set here.
    TypedRule rule;
    switch (family) {
    // The one family that uses refusedTitle; the others keep fixed titles whatever the caller
    // passes.
    case ParamFamily::FinalAccount:
        return accountRule(services, rTrans, {{ChartOf::Master, AccountKind::Final, SymbolMatch::Exact}, kContInexistent,
                                              {refusedTitle, QStringLiteral("Contul introdus nu este analitic !!!")}});
    case ParamFamily::NotParentAccount:
        return accountRule(services, rTrans,
                           {{ChartOf::Master, AccountKind::NotParent, SymbolMatch::Exact},
                            {QStringLiteral("Planul de conturi"), QStringLiteral("Contul introdus nu exista !!!! ")},
                            {QStringLiteral("Planul de conturi"), QStringLiteral("Contul introdus are analitice !!!!")},
                            OnRefusal::KeepTyped, WhenEmpty::ClearAlways, true});
    case ParamFamily::ManagementAccount:
        rule.lookUp = scopedLookup(services, rTrans, lookUpManagementAccount);
        rule.notFound = kContInexistent;
        break;
    case ParamFamily::Classification:
        rule.lookUp = scopedLookup(services, rTrans, lookUpClassification);
        rule.notFound = kContInexistent;
        break;
    case ParamFamily::CostCentre:
        rule.lookUp = scopedLookup(services, rTrans, lookUpCostCentre);
        rule.notFound = kContInexistent;
        break;
    case ParamFamily::NoteType:
        rule.lookUp = scopedLookup(services, rTrans, lookUpNoteType);
        rule.notFound = {kNote, QStringLiteral("Nota introdusa nu exista in baza de date !!!")};
        break;
    case ParamFamily::Warehouse:
        rule.lookUp = scopedLookup(services, rTrans, lookUpWarehouse);
        rule.notFound = {QStringLiteral("Parametrizare conturi contabile"),
                         QStringLiteral("Gestiunea introdusa nu exista in baza de date !!!")};
        break;
    }
    return rule;
}

} // namespace setup
