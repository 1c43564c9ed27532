/*
 * Connects a journal row with the note window and with the register of its source document.
 * Modifying loads the note first, then settles its kind, checks for a refusal, asks the user, and
 * only then fills and shows the window. A new note goes the other way round: the question comes
 * first, and the filled window is returned for the caller to show. Document registers are found by
 * window name and driven through Qt's meta-object calls, so this code needs none of their headers.
 */
#include "ledger/ui/note_actions.h"

#include "ledger/ui/note_window.h"
#include "shell/commands/command_registry.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/read_scope.h"

#include <QHash>

#include <QMetaObject>

namespace ledger {

bool DeschideNotaPentruModificare(shell::Services& s, platform::db::Transaction& rTrans, int idJurnCont,
                                  const QString& tipDoc, bool dinFisaContului)
{
    NotaContabila nota;
    if (!shell::readScoped(rTrans, s.messages(), QStringLiteral("Registru Jurnal"), [&] {
            nota = IncarcaNota(rTrans, s.context().sufixLuna(), idJurnCont,
                               {FelIncarcare::Modificare, false, dinFisaContului});
        }))
        return false;
    if (nota.linii.isEmpty())
        return false;
    QString tip = tipDoc.trimmed();
    // A `tipDoc` of blanks only counts as empty too. If the journal row is not found, the refusal
    // check below gets an empty kind.
    if (tip.isEmpty()) {
        shell::readScoped(rTrans, s.messages(), QStringLiteral("Registru Jurnal"), [&] {
            platform::db::Query q(rTrans);
            // A table name cannot be bound as a parameter, so the name with the month suffix
            // passes through checkedIdentifier, while the ID is bound.
            q.setSql(QStringLiteral("select TIPDOC from %1 where ID = :ID")
                         .arg(platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + s.context().sufixLuna())));
            q.set("ID", nota.linii.front().idjurn);
            q.open();
            tip = q.eof() ? QString() : q.field(0).asString().trimmed();
        });
    }
    // RefuzModificare answers with the text of the refusal; an empty text means the note may be
    // modified.
    if (const QString refuz = RefuzModificare(tip); !refuz.isEmpty()) {
        s.messages().eroare(QStringLiteral("Registru Jurnal"), refuz);
        return false;
    }
    if (!s.messages().confirma(QStringLiteral("Note contabile"), QStringLiteral("Sigur modific nota contabila ?"), 3))
        return false;
    TForm90* w = fereastraNotei(s);
    if (!w)
        return false;
    // Filled before it is shown, so the user does not first see what the window held before.
    w->incarca(nota, true);
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

TForm90* PregatesteNotaNoua(shell::Services& s, platform::db::Transaction& rTrans, int idJurnCont,
                            const OptiuniIncarcare& o, const QString& intrebare)
{
    if (!s.messages().confirma(QStringLiteral("Note contabile"), intrebare))
        return nullptr;
    TForm90* w = fereastraNotei(s);
    // Null therefore also means that there was no note window, not only that the user declined.
    if (!w)
        return nullptr;
    NotaContabila nota;
    shell::readScoped(rTrans, s.messages(), QStringLiteral("Note contabile"),
                      [&] { nota = IncarcaNota(rTrans, s.context().sufixLuna(), idJurnCont, o); });
    w->incarca(nota, false);
    // Set after incarca so that these values stand whatever the load put there. The ID of 0 keeps
    // the window from pointing at the note that served as the source.
    w->SeteazaModificare(1);
    w->SeteazaIdJurnCont(0);
    return w;
}

namespace {

// How to open one register. The defaults mean that the step is skipped: `isDecont` is passed on
// from 0 upwards, and `modAlegere` only decides whether the call is made, its argument being 0 in
// either register mode.
struct RegistruDocument {
    const char* fereastra;
    const char* cautare;                 // its search box
    const char* titlu = nullptr;         // caption set before it shows
    int isDecont = -1;                   // SeteazaIsDecont, when set
    bool modAlegere = false;             // SeteazaModAlegere(0)
};

void deschide(shell::Services& s, const RegistruDocument& r, const QString& nrDoc)
{
    QObject* w = s.commands().sharedWindow(QString::fromLatin1(r.fereastra));
    if (!w)
        return;
    if (r.titlu)
        w->setProperty("windowTitle", QString::fromUtf8(r.titlu));
    // Methods are called by name, so they must be slots or invokable with exactly this int
    // parameter; a mismatch shows up only at run time.
    if (r.isDecont >= 0)
        QMetaObject::invokeMethod(w, "SeteazaIsDecont", Q_ARG(int, r.isDecont));
    if (r.modAlegere)
        QMetaObject::invokeMethod(w, "SeteazaModAlegere", Q_ARG(int, 0));
    if (QObject* cautare = w->findChild<QObject*>(QString::fromLatin1(r.cautare)))
        cautare->setProperty("text", nrDoc);
    QMetaObject::invokeMethod(w, "show");
    QMetaObject::invokeMethod(w, "raise");
}

} // namespace

void VizualizeazaDocument(shell::Services& s, const QString& tipDocSir, const QString& nrDoc, bool dinFisaContului)
{
    // The lookup is exact and case-sensitive, so these keys must match, letter for letter, the
    // kind names the callers pass.
    static const QHash<QString, RegistruDocument> registre = {
        {QStringLiteral("Consum materiale"), {"TForm245", "dxEdit1", nullptr, -1, true}},
        {QStringLiteral("Servicii furnizori"),
         {"TForm342", "LabeledEdit1", "Dosar Facturi furnizori servicii - Alte documente", 0, true}},
        {QStringLiteral("Decont"), {"TForm947", "LabeledEdit1", "Dosar facturi-deconturi", 1, true}},
        {QStringLiteral("Receptie furnizori"), {"TForm48", "LabeledEdit1"}},
        {QStringLiteral("Bon de predare"), {"TForm248", "dxEdit1"}},
        {QStringLiteral("Vanzari pe facturi"), {"TForm51", "dxEdit1"}},
        {QStringLiteral("Transfer intre gestiuni"), {"TForm244", "dxEdit1"}},
        {QStringLiteral("Dispozitie de livrare"), {"TForm101", "dxEdit1", nullptr, -1, true}},
        {QStringLiteral("Dezmenbrare materiale"), {"TForm355", "dxEdit1"}},
    };
    if (dinFisaContului && tipDocSir == QLatin1String("Decont"))
        return;
    const auto r = registre.constFind(tipDocSir);
    if (r == registre.constEnd())
        return;
    deschide(s, *r, nrDoc);
    // Both registers get the same document number. The expense register is opened second and so is
    // raised last.
    if (dinFisaContului && tipDocSir == QLatin1String("Servicii furnizori"))
        deschide(s, registre.value(QStringLiteral("Decont")), nrDoc);
}

} // namespace ledger
