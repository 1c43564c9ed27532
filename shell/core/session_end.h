#pragma once
// The end of a session, the same for every way out ("Iesire", closing the main
// window, SIGTERM, SIGINT): nobody is asked, open edits are rolled back, the
// "Iesire" row is written, the databases are detached.

namespace shell {

class Tg;
struct WorkingContext;

// Rolls back every open transaction, writes the "Iesire" row when the company
// database is connected (errors ignored), detaches the three databases.
void endSession(Tg& tg, const WorkingContext& ctx);

// First thing at start-up: SIGTERM and SIGINT end the process cleanly from the
// event loop, and the database client library no longer takes them.
void quitOnSignals();

// While it lives, the process ends through endSession on tg and ctx.
class SessionEndOnQuit {
public:
    SessionEndOnQuit(Tg& tg, const WorkingContext& ctx);
    ~SessionEndOnQuit();
    SessionEndOnQuit(const SessionEndOnQuit&) = delete;
    SessionEndOnQuit& operator=(const SessionEndOnQuit&) = delete;
};

} // namespace shell
