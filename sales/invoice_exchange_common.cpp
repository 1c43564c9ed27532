/*
 * Gathers what invoice imports have in common: the default VAT code for deliveries, column
 * defaults for a new client and for an invoice header, the operator stamp, and a helper for
 * statements that take one id. The column functions only build lists and leave the writing to the
 * caller; codTvaImport and executaPentruId are the ones that use the database.
 */
#include "sales/invoice_exchange_common.h"

#include "platform/db/query.h"
#include "sales/vat_codes.h"
#include "shell/core/settings_lookup.h"

namespace sales {

CodTvaImport codTvaImport(platform::db::Database& db, platform::db::Transaction& rTr) {
    auto setare = [&](const char* nume) {
        return shell::CautaValoare(db, rTr, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"), QStringLiteral("DENUMIRE"),
                                   QLatin1String(nume));
    };
    const bool laIncasare = shell::ConstantaDa(db, rTr, QStringLiteral("Tva la incasare la vanzari"));
    // The cash-accounting constant decides which of the two default settings is read, and the text
    // found there is then looked up as a delivery VAT code.
    const QString v = setare(laIncasare ? "Lista implicita TVA incasare livrari" : "Lista implicita TVA livrari");
    CodTvaImport r;
    const auto gasit = codTvaLivrare(rTr, v);
    // both journals must exist, as the inner joins of the lookup require
    if (gasit && !gasit->nrJurnBaza.isNull() && !gasit->nrJurnTva.isNull()) {
        r.gasit = true;
        r.cod = *gasit;
        // The conversion drops any fraction, so a rate of 9.5 would become 9.
        r.cod.cota = int(gasit->cota);
    } else {
        // Only the setting's text is filled in and gasit is not set, so a caller can still tell
        // which code could not be used.
        r.cod.codLista = v;
    }
    return r;
}

namespace {

platform::db::ColumnValues zerouriSiGoluri(std::initializer_list<const char*> zero, std::initializer_list<const char*> goale) {
    platform::db::ColumnValues v;
    for (const char* c : zero) v << std::pair{QString::fromLatin1(c), QVariant(0)};
    // QString("") is empty but not null, unlike a default QString(), so these columns are given an
    // empty text and not a null string.
    for (const char* c : goale) v << std::pair{QString::fromLatin1(c), QVariant(QString(""))};
    return v;
}

}  // namespace

platform::db::ColumnValues coloaneClientNou() {
    platform::db::ColumnValues v{{"TARA", QStringLiteral("Romania")}, {"CODTARA", QStringLiteral("RO")},
                                 {"CODBUN", QStringLiteral("T")}};
    return v + zerouriSiGoluri({"NRZILEPLATA", "NRZILEINCASARE", "DISCOUNT", "TVALAINCASARE", "TVASPLIT", "NRZILEPENALITATI",
                                "PROCENTPENCONTRACT", "PROCENTPENDEFAULT", "RADIATA"},
                               {"INSTRUMENTPLATA", "ADRESAWEB", "ADRESAEMAIL", "TELFIX", "FAX", "MOBIL", "SMSPHONE", "CODPOSTAL",
                                "IMPOZITPROFIT", "IMPOZITMICRO", "DATAPLATITORTVA", "STARESOCIETATE", "CODBAREPARTENER"});
}

platform::db::ColumnValues coloaneAntetImport() {
    return zerouriSiGoluri({"DISCOUNT", "VALOAREIN", "VALINCASATA", "FACTORING", "SUMAGARANTIE", "ISGARANTIE", "IDDOCGARANTIE",
                            "INVIZIBIL", "ISSGB", "ISCANTCOM", "IDJURNALBAZATVA", "IDJURNALTVA", "CORECTIEVAL", "CORECTIERON"},
                           {"CODSABLON", "NUMEDELGAT", "SERIA", "NR", "ELIBERAT", "MIJLOCTRANS", "NRAUTO", "SWIFT", "ADRESALIVRARE",
                            "AMBALARE", "MOTIVTRANS", "TIPLIVRARE", "NRCUTII", "GREUTATE", "GREUTATENETA", "NRCOMANDA",
                            "TIPTAXAREINVERSA", "AGENTCOM", "ZONAVANZARE"});
}

// Date and time are taken from the same moment, so a stamp cannot mix two days around midnight.
platform::db::ColumnValues stampilaImport(const QString& utilizator, const QDateTime& acum) {
    return {{"OPERATOR", utilizator}, {"DATAOP", acum.date()}, {"ORAOP", acum.time()}};
}

// The statement has to name its parameter :id.
void executaPentruId(platform::db::Transaction& tr, const QString& sql, int id) {
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("id", id);
    q.execute();
}

}  // namespace sales
