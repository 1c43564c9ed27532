// TForm2: the typed lookups of its fields and grid cells, and the automatic codes.

#include "catalog/item_card_coding.h"
#include "catalog/item_card_prices.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/item_card_window.h"
#include "platform/db/query.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace catalog {

namespace {

// Resolves the text typed in the card's fields and grid cells against database tables, and builds
// item codes and names, either from a class or from the name's first letter. A typical check trims
// the text, queries through rTrans_ and then writes back the stored spelling with its id, clears
// or restores the old value, or opens a picker when several rows match. f_ keeps the chosen ids
// and class data, while members such as denUm_ and codClasaValidat_ keep the last accepted text,
// so an unchanged field needs no new query. A class must first be loaded by cxButtonEdit1Exit or
// alegeClasa, which fill f_ and the generator grid, before cxButton9Click can compose a code.
struct Rand {
    int id = 0;
    QString nume;
};

// An emptied cell leaves its row without an id.
bool golesteCelula(GrilaFisa* g, int r, const QString& c, const QString& coloanaId)
{
    // The result tells the caller whether to stop: true means the cell was empty and its id is now
    // 0, false means there is text still to look up.
    if (!g->text(r, c).isEmpty())
        return false;
    g->faraSemnal([&] {
        g->seteaza(r, coloanaId, 0);
        g->seteaza(r, c, QString(QLatin1String("")));
    });
    return true;
}

} // namespace

// The last accepted name is chosen by tip, but the field and id that get written are chosen by the
// widget, so e and tip must describe the same unit: 1 with dxEdit4, 7 with cxButtonEdit3. Only one
// matching row is fetched, so an ambiguous prefix opens no picker here, unlike in
// valideazaFurnizor.
void TForm2::valideazaUm(QLineEdit* e, int tip)
{
    QString& validat = tip == 1 ? denUm_ : tip == 7 ? denUmLiv_ : denUmSec_;
    const QString text = e->text().trimmed();
    if (text == validat)
        return;
    // Text, id and last accepted name change together. If one were left behind, the early return
    // above would compare against a name that no longer belongs to the stored id.
    const auto seteaza = [&](QLineEdit* camp, int id, const QString& nume) {
        camp->setText(nume);
        if (camp == dxEdit4) {
            f_.idUm = id;
            denUm_ = nume;
        } else if (camp == cxButtonEdit3) {
            f_.idUmLiv = id;
            denUmLiv_ = nume;
        } else {
            f_.idUmSec = id;
            denUmSec_ = nume;
        }
    };
    // An emptied unit is stored as id 0 without asking the database.
    if (text.isEmpty()) {
        seteaza(e, 0, QString());
        return;
    }
    std::optional<Rand> gasit;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select first 1 IDUM, DENUMIRE from UM where lower(DENUMIRE) starting with :t"));
        q.set("t", text.toLower());
        q.open();
        if (!q.eof())
            gasit = Rand{q.field(0).asInt(), q.field(1).asString().trimmed()};
    });
    // Text that begins no unit's name is dropped and the id goes to 0, the same outcome as an
    // emptied field.
    if (!gasit) {
        seteaza(e, 0, QString());
        return;
    }
    seteaza(e, gasit->id, gasit->nume);
    // The main unit also serves as delivery unit while that field is blank; a delivery unit
    // already filled in is left alone.
    if (tip == 1 && cxButtonEdit3->text().trimmed().isEmpty())
        seteaza(cxButtonEdit3, gasit->id, gasit->nume);
}

// Stores a unit whose id and name are already known, so no query is made. Any tip other than 1 and
// 4 lands in the delivery unit, whereas valideazaUm treats everything other than 1 and 7 as the
// secondary one; 1, 4 and 7 mean the same in both.
void TForm2::alegeUm(int tip, int idUm, const QString& nume)
{
    if (tip == 1) {
        dxEdit4->setText(nume);
        f_.idUm = idUm;
        denUm_ = nume;
        // The nested call goes one level deep at most, because tip 7 takes the last branch, which
        // calls nothing further.
        if (cxButtonEdit3->text().trimmed().isEmpty())
            alegeUm(7, idUm, nume);
    } else if (tip == 4) {
        dxEdit2->setText(nume);
        f_.idUmSec = idUm;
        denUmSec_ = nume;
    } else {
        cxButtonEdit3->setText(nume);
        f_.idUmLiv = idUm;
        denUmLiv_ = nume;
    }
}

// Works by name alone and stores no partner id here. One prefix match completes the name, several
// open the picker, and none gives an error. denFurnizor_ moves only when the field is emptied or a
// single match is accepted, so after an error the same text is looked up again.
void TForm2::valideazaFurnizor()
{
    const QString text = cxButtonEdit9->text().trimmed();
    if (text == denFurnizor_)
        return;
    if (text.isEmpty()) {
        denFurnizor_.clear();
        return;
    }
    QStringList nume;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select DENUMIRE from PARTENERI where lower(DENUMIRE) starting with :t"));
        q.set("t", text.toLower());
        for (q.open(); !q.eof(); q.next())
            nume << q.field(0).asString().trimmed();
    });
    if (nume.isEmpty()) {
        // The unknown text stays in the field for correction, and the focus goes back to it.
        s_.messages().eroare(QStringLiteral("Articol nou"), QStringLiteral("Partenerul introdus nu exista"));
        cxButtonEdit9->setFocus();
    } else if (nume.size() == 1) {
        cxButtonEdit9->setText(nume.front());
        denFurnizor_ = nume.front();
    } else {
        // The search text has to be handed over before the picker is opened, so that it can start
        // from what was typed.
        s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, text});
        deschidePicker(QStringLiteral("TForm68"), 124);
    }
}

// No accepted text is remembered for this field, so each call with a non-empty code queries again.
// The code is matched by prefix without regard to case, and the name in cxButtonEdit12 follows the
// outcome.
void TForm2::valideazaCorespondent()
{
    const QString text = cxButtonEdit11->text().trimmed();
    if (text.isEmpty()) {
        cxButtonEdit12->clear();
        return;
    }
    QList<Rand> gasite;
    QStringList coduri;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select IDPROD, DENUMIRE from PRODUSE where lower(IDPROD) starting with :t"));
        q.set("t", text.toLower());
        for (q.open(); !q.eof(); q.next()) {
            // Product codes are text and do not fit the integer id of Rand, so they go into a
            // parallel list. Both lists grow together, and the same index means the same product.
            coduri << q.field(0).asString();
            gasite << Rand{0, q.field(1).asString()};
        }
    });
    if (gasite.isEmpty()) {
        cxButtonEdit11->clear();
        cxButtonEdit12->clear();
    } else if (gasite.size() == 1) {
        cxButtonEdit11->setText(coduri.front());
        cxButtonEdit12->setText(gasite.front().nume);
    } else {
        s_.pickers().setSearch(QStringLiteral("TForm67"), {0, text});
        // The code is emptied before the picker opens so that an empty field afterwards means
        // nothing was chosen; the name is then cleared too, or it would describe a product no
        // longer entered.
        cxButtonEdit11->clear();
        deschidePicker(QStringLiteral("TForm67"), 80);
        if (cxButtonEdit11->text().isEmpty())
            cxButtonEdit12->clear();
    }
}

// Needs the whole code rather than a prefix, in either letter case, and replaces it with the
// stored spelling. With empty or unknown text cod stays empty, so the final setText clears the
// field.
void TForm2::valideazaIntrastat()
{
    const QString text = cxButtonEdit10->text().trimmed();
    QString cod;
    if (!text.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
            platform::db::Query q(rTrans_);
            q.setSql(QStringLiteral("select first 1 COD from INTRASTAT_NC where lower(COD) = :t"));
            q.set("t", text.toLower());
            q.open();
            if (!q.eof())
                cod = q.field(0).asString();
        });
    cxButtonEdit10->setText(cod);
}

// The whole code must match as typed, with no lowering of case. The row with ID 0 is excluded
// because 0 in f_.idCodCpv stands for no code.
void TForm2::valideazaCpv()
{
    const QString text = cxButtonEdit8->text().trimmed();
    std::optional<Rand> gasit;
    if (!text.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
            platform::db::Query q(rTrans_);
            q.setSql(QStringLiteral("select first 1 ID, COD from CODURICPV where COD = :t and ID <> 0"));
            q.set("t", text);
            q.open();
            if (!q.eof())
                gasit = Rand{q.field(0).asInt(), q.field(1).asString()};
        });
    // Id and text are set from the same result, so an unknown code leaves neither a stale id nor
    // leftover text.
    f_.idCodCpv = gasit ? gasit->id : 0;
    cxButtonEdit8->setText(gasit ? gasit->nume : QString());
}

// Picks the check from the grid's object name and the column; other combinations pass through
// unchanged. The lookups receive inainte, the value they put back when the new text matches
// nothing.
void TForm2::valideazaCelula(GrilaFisa* g, int r, const QString& c, const QVariant& inainte)
{
    const QString nume = g->objectName();
    if (nume == u"generator" && c == u"gvaloare" && g->text(r, "gtipvar") == u"D") {
        const QString v = g->text(r, "gvaloare");
        QString alternativa;
        if (!v.isEmpty())
            shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
                platform::db::Query q(rTrans_);
                q.setSql(QStringLiteral("select first 1 VALOARE1 from DESCPARAM where ID_PARAM = :p and VALOARE = :v"));
                q.set("p", g->valoare(r, "gidparam").toInt());
                q.set("v", v);
                q.open();
                if (!q.eof() && !q.field(0).isNull())
                    alternativa = q.field(0).asString();
            });
        // This is written even when no alternative was found, so gvaloare1 cannot keep the text
        // that belonged to the previous value.
        g->faraSemnal([&] { g->seteaza(r, "gvaloare1", alternativa); });
    } else if (nume == u"pretpart") {
        // The index serves both as the test for a price column and as the argument to derivaRand:
        // pretperkgron gives 2, and a column outside the list gives -1. Reordering the list would
        // change what derivaRand receives.
        const int baza = QStringList{"pretlei", "preteuro", "pretperkgron", "pretperkgeuro"}.indexOf(c);
        if (baza >= 0) {
            bool ok = false;
            // A comma is accepted as the decimal sign: "12,5" becomes "12.5" and is read as 12.5.
            const double v = g->valoare(r, c).toString().replace(u',', u'.').toDouble(&ok);
            // Empty, unreadable or negative input, such as "-3", sets all four prices to zero,
            // since no valid base is left to derive the others from.
            if (!ok || v < 0 || g->text(r, c).trimmed().isEmpty()) {
                g->faraSemnal([&] {
                    for (const char* x : {"pretlei", "preteuro", "pretperkgron", "pretperkgeuro"})
                        g->seteaza(r, QLatin1String(x), 0.0);
                });
            } else {
                // The parsed number replaces the typed text before derivaRand runs on the row.
                g->faraSemnal([&] { g->seteaza(r, c, v); });
                derivaRand(r, baza);
            }
            stampileaza(r);
        } else if (c == u"bazapret") {
            bazapretPropertiesValidate(r);
        } else if (c == u"denpart") {
            cautaNume(g, r, c, inainte, QStringLiteral("PARTENERI"), QStringLiteral("IDPARTENER"), QStringLiteral("idpart"),
                      QStringLiteral("TForm68"), 36);
        }
    } else if (nume == u"lav" && c == u"lavfurn") {
        cautaNume(g, r, c, inainte, QStringLiteral("PARTENERI"), QStringLiteral("IDPARTENER"), QStringLiteral("lavidpartener"),
                  QStringLiteral("TForm68"), 52);
    } else if (nume == u"lav1" && c == u"lavfurn1") {
        cautaNume(g, r, c, inainte, QStringLiteral("PARTENERI"), QStringLiteral("IDPARTENER"), QStringLiteral("lavidpartener1"),
                  QStringLiteral("TForm68"), 61);
    } else if (nume == u"pc") {
        // Maps each account name column to the column holding its id, so that the five accounts
        // share one call to cautaCont. A new account column needs only a new pair here.
        static const QHash<QString, QString> conturi{{"dencontreceptie", "idcontreceptie"}, {"dencontconsum", "idcontconsum"},
                                                     {"denconttrans", "idconttransfer"},    {"dencontproductie", "idcontproductie"},
                                                     {"dencontvenit", "idcontvenitprod"}};
        if (c == u"dengest")
            cautaNume(g, r, c, inainte, QStringLiteral("GESTIONAR"), QStringLiteral("IDGESTIONAR"), QStringLiteral("idgestcont"),
                      QStringLiteral("TForm174"), 21);
        else if (conturi.contains(c))
            cautaCont(g, r, c, inainte, conturi.value(c));
        else if (c == u"dencontprodgest")
            cautaSimbol(g, r, c, inainte, QStringLiteral("CONTGEST"), QStringLiteral("SIMBOL"), QStringLiteral("IDCONT"),
                        QStringLiteral("idcontprodgest"));
        else if (c == u"denclasif")
            cautaSimbol(g, r, c, inainte, QStringLiteral("CONTCLASIFICARE"), QStringLiteral("SIMBOLC"), QStringLiteral("IDCLASIF"),
                        QStringLiteral("idcontclasif"));
        else if (c == u"dencentrucost")
            cautaSimbol(g, r, c, inainte, QStringLiteral("CONTGESTIUNI"), QStringLiteral("SIMBOL"), QStringLiteral("IDGESTIUNE"),
                        QStringLiteral("idcentrucost"));
    }
}

// Rule N: a name typed in a grid cell, looked up by prefix in `tabela`.
void TForm2::cautaNume(GrilaFisa* g, int r, const QString& c, const QVariant& inainte, const QString& tabela, const QString& cheie,
                       const QString& coloanaId, const QString& picker, int mod)
{
    // One match writes name and id, several empty the cell and open the picker, and none restores
    // the previous name. The id is left untouched when the name is restored, so the two still
    // belong together.
    const QString v = g->text(r, c);
    if (golesteCelula(g, r, c, coloanaId))
        return;
    QList<Rand> gasite;
    // An exception is swallowed here without a message, and the rows read so far decide the
    // outcome. If the table does not exist there are none, so the cell returns to its previous
    // value.
    try {
        shell::ReadScope scope(rTrans_);
        platform::db::Query q(rTrans_);
        // Table and column names cannot be bound as SQL parameters, so they are put into the text;
        // callers pass fixed names. The typed value is bound as :t.
        q.setSql(QStringLiteral("select %1, DENUMIRE from %2 where lower(DENUMIRE) starting with :t").arg(cheie, tabela));
        q.set("t", v.toLower());
        for (q.open(); !q.eof(); q.next())
            gasite << Rand{q.field(0).asInt(), q.field(1).asString().trimmed()};
    } catch (const std::exception&) {
        // the register is another area's and not in this database yet
    }
    if (gasite.size() == 1) {
        g->faraSemnal([&] {
            g->seteaza(r, c, gasite.front().nume);
            g->seteaza(r, coloanaId, gasite.front().id);
        });
    } else if (gasite.size() > 1) {
        // The cell is emptied before the picker opens, so that a cell still empty afterwards shows
        // that nothing was chosen and the id must become 0.
        g->faraSemnal([&] { g->seteaza(r, c, QString(QLatin1String(""))); });
        s_.pickers().setSearch(picker, {-1, v.trimmed()});
        deschidePicker(picker, mod);
        if (g->text(r, c).isEmpty())
            g->faraSemnal([&] { g->seteaza(r, coloanaId, 0); });
    } else {
        g->faraSemnal([&] { g->seteaza(r, c, inainte.isNull() || inainte.toString().isEmpty() ? QVariant(QString()) : inainte); });
    }
}

// Rule A: a ledger account without sub-accounts of the working month's chart.
void TForm2::cautaCont(GrilaFisa* g, int r, const QString& c, const QVariant& inainte, const QString& coloanaId)
{
    // The account must match exactly. On success only the id is written and the typed text stays;
    // otherwise the previous text returns and the old id, never touched, still fits it.
    const QString v = g->text(r, c);
    if (golesteCelula(g, r, c, coloanaId))
        return;
    std::optional<int> id;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        // The chart table's name ends in the suffix of the current month, so the same account may
        // resolve to a different id, or to none, in another month.
        q.setSql(QStringLiteral("select IDCONT, FELCONT from NCONT%1 where DENCONT = :d").arg(s_.context().sufixLuna()));
        q.set("d", v.trimmed());
        q.open();
        // An account that exists but whose FELCONT is not F counts as not found, so its text is
        // rejected as well.
        if (!q.eof() && q.field(1).asString().trimmed() == u"F")
            id = q.field(0).asInt();
    });
    g->faraSemnal([&] {
        if (id)
            g->seteaza(r, coloanaId, *id);
        else
            g->seteaza(r, c, inainte);
    });
}

// Rule S: a symbol of a cost-accounting register.
void TForm2::cautaSimbol(GrilaFisa* g, int r, const QString& c, const QVariant& inainte, const QString& tabela, const QString& camp,
                         const QString& cheie, const QString& coloanaId)
{
    // Matches the symbol exactly, with table and columns supplied by the caller. For denclasif the
    // query becomes: select first 1 IDCLASIF from CONTCLASIFICARE where SIMBOLC = :s. As in
    // cautaCont, success writes only the id and failure only the previous text.
    const QString v = g->text(r, c);
    if (golesteCelula(g, r, c, coloanaId))
        return;
    std::optional<int> id;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select first 1 %1 from %2 where %3 = :s").arg(cheie, tabela, camp));
        q.set("s", v.trimmed());
        q.open();
        if (!q.eof())
            id = q.field(0).asInt();
    });
    g->faraSemnal([&] {
        if (id)
            g->seteaza(r, coloanaId, *id);
        else
            g->seteaza(r, c, inainte);
    });
}

QString TForm2::ReturneazaCod(const QString& litera)
{
    QString cod;
    // The catalog:: qualifier is required: an unqualified call would find this member, which hides
    // the free function of the same name.
    shell::readScoped(rTrans_, s_.messages(), windowTitle(),
                      [&] { cod = catalog::ReturneazaCod(litera, f_.codPeNrOrdine, s_.tg().dgest, rTrans_); });
    return cod;
}

// Mirrors the name into dxEdit5 on every change, then proposes a code from its first letter:
// "Surub" asks ReturneazaCod for "S". The proposal overwrites whatever Edit1 holds.
void TForm2::Edit2PropertiesChange()
{
    dxEdit5->setText(Edit2->text());
    // No code is proposed while umplere_ is set, when f_.mod is not 1, or when the automatic code
    // box is unchecked; the mirroring above still happens.
    if (umplere_ || f_.mod != 1 || !cxCheckBox2->isChecked())
        return;
    const QString nume = Edit2->text().trimmed();
    if (!nume.isEmpty())
        Edit1->setText(ReturneazaCod(nume.left(1)));
}

// Asks for another code, class-based or not according to f_.codDinClasa. Without a result the
// fields keep their contents.
void TForm2::LMDButton2Click()
{
    CerereAltCod c;
    c.codDinClasa = f_.codDinClasa;
    c.peNrOrdine = f_.codPeNrOrdine;
    c.articolNou = f_.mod == 1;
    c.punct = cxCheckBox3->isChecked();
    c.denumire = Edit2->text();
    c.idClasa = f_.idClasa;
    c.codClasa = cxButtonEdit1->text();
    const std::optional<AltCod> a = GenereazaAltCod(c, s_.tg().dgest, rTrans_, wTrans_, s_.messages());
    // This call uses rTrans_ outside readScoped, so a transaction still open has to be ended here.
    // It comes before the test of the result so that it also happens when no code was produced.
    if (rTrans_.inTransaction())
        rTrans_.commit();
    if (!a)
        return;
    if (!c.codDinClasa) {
        Edit1->setText(a->cod);
    } else if (a->clasa) {
        // The class length and counter returned with the code replace those in f_, because
        // cxButton9Click takes its next input from there.
        f_.lungimeClasa = a->clasa->lungime;
        f_.contorClasa = a->clasa->contor;
        Edit1->setText(a->cod);
        cxTextEdit3->setText(a->cod);
    }
}

// Loads the class whose code was typed, in any letter case, together with its parameter rows for
// the generator grid.
void TForm2::cxButtonEdit1Exit()
{
    const QString text = cxButtonEdit1->text().trimmed();
    if (text.isEmpty()) {
        // Without a class there is nothing to generate from: the grid is emptied, and f_.idClasa
        // at 0 makes cxButton9Click refuse to run.
        grila(QStringLiteral("generator"))->goleste();
        codClasaValidat_.clear();
        cxButtonEdit2->clear();
        f_.idClasa = 0;
        return;
    }
    // Leaving the field with an unchanged code must not reload the class, since rebuilding the
    // grid would wipe the values already entered in its rows.
    if (text == codClasaValidat_)
        return;
    bool gasit = false;
    std::vector<RandGenerator> randuri;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from CLASE where lower(COD) = :c"));
        q.set("c", text.toLower());
        q.open();
        if (q.eof())
            return;
        gasit = true;
        const auto t = [&](const char* n) { return q.field(n).isNull() ? QString() : q.field(n).asString().trimmed(); };
        // The same query object is reused below for the parameters, so each needed CLASE column
        // has to be read before setSql replaces the statement.
        codClasaValidat_ = t("COD");
        cxButtonEdit1->setText(codClasaValidat_);
        cxButtonEdit2->setText(t("DENUMIRE"));
        cxTextEdit5->setText(t("DENUMIRE1"));
        f_.idClasa = q.field("ID").asInt();
        f_.lungimeClasa = q.field("LUNGIME").isNull() ? 0 : q.field("LUNGIME").asInt();
        f_.contorClasa = q.field("CONTOR").asInt64();
        // Any non-null ISPRODUS counts as 1, whatever its content; cxButton9Click then has the
        // name composed as well.
        f_.isProdus = q.field("ISPRODUS").isNull() ? 0 : 1;
        q.setSql(QStringLiteral("select p.DENUMIRE, p.TIP, d.ID_PARAM, d.PREFIX, d.SUFIX, d.LUNGIME, d.COMP, d.COMPDEN from DESCCLASE d "
                                "join PARAMETRIICL p on p.ID = d.ID_PARAM where d.ID_CLASA = :id"));
        q.set("id", f_.idClasa);
        for (q.open(); !q.eof(); q.next()) {
            const auto v = [&](const char* n) { return q.field(n).isNull() ? QString() : q.field(n).asString(); };
            RandGenerator r;
            r.parametru = v("DENUMIRE");
            r.valoare = r.valoare1 = QString(QLatin1String(""));
            r.prefix = v("PREFIX");
            r.sufix = v("SUFIX");
            r.lungime = q.field("LUNGIME").isNull() ? 0 : q.field("LUNGIME").asInt();
            r.componenta = v("COMP");
            r.compDen = v("COMPDEN");
            r.idParam = q.field("ID_PARAM").asInt();
            r.tip = v("TIP");
            randuri.push_back(r);
        }
    });
    // The return comes before arataGenerator, so a mistyped code leaves the grid's rows as they
    // were.
    if (!gasit) {
        s_.messages().eroare(QStringLiteral("Articol nou"), QStringLiteral("Codul %1 nu exista in dosar clase !").arg(text));
        cxButtonEdit1->setFocus();
        return;
    }
    arataGenerator(randuri);
}

// Loads a class by id rather than by typed code. Unlike cxButtonEdit1Exit it orders the parameters
// by d.ID, also reads TIPSTAS, and normalises prefix, suffix and COMPDEN.
void TForm2::alegeClasa(int idClasa)
{
    std::vector<RandGenerator> randuri;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from CLASE where ID = :id"));
        q.set("id", idClasa);
        q.open();
        // This leaves only the lambda: for an unknown id arataGenerator still runs, with no rows,
        // while the class fields and f_ stay as they were.
        if (q.eof())
            return;
        const auto t = [&](const char* n) { return q.field(n).isNull() ? QString() : q.field(n).asString().trimmed(); };
        // Recording the code as accepted lets a later cxButtonEdit1Exit return early instead of
        // loading the class again.
        codClasaValidat_ = t("COD");
        cxButtonEdit1->setText(codClasaValidat_);
        cxButtonEdit2->setText(t("DENUMIRE"));
        cxTextEdit5->setText(t("DENUMIRE1"));
        f_.lungimeClasa = q.field("LUNGIME").isNull() ? 0 : q.field("LUNGIME").asInt();
        f_.contorClasa = q.field("CONTOR").asInt64();
        f_.isProdus = q.field("ISPRODUS").isNull() ? 0 : 1;
        f_.idClasa = idClasa;
        q.setSql(QStringLiteral("select p.DENUMIRE, p.TIP, p.TIPSTAS, d.ID_PARAM, d.PREFIX, d.SUFIX, d.LUNGIME, d.COMP, d.COMPDEN "
                                "from DESCCLASE d join PARAMETRIICL p on p.ID = d.ID_PARAM where d.ID_CLASA = :id order by d.ID"));
        q.set("id", idClasa);
        for (q.open(); !q.eof(); q.next()) {
            const auto v = [&](const char* n) { return q.field(n).isNull() ? QString() : q.field(n).asString(); };
            RandGenerator r;
            r.parametru = v("DENUMIRE").trimmed();
            r.valoare = r.valoare1 = QString(QLatin1String(""));
            r.prefix = q.field("PREFIX").isNull() ? QString(QLatin1String("")) : v("PREFIX").trimmed();
            // A missing suffix becomes a single space, while a stored one is trimmed, so a null
            // and a blank suffix give different rows.
            r.sufix = q.field("SUFIX").isNull() ? QStringLiteral(" ") : v("SUFIX").trimmed();
            r.lungime = q.field("LUNGIME").isNull() ? 0 : q.field("LUNGIME").asInt();
            r.idParam = q.field("ID_PARAM").asInt();
            r.tip = v("TIP");
            r.tipStas = v("TIPSTAS");
            r.componenta = v("COMP");
            // Everything except exactly T becomes F, null included, so the row holds one of two
            // values.
            r.compDen = v("COMPDEN") == u"T" ? QStringLiteral("T") : QStringLiteral("F");
            randuri.push_back(r);
        }
    });
    arataGenerator(randuri);
}

QStringList TForm2::valoriParametru(int idParam)
{
    QStringList valori;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select VALOARE from DESCPARAM where ID_PARAM = :p"));
        q.set("p", idParam);
        for (q.open(); !q.eof(); q.next())
            valori << q.field(0).asString();
    });
    return valori;
}

// Separates two cases: no value at all means the parameter has no such entry, while an empty
// string means the entry exists but its code is null. cxButton9Click passes this to the generator
// as its code lookup.
std::optional<QString> TForm2::codValoare(int idParam, const QString& valoare)
{
    std::optional<QString> cod;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select first 1 COD from DESCPARAM where ID_PARAM = :p and VALOARE = :v"));
        q.set("p", idParam);
        q.set("v", valoare);
        q.open();
        if (!q.eof())
            cod = q.field(0).isNull() ? QString() : q.field(0).asString();
    });
    return cod;
}

// Composes code and name from the loaded class and the values in the generator grid. The class
// test comes first, so a missing class is reported in every mode, but generation runs only when
// f_.mod is 1.
void TForm2::cxButton9Click()
{
    if (f_.idClasa == 0) {
        s_.messages().eroare(QStringLiteral("Articol nou"), QStringLiteral("Nu ati selectat nici o clasa !!!"));
        return;
    }
    if (f_.mod != 1)
        return;
    // The old codes are removed before generating, so a failed attempt leaves both fields empty
    // rather than showing a code that does not match the grid.
    cxTextEdit3->clear();
    Edit1->clear();
    IntrareGenerare in;
    in.codClasa = cxButtonEdit1->text();
    in.denumireClasa = cxButtonEdit2->text();
    in.denumireAlternativa = cxTextEdit5->text();
    in.punct = cxCheckBox3->isChecked();
    in.compuneDenumirea = f_.isProdus == 1;
    in.revizie = cxCurrencyEdit22->value();
    in.revizieText = cxCurrencyEdit22->text();
    in.dinContor = cxCheckBox6->isChecked();
    in.contorClasa = f_.contorClasa;
    in.lungimeClasa = f_.lungimeClasa;
    std::vector<RandGenerator> randuri = randuriGenerator();
    const RezultatGenerare rez = GenereazaCodSiDenumire(in, randuri, [this](int p, const QString& v) { return codValoare(p, v); });
    // The rows go back to the grid before the result is examined, so any change made to them
    // during generation is visible after a failure too.
    arataGenerator(randuri);
    // Message and success are tested separately: a result may carry a message and still be
    // applied.
    if (!rez.mesaj.isEmpty())
        s_.messages().eroare(rez.titlu, rez.mesaj);
    if (!rez.ok)
        return;
    // The automatic code box must be off before Edit2 is filled below; otherwise
    // Edit2PropertiesChange would request a code from the first letter of the new name.
    cxCheckBox2->setChecked(false);
    // An attribute that was not produced leaves its field as it is, instead of clearing it.
    if (rez.atribut1)
        dxEdit1->setText(*rez.atribut1);
    if (rez.atribut2)
        cxTextEdit2->setText(*rez.atribut2);
    cxTextEdit4->setText(rez.denumire);
    Edit2->setText(rez.denumire);
    cxTextEdit7->setText(rez.denumireAlternativa);
    Edit1->setText(rez.cod);
    cxTextEdit3->setText(rez.cod);
    // LMDButton2Click reads codDinClasa to decide which kind of code to request, and the stored
    // counter is the input of the next generation.
    f_.codDinClasa = rez.codDinClasa;
    f_.contorClasa = rez.contorClasa;
}

} // namespace catalog
