/*
 * Issues item codes from two kinds of counter, the letter rows of ALFABET and the class rows of
 * CLASE, and composes code and name from generator rows. ReturneazaCod previews the next number
 * without storing it; the Avanseaza functions store the increment and return the number reached,
 * so a preview holds until something else advances the counter. GenereazaAltCod advances through
 * wTrans and then previews through rTrans. GenereazaCodSiDenumire runs no query itself: it gets
 * value codes through a callback and records the proposed codes in the caller's rows.
 */
#include "catalog/item_card_coding.h"

#include "catalog/item_codes.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

#include <QRegularExpression>
#include <cmath>

namespace catalog {

// Runs of spaces shrink to one, but the ends are not trimmed; callers that need that trim the
// result themselves.
QString EliminSpatii(const QString& text)
{
    if (text.isEmpty())
        return text;
    static const QRegularExpression spatii(QStringLiteral(" {2,}"));
    QString s = text;
    return s.replace(spatii, QStringLiteral(" "));
}

namespace {

struct RandAlfabet {
    QString litera;
    qint64 contor = 0;
    int lungime = 0;
};

// The key must arrive in lower case, since the query lowers only the column.
std::optional<RandAlfabet> citesteAlfabet(platform::db::Transaction& tr, const QString& cheie)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select LITERA, CONTOR, LUNGIME from ALFABET where lower(LITERA) = :cheie"));
    q.set("cheie", cheie);
    q.open();
    if (q.eof())
        return std::nullopt;
    const platform::db::Field lungime = q.field("LUNGIME");
    return RandAlfabet{q.field("LITERA").asString(), q.field("CONTOR").asInt64(), lungime.isNull() ? 0 : lungime.asInt()};
}

// For the "@" counter the letter is only a key, so it is left out and the code is the number
// alone.
QString codLitera(const RandAlfabet& r, bool numeric, qint64 numar)
{
    return FormeazaCodArticol(numeric ? QString() : r.litera, numar, r.lungime);
}

} // namespace

QString CheieAlfabet(const QString& denumire, bool peNrOrdine)
{
    // "  Surub" gives "s"; a blank name gives an empty key, which the functions below answer with
    // an empty code.
    return peNrOrdine ? QStringLiteral("@") : denumire.trimmed().left(1).toLower();
}

QString ReturneazaCod(const QString& litera, bool peNrOrdine, platform::db::Database&, platform::db::Transaction& tr)
{
    const QString cheie = peNrOrdine ? QStringLiteral("@") : litera.toLower();
    if (cheie.isEmpty())
        return QString();
    const std::optional<RandAlfabet> r = citesteAlfabet(tr, cheie);
    // With 41 stored the preview carries 42, and the table still holds 41.
    return r ? codLitera(*r, peNrOrdine, r->contor + 1) : QString();
}

QString AvanseazaContorLitera(const QString& cheie, platform::db::Database&, platform::db::Transaction& tr)
{
    if (cheie.isEmpty())
        return QString();
    // Update first, then read in the same transaction: 41 becomes 42 and 42 is returned. Reading
    // first could hand one number to two users. A key without a row updates nothing and ends in an
    // empty code.
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("update ALFABET set CONTOR = CONTOR + 1 where lower(LITERA) = :cheie"));
    q.set("cheie", cheie);
    q.execute();
    const std::optional<RandAlfabet> r = citesteAlfabet(tr, cheie);
    return r ? codLitera(*r, cheie == u"@", r->contor) : QString();
}

QString CodDinContorClasa(const QString& codClasa, bool punct, qint64 contor, int lungime)
{
    // With the dot, class "12" passes "12." as the prefix of the number.
    return FormeazaCodArticol(codClasa + (punct ? QStringLiteral(".") : QString()), contor, lungime);
}

std::optional<ContorClasa> AvanseazaContorClasa(int idClasa, platform::db::Database&, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("update CLASE set CONTOR = CONTOR + 1 where ID = :id"));
    q.set("id", idClasa);
    q.execute();
    q.setSql(QStringLiteral("select LUNGIME, CONTOR from CLASE where ID = :id"));
    q.set("id", idClasa);
    q.open();
    if (q.eof())
        return std::nullopt;
    // A missing length counts as 0, as it does for the letters.
    const platform::db::Field l = q.field("LUNGIME");
    return ContorClasa{l.isNull() ? 0 : l.asInt(), q.field("CONTOR").asInt64()};
}

std::optional<AltCod> GenereazaAltCod(const CerereAltCod& c, platform::db::Database& db, platform::db::Transaction& rTrans,
                                      platform::db::Transaction& wTrans, shell::Mesaje& mesaje)
{
    const QString litera = c.denumire.trimmed().left(1);
    // The increment has to be written before the reads below, which go through the other
    // transaction. If 42 was the code on offer with 41 stored, the counter moves to 42 and the new
    // offer is 43, provided rTrans sees the write.
    const bool scris = shell::ScrieInBazaServer(wTrans, mesaje, QStringLiteral(" "), [&] {
        platform::db::Query q(wTrans);
        if (c.codDinClasa) {
            q.setSql(QStringLiteral("update CLASE set CONTOR = CONTOR + 1 where ID = :id"));
            q.set("id", c.idClasa);
        } else {
            q.setSql(QStringLiteral("update ALFABET set CONTOR = CONTOR + 1 where lower(LITERA) = :cheie"));
            q.set("cheie", c.peNrOrdine ? QStringLiteral("@") : litera.toLower());
        }
        q.execute();
    });
    if (!scris)
        return std::nullopt;
    AltCod rez;
    if (!c.codDinClasa) {
        rez.cod = ReturneazaCod(litera, c.peNrOrdine, db, rTrans);
        return rez;
    }
    // For an existing item the class counter has advanced, but no new code is proposed.
    if (!c.articolNou)
        return rez;
    platform::db::Query q(rTrans);
    q.setSql(QStringLiteral("select LUNGIME, CONTOR from CLASE where ID = :id"));
    q.set("id", c.idClasa);
    q.open();
    if (q.eof())
        return rez;
    const ContorClasa k{q.field("LUNGIME").isNull() ? 0 : q.field("LUNGIME").asInt(), q.field("CONTOR").asInt64()};
    rez.clasa = k;
    rez.cod = CodDinContorClasa(c.codClasa, c.punct, k.contor + 1, k.lungime);
    return rez;
}

RezultatGenerare GenereazaCodSiDenumire(const IntrareGenerare& in, std::vector<RandGenerator>& randuri, const CodValoare& codValoare)
{
    RezultatGenerare rez;
    rez.contorClasa = in.contorClasa;
    // All checks run before any row is changed, so a refusal here leaves the rows as they were.
    // Length is measured on the trimmed value, and the message counts positions from 1.
    for (std::size_t i = 0; i < randuri.size(); ++i) {
        const RandGenerator& r = randuri[i];
        if (r.valoare.isEmpty()) {
            rez.titlu = QStringLiteral("Articol nou");
            rez.mesaj = QStringLiteral("Pentru parametrul %1 nu ati completat valoarea!").arg(r.parametru);
            return rez;
        }
        if (r.tip == u"C" && r.valoare.trimmed().size() > r.lungime) {
            rez.titlu = QStringLiteral("Clasa de incadrare");
            rez.mesaj = QStringLiteral("La pozitia %1 lungimea parametrului este mai mare decat lungimea introdusa!").arg(i + 1);
            return rez;
        }
    }

    QString cod = in.codClasa.trimmed() + (in.punct ? QStringLiteral(".") : QString());
    // Codes are looked up for every "D" row, even one that is no part of the code, so a missing
    // code stops the generation there too; rows handled earlier keep their new codPropus.
    for (RandGenerator& r : randuri) {
        if (r.tip != u"D")
            continue;
        const std::optional<QString> c = codValoare(r.idParam, r.valoare);
        if (!c)
            return rez;   // no code for the chosen value: stops without a message
        r.codPropus = *c;
    }
    // Must follow the look-up, because it clears the codes of rows outside the code. "C" values
    // are padded with zeros: "42" at length 5 gives "00042". The qMax covers a value that is
    // longer than the length only through its blanks.
    for (RandGenerator& r : randuri) {
        if (r.componenta != u"T")
            r.codPropus = QString(QLatin1String(""));
        else if (r.tip == u"C")
            r.codPropus = QString(qMax(0, r.lungime - static_cast<int>(r.valoare.size())), QLatin1Char('0')) + r.valoare;
    }
    // With dots, class "12", a "D" row "A" and a "C" row "00042" grow from "12." to "12.A" and
    // then "12.A.00042.". A "C" row closes with its own dot, so the one in front is added only
    // after a "D" row; neighbouring "D" codes join without a dot.
    for (std::size_t i = 0; i < randuri.size(); ++i) {
        const RandGenerator& r = randuri[i];
        if (r.componenta != u"T")
            continue;
        if (r.tip == u"D") {
            cod += r.codPropus;
        } else if (r.tip == u"C") {
            if (i > 0 && randuri[i - 1].tip == u"D" && in.punct)
                cod += QLatin1Char('.');
            cod += r.codPropus;
            if (in.punct)
                cod += QLatin1Char('.');
        }
    }
    // Drops the dot left by the last "C" row, or by the class code when no row added anything.
    if (cod.endsWith(QLatin1Char('.')))
        cod.chop(1);
    // The number only decides whether there is a suffix, 0.4 counting as none; the text after the
    // slash comes from revizieText.
    if (std::nearbyint(in.revizie) != 0)
        cod += QLatin1Char('/') + in.revizieText;

    QString nume, numeAlt;
    // Otherwise both names start empty and consist of the row parts alone.
    if (in.compuneDenumirea) {
        nume = in.denumireClasa.trimmed() + QLatin1Char(' ');
        const QString alt = in.denumireAlternativa.trimmed();
        numeAlt = (alt.isEmpty() ? in.denumireClasa.trimmed() : alt) + QLatin1Char(' ');
    }
    // Null means absent, while an empty prefix or suffix still adds a blank, which EliminSpatii
    // collapses later. The alternative name takes valoare1 and falls back to valoare; when several
    // rows feed the same attribute, the last one wins.
    for (const RandGenerator& r : randuri) {
        if (!r.prefix.isNull()) {
            nume += r.prefix + QLatin1Char(' ');
            numeAlt += r.prefix + QLatin1Char(' ');
        }
        if (r.compDen == u"T" && !r.valoare.isNull()) {
            nume += r.valoare + QLatin1Char(' ');
            numeAlt += (r.valoare1.isEmpty() ? r.valoare : r.valoare1) + QLatin1Char(' ');
        }
        if (!r.valoare.isNull()) {
            if (r.tipStas == u"Atribut 1")
                rez.atribut1 = r.valoare;
            else if (r.tipStas == u"Atribut 2")
                rez.atribut2 = r.valoare;
        }
        if (!r.sufix.isNull()) {
            nume += r.sufix + QLatin1Char(' ');
            numeAlt += r.sufix + QLatin1Char(' ');
        }
    }
    if (!nume.trimmed().isEmpty()) {
        nume = EliminSpatii(nume).trimmed();
        numeAlt = EliminSpatii(numeAlt).trimmed();
    }
    rez.ok = true;
    rez.denumire = nume;
    rez.denumireAlternativa = numeAlt;
    rez.cod = cod;
    // The counter code replaces the composed one, though the checks and look-ups above still had
    // to pass. With contorClasa 41 the code carries 42; this number is only returned, CLASE is not
    // updated here.
    if (in.dinContor) {
        rez.contorClasa = in.contorClasa + 1;
        rez.cod = CodDinContorClasa(in.codClasa, in.punct, rez.contorClasa, in.lungimeClasa);
        rez.codDinClasa = true;
    }
    return rez;
}

} // namespace catalog
