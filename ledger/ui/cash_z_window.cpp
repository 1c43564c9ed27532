/*
 * Lists the rows of MONETARE, filtered by document number, and lets the user add, modify, delete,
 * print and export them or open their accounting entry. One panel serves both adding and
 * modifying: mod_ tells the save which it is, and m_ carries the record's ids, which the boxes do
 * not show. Typed and picked accounts and VAT codes end in the same methods, contAles and
 * codTvaAles, so box and id change together. Lists and lookups read through rTrans_, while saving
 * and deleting are given wTrans_. After a successful save or delete the list is queried again.
 */
#include "ledger/ui/cash_z_window.h"

#include "ledger/ui/box_edit.h"
#include "ledger/ui/month_end_parts.h"
#include "ledger/ui/posting_note_viewer.h"
#include "platform/db/query.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Monetare");


QLineEdit* text(QWidget* p, const char* nume, bool doarCitire = false)
{
    auto* e = new QLineEdit(p);
    e->setObjectName(QLatin1String(nume));
    e->setReadOnly(doarCitire);
    return e;
}

// The field names must match the columns and aliases of the select in InterogareMonetare.
// DENCONTCASA, NRJURNBAZA, NRNOTA and the like exist only as aliases of its subselects, so
// renaming one means changing both places and the handlers that read the row.
QVector<GridColumn> coloane()
{
    QVector<GridColumn> c = {
        GridColumn("ID", "ID", ValueKind::Integer).hidden(false), GridColumn("COTATVA", "Cota TVA", ValueKind::Integer, 65),
        GridColumn("NRDOC", "Nr. monetar", ValueKind::Text, 90).count("#"), GridColumn("DATADOC", "Data monetar", ValueKind::Date, 90),
        GridColumn("LUNA", "Luna", ValueKind::Integer, 45), GridColumn("ANUL", "Anul", ValueKind::Integer, 50),
        GridColumn("NRAMEF", "Nr. AMEF", ValueKind::Text, 90), GridColumn("NRBONURI", "Nr. bonuri fiscale", ValueKind::Integer, 110)};
    for (const auto& [f, t] : {std::pair{"VALCTVA", "Valoare cu TVA"}, std::pair{"VALFTVA", "Valoare fara TVA"},
                               std::pair{"VALTVA", "Valoare TVA"}})
        c << GridColumn(QLatin1String(f), QLatin1String(t), ValueKind::Number, 110).formatted(",0.00").sum(",0.00");
    // These ids are of no use to the reader of the list, but BitBtn2Click, BitBtn3Click and
    // LMDButton2Click take them from the current row by these names.
    for (const char* f : {"IDCONTCASA", "IDCONTVENIT", "IDCONTTVA", "IDJURNBAZA", "IDJURNTVA", "IDNOTA", "IDJURNCONT"})
        c << GridColumn(QLatin1String(f), QLatin1String(f), ValueKind::Integer).hidden(false);
    c << GridColumn("DENCONTCASA", "Cont casa", ValueKind::Text, 80) << GridColumn("DENCONTVENIT", "Cont venit", ValueKind::Text, 80)
      << GridColumn("DENCONTTVA", "Cont TVA colectat", ValueKind::Text, 110)
      << GridColumn("NRJURNBAZA", "Nr. jurnal baza TVA", ValueKind::Integer, 120)
      << GridColumn("NRJURNTVA", "Nr. jurnal TVA", ValueKind::Integer, 95) << GridColumn("CODLISTA", "Cod lista TVA", ValueKind::Text, 90)
      << GridColumn("CODSAFT", "Cod Saf-T", ValueKind::Text, 70) << GridColumn("TAXTYPE", "Taxtype", ValueKind::Text, 70)
      << GridColumn("EXPLICATII", "Explicatii", ValueKind::Text, 180) << GridColumn("OPERATOR", "Operator", ValueKind::Text, 100)
      << GridColumn("DATAOP", "Data operarii", ValueKind::Date, 90) << GridColumn("ORAOP", "Ora operarii", ValueKind::Time, 80)
      << GridColumn("NRNOTA", "Nr. nota contabila", ValueKind::Integer, 110)
      << GridColumn("IDLISTA", "IDLISTA", ValueKind::Integer).hidden(false);
    return c;
}

} // namespace

// Builds the list, the button bar and the entry panel in one column. The panel starts hidden, and
// arataPanoul later swaps it with the bar. Qt::Window makes this a window of its own even when it
// has a parent.
TForm844::TForm844(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm844"));
    setWindowTitle(QStringLiteral("Inregistrare monetare"));
    platform::ui::closeOnEscape(this);
    LabeledEdit1 = text(this, "LabeledEdit1");
    LabeledEdit1->setPlaceholderText(QStringLiteral("Nr. monetar ..."));
    LMDButton2 = buton(this, "LMDButton2", QStringLiteral("&Operatii contabile"));
    cxGrid2DBTableView2 = grilaNumita(this, "cxGrid2DBTableView2", coloane());

    bara = new QWidget(this);
    BitBtn1 = buton(bara, "BitBtn1", QStringLiteral("&Adauga"));
    BitBtn2 = buton(bara, "BitBtn2", QStringLiteral("&Modifica"));
    BitBtn3 = buton(bara, "BitBtn3", QStringLiteral("&Sterge"));
    BitBtn4 = buton(bara, "BitBtn4", QStringLiteral("&Iesire"));
    cxButton3 = buton(bara, "cxButton3", QStringLiteral("&Tipareste"));
    LMDButton12 = buton(bara, "LMDButton12", QStringLiteral("&Export in Excel"));
    auto* b = new QHBoxLayout(bara);
    b->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* x : {BitBtn1, BitBtn2, BitBtn3, cxButton3, LMDButton12})
        b->addWidget(x);
    b->addStretch();
    b->addWidget(BitBtn4);

    panou = new QWidget(this);
    panou->setObjectName(QStringLiteral("panou"));
    cxTextEdit1 = text(panou, "cxTextEdit1");
    cxDateEdit1 = new QDateEdit(QDate::currentDate(), panou);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit1->setCalendarPopup(true);
    cxTextEdit2 = text(panou, "cxTextEdit2");
    cxSpinEdit1 = new QSpinBox(panou);
    cxSpinEdit1->setObjectName(QStringLiteral("cxSpinEdit1"));
    cxSpinEdit1->setRange(0, 1000000);
    cxButtonEdit14 = new BoxEdit(QStringLiteral("cxButtonEdit14"), panou);
    cotaTva = casetaSuma(panou, "cotaTva");
    // The rate comes from the VAT code or from the stored row, never from typing. The percent sign
    // is only a suffix: for a rate of 19, value() still returns plain 19, which is what the amount
    // calculations below receive.
    cotaTva->setReadOnly(true);
    cotaTva->setSuffix(QStringLiteral(" %"));
    cotaTva->setToolTip(QStringLiteral("Cota TVA este utilizata pentru calcul TVA si declaratia 394"));
    codSaft = text(panou, "codSaft", true);
    taxType = text(panou, "taxType", true);
    jurnalBaza = text(panou, "jurnalBaza", true);
    jurnalTva = text(panou, "jurnalTva", true);
    cxCurrencyEdit1 = casetaSuma(panou, "cxCurrencyEdit1");
    cxCurrencyEdit2 = casetaSuma(panou, "cxCurrencyEdit2");
    cxCurrencyEdit3 = casetaSuma(panou, "cxCurrencyEdit3");
    cxButtonEdit1 = new BoxEdit(QStringLiteral("cxButtonEdit1"), panou);
    cxButtonEdit3 = new BoxEdit(QStringLiteral("cxButtonEdit3"), panou);
    cxButtonEdit2 = new BoxEdit(QStringLiteral("cxButtonEdit2"), panou);
    dxCurrencyEdit3 = new QSpinBox(panou);
    dxCurrencyEdit3->setObjectName(QStringLiteral("dxCurrencyEdit3"));
    dxCurrencyEdit3->setRange(0, 999999);
    cxTextEdit3 = text(panou, "cxTextEdit3");
    BitBtn5 = buton(panou, "BitBtn5", QStringLiteral("Sa&lveaza"));
    cxButton1 = buton(panou, "cxButton1", QStringLiteral("Iesi&re"));
    auto* stinga = new QFormLayout;
    stinga->addRow(QStringLiteral("Nr. monetar"), cxTextEdit1);
    stinga->addRow(QStringLiteral("Data monetar"), cxDateEdit1);
    stinga->addRow(QStringLiteral("Nr. AMEF"), cxTextEdit2);
    stinga->addRow(QStringLiteral("Nr. bonuri fiscale"), cxSpinEdit1);
    stinga->addRow(QStringLiteral("Cod lista TVA"), cxButtonEdit14);
    stinga->addRow(QStringLiteral("Cota TVA"), cotaTva);
    stinga->addRow(QStringLiteral("Cod SAF-T"), codSaft);
    stinga->addRow(QStringLiteral("Taxtype"), taxType);
    auto* mijloc = new QFormLayout;
    mijloc->addRow(QStringLiteral("Nr. jurnal  baza TVA"), jurnalBaza);
    mijloc->addRow(QStringLiteral("Nr. jurnal TVA"), jurnalTva);
    mijloc->addRow(QStringLiteral("Valoare cu tva"), cxCurrencyEdit1);
    mijloc->addRow(QStringLiteral("Valoare fara tva"), cxCurrencyEdit2);
    mijloc->addRow(QStringLiteral("Valoare TVA"), cxCurrencyEdit3);
    auto* dreapta = new QFormLayout;
    dreapta->addRow(QStringLiteral("Cont casa"), cxButtonEdit1);
    dreapta->addRow(QStringLiteral("Cont venit"), cxButtonEdit3);
    dreapta->addRow(QStringLiteral("Cont TVA colectat"), cxButtonEdit2);
    dreapta->addRow(QStringLiteral("Nr.  nota contabila"), dxCurrencyEdit3);
    dreapta->addRow(QStringLiteral("Explicatii"), cxTextEdit3);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(BitBtn5);
    butoane->addWidget(cxButton1);
    dreapta->addRow(butoane);
    auto* p = new QHBoxLayout(panou);
    p->setContentsMargins(0, 0, 0, 0);
    p->addLayout(stinga);
    p->addLayout(mijloc);
    p->addLayout(dreapta);
    panou->hide();
    // the code's own fields are filled, not typed: Enter in the code goes on to the amounts
    for (QWidget* w : std::initializer_list<QWidget*>{cotaTva, codSaft, taxType, jurnalBaza, jurnalTva})
        w->setFocusPolicy(Qt::NoFocus);
    // The VAT code stands before the amounts in this list so that its rate is already in place
    // when the first amount is finished and the other two are worked out from it.
    EnterLaUrmatorul({cxTextEdit1, cxDateEdit1, cxTextEdit2, cxSpinEdit1, cxButtonEdit14, cxCurrencyEdit1, cxCurrencyEdit2,
                      cxCurrencyEdit3, cxButtonEdit1, cxButtonEdit3, cxButtonEdit2, dxCurrencyEdit3, cxTextEdit3});

    auto* sus = new QHBoxLayout;
    sus->addWidget(LabeledEdit1, 1);
    sus->addWidget(LMDButton2);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid2DBTableView2, 1);
    lay->addWidget(bara);
    lay->addWidget(panou);
    resize(1250, 640);

    // The list is queried again at each change of the search text, so there is no separate search
    // button.
    connect(LabeledEdit1, &QLineEdit::textChanged, this, &TForm844::InterogareMonetare);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm844::LMDButton2Click);
    // Moving through the rows calls for the accounting entry only when FereastraContarii already
    // finds its window. Otherwise browsing the list leaves it alone, and the user asks for it with
    // the button.
    connect(cxGrid2DBTableView2, &platform::ui::Grid::currentRowChanged, this, [this] {
        if (FereastraContarii(s_))
            LMDButton2Click();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TForm844::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm844::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm844::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm844::BitBtn5Click);
    connect(cxButton1, &QPushButton::clicked, this, &TForm844::cxButton1Click);
    connect(cxButton3, &QPushButton::clicked, this, [this] { tiparesteGrila(s_, this, *cxGrid2DBTableView2, kTitlu); });
    connect(LMDButton12, &QPushButton::clicked, this, [this] { exportaGrila(s_, this, *cxGrid2DBTableView2, kTitlu, kTitlu); });
    connect(cxButtonEdit14, &BoxEdit::pickerRequested, this, [this] { s_.pickers().open(QStringLiteral("TForm1018"), 7); });
    // textEdited fires for the user's typing only. umpleCodTva writes the code back into this same
    // box with setText, and with textChanged that write would start another lookup.
    connect(cxButtonEdit14, &QLineEdit::textEdited, this, &TForm844::codTvaAles);
    const int coduri[] = {15, 25, 26};
    BoxEdit* conturi[] = {cxButtonEdit1, cxButtonEdit3, cxButtonEdit2};
    // The index fel means the same in every method here: 0 is the cash account, 1 the income
    // account and 2 the collected VAT account. Note the box order, cxButtonEdit1, cxButtonEdit3,
    // cxButtonEdit2. Picker code 25 therefore belongs to fel 1 and to cxButtonEdit3. The lambdas
    // copy cod and fel, since the loop's variables are gone when the signals arrive.
    for (int fel = 0; fel < 3; ++fel) {
        connect(conturi[fel], &BoxEdit::pickerRequested, this,
                [this, cod = coduri[fel]] { s_.pickers().open(QStringLiteral("TForm33"), cod); });
        connect(conturi[fel], &BoxEdit::left, this, [this, fel] { verificaCont(fel); });
    }
    // The box just finished decides the direction: the value with VAT gives the other two, and so
    // does the value without VAT, both at the rate in cotaTva. A finished VAT amount is combined
    // with the two values already in the boxes, and the rate is not used.
    connect(cxCurrencyEdit1, &QDoubleSpinBox::editingFinished, this,
            [this] { sume(DinValoareCuTva(cxCurrencyEdit1->value(), cotaTva->value())); });
    connect(cxCurrencyEdit2, &QDoubleSpinBox::editingFinished, this,
            [this] { sume(DinValoareFaraTva(cxCurrencyEdit2->value(), cotaTva->value())); });
    connect(cxCurrencyEdit3, &QDoubleSpinBox::editingFinished, this, [this] {
        sume(DinTva({cxCurrencyEdit1->value(), cxCurrencyEdit2->value(), 0}, cxCurrencyEdit3->value()));
    });
    connect(dxCurrencyEdit3, &QSpinBox::editingFinished, this, [this] {
        if (dxCurrencyEdit3->value() == 0)
            return;
        // The box holds the note's number, NRNOTA, while the record keeps its IDNOTA, so the
        // number is translated here. If 12 is typed and NOMNOTE has no such number, the id becomes
        // 0 and the box goes back to 0, so the two never name different notes.
        std::optional<int> id;
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTrans_);
            q.setSql(QStringLiteral("select IDNOTA from NOMNOTE where NRNOTA=:nr"));
            q.set("nr", dxCurrencyEdit3->value());
            q.open();
            if (!q.eof())
                id = q.field("IDNOTA").asInt();
        });
        SeteazaIdNota(id.value_or(0));
        if (!id)
            dxCurrencyEdit3->setValue(0);
    });
}

// Runs at each showing, not once like the constructor, so the picker buttons follow what the
// registry can open at that moment, and both the default VAT code and the list are read afresh.
void TForm844::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    cxButtonEdit14->setPickerAvailable(s_.pickers().canOpen(QStringLiteral("TForm1018")));
    for (BoxEdit* b : {cxButtonEdit1, cxButtonEdit3, cxButtonEdit2})
        b->setPickerAvailable(s_.pickers().canOpen(QStringLiteral("TForm33")));
    QString implicit;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        // Takes the column valoare of the row in constante whose denumire is the given text. That
        // text is the lookup key and must stay exactly as it is stored, its spacing included.
        implicit = shell::CautaValoare(s_.tg().dgest, rTrans_, QStringLiteral("constante"), QStringLiteral("valoare"),
                                       QStringLiteral("denumire"), QStringLiteral("Lista implicita livrari -bonuri fiscale"));
    });
    // the setting's code when it is found; else the box keeps the setting's text alone
    cxButtonEdit14->setText(implicit);
    if (const auto c = cautaCodTva(implicit))
        umpleCodTva(c);
    InterogareMonetare();
}

void TForm844::InterogareMonetare()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // The names are fetched with subselects rather than inner joins, so a row whose account,
        // journal or note is missing stays in the list with an empty name instead of dropping out.
        q.setSql(QStringLiteral(
            "select a.*, (select DENCONT from NCONT where IDCONT = a.IDCONTCASA) as DENCONTCASA, "
            "(select DENCONT from NCONT where IDCONT = a.IDCONTVENIT) as DENCONTVENIT, "
            "(select DENCONT from NCONT where IDCONT = a.IDCONTTVA) as DENCONTTVA, "
            "(select NRJURNAL from NOMJURNALE where IDJURNAL = a.IDJURNBAZA) as NRJURNBAZA, "
            "(select NRJURNAL from NOMJURNALE where IDJURNAL = a.IDJURNTVA) as NRJURNTVA, "
            "(select NRNOTA from NOMNOTE where IDNOTA = a.IDNOTA) as NRNOTA from MONETARE a "
            "where lower(a.NRDOC) like :nrdoc"));
        // Matches the beginning of the number, ignoring case: typing " Z1" gives the pattern
        // "z1%", which finds Z1 and Z12 but not AZ1. An empty box gives "%", which finds every row
        // that has a number.
        q.set("nrdoc", LabeledEdit1->text().trimmed().toLower() + QLatin1Char('%'));
        q.open();
        // The grid must be filled inside the lambda, because the query exists only there.
        cxGrid2DBTableView2->fill(q);
    });
}

// A blank code returns nothing without touching the database. Callers cannot tell that from a code
// that was not found, and umpleCodTva treats both alike.
std::optional<CodTvaLivrare> TForm844::cautaCodTva(const QString& cod)
{
    std::optional<CodTvaLivrare> c;
    if (!cod.trimmed().isEmpty())
        shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = CautaCodTvaLivrare(rTrans_, cod); });
    return c;
}

// A code not found, or an emptied box, clears the code's fields.
void TForm844::umpleCodTva(const std::optional<CodTvaLivrare>& c)
{
    const CodTvaLivrare v = c.value_or(CodTvaLivrare{});
    SeteazaIdLista(v.id);
    SeteazaIdJurnBaza(v.idBaza);
    SeteazaIdJurnTva(v.idTva);
    // Only a code that was found rewrites the box, with the spelling held in the nomenclature.
    // While a longer code is being typed, a beginning that matches nothing clears the fields below
    // but leaves the typed letters in place, so typing can go on.
    if (c)
        cxButtonEdit14->setText(v.codTaxa);
    cotaTva->setValue(v.cota);
    jurnalBaza->setText(v.nrJurnalBaza);
    jurnalTva->setText(v.nrJurnalTva);
    codSaft->setText(v.codSaft);
    taxType->setText(v.taxType);
}

// Serves both the typed text, at each keystroke, and the row chosen in the picker, so both fill
// the journals, the rate and the SAF-T fields from the same lookup.
void TForm844::codTvaAles(const QString& cod)
{
    umpleCodTva(cautaCodTva(cod));
}

// Sets an account's box, id and symbol in one go. Change an account only through here:
// verificaCont compares the box with the remembered symbol, and a box written alone would leave
// the old id behind it. The index fel must be 0, 1 or 2, as it is used on the array unchecked.
void TForm844::contAles(int fel, int id, const QString& simbol)
{
    BoxEdit* b[] = {cxButtonEdit1, cxButtonEdit3, cxButtonEdit2};
    b[fel]->setText(simbol);
    if (fel == 0) {
        SeteazaIdContCasa(id);
        SeteazaDenContCasa(simbol);
    } else if (fel == 1) {
        SeteazaIdContVenit(id);
        SeteazaDenContVenit(simbol);
    } else {
        SeteazaIdContTva(id);
        SeteazaDenContTva(simbol);
    }
}

// Checks an account when the focus leaves its box. With 5311 remembered, leaving "5311 " does
// nothing, an emptied box drops the account, and a symbol that is not found puts 5311 back. A
// symbol that is found goes through contAles with the id from the database.
void TForm844::verificaCont(int fel)
{
    BoxEdit* b[] = {cxButtonEdit1, cxButtonEdit3, cxButtonEdit2};
    QString* retinut[] = {&denCasa_, &denVenit_, &denTva_};
    const QString t = b[fel]->text().trimmed();
    // Emptying the box is allowed and sets the id to 0. The inner test skips this when there was
    // no account to drop.
    if (t.isEmpty()) {
        if (!retinut[fel]->isEmpty())
            contAles(fel, 0, QString());
        return;
    }
    // The same symbol needs no lookup, so passing through the box with Enter or Tab costs no
    // query.
    if (t == *retinut[fel])
        return;
    std::optional<ContMonetar> c;
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { c = CautaContMonetar(rTrans_, t, s_.messages()); });
    // The remembered symbol still agrees with the remembered id, so putting it back undoes the
    // typing completely. The focus returns to the box for another try.
    if (!c) {
        b[fel]->setText(*retinut[fel]);
        b[fel]->setFocus();
        return;
    }
    contAles(fel, c->id, c->simbol);
}

// setValue does not emit editingFinished, so filling the three boxes here does not start the
// calculations connected to them. Connecting those to valueChanged instead would make the boxes
// recalculate each other.
void TForm844::sume(const SumeMonetar& s)
{
    cxCurrencyEdit1->setValue(s.cuTva);
    cxCurrencyEdit2->setValue(s.faraTva);
    cxCurrencyEdit3->setValue(s.tva);
}

// Exactly one of the two is shown. While the panel is open the Add, Modify and Delete buttons are
// hidden with the bar, so no other record can be started or deleted from there in the middle of an
// entry.
void TForm844::arataPanoul(bool da)
{
    panou->setVisible(da);
    bara->setVisible(!da);
}

// Prepares the next document of a series. Number, date, receipt count, amounts and the record's
// ids are reset, while the accounts, the VAT code, the AMEF number, the note and the explanations
// stay, so they need not be typed again.
void TForm844::golesteDocumentul()
{
    cxTextEdit1->clear();
    cxDateEdit1->setDate(QDate::currentDate());
    cxSpinEdit1->setValue(0);
    sume({});
    SeteazaIdJurnCont(0);
    SeteazaId(0);
    cxTextEdit1->setFocus();
}

void TForm844::BitBtn1Click()
{
    arataPanoul(true);
    // Mode 0 makes BitBtn5Click save a new record and keep the panel open afterwards; mode 1, set
    // by BitBtn2Click, changes the existing one and closes the panel.
    SeteazaModificare(0);
    golesteDocumentul();
}

// Loads the current row into the panel, after the month check and the user's confirmation. Nothing
// in the panel or the kept ids changes before both have passed, so a refusal leaves everything as
// it was.
void TForm844::BitBtn2Click()
{
    const platform::ui::Grid& g = *cxGrid2DBTableView2;
    const int r = g.currentRow();
    if (r < 0 || !MonetarInLunaCurenta(g.value(r, "DATADOC").toDate(), s_.context(), s_.messages()))
        return;
    const QString nr = g.value(r, "NRDOC").toString().trimmed();
    if (!s_.messages().confirma(QStringLiteral("Monetare "), QStringLiteral("Sigur modificati documentul ") + nr
                                                                 + QStringLiteral(" din baza de date"), 3))
        return;
    SeteazaModificare(1);
    SeteazaId(g.value(r, "ID").toInt());
    SeteazaIdJurnCont(g.value(r, "IDJURNCONT").toInt());
    SeteazaIdJurnBaza(g.value(r, "IDJURNBAZA").toInt());
    SeteazaIdJurnTva(g.value(r, "IDJURNTVA").toInt());
    SeteazaIdNota(g.value(r, "IDNOTA").toInt());
    // The three accounts go through contAles so that box, id and remembered symbol agree;
    // otherwise verificaCont would compare the loaded symbol with that of the previous document.
    contAles(0, g.value(r, "IDCONTCASA").toInt(), g.value(r, "DENCONTCASA").toString().trimmed());
    contAles(1, g.value(r, "IDCONTVENIT").toInt(), g.value(r, "DENCONTVENIT").toString().trimmed());
    contAles(2, g.value(r, "IDCONTTVA").toInt(), g.value(r, "DENCONTTVA").toString().trimmed());
    dxCurrencyEdit3->setValue(g.value(r, "NRNOTA").toInt());
    cotaTva->setValue(g.value(r, "COTATVA").toDouble());
    cxSpinEdit1->setValue(g.value(r, "NRBONURI").toInt());
    // The stored amounts are shown as they are, not worked out again from the rate, so a document
    // whose VAT was entered by hand keeps it when opened.
    sume({g.value(r, "VALCTVA").toDouble(), g.value(r, "VALFTVA").toDouble(), g.value(r, "VALTVA").toDouble()});
    cxTextEdit1->setText(nr);
    cxTextEdit2->setText(g.value(r, "NRAMEF").toString().trimmed());
    cxTextEdit3->setText(g.value(r, "EXPLICATII").toString().trimmed());
    jurnalBaza->setText(g.value(r, "NRJURNBAZA").toString());
    jurnalTva->setText(g.value(r, "NRJURNTVA").toString());
    cxDateEdit1->setDate(g.value(r, "DATADOC").toDate());
    // The code's fields are taken from the row, not looked up with umpleCodTva. The document thus
    // keeps the rate, journals and SAF-T values it was saved with, even if the code has changed in
    // the nomenclature since.
    SeteazaIdLista(g.value(r, "IDLISTA").toInt());
    cxButtonEdit14->setText(g.value(r, "CODLISTA").toString().trimmed());
    codSaft->setText(g.value(r, "CODSAFT").toString().trimmed());
    taxType->setText(g.value(r, "TAXTYPE").toString().trimmed());
    arataPanoul(true);
}

void TForm844::BitBtn3Click()
{
    const platform::ui::Grid& g = *cxGrid2DBTableView2;
    const int r = g.currentRow();
    // The row test must come first, since the date is read from that row. The same month check
    // guards modifying, so both actions follow one rule.
    if (r < 0 || !MonetarInLunaCurenta(g.value(r, "DATADOC").toDate(), s_.context(), s_.messages()))
        return;
    const int id = g.value(r, "ID").toInt();
    if (!s_.messages().confirma(QStringLiteral("Monetare "), QStringLiteral("Sigur sterg documentul ")
                                                                 + g.value(r, "NRDOC").toString().trimmed()
                                                                 + QStringLiteral(" din baza de date"), 1))
        return;
    // The row's IDJURNCONT goes along with its id, so the deletion also knows the accounting entry
    // tied to the document. On failure the list is not queried again and stays on the same row.
    if (!StergeMonetar(id, g.value(r, "IDJURNCONT").toInt(), wTrans_, s_.context(), s_.messages()))
        return;
    InterogareMonetare();
    cxGrid2DBTableView2->positionOn(QStringLiteral("ID"), id - 1);
}

void TForm844::BitBtn5Click()
{
    // Starts from a copy of m_ for the ids that no box shows, then lays the boxes over it. m_
    // itself is replaced only after a successful save, so a refused one can be corrected and tried
    // again from the same state.
    Monetar m = m_;
    m.nrDoc = cxTextEdit1->text();
    m.data = cxDateEdit1->date();
    m.nrAmef = cxTextEdit2->text();
    m.nrBonuri = cxSpinEdit1->value();
    m.valCtva = cxCurrencyEdit1->value();
    m.valFtva = cxCurrencyEdit2->value();
    m.valTva = cxCurrencyEdit3->value();
    m.cotaTva = cotaTva->value();
    m.explicatii = cxTextEdit3->text();
    m.codLista = cxButtonEdit14->text();
    m.codSaft = codSaft->text();
    m.taxType = taxType->text();
    bool laNumar = false;
    // On refusal laNumar chooses the box that gets the focus, the number when it is set and the
    // date otherwise. The cast is needed because the two branches have unrelated pointer types and
    // must meet in QWidget.
    if (!SalveazaMonetar(m, mod_ == 1 ? ModMonetar::Modificare : ModMonetar::Nou, s_.tg().dgest, wTrans_, rTrans_,
                         s_.context(), s_.messages(), &laNumar)) {
        (laNumar ? static_cast<QWidget*>(cxTextEdit1) : cxDateEdit1)->setFocus();
        return;
    }
    // The order matters: golesteDocumentul, called further down for a new document, zeroes the ids
    // after this assignment, so the next save starts without those of the record just saved. The
    // list is positioned before that, while m still has the id.
    m_ = m;
    InterogareMonetare();
    cxGrid2DBTableView2->positionOn(QStringLiteral("ID"), m.id);
    if (mod_ == 0)
        golesteDocumentul();
    else
        arataPanoul(false);
}

// Leaves without saving. The boxes keep their content while hidden; the next Add or Modify resets
// or reloads what it needs.
void TForm844::cxButton1Click()
{
    arataPanoul(false);
}

// Called by the button and, while the entry's window is found, by each change of row. A row
// without IDJURNCONT has no entry to show, so the call ends quietly instead of raising a message
// during browsing.
void TForm844::LMDButton2Click()
{
    const platform::ui::Grid& g = *cxGrid2DBTableView2;
    const int r = g.currentRow();
    if (r < 0 || g.value(r, "IDJURNCONT").isNull())
        return;
    ArataContarea(s_, g.value(r, "IDJURNCONT").toInt(), g.value(r, "DATADOC").toDate(),
                  QStringLiteral("Monetar ") + g.value(r, "NRDOC").toString().trimmed());
}

// Connects the pickers' answers to this window. The codes 15, 25, 26 and 7 must match those the
// constructor opens the pickers with, in the same fel order, or an account would land in the wrong
// box. The lambdas hold services by reference, so it must outlive the registrations.
void inregistreazaModurileMonetarelor(shell::Services& services)
{
    const int coduri[] = {15, 25, 26};
    for (int fel = 0; fel < 3; ++fel)
        services.pickers().add(QStringLiteral("TForm33"), coduri[fel], [&services, fel](const shell::PickedRow& r) {
            // The window is looked up when a row is picked, not captured at registration, because
            // it may not exist yet or may be gone by then. Returning false reports that nobody
            // took the row.
            TForm844* w = services.commands().window<TForm844>();
            if (!w)
                return false;
            w->contAles(fel, r.integer("IDCONT"), r.text("DENCONT"));
            return true;
        });
    services.pickers().add(QStringLiteral("TForm1018"), 7, [&services](const shell::PickedRow& r) {
        TForm844* w = services.commands().window<TForm844>();
        if (!w)
            return false;
        // Only the code's text is passed on; codTvaAles reads the rest from the database, just as
        // for a typed code.
        w->codTvaAles(r.text("CODTAXA"));
        return true;
    });
}

} // namespace ledger
