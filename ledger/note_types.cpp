/*
 * Lists, saves and deletes the note types that templates and notes refer to by id. A type has both
 * an internal id and a number the user types; the number is kept unique by a lookup made in the
 * read transaction before the write transaction is used. Refusals are reported through `mesaje`,
 * except for a protected type, which is refused silently.
 */
#include "ledger/note_types.h"

#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Nomenclator note contabile");

} // namespace

void DeschideTipurileDeNote(platform::db::Query& q, const QString& nrNota, const QString& denumire)
{
    // The number is cast to text so that it can be matched by its beginning: "1" finds 1, 10 and
    // 12. An empty filter becomes "%" and does not restrict non-null values. The query is left
    // open for the caller to read.
    q.setSql(QStringLiteral("select * from nomnote  where  idnota<>0 and cast(nrnota as varchar(20)) like :nrnota "
                            "and denumire like :denumire order by nrnota "));
    q.set("nrnota", nrNota.trimmed() + QLatin1Char('%'));
    q.set("denumire", denumire.trimmed() + QLatin1Char('%'));
    q.open();
}

bool TipProtejat(int idNota)
{
    // These are ids, not the numbers the user sees.
    return idNota == 10 || idNota == 11;
}

RezultatTip SalveazaTipNota(const TipNota& tip, platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                            shell::Mesaje& mesaje)
{
    if (tip.nrNota == 0) {
        mesaje.eroare(kTitlu, QStringLiteral("Introduceti nr. notei "));
        return RezultatTip::Refuzat;
    }
    if (tip.denumire.trimmed().isEmpty()) {
        mesaje.eroare(kTitlu, QStringLiteral("Introduceti denumirea notei contabile "));
        return RezultatTip::Refuzat;
    }
    const bool nou = tip.idNota == 0;
    // An unchanged number is not looked up, because the query would find the type's own row and
    // refuse a mere change of name.
    if (nou || tip.nrNota != tip.nrNotaInitial) {
        bool exista = false;
        if (!shell::readScoped(rTrans, mesaje, QStringLiteral(" "), [&] {
                platform::db::Query q(rTrans);
                q.setSql(QStringLiteral("select nrnota from nomnote where nrnota=:param"));
                q.set("param", tip.nrNota);
                q.open();
                exista = !q.eof();
            }))
            return RezultatTip::Refuzat;
        if (exista) {
            mesaje.eroare(QStringLiteral("Nota contabila"), QStringLiteral("Nota contabila cu nr. ")
                                                                + QString::number(tip.nrNota)
                                                                + QStringLiteral(" exista in baza de date"));
            return RezultatTip::Refuzat;
        }
    }
    shell::ScrieInBaza(wTrans, mesaje, QStringLiteral(" "), [&] {
        platform::db::Query q(wTrans);
        // The insert names no idnota, so the id is left to the database; the parameter exists only
        // in the update and is bound only there.
        q.setSql(nou ? QStringLiteral("insert into nomnote(nrnota,denumire) values (:nrnota,:denumire) ")
                     : QStringLiteral("update nomnote set nrnota=:nrnota,denumire=:denumire where idnota=:idnota"));
        q.set("nrnota", tip.nrNota);
        q.set("denumire", tip.denumire.trimmed());
        if (!nou)
            q.set("idnota", tip.idNota);
        q.execute();
    });
    return RezultatTip::Scris;
}

bool StergeTipNota(int idNota, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    // False here comes without a message, unlike a failed delete.
    if (TipProtejat(idNota))
        return false;
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral(" "), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("delete from nomnote where idnota=:param"));
        q.set("param", idNota);
        q.execute();
    });
}

} // namespace ledger
