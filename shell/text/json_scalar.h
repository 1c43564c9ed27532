#pragma once
// A JSON scalar as the web-service readers take it.

#include "shell/text/json_value.h"

#include <QString>

namespace shell {

// null: empty; false, true: "false", "true"; a number: its decimal text; a
// string: its text. Arrays and objects give an empty text.
QString TextScalarJson(const TJson& valoare);

// The text of the first member `nume` of an object; empty when the value is
// no object or has no such member.
QString MembruJson(const TJson* obiect, const QString& nume);

} // namespace shell
