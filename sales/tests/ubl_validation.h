#pragma once
// Checks the UBL files of one folder against the official artefacts: the UBL 2.1
// schema (xmllint) and the EN 16931 and CIUS-RO rules (Saxon, one run per rule set
// for the whole folder, so the suite stays fast).

#include <QMap>
#include <QString>
#include <QStringList>

namespace sales::testing {

QString validationDir();

// file name -> problems (schema errors, fatal rule ids); every file of the folder has an entry.
QMap<QString, QStringList> validateUblFolder(const QString& folder);

}  // namespace sales::testing
