// The header's lookups of the order windows: what a typed code, account,
// partner or note number finds, and what the pickers hand over.

#include "treasury/ui/order_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"
#include "treasury/bank_accounts.h"
#include "treasury/ui/window_parts.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

namespace treasury {

namespace {

const QString kOrdine = QStringLiteral("Ordine de plata");

} // namespace

// Turns a typed bank code into the order's bank account. A found account is repacked as a picker
// row and goes through alegeContBancar, so typing a code and picking one fill the order in the
// same way.
void OrderWindow::cautaContBancar(const QString& text, bool exact)
{
    const QString cod = text.trimmed();
    // Looking up an unchanged code again would replace the note and ledger account on the order
    // with the bank account's own. Passing exact as true forces that reload.
    if (!exact && !cod.isEmpty() && cod == ord_.codBanca)
        return;
    std::optional<ContBancar> c;
    if (!cod.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] { c = contDupaCod(rTrans_, cod); });
    if (!c) {
        // Nothing was typed and the order holds no bank account, so there is nothing to undo.
        if (cod.isEmpty() && ord_.idContBancar == 0)
            return;
        ord_.idContBancar = 0;
        ord_.codBanca.clear();
        dxEdit9->edit->clear();
        dxEdit10->clear();
        // A code that finds no account is wiped from the box, so the text cannot disagree with the
        // zero id on the order.
        if (!cod.isEmpty())
            cxButtonEdit1->edit->clear();
        return;
    }
    shell::PickedRow r;
    r.set(QStringLiteral("IDCONT"), c->idCont);
    r.set(QStringLiteral("CONT"), c->cont);
    r.set(QStringLiteral("BANCA"), c->banca);
    // If the account has no code of its own, the typed one stands in. Otherwise ord_.codBanca
    // would be empty and the unchanged-code test at the top would not match next time.
    r.set(QStringLiteral("CODBANCA"), c->codBanca.isEmpty() ? cod : c->codBanca);
    r.set(QStringLiteral("IDNOTA"), c->idNota);
    r.set(QStringLiteral("NRNOTA"), c->nrNota);
    r.set(QStringLiteral("IDCONTCONTABIL"), c->idContContabil);
    r.set(QStringLiteral("DENCONT"), c->contContabil);
    r.set(QStringLiteral("PLATA"), c->plata);
    r.set(QStringLiteral("INCASARE"), c->incasare);
    alegeContBancar(r);
}

// Copies an account row into the order and its boxes. The note id comes straight from the row, so
// cautaNota is not needed to resolve the number shown.
void OrderWindow::alegeContBancar(const shell::PickedRow& r)
{
    ord_.idContBancar = r.integer(QStringLiteral("IDCONT"));
    ord_.codBanca = r.text(QStringLiteral("CODBANCA"));
    cxButtonEdit1->edit->setText(ord_.codBanca);
    dxEdit9->edit->setText(r.text(QStringLiteral("CONT")));
    dxEdit10->setText(r.text(QStringLiteral("BANCA")));
    ord_.idNota = r.integer(QStringLiteral("IDNOTA"));
    cxCurrencyEdit3->setValue(r.integer(QStringLiteral("NRNOTA")));
    // the bank account's own side of the order, as the account says
    const bool credit = r.text(kind_.parteaContului) == QStringLiteral("Credit");
    // Only the exact text Credit selects the credit side. Any other value, an empty one included,
    // puts the ledger account on the debit side.
    alegeCont(credit ? ContCredit : ContDebit, r.integer(QStringLiteral("IDCONTCONTABIL")), r.text(QStringLiteral("DENCONT")));
}

// Checks a typed ledger account before alegeCont stores it. An empty box is valid and stores id 0.
void OrderWindow::cautaContContabil(int camp)
{
    // camp indexes this array and the two in alegeCont, so all three must keep one order: debit,
    // credit, idContViramente, idContComision.
    const ButtonEdit* edituri[] = {dxEdit4, dxEdit5, cxButtonEdit4, cxButtonEdit2};
    const QString simbol = edituri[camp]->edit->text().trimmed();
    if (simbol.isEmpty()) {
        alegeCont(camp, 0, QString());
        return;
    }
    // -1 means no row was found, which keeps that case apart from whatever id a real row carries.
    int id = -1;
    bool analitice = false;
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select idcont, felcont from ncont where dencont=:param"));
        q.set("param", simbol);
        q.open();
        if (!q.eof()) {
            id = q.field("IDCONT").asInt();
            // FELCONT of P marks an account split into analytic accounts, which is refused
            // although it exists.
            analitice = q.field("FELCONT").asString().trimmed() == u"P";
        }
    });
    if (id < 0 || analitice) {
        s_.messages().eroare(QStringLiteral("Planul de conturi"), id < 0 ? QStringLiteral("Contul introdus nu exista !!!! ")
                                                                          : QStringLiteral("Contul introdus are analitice !!!!"));
        // The refused text stays in the box for correction, and alegeCont is not reached.
        edituri[camp]->edit->setFocus();
        return;
    }
    alegeCont(camp, id, simbol);
}

// Sets the text and the stored id together. camp is not range checked, so callers must pass 0 to
// 3.
void OrderWindow::alegeCont(int camp, int id, const QString& simbol)
{
    ButtonEdit* edituri[] = {dxEdit4, dxEdit5, cxButtonEdit4, cxButtonEdit2};
    int* ids[] = {&ord_.idContDebit, &ord_.idContCredit, &ord_.idContViramente, &ord_.idContComision};
    edituri[camp]->edit->setText(simbol);
    *ids[camp] = id;
}

// Finds a partner by the start of the name, ignoring case. One match is taken at once, several
// open the picker on the same search, and none leaves the field empty. The flag chooses between
// the order's partner and the corresponding partner.
void OrderWindow::cautaPartener(bool corespondent)
{
    ButtonEdit* edit = corespondent ? cxButtonEdit9 : dxEdit2;
    const QString text = edit->edit->text().trimmed();
    // Only the main partner has bank boxes and a fiscal code to clear along with the name.
    const auto goleste = [&] {
        edit->edit->clear();
        if (corespondent) {
            ord_.idPartenerCorespondent = 0;
            denumireCorespondent_.clear();
        } else {
            ord_.idPartener = 0;
            denumirePartener_.clear();
            golesteBancaPartenerului();
            dxEdit11->clear();
        }
    };
    if (text.isEmpty()) {
        goleste();
        return;
    }
    // The text still equals the name last accepted, so leaving the box unchanged does not search
    // again or reset the bank details.
    if (text == (corespondent ? denumireCorespondent_ : denumirePartener_))
        return;
    QList<shell::PickedRow> randuri;
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from parteneri where lower(denumire) like :param and idpartener<>0"));
        q.set("param", text.toLower() + u'%');
        // Two rows are enough to tell a unique match from an ambiguous one, so reading stops
        // there.
        for (q.open(); !q.eof() && randuri.size() < 2; q.next()) {
            shell::PickedRow r;
            r.set(QStringLiteral("IDPARTENER"), q.field("IDPARTENER").asInt());
            r.set(QStringLiteral("DENUMIRE"), q.field("DENUMIRE").asString());
            r.set(QStringLiteral("CODFISC"), q.field("CODFISC").asString());
            randuri << r;
        }
    });
    if (randuri.size() == 1) {
        if (corespondent)
            alegeCorespondent(randuri[0].integer(QStringLiteral("IDPARTENER")), randuri[0].text(QStringLiteral("DENUMIRE")));
        else
            partenerGasit(randuri[0]);
        return;
    }
    // The field is emptied before the picker opens, so closing it without a choice leaves no
    // half-typed name. text is a separate copy and still holds the search.
    goleste();
    if (randuri.isEmpty() || !s_.pickers().canOpen(QStringLiteral("TForm68")))
        return;
    // Typing Pop searches for pop%, the same pattern as the query above.
    s_.pickers().setSearch(QStringLiteral("TForm68"), {-1, text.toLower() + u'%'});
    s_.pickers().open(QStringLiteral("TForm68"), corespondent ? kind_.modCorespondent : kind_.modPartener);
}

void OrderWindow::golesteBancaPartenerului()
{
    for (QLineEdit* e : {dxEdit7, dxEdit8, cxTextEdit1})
        e->clear();
}

// Shows the partner's first account by id that is not blocked; a null blocat counts as not
// blocked. If there is none the bank boxes are left untouched, so old values have to be cleared
// beforehand.
void OrderWindow::contulPartenerului(int idPartener)
{
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from pbcont where idpart=:id and coalesce(blocat,0)<>1 order by id"));
        q.set("id", idPartener);
        q.open();
        if (q.eof())
            return;
        dxEdit7->setText(q.field("NRCONT").asString().trimmed());
        // Empty parts are skipped: bank B1 with no AGENTIA and LOCALITATEA Iasi gives B1,Iasi.
        QStringList banca{q.field("BANCA").asString().trimmed()};
        for (const char* c : {"AGENTIA", "LOCALITATEA"})
            if (!q.field(QLatin1String(c)).asString().trimmed().isEmpty())
                banca << q.field(QLatin1String(c)).asString().trimmed();
        dxEdit8->setText(banca.join(u','));
        cxTextEdit1->setText(q.field("SWIFT").asString().trimmed());
    });
}

void OrderWindow::alegeCorespondent(int id, const QString& denumire)
{
    ord_.idPartenerCorespondent = id;
    ord_.partenerCorespondent = denumire;
    // cautaPartener compares the box with this copy to notice an unchanged name.
    denumireCorespondent_ = denumire;
    cxButtonEdit9->edit->setText(denumire);
}

void OrderWindow::cautaNota()
{
    const int nr = qRound(cxCurrencyEdit3->value());
    // Starts at 0 rather than empty, so number 0 means no note and raises no error; only a failed
    // search empties it.
    std::optional<int> id = 0;
    if (nr != 0)
        shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] { id = notaDupaNumar(rTrans_, nr); });
    if (!id) {
        s_.messages().eroare(kOrdine, QStringLiteral("Nu gasesc nota introdusa"));
        cxCurrencyEdit3->setValue(0);
    }
    ord_.idNota = id.value_or(0);
}

// Shared lookup for code boxes. The sql must take :param and return the column named in coloanaId.
// The id lands in tinta, and 0 stands for both an empty and an unknown code.
void OrderWindow::cautaCodAnalitic(ButtonEdit* edit, const QString& sql, const char* coloanaId, int& tinta)
{
    const QString cod = edit->edit->text().trimmed();
    int id = 0;
    if (!cod.isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
            platform::db::Query q(rTrans_);
            q.setSql(sql);
            q.set("param", cod);
            q.open();
            if (!q.eof())
                id = q.field(QLatin1String(coloanaId)).asInt();
        });
    tinta = id;
    if (id == 0)
        edit->edit->clear();
}

void OrderWindow::cautaCategorieComision()
{
    std::optional<CategorieTrezorerie> c;
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu,
                      [&] { c = categorieDupaCod(rTrans_, cxButtonEdit10->edit->text(), QStringLiteral("Plati")); });
    // An unknown code passes 0 and empty texts, which clears the category.
    alegeCategorieComision(c ? c->id : 0, c ? c->cod : QString(), c ? c->denumire : QString());
}

void OrderWindow::alegeCategorieComision(int id, const QString& cod, const QString& denumire)
{
    ord_.idCategComision = id;
    cxButtonEdit10->edit->setText(cod);
    cxTextEdit2->setText(denumire);
}

void OrderWindow::alegeLucrarea(int id, const QString& denumire)
{
    ord_.idLucrare = id;
    ord_.lucrare = denumire.trimmed();
    cxButtonEdit3->edit->setText(ord_.lucrare);
}

void OrderWindow::alegeCategorieRand(int id, const QString& cod, const QString& denumire)
{
    const int r = repCateg->currentRow();
    // The picker's answer applies to the grid's current row, which may be missing or lie past the
    // end of the list.
    if (r >= 0 && r < ord_.categorii.size())
        alegeCategorieRandul(r, CategorieTrezorerie{id, cod, denumire});
}

// r must already be a valid index. An empty c clears the line, and the grids are redrawn because
// they do not follow ord_ by themselves.
void OrderWindow::alegeCategorieRandul(int r, const std::optional<CategorieTrezorerie>& c)
{
    CategoryLine& l = ord_.categorii[r];
    l.idCategorie = c ? c->id : 0;
    l.cod = c ? c->cod : QString();
    l.denumire = c ? c->denumire : QString();
    afiseazaGrilele();
}

} // namespace treasury
