#pragma once
// Turning a Firebird status vector into DbError (internal to the db layer).

#include "platform/db/db_error.h"

#include <firebird/Interface.h>

namespace platform::db {

class Status {
public:
    Status();
    ~Status();
    Firebird::CheckStatusWrapper* operator&() { return &wrapper_; }
    Firebird::CheckStatusWrapper* get() { return &wrapper_; }
    bool failed() const;
    // Ready for the next call (a status is reused on hot paths).
    Status& reset()
    {
        wrapper_.init();
        return *this;
    }
    // Throws DbError when the last call failed.
    void check();
    DbError error();

private:
    Firebird::IStatus* status_;
    Firebird::CheckStatusWrapper wrapper_;
};

} // namespace platform::db
