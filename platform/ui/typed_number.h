#pragma once
// A number typed into a cell or a box: in the user's locale or with a dot.

#include <QString>

#include <optional>

namespace platform::ui {

// Empty text gives nullopt; false for a text that is no number.
bool typedNumber(const QString& text, std::optional<double>& value);

} // namespace platform::ui
