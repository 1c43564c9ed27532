#pragma once
// Writers and readers of the open items (DOCUMENTE), their settlements by
// treasury documents (PTREZORERIE) and the treasury documents' category split
// (TREZORERIEPOZ). Other areas reach them through shell::PartideDeschise.

#include "shell/commands/open_items.h"

namespace treasury {

using shell::CategorySplit;
using shell::OpenItem;
using shell::Remainder;
using shell::Settlement;
using platform::db::Transaction;

int insereazaPartida(Transaction& tr, OpenItem& p, const QString& utilizator);
void actualizeazaPartida(Transaction& tr, const OpenItem& p, const QString& utilizator);
std::optional<OpenItem> citestePartida(Transaction& tr, int idOpenItem);
int partidaDocumentului(Transaction& tr, int idSourceDocument, int tipDocument);
void stergePartida(Transaction& tr, int idOpenItem);
void stergePartideleDocumentului(Transaction& tr, int idSourceDocument, int tipDocument);
// Lei and currency remainders with the settlements dated up to `dataMaxima`.
Remainder restPartida(Transaction& tr, int idOpenItem, const QDate& dataMaxima);

void scrieDecontare(Transaction& tr, Settlement& d);
QList<Settlement> decontariPartida(Transaction& tr, int idOpenItem);
void stergeDecontare(Transaction& tr, int idOpenItem, int idTreasuryDocument);
// A modified treasury document's settlements: the rows of `randuri` with an
// id are updated, the others inserted, those no longer listed deleted; the
// positions follow the list. The new ids are written back.
void rescrieDecontari(Transaction& tr, int idTreasuryDocument, QList<Settlement>& randuri);

void scrieCategorie(Transaction& tr, const CategorySplit& c, const QString& utilizator);
void stergeDocumentTrezorerie(Transaction& tr, int idTreasuryDocument);

// The whole set, as the treasury hands it to the other areas.
shell::PartideDeschise partideDeschise();

} // namespace treasury
