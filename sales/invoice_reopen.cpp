/*
 * Decides whether a stored invoice may be opened for change, then prepares the temporary rows its
 * window works on. The checks run select statements through the read transaction and stop at the
 * first refusal, so their order decides which message the user sees. The preparation writes
 * through the other transaction in two separate units: a quiet cleanup under the old key, then a
 * reported copy under the new one. The two steps share no state, so the caller has to run the
 * checks first.
 */
#include "sales/invoice_reopen.h"

#include "platform/db/query.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"

namespace sales {

namespace {

// The statement must return a row, as a count does, because field 0 is read without an eof test.
// `fel` is bound when it is not null, since the guarantee count has no :fel parameter.
int numara(platform::db::Transaction& tr, const char* sql, int id, const QString& fel = {}) {
    platform::db::Query q(tr);
    q.setSql(QString::fromLatin1(sql));
    q.set("id", id);
    if (!fel.isNull()) q.set("fel", fel);
    q.open();
    return q.field(0).asInt();
}

}  // namespace

std::optional<Refuz> refuzModificare(platform::db::Transaction& rTr, int idDoc, const ContextModificare& c, bool& gasita) {
    const QString vanzari = QStringLiteral("Vanzari");
    platform::db::Query d(rTr);
    d.setSql(QStringLiteral("select IDJURNCONT, DATA, ISANULAT, AUTORIZARE from DOCIES where IDDOC = :id"));
    d.set("id", idDoc);
    d.open();
    gasita = !d.eof();
    // A missing invoice also gives nullopt, so the caller has to look at `gasita` before taking
    // the result as permission.
    if (!gasita) return std::nullopt;
    const bool areNota = !d.field("IDJURNCONT").isNull();
    const QDate data = d.field("DATA").asDate();
    const int anulata = d.field("ISANULAT").asInt(), autorizare = d.field("AUTORIZARE").asInt();
    d.close();

    // The working month matters for an invoice that has a note; one without a note passes from
    // whatever month it is dated in.
    if (areNota && !shell::DataInLuna(c.luna, c.an, data))
        return Refuz{QStringLiteral("Dosar facturi emise"), QStringLiteral("Nu sunteti in luna curenta")};
    if (anulata == 1) return Refuz{vanzari, QStringLiteral(" Factura este anulata nu poate fi modificata !!!")};
    if (areNota && !c.areDrept(1109))
        return Refuz{vanzari, QStringLiteral(" Documentul a fost validat in contabilitate  !!!Nu se mai poate modifica sau sterge !!!")};
    // an invoice without an open item counts the rows of open item 0
    platform::db::Query p(rTr);
    p.setSql(QStringLiteral("select first 1 IDDOC from DOCUMENTE where IDDOCFACT = :id"));
    p.set("id", idDoc);
    p.open();
    const int partida = p.eof() ? 0 : p.field("IDDOC").asInt();
    p.close();
    static const struct {
        const char* fel;
        const char* text;
    } trezorerie[] = {{"Compensare", " Documentul este implicat in compensari !!! Nu se mai poate modifica "},
                      {"Girare", " Documentul este implicat in girari !!! Nu se mai poate modifica "},
                      {"Storno", " Documentul este implicat in storno facturi din trezorerie !!! Nu se mai poate modifica "}};
    // Counted kind by kind so the message can name the operation: an open item with both
    // Compensare and Storno rows is refused for Compensare.
    for (const auto& t : trezorerie)
        if (numara(rTr, "select count(*) from PTREZORERIE where IDDOCFACT = :id and FELDOC = :fel", partida, QLatin1String(t.fel)) > 0)
            return Refuz{vanzari, QLatin1String(t.text)};
    // Searched by the invoice's own id, unlike the treasury rows above, which hang on its open
    // item.
    if (numara(rTr, "select count(IDJURNCONT) from GARANTIINEW where IDFACTURA = :id and IDJURNCONT <> 0", idDoc) > 0)
        return Refuz{vanzari, QStringLiteral(" Documentul are generate note contabile pe garantii de buna executie  !!! Nu se mai poate modifica ")};
    if (c.restrictieModificare && autorizare == 0 && !c.areDrept(1207))
        return Refuz{vanzari, QStringLiteral("Pentru a modifica documentul va trebuie autorizare !!! Cu click dreapta la "
                                             "\"Solicita autorizare pentru modificare/stergere document\" ")};
    if (c.lunaInchisa) return Refuz{QString(), QStringLiteral("Luna este inchisa  !!! ")};
    return std::nullopt;
}

bool pregatesteCheiaNoua(platform::db::Transaction& wTr, const QString& cheieVeche, const QString& cheieNoua, int idDoc,
                         shell::Mesaje& mesaje) {
    // A blank old key has no work rows to drop.
    if (!cheieVeche.trimmed().isEmpty())
        shell::ScrieInBazaTacut(wTr, [&] {
            platform::db::Query q(wTr);
            // All four statements name their parameter :k, so one binding serves the whole list.
            for (const char* sql : {"delete from CACHESABLOANE where IDDOC = :k", "delete from NCTEMP where IDDOC = :k",
                                    "delete from DISPTEMPPREL where IDDOC = :k", "execute procedure DELETE_IESTMP(:k)"}) {
                q.setSql(QString::fromLatin1(sql));
                q.set("k", cheieVeche);
                q.execute();
            }
        });
    return shell::ScrieInBazaServer(wTr, mesaje, QStringLiteral("Dosar facturi emise"), [&] {
        platform::db::Query q(wTr);
        // The inner join skips a disposition whose partner row is missing. An invoice without
        // dispositions inserts no rows, which is not an error.
        q.setSql(QStringLiteral("insert into DISPTEMPPREL (IDDOC, NRDISP, DATA, PARTENER, ISPRELUAT) "
                                "select :k, a.IDDISP, a.DATA, b.DENUMIRE, 'T' from DISPLIV a join PARTENERI b on b.IDPARTENER = a.IDPARTENER "
                                "where a.IDDOCFACT = :iddoc"));
        q.set("k", cheieNoua).set("iddoc", idDoc);
        q.execute();
    });
}

}  // namespace sales
