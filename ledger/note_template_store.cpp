/*
 * Keeps note templates as one header row plus numbered line rows. A save checks the template, asks
 * the user, then writes header and lines inside one ScrieInBaza call, so that both share the same
 * transaction; a delete removes both in the same way. Reading is split in two: the list of
 * templates comes without lines, and the lines of one template are fetched by its id. The line
 * reader also feeds the notes made from templates.
 */
#include "ledger/note_template_store.h"

#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/core/write_pattern.h"

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Sablon note contabile");

} // namespace

// Text that is not a whole number skips the query and ends in the same message as an unknown
// number, so an empty text is refused too. Surrounding blanks are ignored: " 12 " looks up 12.
std::optional<int> CautaTipNotaDupaNumar(platform::db::Transaction& tr, const QString& text, shell::Mesaje& mesaje)
{
    bool numar = false;
    const int nr = text.trimmed().toInt(&numar);
    if (numar) {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select * from nomnote where nrnota=:param"));
        q.set("param", nr);
        q.open();
        if (!q.eof())
            return q.field("IDNOTA").asInt();
    }
    mesaje.eroare(QStringLiteral("Note contabile"), QStringLiteral("Nu gasesc nota introdusa"));
    return std::nullopt;
}

ContValidat ValideazaContSablonNota(platform::db::Transaction& tr, const QString& simbol, shell::Mesaje& mesaje)
{
    // An empty symbol is not an error: the default result carries the state Gol and id 0, and no
    // message is shown.
    if (simbol.isEmpty())
        return {};
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select idcont,felcont from NCONT where dencont=:param"));
    q.set("param", simbol);
    q.open();
    if (q.eof()) {
        mesaje.eroare(kTitlu, QStringLiteral("Contul introdus nu exista "));
        return {ContTastat::NuExista, 0};
    }
    // FELCONT "P" marks an account that has analytics. It exists but cannot be posted to directly,
    // so its id is held back and 0 is returned.
    if (q.field("FELCONT").asString().trimmed() == QLatin1String("P")) {
        mesaje.eroare(kTitlu, QStringLiteral("Contul introdus are analitice "));
        return {ContTastat::AreAnalitice, 0};
    }
    return {ContTastat::Bun, q.field("IDCONT").asInt()};
}

// The checks and the question come before the write, so a refusal or a "no" leaves both the
// database and `s` unchanged. The false result does not tell these cases from a failed write; the
// difference is only in what the user was shown.
bool SalveazaSablonNota(SablonNota& s, ModSablonNota mod, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString denumire = s.denumire.trimmed();
    if (denumire.isEmpty()) {
        mesaje.eroare(kTitlu, QStringLiteral("Introduceti denumirea sablonului "));
        return false;
    }
    if (s.linii.isEmpty()) {
        mesaje.eroare(kTitlu, QStringLiteral("Introduceti linii de contari in sablon"));
        return false;
    }
    const QString intrebare = mod == ModSablonNota::Modificare ? QStringLiteral("Sigur modific sablonul din baza de date ")
                                                               : QStringLiteral("Sigur salvez sablonul in baza de date ");
    if (!mesaje.confirma(kTitlu, intrebare, mod == ModSablonNota::Modificare ? 3 : 0))
        return false;
    // The id is worked on in a local copy, because a new template gets its number inside the write
    // and `s` must not hold an id that was never saved.
    int id = s.idSabNote;
    const bool scris = shell::ScrieInBaza(wTrans, mesaje, QStringLiteral(" "), [&] {
        platform::db::Query q(wTrans);
        if (mod == ModSablonNota::Modificare) {
            q.setSql(QStringLiteral("update sablonnote set denumire=:denumire,idnota=:idnota where idsabnote=:idsabnote "));
            q.set("denumire", denumire);
            q.set("idnota", s.idNota);
            q.set("idsabnote", id);
            q.execute();
            // Lines are replaced as a whole rather than compared one by one. Removing them here
            // lets the insert below serve both modes, and lines dropped in the editor disappear
            // without a step of their own.
            q.setSql(QStringLiteral("delete from psablonnote  where  idsabnote=:idsabnote "));
            q.set("idsabnote", id);
            q.execute();
        } else {
            id = shell::ValoareGenerator(QStringLiteral("GSABLOANE_ID"), wTrans.database(), wTrans, 1);
            q.setSql(QStringLiteral("insert into sablonnote (idsabnote,denumire,idnota) values (:idsabnote,:denumire,:idnota) "));
            q.set("idsabnote", id);
            q.set("denumire", denumire);
            q.set("idnota", s.idNota);
            q.execute();
        }
        q.setSql(QStringLiteral("insert into psablonnote (idsabnote,pozitia,idcontd,idcontc,idjurnal,formula,observatii,rinduri,isrind) values "
                                "(:idsabnote,:pozitia,:idcontd,:idcontc,:idjurnal,:formula,:observatii,:rinduri,:isrind) "));
        // One statement serves all lines, so each turn binds every parameter again, the null
        // formula included. Positions come from the order in the vector, starting at 1: three
        // lines are stored as 1, 2, 3 whatever their earlier positions were.
        for (int i = 0; i < s.linii.size(); ++i) {
            const LinieSablonNota& l = s.linii[i];
            q.set("idsabnote", id);
            q.set("pozitia", i + 1);
            q.set("idcontd", l.idContD);
            q.set("idcontc", l.idContC);
            q.set("idjurnal", l.idJurnal);
            if (l.formula.isEmpty())
                q.setNull("formula");
            else
                q.set("formula", l.formula);
            q.set("observatii", l.observatii.trimmed());
            q.set("rinduri", l.randuri);
            q.set("isrind", l.isRind);
            q.execute();
        }
    });
    // Reached after the write has ended; on failure a new template keeps the id it came with, and
    // a modified one is unaffected since its id did not change.
    if (scris)
        s.idSabNote = id;
    return scris;
}

QVector<SablonNota> SabloaneleNotelor(platform::db::Transaction& tr)
{
    QVector<SablonNota> r;
    platform::db::Query q(tr);
    // The join on the note type brings its number, and it also drops a template whose idnota has
    // no row in nomnote. `linii` stays empty in these entries: load it with LiniileSablonuluiNota
    // before passing one to SalveazaSablonNota, which refuses a template without lines.
    q.setSql(QStringLiteral("select a.*,b.nrnota from sablonnote a ,nomnote b where a.idnota=b.idnota "));
    for (q.open(); !q.eof(); q.next()) {
        SablonNota s;
        s.idSabNote = q.field("IDSABNOTE").asInt();
        s.denumire = q.field("DENUMIRE").asString();
        s.idNota = q.field("IDNOTA").asInt();
        s.nrNota = q.field("NRNOTA").asString();
        r << s;
    }
    return r;
}

QVector<LinieSablonNota> LiniileSablonuluiNota(platform::db::Transaction& tr, int idSabNote)
{
    QVector<LinieSablonNota> r;
    platform::db::Query q(tr);
    // the accounts are inner joins: a line without both accounts is not listed
    q.setSql(QStringLiteral("select a.* ,b.dencont as dencontd ,b.alttip as alttipd,c.dencont as dencontc,c.alttip as alttipc ,"
                            "d.denumire as jurnal from psablonnote a left join nomjurnale d on a.idjurnal=d.idjurnal  , "
                            "NCONT b, NCONT c where a.idcontd=b.idcont and a.idcontc=c.idcont and a.idsabnote=:param "
                            "order by a.pozitia "));
    q.set("param", idSabNote);
    for (q.open(); !q.eof(); q.next()) {
        LinieSablonNota l;
        l.idContD = q.field("IDCONTD").asInt();
        l.idContC = q.field("IDCONTC").asInt();
        l.idJurnal = q.field("IDJURNAL").asInt();
        l.contD = q.field("DENCONTD").asString().trimmed();
        l.contC = q.field("DENCONTC").asString().trimmed();
        // The id decides, not the joined name, so a line with journal 0 shows "-".
        l.jurnal = l.idJurnal != 0 ? q.field("JURNAL").asString().trimmed() : QStringLiteral("-");
        l.formula = q.field("FORMULA").asString().trimmed();
        l.observatii = q.field("OBSERVATII").asString();
        l.randuri = q.field("RINDURI").asString();
        l.isRind = q.field("ISRIND").asString();
        l.altTipD = q.field("ALTTIPD").asString();
        l.altTipC = q.field("ALTTIPC").asString();
        r << l;
    }
    return r;
}

bool StergeSablonNota(int idSabNote, platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    // Both deletes share one write, so a failure in the second does not leave lines without their
    // header.
    return shell::ScrieInBaza(wTrans, mesaje, QStringLiteral(" "), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("delete from sablonnote where idsabnote=:param"));
        q.set("param", idSabNote);
        q.execute();
        q.setSql(QStringLiteral("delete from psablonnote where idsabnote=:param"));
        q.set("param", idSabNote);
        q.execute();
    });
}

} // namespace ledger
