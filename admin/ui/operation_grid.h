#pragma once
// The grid of operations shared by the profile windows and the access views:
// code, main and secondary group, kind, name and explanation, counted in the
// footer and, grouped by the main group, per group.

#include "admin/profiles.h"

#include <QList>
#include <QString>

class QWidget;

namespace platform::ui { class Grid; }

namespace admin {

// The code column (field "ID") and the name column take the window's captions.
platform::ui::Grid* GrilaOperatii(QWidget* parinte, const QString& coloanaCod, const QString& coloanaDenumire);
// Row i shows operatii[i].
void UmpleOperatii(platform::ui::Grid& grila, const QList<admin::Operatie>& operatii);

} // namespace admin
