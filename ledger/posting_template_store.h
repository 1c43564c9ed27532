#pragma once
// The posting templates as their editor and register keep them: the
// operation kinds and their amounts, the account check, the save of a new or
// changed template, its clone, the mass changes of code and name, the
// deletion, and the per-position settings of the positions centraliser.

#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>
#include <optional>

namespace ledger {

struct ArticolContabil {
    int id = 0;
    QString denumire;
};
QVector<ArticolContabil> TipuriArticoleContabile(platform::db::Transaction& tr);
QVector<ArticolContabil> ColoaneFormula(platform::db::Transaction& tr, int idArticol);
// The kind's id by its name; 0 when none.
int IdArticolContabil(platform::db::Transaction& tr, const QString& denumire);

// DefinireConturi: the captions of the two account boxes for an operation
// kind; nullopt for a kind not in the table.
std::optional<QPair<QString, QString>> RoluriConturi(const QString& tipOp);

// ValidareCont: an account symbol of the chart, or a pattern ending in "*"
// that some symbol begins with; refusals told under "Note contabile".
bool ValidareCont(platform::db::Transaction& tr, const QString& text, shell::Mesaje& mesaje);

struct PozitieSablon {
    QString debit, credit, formula;
    int idFormula = 0;
    bool distinct = false, negativ = false;
    int faraJurnal = 0;
    QString observatii, taxDebitCredit;
};

struct SablonContabil {
    int idSablon = 0;
    QString codSablon, denumire;
    QString tipOp;
    int idArticol = 0;
    QString nrNota;          // as typed; empty: none
    int idNota = 0;
    QString sursa, dest;
    bool tvaLaIncasare = false, taxareInversa = false;
    QVector<PozitieSablon> pozitii;
};

enum class ModSablon { Nou = 1, Modificare = 2 };
// "Salveaza" of the editor: the checks in order, the duplicate check (skipped
// on a modification that kept both accounts), the question, the write and
// the audit row. A new template's id is set into `s`. True when committed.
bool SalveazaSablonContabil(SablonContabil& s, ModSablon mod, const QString& sursaInitiala, const QString& destInitiala,
                            platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                            const shell::WorkingContext& ctx, shell::Mesaje& mesaje);

// A stored template with its positions in POZITIA order (for "Modifica").
SablonContabil IncarcaSablonContabil(platform::db::Transaction& tr, int idSablon);

// The register's actions on the selected templates; database errors told
// with a blank title.
struct SablonSelectat {
    int idSablon = 0;
    QString tipOp, sursa, dest, codSablon;
};
bool StergeSabloane(const QVector<SablonSelectat>& sabloane, platform::db::Transaction& wTrans,
                    const shell::WorkingContext& ctx, shell::Mesaje& mesaje);
// "Cloneaza contarea ...": the copy's id, 0 on a failure.
int CloneazaSablon(int idSablon, platform::db::Transaction& wTrans, const shell::WorkingContext& ctx, shell::Mesaje& mesaje);
// "Aplica cod sablon ..." / "Aplica denumire sablon ...".
bool AplicaCodSablon(const QList<int>& ids, const QString& cod, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
bool AplicaDenumireSablon(const QList<int>& ids, const QString& denumire, platform::db::Transaction& wTrans,
                          shell::Mesaje& mesaje);

// The positions centraliser: "Fara jurnal TVA" on (1) or off (0), and the
// SAF-T side, on the positions (PSABLOANE.ID) selected; errors under "Parteneri".
bool AplicaFaraJurnal(const QList<int>& pozitii, int faraJurnal, platform::db::Transaction& wTrans, shell::Mesaje& mesaje);
bool AplicaRaportareTaxe(const QList<int>& pozitii, const QString& latura, platform::db::Transaction& wTrans,
                         shell::Mesaje& mesaje);

} // namespace ledger
