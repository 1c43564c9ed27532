#pragma once
// Errors of the database layer: the Firebird status code and the server's text.

#include <QString>
#include <stdexcept>
#include <vector>

namespace platform::db {

class DbError : public std::runtime_error {
public:
    // code: first Firebird status code (e.g. 335544665); 0 when the error did not
    // come from the server (a conversion done by this layer, a misuse).
    DbError(long code, const QString& serverText, std::vector<long> codes = {});

    long code() const { return code_; }
    const std::vector<long>& codes() const { return codes_; }
    bool hasCode(long c) const;
    const QString& serverText() const { return text_; }
    bool isDatabaseError() const { return code_ != 0; }

private:
    long code_;
    QString text_;
    std::vector<long> codes_;
};

// Logs an error the caller deliberately goes past (a documented fallback):
// never silent, yet no message for the user. `what` says what was skipped.
void logSkippedError(const char* what, const DbError& e);

// Frequently met Firebird status codes.
namespace codes {
constexpr long arithmetic = 335544321;
constexpr long conversion = 335544334;
constexpr long deadlock = 335544336;
constexpr long ioError = 335544344;
constexpr long lockConflict = 335544345;
constexpr long updateConflict = 335544451;   // a row changed by a transaction that committed meanwhile
constexpr long notValid = 335544347;
constexpr long noDuplicate = 335544349;
constexpr long foreignKey = 335544466;
constexpr long loginFailed = 335544472;
constexpr long dsqlError = 335544569;
constexpr long singletonSelect = 335544652;
constexpr long uniqueKey = 335544665;
constexpr long objectInUse = 335544453;
constexpr long int32Overflow = 335544779;
} // namespace codes

} // namespace platform::db
