/*
 * Checks an item card, asks for confirmation and writes it in a single write transaction. The
 * checks work first on the record alone and then look for duplicate codes through the read
 * transaction, so a refused card never opens the write. For a new item the code is settled before
 * any row is written, because the rows that follow take it from the card. A refusal or an
 * exception during the write leads to a rollback and a message, and only a committed save reaches
 * the audit.
 */
#include "catalog/item_card_save.h"

#include "catalog/item_card_prices.h"
#include "catalog/item_card_rows.h"
#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/transactions.h"

#include <QDateTime>

namespace catalog {

namespace {

// Callers pass the index plus one, so the user reads positions counted from 1: a fault in the
// first grid row is reported at position 1.
QString grilaDupaPozitie(const QString& text, int n, const QString& coada = QString())
{
    return text + QString::number(n) + coada;
}

std::optional<RefuzFisa> refuz(const QString& titlu, const QString& mesaj, bool focusCod = false)
{
    return RefuzFisa{titlu, mesaj, focusCod};
}

// The statement must have exactly one parameter, named v. Only the presence of a first row
// matters, so the callers select a constant.
bool exista(platform::db::Transaction& tr, const QString& sql, const QString& valoare)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("v", valoare);
    q.open();
    return !q.eof();
}

// Needs no database. The first failing check decides the message, so a check moved up or down
// changes what the user is told when several fields are wrong.
std::optional<RefuzFisa> verificaComune(const FisaArticol& f)
{
    const QString nou = QStringLiteral("Articol nou"), art = QStringLiteral("Articol");
    if (f.cod.trimmed().isEmpty())
        return refuz(nou, QStringLiteral("Introduceti codul articolului"));
    if (f.denumire.trimmed().isEmpty())
        return refuz(nou, QStringLiteral("Introduceti denumirea articolului"));
    if (f.idUm == 0)
        return refuz(nou, QStringLiteral("Selectati unitatea de masura"));
    // A parity of zero is refused only when a secondary unit is chosen; without one the value is
    // not looked at.
    if (f.idUmSec != 0 && f.paritate == 0)
        return refuz(QStringLiteral("Articole"), QStringLiteral("Introduceti paritatea pentru unitatea de masura secundara "));
    if (f.restrictiiGrupe && f.grupa.trimmed().isEmpty())
        return refuz(art, QStringLiteral("Introduceti grupa principala"));
    if (f.restrictiiGrupe && f.grupaMatPrime.trimmed().isEmpty())
        return refuz(art, QStringLiteral("Introduceti Grupa de materii prime semifabricate"));
    if (f.kgObligatoriu && f.greutate == 0)
        return refuz(art, QStringLiteral("Introduceti greutatea !!!"));
    // Together the four stock checks demand safety <= minimum <= maximum, and all zeros pass.
    // Safety 5 with minimum 0 stops here, while safety 5 with minimum 3 stops at the next check;
    // this one comes first to give the more exact message.
    if (f.stocSiguranta != 0 && f.stocMinim == 0)
        return refuz(art, QStringLiteral("Ati introdus stocul de singuranta dar stocul minim este zero. Stocul minim nu poate fi zero !!! "));
    if (f.stocMinim < f.stocSiguranta)
        return refuz(art, QStringLiteral("Stocul de siguranta nu poate fi mai mare decit stocul minim !!! Corectati valorile stocului  !!! "));
    // The same pairing for the upper limit: minimum 10 with maximum 0 stops here, minimum 10 with
    // maximum 8 at the check after it.
    if (f.stocMinim != 0 && f.stocMaxim == 0)
        return refuz(art, QStringLiteral("Ati introdus stocul minim dar stocul maxim este zero. Stocul maxim nu poate fi zero !!! "));
    if (f.stocMaxim < f.stocMinim)
        return refuz(art, QStringLiteral("Stocul minim nu poate fi mai mare decit stocul maxim !!! Corectati valorile stocului  !!! "));
    for (std::size_t i = 0; i < f.coduriFurnizori.size(); ++i)
        if (f.coduriFurnizori[i].idPartener == 0)
            return refuz(nou, grilaDupaPozitie(QStringLiteral("Introduceti partenerul  la pozitia "), int(i) + 1,
                                               QStringLiteral(" pentru coduri furnizori !!!")));
    for (std::size_t i = 0; i < f.coduriClienti.size(); ++i)
        if (f.coduriClienti[i].idPartener == 0)
            return refuz(nou, grilaDupaPozitie(QStringLiteral("Introduceti partenerul  la pozitia "), int(i) + 1,
                                               QStringLiteral(" pentru coduri clienti !!!")));
    for (std::size_t i = 0; i < f.grupe.size(); ++i)
        if (f.grupe[i].idGrupa == 0)
            return refuz(nou, grilaDupaPozitie(QStringLiteral("Introduceti grupa la pozitia "), int(i) + 1));
    // The test is for null, not for empty: a null name means that no parameter was ever chosen,
    // while an empty but non-null one passes.
    for (std::size_t i = 0; i < f.parametri.size(); ++i)
        if (f.parametri[i].parametru.isNull())
            return refuz(nou, grilaDupaPozitie(QStringLiteral("Introduceti parametru la pozitia "), int(i) + 1));
    int implicite = 0;
    for (std::size_t i = 0; i < f.preturi.size(); ++i) {
        const RandPretFurnizor& p = f.preturi[i];
        if (p.idPartener == 0)
            return refuz(nou, grilaDupaPozitie(QStringLiteral("Introduceti partenerul la pozitia "), int(i) + 1));
        // One non-zero price out of the four is enough, in either currency and per unit or per
        // kilogram.
        if (p.euro == 0 && p.leiPeKg == 0 && p.lei == 0 && p.euroPeKg == 0)
            return refuz(nou, grilaDupaPozitie(QStringLiteral("Este obligatoriu de introdus minim un pret la pozitia  "), int(i) + 1));
        if (p.implicit == u"T")
            ++implicite;
    }
    // No default supplier price or a single one passes; the count is judged after the loop, so a
    // missing partner or price in any row is reported first.
    if (implicite >= 2)
        return refuz(nou, QStringLiteral("Trebuie sa existe o singura pozitie ca pret implicit in aprovizionare !!! Nu pot continua "
                                         "salvarea articolului !!!"));
    if (f.calMatObl && f.atribut2.trimmed().isEmpty())
        return refuz(nou, QStringLiteral("Introduceti calitatea de material"));
    return std::nullopt;
}

} // namespace

std::optional<RefuzFisa> VerificaFisa(const FisaArticol& f, platform::db::Database&, platform::db::Transaction& rTrans)
{
    if (std::optional<RefuzFisa> r = verificaComune(f))
        return r;
    const QString nou = QStringLiteral("Articol nou");
    const QString codBare = f.codBare.trimmed(), cod = f.cod.trimmed();
    const QString mesajCodBare = QStringLiteral("Codul  de bare \"%1\" exista in baza de date in baza de date").arg(codBare);
    // Asked before the lookups, so that a required but empty bar code gets its own message instead
    // of being searched for.
    if (f.codBareUnic && codBare.isEmpty())
        return refuz(nou, QStringLiteral("Introduceti codul de bare pentru articolul introdus"));
    if (f.mod == 1) {
        // For a new item both lookups ignore case: an existing "ab1" blocks a new "AB1".
        if (f.codBareUnic && exista(rTrans, QStringLiteral("select 1 from PRODUSE where lower(CODBARE) = lower(:v)"), codBare))
            return refuz(nou, mesajCodBare, true);
        if (exista(rTrans, QStringLiteral("select 1 from PRODUSE where lower(IDPROD) = lower(:v)"), cod))
            return refuz(nou, QStringLiteral("Articolul cu codul \"%1\" este in baza de date").arg(cod), true);
    } else {
        // Only a changed bar code is looked up; an unchanged one would find the item's own row and
        // block each save. The code below follows the same rule.
        if (f.codBareUnic && codBare != f.codBareInitial
            && exista(rTrans, QStringLiteral("select 1 from PRODUSE where CODBARE = :v"), codBare))
            return refuz(nou, mesajCodBare, true);
        if (cod != f.codInitial && exista(rTrans, QStringLiteral("select 1 from PRODUSE where IDPROD = :v"), cod))
            return refuz(QStringLiteral("Dosar articole"), QStringLiteral("Codul articol %1\" este in baza de date").arg(cod), true);
    }
    return std::nullopt;
}

namespace {

// A refusal found inside the write transaction (no code could be drawn).
struct RefuzInScriere : std::exception {
    // The refusal travels as an exception so that it leaves the write from any depth. Its handler
    // must stand before the one for std::exception, the base class, which would otherwise take it
    // and report a server error.
    RefuzFisa refuz;
    explicit RefuzInScriere(RefuzFisa r) : refuz(std::move(r)) {}
    const char* what() const noexcept override { return "refuz"; }
};

void scrieArticolNou(FisaArticol& f, MediuFisa& m, const Stampila& st)
{
    // The class wins when both automatic flags are set. With neither set, the code typed on the
    // card is kept as it is.
    if (!f.codDinClasa && f.codGeneratAutomat) {
        f.cod = AvanseazaContorLitera(CheieAlfabet(f.denumire, f.codPeNrOrdine), m.db, m.wTrans);
        // An empty code means that the counter gave none; going on would write the item's rows
        // under an empty key.
        if (f.cod.isEmpty())
            throw RefuzInScriere(RefuzFisa{QStringLiteral("Articol nou"), QStringLiteral("Introduceti codul articolului"), true});
    } else if (f.codDinClasa) {
        const std::optional<ContorClasa> c = AvanseazaContorClasa(f.idClasa, m.db, m.wTrans);
        if (!c)
            throw RefuzInScriere(RefuzFisa{QStringLiteral("Articol nou"), QStringLiteral("Introduceti codul articolului"), true});
        f.lungimeClasa = c->lungime;
        // The card keeps the number before the one drawn: if 42 is drawn, 41 is stored in this
        // field and the code is built from 42.
        f.contorClasa = c->contor - 1;
        f.cod = CodDinContorClasa(f.codClasa, f.delimitatPunct, c->contor, c->lungime);
        f.codArticolGenerat = f.cod;
    }
    if (f.adaugaComercial) {
        // The twin's id is put into the card first, because the call that writes the twin receives
        // only the card and the transaction.
        f.idProdusComercial = shell::UrmatoareaValoareGenerator(QStringLiteral("GEN_PRODUSEFINITE_ID"), m.db, m.wTrans, 1);
        ScrieGeamanComercial(f, m.wTrans);
    }
    ScrieProduse(f, m.wTrans, st);
    if (f.adaugaComercial)
        LegaGeamanComercial(f, m.wTrans, st);
    ScrieRanduriDependente(f, m.wTrans, st);
}

// No code is drawn here: the one on the card is used, and the card must still hold the code as
// loaded for the dependent rows to be replaced.
void scrieArticolModificat(FisaArticol& f, MediuFisa& m, const Stampila& st)
{
    ScrieProduse(f, m.wTrans, st);
    ScrieIstoric(f, m.wTrans, st);
    ScrieRanduriDependente(f, m.wTrans, st);
}

} // namespace

RezultatSalvare SalveazaArticol(FisaArticol& f, MediuFisa& m)
{
    // The checks come before the question, so the user confirms only a card that has passed them.
    if (std::optional<RefuzFisa> r = VerificaFisa(f, m.db, m.rTrans)) {
        m.mesaje.eroare(r->titlu, r->mesaj);
        return RezultatSalvare::Refuzat;
    }
    const bool nou = f.mod == 1;
    const bool da = nou ? m.mesaje.confirma(QStringLiteral("Articol nou"), QStringLiteral("Sigur salvez articolul %1 ?").arg(f.denumire), 2)
                        : m.mesaje.confirma(QStringLiteral("Modificare articol"), QStringLiteral("Sigur salvez modificarile "), 2);
    if (!da)
        return RezultatSalvare::Renuntat;

    // Taken once, after the confirmation: the time spent on the question does not count, and the
    // rows stamped in this save share one date and time.
    const Stampila st{m.utilizator, QDate::currentDate(), QTime::currentTime()};
    try {
        // The start and the commit both lie inside the try, so a failure of either is reported
        // like a failed statement.
        shell::IncepeTranzactie(m.wTrans, true);
        if (nou)
            scrieArticolNou(f, m, st);
        else
            scrieArticolModificat(f, m, st);
        shell::CommitTranzactie(m.wTrans, false);
    } catch (const RefuzInScriere& e) {
        shell::RollbackTranzactie(m.wTrans, false);
        m.mesaje.eroare(e.refuz.titlu, e.refuz.mesaj);
        return RezultatSalvare::Refuzat;
    } catch (const std::exception& e) {
        const QString text = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(m.wTrans, false);
        m.mesaje.eroare(nou ? QStringLiteral("Articole") : QStringLiteral("Dosar articole"), text);
        return RezultatSalvare::Eroare;
    }
    // Runs after the commit and outside the try, so an exception raised here passes to the caller
    // and does not undo the saved item.
    shell::JurnalOperatie(m.utilizator, m.statie, QStringLiteral("Dosar articole"), f.cod.trimmed(), f.denumire.trimmed(),
                          nou ? QStringLiteral("Adaugare") : QStringLiteral("Modificare"), m.db, m.wTrans);
    return RezultatSalvare::Salvat;
}

} // namespace catalog
