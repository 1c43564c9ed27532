#pragma once
// A JSON scalar as the web-service readers take it.

#include "shell/text/json_value.h"

#include <QString>
#include <functional>

namespace shell {

// null: empty; false, true: "false", "true"; a number: its decimal text; a
// string: its text. Arrays and objects give an empty text.
QString TextScalarJson(const TJson& valoare);

// Walks a tree in document order: every scalar with the name of the member it
// is the value of (array elements and the root: an empty name).
void ParcurgeScalariJson(const QString& nume, const TJson& valoare,
                         const std::function<void(const QString& nume, const TJson& scalar)>& laScalar);

// The text of the first member `nume` of an object; empty when the value is
// no object or has no such member.
QString MembruJson(const TJson* obiect, const QString& nume);

} // namespace shell
