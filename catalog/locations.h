#pragma once
// Storage locations (LOCATII) as a tree: a location's full code (AMPRENTA) is
// its parent's code, "-" and its own name ("A1-R2-P3"), unique in any case,
// and follows a rename of any location above it.

#include "catalog/nomenclature.h"

#include <optional>

namespace catalog {

// The full code of a location named `name` under a parent whose code is `parentCode`.
QString locationCode(const QString& parentCode, const QString& name);

// Adds a location under `parent` (0: a top location), or changes the name, type
// and remarks of `id` and re-codes the locations under it. The values are the
// DENLOCATIE, TIP and OBS of storageLocations(). Returns the location's id.
std::optional<int> saveLocation(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const NomenclatureValues& values,
                                int parent, std::optional<int> id);

} // namespace catalog
