/*
 * Checks, saves and reads back sales price lists, and deletes or archives several at once.
 * ScrieListaPret stays inside the caller's transaction, so header, default flag and lines succeed
 * or fail together; the bulk actions restart and commit around each list instead. The save does
 * not call VerificaListaPret, so the caller has to run it first. In a line the `serviciu` flag
 * decides which of the two ids counts, both when writing and when reading.
 */
#include "catalog/price_list_lines.h"

#include "platform/db/generators.h"
#include "platform/db/query.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

namespace catalog {

const QStringList& salesPriceBases()
{
    // The order must match SalesPriceBasis, whose value is used as the index: CuTvaRon is 1 and
    // gives "Pret cu TVA (RON)". Changing a text would also part it from the values already
    // stored.
    static const QStringList bases{QStringLiteral("Pret fara TVA (RON)"), QStringLiteral("Pret cu TVA (RON)"),
                                   QStringLiteral("Pret in Euro fara tva")};
    return bases;
}

QString salesPriceBasisText(SalesPriceBasis basis)
{
    return salesPriceBases().at(static_cast<int>(basis));
}

QString VerificaListaPret(const ListaPret& lista)
{
    if (lista.linii.isEmpty())
        return QStringLiteral("Nu ati introdus nici o pozitie!");
    for (int i = 0; i < lista.linii.size(); ++i) {
        const auto& pret = lista.linii.at(i).pret;
        // A typed 0 is refused just like a price never typed. The message uses the place in the
        // list, so the entry at index 2 is reported as position 3 whatever its `pozitia` says.
        if (!pret || *pret == 0)
            return QStringLiteral("La pozitia %1 nu este introdus pretul !!!!").arg(i + 1);
    }
    return {};
}

void ScrieListaPret(platform::db::Transaction& wTr, int modificare, ListaPret& lista)
{
    platform::db::Query q(wTr);
    if (modificare == 0) {
        // Taken before the insert because the header, the default flag and each line below need
        // the same id.
        lista.id = static_cast<int>(platform::db::generatorValue(wTr.database(), wTr, QStringLiteral("GEN_LISTAPRET_ID")));
        q.setSql(QStringLiteral("insert into LISTAPRET (ID, DENUMIRE, IMPLICITA, BAZAPRET, ARHIVATA) "
                                "values (:id, :den, :impl, :baza, 0)"));
    } else {
        q.setSql(QStringLiteral("update LISTAPRET set DENUMIRE = :den, IMPLICITA = :impl, BAZAPRET = :baza where ID = :id"));
    }
    q.set("id", lista.id).set("den", lista.denumire.trimmed()).set("impl", lista.implicita ? 1 : 0).set("baza", lista.bazaPret.trimmed());
    q.execute();
    // Clears archived lists too, as the condition is only on the id. Saving a list with the flag
    // off names no replacement, so there may be no default list afterwards.
    if (lista.implicita) {
        q.setSql(QStringLiteral("update LISTAPRET set IMPLICITA = 0 where ID <> :id"));
        q.set("id", lista.id);
        q.execute();
    }
    // The old lines must go before the inserts below, or each edit would add a second copy of
    // them.
    if (modificare == 1) {
        q.setSql(QStringLiteral("delete from LISTAPRET1 where IDLISTA = :id"));
        q.set("id", lista.id);
        q.execute();
    }
    q.setSql(QStringLiteral("insert into LISTAPRET1 (IDLISTA, IDPROD, IDDSERVICIU, ISSERVICIU, PRET, BAZAPRET) "
                            "values (:lista, :prod, :serv, :isserv, :pret, :baza)"));
    for (const LiniePret& l : lista.linii) {
        q.set("lista", lista.id);
        // The id that does not apply is set to null explicitly, because one statement serves all
        // lines: a service written after an item must not carry that item's code.
        if (l.serviciu)
            q.setNull("prod").set("serv", l.idServiciu).set("isserv", 1);
        else
            q.set("prod", l.idProd).setNull("serv").set("isserv", 0);
        // The fallback 0 matters only for a list that skipped VerificaListaPret, which refuses an
        // unset price.
        q.set("pret", l.pret.value_or(0)).set("baza", l.bazaPret);
        q.execute();
    }
}

QVector<LiniePret> CitesteLiniiLista(platform::db::Transaction& rTr, int id)
{
    QVector<LiniePret> linii;
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select ISSERVICIU, IDPROD, DENUMIRE, UM, PRET, BAZAPRET, IDDSERVICIU from LISTEPRETURI(:id)"));
    q.set("id", id);
    for (q.open(); !q.eof(); q.next()) {
        LiniePret l;
        l.pozitia = linii.size() + 1;
        l.serviciu = q["ISSERVICIU"].asInt() != 0;
        if (l.serviciu)
            l.idServiciu = q["IDDSERVICIU"].asInt();
        else
            l.idProd = q["IDPROD"].asString();
        l.denumire = q["DENUMIRE"].asString().trimmed();
        l.um = q["UM"].asString().trimmed();
        // A null price stays unset instead of turning into 0, so the line reads as never priced.
        if (!q["PRET"].isNull())
            l.pret = q["PRET"].asDouble();
        l.bazaPret = q["BAZAPRET"].asString();
        linii.append(l);
    }
    return linii;
}

namespace {

// One statement per list, each list in its own transaction; a failing list is
// rolled back and the next one goes on.
QVector<EsecLista> pentruFiecare(platform::db::Transaction& wTr, const QVector<int>& ids, const QString& sql,
                                 const std::optional<int>& arhivata)
{
    QVector<EsecLista> esecuri;
    for (int id : ids) {
        try {
            // Inside the try, so a transaction that fails to restart is recorded against this list
            // and the loop continues.
            shell::RestartTranzactie(wTr);
            platform::db::Query q(wTr);
            q.setSql(sql);
            q.set("id", id);
            // Bound only when given, because the delete statement has no :arh parameter.
            if (arhivata)
                q.set("arh", *arhivata);
            q.execute();
            shell::ConfirmaTranzactie(wTr);
        } catch (const std::exception& e) {
            shell::undoFailedWrite(wTr);
            esecuri.append({id, shell::MesajEroareBD(e)});
        }
    }
    return esecuri;
}

} // namespace

QVector<EsecLista> StergeListe(platform::db::Transaction& wTr, const QVector<int>& ids)
{
    return pentruFiecare(wTr, ids, QStringLiteral("delete from LISTAPRET where ID = :id"), std::nullopt);
}

QVector<EsecLista> ArhiveazaListe(platform::db::Transaction& wTr, const QVector<int>& ids, bool arhivata)
{
    // The flag goes in as 1 or 0, so the same call both archives lists and brings them back.
    return pentruFiecare(wTr, ids, QStringLiteral("update LISTAPRET set ARHIVATA = :arh where ID = :id"), arhivata ? 1 : 0);
}

} // namespace catalog
