/*
 * Reads a JSON tree by testing the dynamic type of each node. ParcurgeScalariJson descends through
 * arrays and objects and hands the leaves to a callback, while MembruJson looks among the direct
 * members of one object and formats the match with TextScalarJson.
 */
#include "shell/text/json_scalar.h"

namespace shell {

QString TextScalarJson(const TJson& valoare)
{
    // Up to 15 significant digits: 0.1 gives "0.1", and 1e15 already gives "1e+15".
    if (auto* n = dynamic_cast<const TJsonNumber*>(&valoare))
        return QString::number(n->Value, 'g', 15);
    if (auto* s = dynamic_cast<const TJsonString*>(&valoare))
        return s->Value;
    if (dynamic_cast<const TJsonTrue*>(&valoare))
        return QStringLiteral("true");
    if (dynamic_cast<const TJsonFalse*>(&valoare))
        return QStringLiteral("false");
    return {};
}

void ParcurgeScalariJson(const QString& nume, const TJson& valoare,
                         const std::function<void(const QString& nume, const TJson& scalar)>& laScalar)
{
    if (auto* a = dynamic_cast<const TJsonArray*>(&valoare)) {
        for (int i = 0; i < a->GetCount(); ++i)
            ParcurgeScalariJson(QString(), *a->GetItem(i), laScalar);
        return;
    }
    if (auto* o = dynamic_cast<const TJsonObject*>(&valoare)) {
        for (int i = 0; i < o->Count(); ++i)
            ParcurgeScalariJson(o->GetName(i), *o->GetValue(i), laScalar);
        return;
    }
    // Whatever is no container ends here, JSON null included; an empty container makes no call.
    laScalar(nume, valoare);
}

QString MembruJson(const TJson* obiect, const QString& nume)
{
    // dynamic_cast of a null pointer gives null, so a null obiect yields the empty text.
    auto* o = dynamic_cast<const TJsonObject*>(obiect);
    if (o)
        for (int i = 0; i < o->Count(); ++i)
            if (o->GetName(i) == nume)
                return TextScalarJson(*o->GetValue(i));
    return {};
}

} // namespace shell
