// TForm90's line editor: what each box does when it is left, and the amounts
// kept consistent with the rate.

#include "ledger/note_lookups.h"
#include "ledger/ui/box_edit.h"
#include "ledger/ui/note_lines_grid.h"
#include "ledger/ui/note_window.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/core/read_scope.h"
#include "shell/text/rounding.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Note contabile");

// To 2 decimals with ties to the even neighbour.
double laSutimi(double x)
{
    return shell::RotunjireLaSutimi(QString(), x);
}

} // namespace

// Takes the trimmed text through CautaTipNota and keeps only the id it finds. An unknown text and
// a failed read end the same way, because both leave tip empty: the id becomes 0 and the box is
// cleared. An empty box also gives id 0.
void TForm90::verificaNrNota()
{
    const QString text = cxCurrencyEdit1->text().trimmed();
    if (text.isEmpty()) {
        SeteazaIdNota(0);
        return;
    }
    std::optional<CodGasit> tip;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { tip = CautaTipNota(rTrans_, text); });
    if (tip) {
        SeteazaIdNota(tip->id);
    } else {
        SeteazaIdNota(0);
        cxCurrencyEdit1->clear();
    }
}

// One check for both account boxes; debit selects the box, the old values and the setters. The
// line changes only when the box is empty or the account is accepted. A failed read or a refusal
// leaves its id, symbol and flags as they were.
void TForm90::verificaCont(bool debit)
{
    BoxEdit* box = debit ? cxButtonEdit2 : cxButtonEdit3;
    TNotaContabila& n = *linie_;
    const QString text = box->text().trimmed();
    const QString& anterior = debit ? n.ContDebitor : n.ContCreditor;
    const int idAnterior = debit ? n.IdContDebitor : n.IdContCreditor;
    const auto seteaza = [&](int id, const QString& simbol, TipCont tip) {
        if (debit) {
            n.SeteazaIdContDebitor(id);
            n.SeteazaContDebitor(simbol);
            n.SeteazaIsContPartenerDebitor(tip.partener);
            n.SeteazaIsContEfectDebitor(tip.efect);
        } else {
            n.SeteazaIdContCreditor(id);
            n.SeteazaContCreditor(simbol);
            n.SeteazaIsContPartenerCreditor(tip.partener);
            n.SeteazaIsContEfectCreditor(tip.efect);
        }
    };
    // Leaving the box empty also resets the partner and effect flags, so alegeEfect does not act
    // on an account that is gone.
    if (text.isEmpty()) {
        seteaza(0, QString(), {});
        return;
    }
    // Unchanged text ends here, which also keeps the partner picker below from opening again each
    // time the box is left.
    if (text == anterior)
        return;
    std::optional<ContGasit> cont;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu,
                           [&] { cont = CautaCont(rTrans_, s_.context().sufixLuna(), text); }))
        return;
    // Puts the box back in step with the untouched line: the old symbol when the line has an
    // account id, otherwise nothing. It relies on seteaza not having run yet, since anterior
    // refers to the line's own symbol.
    const auto refuza = [&](const QString& mesaj) {
        if (idAnterior != 0)
            box->setText(anterior);
        else
            box->clear();
        s_.messages().eroare(kTitlu, mesaj);
    };
    // This test must come first, because the next one reads through cont.
    if (!cont)
        return refuza(debit ? QStringLiteral("Contul introdus nu exista !!!") : QStringLiteral("Contul introdus nu exista  !!!"));
    // An account that has analytic accounts under it is refused; the user has to enter one without
    // any.
    if (cont->areAnalitice)
        return refuza(QStringLiteral("Contul introdus are analitice !!!"));
    seteaza(cont->id, cont->simbol, cont->tip);
    // The box takes the symbol just stored in the line, so leaving it again without typing matches
    // anterior and does no second lookup.
    box->setText(cont->simbol);
    // An account marked as a partner account leads straight to the partner picker, with mode 27
    // for debit and 28 for credit, the same modes verificaPartener uses.
    if (cont->tip.partener == 1)
        deschideAlegerea(QStringLiteral("TForm68"), debit ? 27 : 28);
}

// The outcome depends on how many partners match the text: none gives an error, one is taken at
// once, several open the picker. The id goes into the line, while the name is kept by the window
// and serves as the "unchanged" test.
void TForm90::verificaPartener(bool debit)
{
    BoxEdit* box = debit ? cxButtonEdit4 : cxButtonEdit5;
    const QString text = box->text().trimmed();
    const auto seteazaId = [&](int id) {
        if (debit)
            linie_->SeteazaIdPartenerDebitor(id);
        else
            linie_->SeteazaIdPartenerCreditor(id);
    };
    if (text.isEmpty()) {
        seteazaId(0);
        return;
    }
    if (text == (debit ? denPartD_ : denPartC_))
        return;
    QVector<PartenerGasit> gasiti;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { gasiti = CautaParteneri(rTrans_, text); }))
        return;
    // Nothing is stored here. The typed text stays in the box and the focus returns to it, so it
    // can be corrected.
    if (gasiti.isEmpty()) {
        s_.messages().eroare(QStringLiteral("Nota contabile"), QStringLiteral("Partenerul introdus nu exista"));
        box->setFocus();
        return;
    }
    if (gasiti.size() == 1) {
        seteazaId(gasiti.front().id);
        box->setText(gasiti.front().denumire);
        if (debit)
            SeteazaDenumirePartenerDebitor(gasiti.front().denumire);
        else
            SeteazaDenumirePartenerCreditor(gasiti.front().denumire);
        return;
    }
    // Several matches: the picker gets the typed text along with the mode, and neither the id nor
    // the name is set here.
    deschideAlegerea(QStringLiteral("TForm68"), debit ? 27 : 28, text);
}

// Looks the journal up each time the box is left, without a test for unchanged text. A match sets
// id and number in the line and the name in cxTextEdit3; an empty box clears all three.
void TForm90::verificaJurnalTva()
{
    const QString text = cxButtonEdit6->text().trimmed();
    if (text.isEmpty()) {
        linie_->SeteazaIdJurnal(0);
        linie_->SeteazaNrJurnal(0);
        cxTextEdit3->clear();
        return;
    }
    std::optional<CodGasit> jurnal;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { jurnal = CautaJurnalTva(rTrans_, text, false); }))
        return;
    if (jurnal) {
        linie_->SeteazaIdJurnal(jurnal->id);
        // The line holds the number as an int, so a code that is not a number is stored as 0,
        // while the box shows the code itself.
        linie_->SeteazaNrJurnal(jurnal->cod.toInt());
        cxButtonEdit6->setText(jurnal->cod);
        cxTextEdit3->setText(jurnal->denumire);
        return;
    }
    // On an unknown journal the box returns to the line's number only if the line has a journal;
    // otherwise the typed text stays beside the error.
    if (linie_->IdJurnal != 0)
        cxButtonEdit6->setText(QString::number(linie_->NrJurnal));
    s_.messages().eroare(kTitlu, QStringLiteral("Jurnalul de TVA introdus nu exista in baza de date"));
}

// One routine for three code boxes that differ only in box, fields, setters and message. fel is
// both the index into campuri and the value cast to FelCodGestiune, so the order of the table must
// follow that enum and fel must be 0, 1 or 2. With fel 1 the box is cxButtonEdit8 and the setters
// are those of the classification.
void TForm90::verificaCodGestiune(int fel)
{
    TNotaContabila& n = *linie_;
    struct Camp {
        BoxEdit* box;
        int id;
        QString simbol;
        std::function<void(int, const QString&, const QString&)> seteaza;
        QString mesaj;
    };
    const Camp campuri[] = {
        {cxButtonEdit10, n.IdContGestiune, n.SimbolContGestiune,
         [&](int id, const QString& s, const QString& d) {
             n.SeteazaIdContGestiune(id);
             n.SeteazaSimbolContGestiune(s);
             n.SeteazaDenumireContGestiune(d);
         },
         QStringLiteral("Contul de gestiune introdus nu exista in baza de date !!!!")},
        {cxButtonEdit8, n.IdClasificare, n.SimbolClasificare,
         [&](int id, const QString& s, const QString& d) {
             n.SeteazaIdClasificare(id);
             n.SeteazaSimbolClasificare(s);
             n.SeteazaDenumireClasificare(d);
         },
         QStringLiteral("Codul clasificarii introdus nu exista in baza de date !!!!")},
        {cxButtonEdit11, n.IdCentruCost, n.SimbolCentruCost,
         [&](int id, const QString& s, const QString& d) {
             n.SeteazaIdCentruCost(id);
             n.SeteazaSimbolCentruCost(s);
             n.SeteazaDenumireCentruCost(d);
         },
         QStringLiteral("Codul centrului de cost introdus nu exista in baza de date !!!!")},
    };
    const Camp& c = campuri[fel];
    const QString text = c.box->text().trimmed();
    if (text.isEmpty()) {
        // Clears id, symbol and name together, so that no name remains for a code that was
        // removed.
        c.seteaza(0, QString(), QString());
        return;
    }
    if (text == c.simbol)
        return;
    std::optional<CodGasit> cod;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu,
                           [&] { cod = CautaCodGestiune(rTrans_, static_cast<FelCodGestiune>(fel), text); }))
        return;
    if (cod) {
        c.seteaza(cod->id, cod->cod, cod->denumire);
        c.box->setText(cod->cod);
        return;
    }
    // c holds the values the line had on entry. The old symbol returns to the box only if there
    // was an id.
    if (c.id != 0)
        c.box->setText(c.simbol);
    s_.messages().eroare(kTitlu, c.mesaj);
}

// Product id, article name, bar code and order id describe one production order, so they are set
// together or emptied together. An unknown code changes none of them.
void TForm90::verificaComanda()
{
    TNotaContabila& n = *linie_;
    const QString text = cxButtonEdit9->text().trimmed();
    if (text.isEmpty()) {
        n.SeteazaIdProd(QString());
        n.SeteazaDenumireArticol(QString());
        n.SeteazaCodBare(QString());
        n.SeteazaIdComanda(0);
        return;
    }
    // The bar code is the key the user sees, so it decides whether anything changed.
    if (text == n.CodBare)
        return;
    std::optional<ComandaGasita> c;
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = CautaComanda(rTrans_, text); }))
        return;
    if (c) {
        n.SeteazaIdProd(c->idProd);
        cxButtonEdit9->setText(c->codBare);
        n.SeteazaDenumireArticol(c->denumire);
        n.SeteazaIdComanda(c->id);
        n.SeteazaCodBare(c->codBare);
        return;
    }
    if (!n.CodBare.isEmpty())
        cxButtonEdit9->setText(n.CodBare);
    s_.messages().eroare(kTitlu, QStringLiteral("Codul de bare introdus nu exista in baza de date !!!!"));
}

// Works on the boxes alone and does not touch the line. A found code also fills in its type and
// its rate; an unknown code or a failed read clears only the code box.
void TForm90::verificaCodTaxa()
{
    const QString text = cxButtonEdit12->text().trimmed();
    if (text.isEmpty()) {
        cxButtonEdit12->clear();
        return;
    }
    std::optional<TaxaGasita> t;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { t = CautaCodTaxa(rTrans_, text); });
    if (!t) {
        cxButtonEdit12->clear();
        return;
    }
    cxButtonEdit12->setText(t->codTaxa);
    cxButtonEdit1->setText(t->codBugetar);
    cxCurrencyEdit3->setValue(t->cota);
}

// The counterpart of verificaCodTaxa.
void TForm90::verificaTipTaxa()
{
    const QString text = cxButtonEdit1->text().trimmed();
    if (text.isEmpty()) {
        cxButtonEdit1->clear();
        return;
    }
    std::optional<QString> t;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { t = CautaTipTaxa(rTrans_, text); });
    if (!t) {
        cxButtonEdit1->clear();
        return;
    }
    cxButtonEdit1->setText(*t);
    // A type entered by hand drops the tax code, because a code brings its own type. The rate box
    // keeps its value.
    cxButtonEdit12->clear();
}

// Lei amount = rate x currency amount, to 2 decimals: 100 at a rate of 4.9765 gives 497.65.
void TForm90::sumaInValutaConfirmata()
{
    cxCurrencyEdit4->setValue(shell::RotunjireZecimale(2, cxCurrencyEdit5->value() * cxCalcEdit1->value()));
}

void TForm90::sumaInRonConfirmata()
{
    // The reverse of sumaInValutaConfirmata: 497.65 lei at 4.9765 gives 100. With a zero rate
    // there is nothing to divide by, so the currency amount stays as it is.
    const double curs = cxCurrencyEdit5->value();
    if (curs != 0)
        cxCalcEdit1->setValue(laSutimi(cxCurrencyEdit4->value() / curs));
}

// For a foreign currency the currency amount is kept and the lei follow: 100 at a rate of 5 gives
// 500. For RON the lei amount is kept and the other one follows.
void TForm90::cursConfirmat()
{
    // A zero rate becomes 1 before it is read below, because the RON branch divides by it.
    if (cxCurrencyEdit5->value() == 0)
        cxCurrencyEdit5->setValue(1);
    const double curs = cxCurrencyEdit5->value();
    if (simbolMoneda() != QLatin1String("RON"))
        cxCurrencyEdit4->setValue(laSutimi(cxCalcEdit1->value() * curs));
    else
        cxCalcEdit1->setValue(laSutimi(cxCurrencyEdit4->value() / curs));
}

// The stored rate of the currency at "Data", fetched with the day's rates when
// missing; `curent` when none is found.
double TForm90::cursulZilei(const QString& simbol, double curent, bool* gasit)
{
    const std::optional<double> c = s_.state<shell::CursuriValutare>().cursCuDescarcare(simbol, cxDateEdit1->date());
    *gasit = c.has_value();
    return c.value_or(curent);
}

// Brings in the rate for the chosen currency and date. RON needs none, so the button does nothing
// for it.
void TForm90::cxButton4Click()
{
    const QString simbol = simbolMoneda();
    if (simbol == QLatin1String("RON"))
        return;
    const double anterior = cxCurrencyEdit5->value();
    bool gasit = false;
    // The present rate is the fallback, so when no rate is found curs equals anterior and, unless
    // it is 0 or -1, both rate and lei amount stay the same.
    double curs = cursulZilei(simbol, anterior, &gasit);
    // Neither 0 nor -1 may reach the multiplication below. If the box held 0 and no rate was
    // found, curs becomes 1, differs from anterior, and the lei amount is recalculated.
    if (curs == 0 || curs == -1)
        curs = 1;
    cxCurrencyEdit5->setValue(curs);
    if (curs != anterior)
        cxCurrencyEdit4->setValue(laSutimi(cxCalcEdit1->value() * curs));
}

// Opens the effects picker for the editor's line or for a grid row. The debit account is tested
// first, so if both accounts carry the flag only the debit picker opens; if neither does, nothing
// happens. The mode tells the four cases apart: 5 and 6 for the editor, 7 and 8 for the grid,
// debit before credit.
void TForm90::alegeEfect(bool inGrila, int row)
{
    const auto deschide = [&](int efectD, int efectC, int modD, int modC) {
        if (efectD != 0)
            deschideAlegerea(QStringLiteral("TForm269"), modD, QStringLiteral("Efecte de plata"));
        else if (efectC != 0)
            deschideAlegerea(QStringLiteral("TForm269"), modC, QStringLiteral("Efecte de incasat"));
    };
    if (!inGrila) {
        deschide(linie_->IsContEfectDebitor, linie_->IsContEfectCreditor, 5, 6);
        return;
    }
    const LinieNota l = ncgrid->linia(row);
    deschide(l.iscontefectd, l.iscontefectc, 7, 8);
}

} // namespace ledger
