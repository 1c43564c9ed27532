/*
 * Checks typed text against stored records, for a line edit through TypedBox and for a grid column
 * through attachAccountColumn. Both take the same path: empty text clears, text equal to the
 * accepted one stands, and other text is looked up, then accepted or refused with a message. Both
 * hold a flag during the lookup and the message, because these can move the focus and start the
 * check again. Account rules come from accountRule, whose lookup runs in a read scope; the
 * transaction is held by reference and must outlive the rule.
 */
#include "setup/ui/typed_box.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/core/read_scope.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <memory>

namespace setup {

// The edit is the parent, so the checker is destroyed with it and callers need not keep the
// pointer.
TypedBox::TypedBox(QLineEdit* edit, shell::Services& services, TypedRule rule, Accepted accepted)
    : QObject(edit), edit_(edit), s_(services), rule_(std::move(rule)), accepted_(std::move(accepted))
{
    edit_->installEventFilter(this);
}

bool TypedBox::eventFilter(QObject* o, QEvent* e)
{
    if (o == edit_ && e->type() == QEvent::FocusOut) {
        // leaving for another window (the message itself, a picker) is not leaving the box
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            check();
    }
    // The event is only observed: returning false lets the edit do its own focus-out handling.
    return false;
}

bool TypedBox::check()
{
    // A focus change caused by the outer check's message or picker lands here; it reports that the
    // text stands and leaves the decision to the outer call.
    if (checking_)
        return true;
    checking_ = true;
    // Every exit from here on must go through done(), or checking_ would stay set and the box
    // would not be checked again.
    const auto done = [this](bool stands) {
        checking_ = false;
        return stands;
    };
    const QString text = edit_->text().trimmed();
    const QString accepted = accepted_.text();
    if (text.isEmpty()) {
        if (rule_.whenEmpty == WhenEmpty::ClearAlways || !accepted.isEmpty())
            accepted_.set(0, QString());
        // Also removes blanks, since text made only of spaces counts as empty.
        edit_->clear();
        return done(true);
    }
    // With "401" accepted, " 401 " is equal after trimming and stands without a lookup.
    if (text == accepted && !rule_.lookUpAcceptedAgain)
        return done(true);
    const LookupResult r = rule_.lookUp(text);
    if (r.outcome == LookupResult::Found) {
        accepted_.set(r.id, r.text);
        // The box takes the record's own text, not the typed form, so the next check finds it
        // equal to the accepted text.
        edit_->setText(r.text);
        return done(true);
    }
    // Without a picker, several matches fall through and are refused with the notFound message.
    if (r.outcome == LookupResult::Several && rule_.several) {
        rule_.several();
        return done(true);
    }
    if (rule_.onRefusal == OnRefusal::RestoreAccepted)
        edit_->setText(accepted);
    const Message& m = r.outcome == LookupResult::Refused ? rule_.refused : rule_.notFound;
    s_.messages().eroare(m.title, m.text);
    // Done while checking_ is still set, so focus events raised by this call start no second
    // check.
    edit_->setFocus();
    return done(false);
}

std::function<LookupResult(const QString&)> scopedLookup(
    shell::Services& services, platform::db::Transaction& rTrans,
    std::function<LookupResult(platform::db::Transaction&, const QString&)> lookUp)
{
    return [&services, &rTrans, lookUp = std::move(lookUp)](const QString& text) {
        LookupResult r;
        if (!shell::readScoped(rTrans, services.messages(), QString(), [&] { r = lookUp(rTrans, text); }))
            r.outcome = LookupResult::NotFound;
        return r;
    };
}

TypedRule accountRule(shell::Services& services, platform::db::Transaction& rTrans, const TypedAccount& account)
{
    TypedRule rule;
    rule.lookUp = scopedLookup(services, rTrans, [&services, lookup = account.lookup](platform::db::Transaction& tr,
                                                                                       const QString& text) {
        // The month suffix is asked for at each lookup, so the rule follows a change in the
        // context.
        return lookUpAccount(tr, lookup, services.context().sufixLuna(), text);
    });
    rule.notFound = account.notFound;
    rule.refused = account.refused;
    rule.onRefusal = account.onRefusal;
    rule.whenEmpty = account.whenEmpty;
    rule.lookUpAcceptedAgain = account.lookUpAcceptedAgain;
    // `several` stays empty, so an ambiguous account is treated as not found.
    return rule;
}

TypedBox* attachTyped(QLineEdit* edit, shell::Services& services, TypedRule rule, Accepted accepted)
{
    return new TypedBox(edit, services, std::move(rule), std::move(accepted));
}

TypedBox* attachAccount(QLineEdit* edit, shell::Services& services, platform::db::Transaction& rTrans,
                        const TypedAccount& account, Accepted accepted)
{
    return attachTyped(edit, services, accountRule(services, rTrans, account), std::move(accepted));
}

void attachAccountColumn(platform::ui::Grid* grid, const QString& symbolField, const QString& idField,
                         shell::Services& services, platform::db::Transaction& rTrans, const TypedAccount& account,
                         const QString& nameField)
{
    platform::ui::GridData& data = grid->data();
    // Column positions are resolved once and reused by the handler for as long as it is installed,
    // so the grid's columns must keep their order.
    const int symbol = data.columnIndex(symbolField);
    const int id = data.columnIndex(idField);
    const int name = nameField.isEmpty() ? -1 : data.columnIndex(nameField);
    const TypedRule rule = accountRule(services, rTrans, account);
    // Shared, so that copies of the handler see one flag.
    auto checking = std::make_shared<bool>(false);
    // Becomes null if the grid is destroyed, which can happen while the message is open; hence the
    // second test before the view is used.
    QPointer<platform::ui::Grid> g(grid);
    grid->model().setCellEdit(symbol, [g, symbol, id, name, rule, checking, &services](int row, const QString& typed) {
        if (*checking || !g)
            return false;
        platform::ui::GridData& d = g->data();
        const QString text = typed.trimmed();
        const QString accepted = d.value(row, symbol).toString().trimmed();
        if (text.isEmpty()) {
            if (rule.whenEmpty == WhenEmpty::ClearAlways || !accepted.isEmpty()) {
                // Id, symbol and name are cleared together, so the row never keeps the name of an
                // account it no longer has.
                d.setValue(row, id, 0);
                d.setNull(row, symbol);
                if (name >= 0)
                    d.setNull(row, name);
            }
            return true;
        }
        if (text == accepted && !rule.lookUpAcceptedAgain)
            return true;
        *checking = true;
        const LookupResult r = rule.lookUp(text);
        if (r.outcome == LookupResult::Found) {
            d.setValue(row, id, r.id);
            d.setValue(row, symbol, r.text);
            if (name >= 0)
                d.setValue(row, name, r.name);
            *checking = false;
            return true;
        }
        // Kept text goes only into the symbol column; id and name stay as they were.
        const bool keep = rule.onRefusal == OnRefusal::KeepTyped;
        if (keep)
            d.setValue(row, symbol, text);
        const Message& m = r.outcome == LookupResult::Refused ? rule.refused : rule.notFound;
        services.messages().eroare(m.title, m.text);
        if (g)
            g->view()->setCurrentIndex(g->model().indexOfDataRow(row, symbol));
        *checking = false;
        return keep;
    });
}

} // namespace setup
