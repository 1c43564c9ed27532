#pragma once
// The treasury's open items as other areas' tests hand them to their saves.

#include "treasury/open_items_store.h"

namespace treasury::test {

inline shell::PartideDeschise partideDeschise()
{
    return treasury::partideDeschise();
}

} // namespace treasury::test
