#pragma once
// Journal-note templates (SABLONNOTE, PSABLONNOTE): a named list of account
// pairs with a note type, from which a note is later made by typing one
// amount. Their checks, save, delete and the lookups of their editors.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace ledger {

// The fixed amounts a template line can take.
inline const QStringList& FormuleSablonNota()
{
    static const QStringList f = {QStringLiteral("-"), QStringLiteral("Valoare fara TVA"), QStringLiteral("Valoare cu TVA"),
                                  QStringLiteral("Valoare TVA")};
    return f;
}

struct LinieSablonNota {
    int idContD = 0, idContC = 0, idJurnal = 0;
    QString contD, contC, jurnal;   // as shown
    QString formula = QStringLiteral("-");
    QString observatii, randuri, isRind;
    QString altTipD, altTipC;       // the accounts' ALTTIP, as listed
};

struct SablonNota {
    int idSabNote = 0;
    QString denumire;
    int idNota = 0;
    QString nrNota;
    QVector<LinieSablonNota> linii;
};

// A typed note number: the type's id, nullopt when the text is not a number
// or no type has it ("Nu gasesc nota introdusa", title "Note contabile").
std::optional<int> CautaTipNotaDupaNumar(platform::db::Transaction& tr, const QString& text, shell::Mesaje& mesaje);

// An account symbol typed into a template line (chart of accounts NCONT).
enum class ContTastat { Gol, NuExista, AreAnalitice, Bun };
struct ContValidat {
    ContTastat stare = ContTastat::Gol;
    int idCont = 0;
};
// The check of the template editor; its refusals shown under "Sablon note contabile".
ContValidat ValideazaContSablonNota(platform::db::Transaction& tr, const QString& simbol, shell::Mesaje& mesaje);

enum class ModSablonNota { Nou = 0, Modificare = 1 };
// "&Salveaza": the checks, the question, then the header and every line in one
// transaction (the template's lines replaced on a modification). A new
// template's id is set into `s`. True when committed.
bool SalveazaSablonNota(SablonNota& s, ModSablonNota mod, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

// The register's lists: the templates (with their note number), the lines of one.
QVector<SablonNota> SabloaneleNotelor(platform::db::Transaction& tr);
QVector<LinieSablonNota> LiniileSablonuluiNota(platform::db::Transaction& tr, int idSabNote);

// "S&terge": header and lines in one transaction. True when committed.
bool StergeSablonNota(int idSabNote, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);

} // namespace ledger
