/*
 * Turns sheet rows into partners and, where given, their bank accounts. Both statements are set up
 * once and rebound for each row, all within one ScrieInBaza call. The inner try keeps a row's
 * error from reaching that call, which would otherwise end the run for all rows.
 */
#include "catalog/partner_import.h"

#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/core/write_pattern.h"

namespace catalog {

std::optional<int> ImportaParteneri(const std::vector<QStringList>& foaie, const ColoaneParteneri& c,
                                    const StampilaOperator& op, platform::db::Database& db,
                                    platform::db::Transaction& wTr, shell::Mesaje& mesaje)
{
    int importati = 0;
    const bool scris = shell::ScrieInBaza(wTr, mesaje, QStringLiteral(" "), [&] {
    platform::db::Query partener(wTr), cont(wTr);
    partener.setSql(QStringLiteral(
        "insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC, REGISTRUCOMERTULUI, ADRESA, ADRESAWEB, ADRESAEMAIL, TELFIX, "
        "FAX, MOBIL, LOCALITATEA, JUDET, ATRIBUT, TVA, OPERATOR, DATA, ORA) values (:id, :den, :cf, :rc, :adr, :web, "
        ":email, :tel, :fax, :mobil, :loc, :jud, 'RO', 'T', :op, :data, :ora)"));
    cont.setSql(QStringLiteral("insert into PBCONT (NRCONT, IDPART, AGENTIA, OBS, BANCA, LOCALITATEA, JUDETUL) "
                               "values (:cont, :id, '', '', :banca, '', '')"));
    for (const QStringList& rand : foaie) {
        const auto t = [&rand](int coloana) {
            // A column outside the row reads as empty text, so short rows do not fail: with 3
            // cells, column 6 (the account by default) gives an empty string and no account is
            // added.
            return coloana >= 0 && coloana < rand.size() ? rand.at(coloana).trimmed() : QString();
        };
        if (t(c.denumire).isEmpty() || t(c.codFiscal).isEmpty())
            continue;
        try {
            // The id is drawn before the insert because the account row below must carry the same
            // one.
            const qint64 id = shell::ValoareGenerator(QStringLiteral("GIDPARTENER"), db, wTr, 1);
            partener.set("id", id).set("den", t(c.denumire)).set("cf", t(c.codFiscal)).set("rc", t(c.regCom));
            partener.set("adr", t(c.adresa)).set("web", t(c.web)).set("email", t(c.email)).set("tel", t(c.telefon));
            partener.set("fax", t(c.fax)).set("mobil", t(c.mobil)).set("loc", t(c.localitate)).set("jud", t(c.judet));
            partener.set("op", op.nume).set("data", op.data).set("ora", op.ora);
            partener.execute();
            // Counted as soon as the partner is inserted, so a row whose account then fails still
            // counts as imported.
            ++importati;
            if (!t(c.cont).isEmpty()) {
                cont.set("cont", t(c.cont)).set("id", id).set("banca", t(c.banca));
                cont.execute();
            }
        } catch (const std::exception&) {
            // the row's error is ignored; what it wrote before stays in the run
        }
    }
    });
    // The count is dropped when the run fails, since its partners were rolled back too.
    return scris ? std::optional<int>(importati) : std::nullopt;
}

} // namespace catalog
