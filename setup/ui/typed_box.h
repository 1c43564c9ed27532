#pragma once
// A box (or a grid column) that names a record by what the user types: when
// the focus leaves it, the trimmed text is looked up by the box's own rule and
// either accepted (the box keeps the record's id and text) or refused with the
// box's message, the focus going back to it.
//
//   attachAccount(cxButtonEdit6, s_, rTrans_, {masterFinal, notFound, refused},
//                 {[this] { return contReceptie; }, [this](int id, const QString& t) { ... }});

#include "setup/typed_lookup.h"
#include "shell/commands/services.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QLineEdit;

namespace platform::ui { class Grid; }

namespace setup {

struct Message {
    QString title, text;
};

enum class OnRefusal { RestoreAccepted, KeepTyped };
enum class WhenEmpty { ClearAlways, ClearWhenAccepted };

// How one box checks a typed text.
struct TypedRule {
    std::function<LookupResult(const QString& trimmed)> lookUp;
    Message notFound, refused;
    OnRefusal onRefusal = OnRefusal::RestoreAccepted;
    // An empty box forgets the record always, or only when it holds an accepted
    // text (so an id whose record has gone survives leaving it empty).
    WhenEmpty whenEmpty = WhenEmpty::ClearAlways;
    // A text equal to the accepted one is looked up again instead of standing.
    bool lookUpAcceptedAgain = false;
    // Several records match: the box's picker chooses (the box is left as typed).
    std::function<void()> several;
};

// Where a box keeps the record it accepted.
struct Accepted {
    std::function<QString()> text;
    std::function<void(int id, const QString& text)> set;
};

// The differences between the account boxes, each given by the box.
struct TypedAccount {
    AccountLookup lookup;
    Message notFound;
    Message refused;
    OnRefusal onRefusal = OnRefusal::RestoreAccepted;
    WhenEmpty whenEmpty = WhenEmpty::ClearAlways;
    bool lookUpAcceptedAgain = false;
};

class TypedBox : public QObject {
    Q_OBJECT
public:
    TypedBox(QLineEdit* edit, shell::Services& services, TypedRule rule, Accepted accepted);

    // The check run when the focus leaves the box; true when its text stands.
    bool check();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* edit_;
    shell::Services& s_;
    TypedRule rule_;
    Accepted accepted_;
    bool checking_ = false;
};

// The rule of an account box: the lookup in the chart it names, read in `rTrans`.
TypedRule accountRule(shell::Services& services, platform::db::Transaction& rTrans, const TypedAccount& account);
// A lookup run in a read scope of `rTrans`; a database error is shown and names nothing.
std::function<LookupResult(const QString&)> scopedLookup(
    shell::Services& services, platform::db::Transaction& rTrans,
    std::function<LookupResult(platform::db::Transaction&, const QString&)> lookUp);

TypedBox* attachTyped(QLineEdit* edit, shell::Services& services, TypedRule rule, Accepted accepted);
TypedBox* attachAccount(QLineEdit* edit, shell::Services& services, platform::db::Transaction& rTrans,
                        const TypedAccount& account, Accepted accepted);

// The same check on a grid column typed in place: the symbol goes to
// `symbolField`, the account's id to `idField` and its name to `nameField`
// (when given); a refused text restores the cell's account or stays with the
// row's id unchanged.
void attachAccountColumn(platform::ui::Grid* grid, const QString& symbolField, const QString& idField,
                         shell::Services& services, platform::db::Transaction& rTrans, const TypedAccount& account,
                         const QString& nameField = {});

} // namespace setup
