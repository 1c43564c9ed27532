/*
 * Decides whether an invoice may be printed by testing conditions in a fixed order and returning
 * the message of the first one that fails. The client data comes from the header map already in
 * memory, while the line and contract conditions need queries. Two company switches, read
 * beforehand and passed in, turn on the client and line conditions; the contract approval is
 * tested whatever the switches say.
 */
#include "sales/invoice_print_checks.h"

#include "platform/db/query.h"
#include "shell/core/settings_lookup.h"

namespace sales {

namespace {

// The statement must name its result column nr and take the parameter :iddoc, as both are fixed
// here.
int numara(platform::db::Transaction& tr, const QString& sql, int idDoc) {
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("iddoc", idDoc);
    q.open();
    return q.eof() ? 0 : q.field("nr").asInt();
}

QString text(const QVariantMap& r, const char* c) { return r.value(QLatin1String(c)).toString().trimmed(); }

const QString kAprobare = QStringLiteral("Solicitati aprobare pentru tiparirea facturii !!!! Nu pot tipari factura !!!");

}  // namespace

ComutatoareTiparire citesteComutatoareTiparire(platform::db::Transaction& tr) {
    platform::db::Database& db = tr.database();
    return {shell::ConstantaDa(db, tr, QStringLiteral("Conditie factura")),
            shell::ConstantaDa(db, tr, QStringLiteral("Restrictie la tiparire vanzari prestari servicii"))};
}

std::optional<QString> VerificaConditiiFactura(platform::db::Transaction& tr, const QVariantMap& antet,
                                               const ComutatoareTiparire& c) {
    const int idDoc = antet.value(QStringLiteral("IDDOC")).toInt();
    // The mark lifts the conditions on lines, but not those on client data or on the contract. A
    // missing or null value converts to 0, so the restrictions then apply.
    const bool faraRestrictii = antet.value(QStringLiteral("TIPARESTEFACTURA")).toInt() == 1;
    if (c.conditieFactura) {
        // The values are trimmed first, so a field holding only spaces counts as not filled in.
        if (text(antet, "CONTUL").isEmpty())
            return QStringLiteral("Contul bancar la client nu este introdus !!! Nu pot tipari factura !!!");
        if (text(antet, "CODFISCAL").isEmpty())
            return QStringLiteral("Codul fiscal la client nu este introdus !!! Nu pot tipari factura !!!");
        if (text(antet, "BANCA").isEmpty())
            return QStringLiteral("Banca la client nu este introdusa !!! Nu pot tipari factura !!!");
        if (text(antet, "SEDIU").isEmpty())
            return QStringLiteral("Adresa  la client nu este introdusa !!! Nu pot tipari factura !!!");
        if (!faraRestrictii) {
            // Counts goods lines that no REZOLVCOM row points to. One such row is enough for a
            // line to pass; quantities are not compared.
            if (numara(tr, QStringLiteral("select count(a.id) as nr from outart a where a.iddoc=:iddoc and not exists "
                                          "(select f.idoutart from rezolvcom f where a.id=f.idoutart)"),
                       idDoc) > 0)
                return QStringLiteral("Exista pozitii facturate care nu se regasesc in pozitii inchise pe comenzi de la "
                                      "clienti !!! Nu pot tipari factura !!!");
            // AND binds tighter than OR: a null IDINDEXCOMCLIENT counts whatever VALIDAT holds,
            // while 0 counts only when VALIDAT is null.
            if (numara(tr, QStringLiteral("select count(a.id) as nr from iesservicii a where a.iddoc=:iddoc and "
                                          "(a.IDINDEXCOMCLIENT is null or a.IDINDEXCOMCLIENT=0 and a.VALIDAT is null)"),
                       idDoc) > 0)
                return QStringLiteral("Exista pozitii de prestari servicii care nu sunt inchise cu comenzi clienti !!!! "
                                      "Nu pot tipari factura !!!");
        }
    }
    // The count stands last so that it runs only when the switch is on and the invoice has no
    // exemption; a single service line is then enough to refuse.
    if (c.restrictieTiparire && !faraRestrictii &&
        numara(tr, QStringLiteral("select count(a.id) as nr from iesservicii a where a.iddoc=:iddoc"), idDoc) > 0)
        return kAprobare;
    const int idContract = antet.value(QStringLiteral("IDCONTRACT")).toInt();
    // An invoice without a contract, null or 0, needs no approval.
    if (idContract != 0) {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select aprobarefactura from contractevanzari where id=:id"));
        q.set("id", idContract);
        q.open();
        // A missing APROBARE reads as 0, so a contract that asks for approval refuses the print
        // until the header carries another value. A contract id without a row does not block.
        if (!q.eof() && q.field("aprobarefactura").asInt() == 1 && antet.value(QStringLiteral("APROBARE")).toInt() == 0)
            return kAprobare;
    }
    return std::nullopt;
}

}  // namespace sales
