/*
 * Gives all three connections the same login before any is opened.
 */
#include "shell/core/data_module.h"

namespace shell {

Tg::Tg(const platform::db::Credentials& credentials)
{
    useri.setCredentials(credentials);
    dgest.setCredentials(credentials);
    dbDoc.setCredentials(credentials);
}

} // namespace shell
