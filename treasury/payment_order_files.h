#pragma once
// Files attached to payment orders, in the documents database: the order's
// own (LEG_TREZ) and those of the plannings it pays (POZAPROVIZPLATAFISIER).

#include "platform/db/query.h"
#include "platform/files/attachments.h"

#include <functional>

namespace treasury {

const platform::files::Attachments& fisiereOP();
const platform::files::Attachments& fisierePlanificari();
// The table named by a listed file's SURSA.
const platform::files::Attachments& fisiereDinSursa(const QString& sursa);

// A file stored against order `idDoc` by `utilizator`; the new row's id.
qint64 ataseazaFisierOP(platform::db::Database& db, platform::db::Transaction& tr, int idDoc, const QString& cale,
                        const QString& utilizator);

// InterogFisiere: the order's files and its plannings' files, each with the
// table it comes from (SURSA).
void interogFisiere(platform::db::Query& q, int idDoc);

// "Salveaza fisierele pentru documentele selectate ...": every file of each
// order into `folder`/OP_<id> (made when missing) under its stored name, or
// under <id>_ID_<n><extension> when that name cannot be written.
// platform::files::AttachmentError when neither can. `dupaOrdin` follows each order.
void salveazaFisiereleOrdinelor(platform::db::Database& db, platform::db::Transaction& tr, const QList<int>& idDocs,
                                const QString& folder, const std::function<void()>& dupaOrdin = {});

} // namespace treasury
