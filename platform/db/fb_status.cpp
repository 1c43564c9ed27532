/*
 * Owns one Firebird status object and turns a failed call's status vector into a DbError.
 */
#include "platform/db/fb_status.h"
#include "platform/db/database.h"

namespace platform::db {

Status::Status() : status_(master()->getStatus()), wrapper_(status_) {}

Status::~Status() { status_->dispose(); }

bool Status::failed() const
{
    return (wrapper_.getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

DbError Status::error()
{
    const intptr_t* v = wrapper_.getErrors();
    std::vector<long> codes;
    long first = 0;
    // The vector is a run of tagged arguments closed by isc_arg_end; a step must skip the whole
    // argument or the next tag is misread.
    for (int i = 0; v && v[i] != isc_arg_end;) {
        const intptr_t arg = v[i];
        if (arg == isc_arg_gds) {
            codes.push_back(static_cast<long>(v[i + 1]));
            if (!first)
                first = static_cast<long>(v[i + 1]);
            i += 2;
        } else if (arg == isc_arg_cstring) {
            // Tag, length and pointer take three entries, the other kinds two.
            i += 3;
        } else {
            i += 2;
        }
    }
    char buf[4096];
    util()->formatStatus(buf, sizeof buf, &wrapper_);
    const QString text = QString::fromUtf8(buf).trimmed();
    // Clearing comes last, because the codes and the text are read from the vector.
    wrapper_.init();
    return DbError(first, text, std::move(codes));
}

void Status::check()
{
    if (failed())
        throw error();
}

} // namespace platform::db
