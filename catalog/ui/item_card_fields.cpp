// TForm2: the card's fields and grids copied into the record and back.

#include "catalog/ui/card_grid.h"
#include "catalog/ui/item_card_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace catalog {

namespace {

// Selects an entry by its exact, case-sensitive text. A value missing from the list is still shown
// if the combo is editable; a fixed list keeps the selection it had.
void alege(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->isEditable())
        c->setEditText(text);
}

// An empty or non-numeric cell reads as 0, because QVariant::toInt returns 0 when it cannot
// convert, so a row whose id cell was not filled carries id 0.
int intreg(const QVariant& v)
{
    return v.toInt();
}

} // namespace

// Builds a record from the form without changing the form or f_. Button1Click saves the result and
// FormShow uses it as the base of a new card. It mirrors arataFisa, so a field edited on the form
// usually needs a line in both.
FisaArticol TForm2::citesteFisa() const
{
    // Starting from f_ keeps the values that are not read from a widget, such as mod, isClonare,
    // idUm, idProdusComercial and idCalculatie. A fresh FisaArticol would lose them on save.
    FisaArticol f = f_;
    f.cod = Edit1->text();
    f.denumire = Edit2->text();
    f.revizie = cxTextEdit8->text();
    f.umStoc = dxEdit4->text();
    f.umLivrari = cxButtonEdit3->text();
    f.umSecundara = dxEdit2->text();
    f.atribut1 = dxEdit1->text();
    f.atribut2 = cxTextEdit2->text();
    f.atribut3 = cxTextEdit10->text();
    f.atribut4 = cxTextEdit11->text();
    f.grupa = cxButtonEdit4->text();
    f.grupaMatPrime = cxButtonEdit7->text();
    f.tipArticol = cxComboBox3->currentText();
    f.codIntrastat = cxButtonEdit10->text();
    f.codImport = cxTextEdit9->text();
    f.adaugaComercial = cxCheckBox5->isChecked();
    f.artCompus = cxCheckBox7->isChecked();
    f.greutate = dxCurrencyEdit3->value();
    f.umMsNeta = umMasaNeta->currentText();
    f.ambalaj = cxComboBox2->currentText();
    f.nrBuc = cxCurrencyEdit5->value();
    f.greutateAmbalaj = cxCurrencyEdit12->value();
    f.umMsAmbalaj = umAmbalaj->currentText();
    f.masaBruta = cxCurrencyEdit23->value();
    f.umMsBruta = umMasaBruta->currentText();
    f.masaNetaLung = cxCurrencyEdit30->value();
    f.umMsNetaKg = umMasaLungKg->currentText();
    f.umMsNetaLg = umMasaLungLg->currentText();
    f.stocSiguranta = cxCurrencyEdit13->value();
    f.stocMinim = dxCurrencyEdit1->value();
    f.stocMaxim = cxCurrencyEdit1->value();
    f.durataAproviz = cxCurrencyEdit3->value();
    f.lungime = cxCurrencyEdit24->value();
    f.latime = cxCurrencyEdit25->value();
    f.inaltime = cxCurrencyEdit28->value();
    f.diametru = cxCurrencyEdit26->value();
    f.diametruInt = cxCurrencyEdit29->value();
    f.grosime = cxCurrencyEdit27->value();
    f.volum = cxCurrencyEdit2->value();
    f.suprafata = cxCurrencyEdit7->value();
    f.umLungime = umLungime->currentText();
    f.umLatime = umLatime->currentText();
    f.umInaltime = umInaltime->currentText();
    f.umDiametru = umDiametru->currentText();
    f.umDiametruI = umDiametruInt->currentText();
    f.umGrosime = umGrosime->currentText();
    f.umVolum = cxComboBox13->currentText();
    f.umSuprafata = cxComboBox14->currentText();
    f.paritate = dxCurrencyEdit2->value();
    f.denTiparibil = dxEdit5->text();
    f.denumireEngleza = cxTextEdit7->text();
    f.codArtEan = cxTextEdit6->text();
    f.codCpv = cxButtonEdit8->text();
    f.codArtFurn = cxTextEdit1->text();
    f.observatii = dxEdit7->text();
    f.codBareUnic = LMDRadioButton2->isChecked();
    f.codBare = dxEdit6->text();
    // Index 0 is the blank entry that aplicaSetari adds first and -1 means nothing is selected, so
    // both give no category. From index 1 on, the entry's data is the ID read from the database,
    // and that is stored, not the index.
    f.idCodTaxInversa = cxLookupComboBox1->currentIndex() > 0
                            ? std::optional<int>(cxLookupComboBox1->currentData().toInt())
                            : std::nullopt;
    f.codArticolCorespondent = cxButtonEdit11->text();
    f.denArticolCorespondent = cxButtonEdit12->text();
    f.costMaterii = cxCurrencyEdit14->value();
    f.costServicii = cxCurrencyEdit18->value();
    f.alteCosturi = cxCurrencyEdit20->value();
    f.costManopera = cxCurrencyEdit15->value();
    f.oreManopera = cxCurrencyEdit19->value();
    f.regiiSectie = cxCurrencyEdit16->value();
    f.regiiGenerale = cxCurrencyEdit17->value();
    f.costProductie = cxCurrencyEdit21->value();
    f.ctc = ctc->isChecked();
    f.calMatObl = calMatObl->isChecked();
    f.ofertare = ofertare->isChecked();
    f.mediu = mediu->isChecked();
    f.isRevizie = isRevizie->isChecked();
    f.isServiciu = isServiciu->isChecked();
    f.costPrestabilit = cxCurrencyEdit4->value();
    f.costPrestabilitEuro = cxCurrencyEdit6->value();
    f.pretPerKg = cxCurrencyEdit8->value();
    f.pretPerKgEuro = cxCurrencyEdit9->value();
    f.cursValutar = cxCurrencyEdit11->value();
    // This is the weight passed to DerivaPret. It has its own field, into which the handler of
    // dxCurrencyEdit3 copies the net weight.
    f.masaNetaPreturi = cxCurrencyEdit10->value();
    f.bazaPret = cxComboBox1->currentText();
    f.furnizor = cxButtonEdit9->text();
    f.numeSablon = cxButtonEdit6->text();
    f.codClasa = cxButtonEdit1->text();
    f.denumireClasa = cxButtonEdit2->text();
    f.denumireAlternativaClasa = cxTextEdit5->text();
    f.codArticolGenerat = cxTextEdit3->text();
    f.revizieClasa = cxCurrencyEdit22->value();
    // arataFisa does not write these three boxes, so what is read here is their state on the form,
    // not a value loaded with the record.
    f.delimitatPunct = cxCheckBox3->isChecked();
    f.dinContorClasa = cxCheckBox6->isChecked();
    f.codGeneratAutomat = cxCheckBox2->isChecked();
    f.descriere = descriere->toPlainText();

    f.generator = randuriGenerator();
    // grila returns null for a name missing from grile_ and the pointer is used directly, so
    // butoaneGrila must have registered the grids before a card is read. The const pointer keeps
    // this const method from altering them.
    const GrilaFisa* g = grila(QStringLiteral("crgrup"));
    // f began as a copy of f_, whose lists still hold the rows last loaded. Without the clear, a
    // card loaded with 2 groups and now showing 3 would yield 5. The same goes for the other lists
    // cleared below.
    f.grupe.clear();
    for (int r = 0; r < g->rowCount(); ++r)
        f.grupe.push_back({intreg(g->valoare(r, "idgrupa")), g->text(r, "grupa")});
    g = grila(QStringLiteral("paramart"));
    f.parametri.clear();
    for (int r = 0; r < g->rowCount(); ++r) {
        const QVariant p = g->valoare(r, "param");
        f.parametri.push_back({intreg(g->valoare(r, "idparam")), p.isNull() ? QString() : p.toString(), g->text(r, "valparam")});
    }
    g = grila(QStringLiteral("caraccpv"));
    f.caracCpv.clear();
    for (int r = 0; r < g->rowCount(); ++r)
        f.caracCpv.push_back({intreg(g->valoare(r, "caraccpvId")), g->text(r, "caraccpvCod"), g->text(r, "caraccpvDen")});
    g = grila(QStringLiteral("pc"));
    f.contare.clear();
    for (int r = 0; r < g->rowCount(); ++r) {
        // Only the ids are taken from this grid, not the names arataFisa shows beside them.
        // Showing this record again would leave the names blank unless contare is replaced first,
        // as FormShow does.
        RandContare c;
        c.idGestiune = intreg(g->valoare(r, "idgestcont"));
        c.contReceptie = intreg(g->valoare(r, "idcontreceptie"));
        c.contConsum = intreg(g->valoare(r, "idcontconsum"));
        c.contTransfer = intreg(g->valoare(r, "idconttransfer"));
        c.contProductie = intreg(g->valoare(r, "idcontproductie"));
        c.contVenit = intreg(g->valoare(r, "idcontvenitprod"));
        c.contGestProd = intreg(g->valoare(r, "idcontprodgest"));
        c.contClasificare = intreg(g->valoare(r, "idcontclasif"));
        c.centruCost = intreg(g->valoare(r, "idcentrucost"));
        f.contare.push_back(c);
    }
    g = grila(QStringLiteral("pretpart"));
    f.preturi.clear();
    for (int r = 0; r < g->rowCount(); ++r) {
        RandPretFurnizor p;
        p.idPretCatalog = intreg(g->valoare(r, "idpretcatalog"));
        p.idPartener = intreg(g->valoare(r, "idpart"));
        p.furnizor = g->text(r, "denpart");
        p.implicit = g->text(r, "implicit");
        p.lei = g->valoare(r, "pretlei").toDouble();
        p.euro = g->valoare(r, "preteuro").toDouble();
        p.leiPeKg = g->valoare(r, "pretperkgron").toDouble();
        p.euroPeKg = g->valoare(r, "pretperkgeuro").toDouble();
        p.bazaPret = g->text(r, "bazapret");
        p.nrZileLiv = intreg(g->valoare(r, "nrzileliv"));
        p.cantMin = g->valoare(r, "cantmin").toDouble();
        p.cantMax = g->valoare(r, "cantmax").toDouble();
        // The operator, date and time of the stamp pass through as raw variants, so a row that was
        // not stamped keeps its null cells.
        p.operatorPret = g->valoare(r, "pretpartOperator");
        p.dataPret = g->valoare(r, "pretpartDataop");
        p.oraPret = g->valoare(r, "pretparOraOp");
        f.preturi.push_back(p);
    }
    // One loop serves both grids of partner codes. The suffix goes on three column names only:
    // lavidpartener, lavfurn and lavCodextern become lavidpartener1, lavfurn1 and lavCodextern1 in
    // the second grid, while lavden, lavUM and the rest are spelled alike in both. The pointers
    // lead into f, so push_back fills the record itself.
    for (const auto& [nume, sufix, randuri] : {std::tuple{QStringLiteral("lav"), QString(), &f.coduriFurnizori},
                                               std::tuple{QStringLiteral("lav1"), QStringLiteral("1"), &f.coduriClienti}}) {
        g = grila(nume);
        randuri->clear();
        for (int r = 0; r < g->rowCount(); ++r) {
            RandCodExtern e;
            e.idPartener = intreg(g->valoare(r, "lavidpartener" + sufix));
            e.partener = g->text(r, "lavfurn" + sufix);
            e.denProd = g->valoare(r, "lavden");
            e.codExtern = g->valoare(r, "lavCodextern" + sufix);
            e.um = g->valoare(r, "lavUM");
            e.paritate = g->valoare(r, "lavParitate");
            e.idUm = g->valoare(r, "lavIdum");
            e.codBare = g->valoare(r, "lavCodbare");
            e.cantitate = g->valoare(r, "lavCantitate");
            randuri->push_back(e);
        }
    }
    g = grila(QStringLiteral("serv"));
    f.servicii.clear();
    for (int r = 0; r < g->rowCount(); ++r)
        f.servicii.push_back({intreg(g->valoare(r, "servID")), g->text(r, "servDEN"), g->text(r, "servUM"),
                              g->valoare(r, "servVALUM").toDouble()});
    return f;
}

// Loads a record into the form and makes it the current f_. Each grid it fills is emptied first,
// so nothing of the previous card's rows remains.
void TForm2::arataFisa(const FisaArticol& f)
{
    // Blocks aplicaDimensiuni while the fields change one by one. Setting cxComboBox13 and
    // cxComboBox14 emits currentTextChanged, whose handlers would otherwise recompute volume and
    // area and write over the values just loaded.
    umplere_ = true;
    f_ = f;
    Edit1->setText(f.cod);
    Edit2->setText(f.denumire);
    cxTextEdit8->setText(f.revizie);
    dxEdit4->setText(f.umStoc);
    // denUm_, denUmLiv_, denUmSec_, denFurnizor_ and codClasaValidat_ receive the same text as
    // their fields, so after a load the remembered and the visible text agree.
    denUm_ = f.umStoc;
    cxButtonEdit3->setText(f.umLivrari);
    denUmLiv_ = f.umLivrari;
    dxEdit2->setText(f.umSecundara);
    denUmSec_ = f.umSecundara;
    dxEdit1->setText(f.atribut1);
    cxTextEdit2->setText(f.atribut2);
    cxTextEdit10->setText(f.atribut3);
    cxTextEdit11->setText(f.atribut4);
    cxButtonEdit4->setText(f.grupa);
    cxButtonEdit7->setText(f.grupaMatPrime);
    // Written as text so that a type missing from the list still shows. The list may be empty at
    // this point: aplicaSetari fills it on the first show and then puts this text back, except on
    // a new card that is not a clone.
    cxComboBox3->setEditText(f.tipArticol);
    cxButtonEdit10->setText(f.codIntrastat);
    cxTextEdit9->setText(f.codImport);
    cxCheckBox7->setChecked(f.artCompus);
    dxCurrencyEdit3->setValue(f.greutate);
    alege(umMasaNeta, f.umMsNeta);
    alege(cxComboBox2, f.ambalaj);
    cxCurrencyEdit5->setValue(f.nrBuc);
    cxCurrencyEdit12->setValue(f.greutateAmbalaj);
    alege(umAmbalaj, f.umMsAmbalaj);
    cxCurrencyEdit23->setValue(f.masaBruta);
    alege(umMasaBruta, f.umMsBruta);
    cxCurrencyEdit30->setValue(f.masaNetaLung);
    alege(umMasaLungKg, f.umMsNetaKg);
    alege(umMasaLungLg, f.umMsNetaLg);
    cxCurrencyEdit13->setValue(f.stocSiguranta);
    dxCurrencyEdit1->setValue(f.stocMinim);
    cxCurrencyEdit1->setValue(f.stocMaxim);
    cxCurrencyEdit3->setValue(f.durataAproviz);
    cxCurrencyEdit24->setValue(f.lungime);
    cxCurrencyEdit25->setValue(f.latime);
    cxCurrencyEdit28->setValue(f.inaltime);
    cxCurrencyEdit26->setValue(f.diametru);
    cxCurrencyEdit29->setValue(f.diametruInt);
    cxCurrencyEdit27->setValue(f.grosime);
    cxCurrencyEdit2->setValue(f.volum);
    cxCurrencyEdit7->setValue(f.suprafata);
    alege(umLungime, f.umLungime);
    alege(umLatime, f.umLatime);
    alege(umInaltime, f.umInaltime);
    alege(umDiametru, f.umDiametru);
    alege(umDiametruInt, f.umDiametruI);
    alege(umGrosime, f.umGrosime);
    alege(cxComboBox13, f.umVolum);
    alege(cxComboBox14, f.umSuprafata);
    dxCurrencyEdit2->setValue(f.paritate);
    dxEdit5->setText(f.denTiparibil);
    cxTextEdit7->setText(f.denumireEngleza);
    cxTextEdit6->setText(f.codArtEan);
    cxButtonEdit8->setText(f.codCpv);
    cxTextEdit1->setText(f.codArtFurn);
    dxEdit7->setText(f.observatii);
    (f.codBareUnic ? LMDRadioButton2 : LMDRadioButton1)->setChecked(true);
    dxEdit6->setText(f.codBare);
    // The toggled handler does this too, but it fires only when the radio button changes state, so
    // the field is also set here for a load that leaves the button as it was.
    dxEdit6->setEnabled(f.codBareUnic);
    // Blank when the record has no category, and also when its id is not in the list, where
    // findData gives -1. If the list is not filled yet, the id survives in f_ and aplicaSetari
    // selects it from there.
    const int taxare = f.idCodTaxInversa ? cxLookupComboBox1->findData(*f.idCodTaxInversa) : 0;
    cxLookupComboBox1->setCurrentIndex(taxare < 0 ? 0 : taxare);
    cxButtonEdit11->setText(f.codArticolCorespondent);
    cxButtonEdit12->setText(f.denArticolCorespondent);
    cxCurrencyEdit14->setValue(f.costMaterii);
    cxCurrencyEdit18->setValue(f.costServicii);
    cxCurrencyEdit20->setValue(f.alteCosturi);
    cxCurrencyEdit15->setValue(f.costManopera);
    cxCurrencyEdit19->setValue(f.oreManopera);
    cxCurrencyEdit16->setValue(f.regiiSectie);
    cxCurrencyEdit17->setValue(f.regiiGenerale);
    cxCurrencyEdit21->setValue(f.costProductie);
    ctc->setChecked(f.ctc);
    calMatObl->setChecked(f.calMatObl);
    ofertare->setChecked(f.ofertare);
    mediu->setChecked(f.mediu);
    isRevizie->setChecked(f.isRevizie);
    isServiciu->setChecked(f.isServiciu);
    cxCurrencyEdit4->setValue(f.costPrestabilit);
    cxCurrencyEdit6->setValue(f.costPrestabilitEuro);
    cxCurrencyEdit8->setValue(f.pretPerKg);
    cxCurrencyEdit9->setValue(f.pretPerKgEuro);
    cxCurrencyEdit11->setValue(f.cursValutar);
    // Takes the net weight, not masaNetaPreturi, so after a load the prices per kg are worked out
    // with the weight shown in dxCurrencyEdit3.
    cxCurrencyEdit10->setValue(f.greutate);
    alege(cxComboBox1, f.bazaPret);
    cxButtonEdit9->setText(f.furnizor);
    denFurnizor_ = f.furnizor;
    // Id 0 shows as an empty field. The field is not read back; citesteFisa keeps idCalculatie
    // from f_.
    cxButtonEdit13->setText(f.idCalculatie ? QString::number(f.idCalculatie) : QString());
    cxButtonEdit6->setText(f.numeSablon);
    cxButtonEdit1->setText(f.codClasa);
    codClasaValidat_ = f.codClasa;
    cxButtonEdit2->setText(f.denumireClasa);
    cxTextEdit5->setText(f.denumireAlternativaClasa);
    cxTextEdit3->setText(f.codArticolGenerat);
    cxCurrencyEdit22->setValue(f.revizieClasa);
    descriere->setPlainText(f.descriere);
    arataGenerator(f.generator);

    // The grids below follow the same steps: empty the grid, append a row per entry, write its
    // cells inside faraSemnal. Keep new writes made by code there too; what the user types takes
    // another way, through celulaAcceptata to valideazaCelula.
    GrilaFisa* g = grila(QStringLiteral("crgrup"));
    g->goleste();
    for (const RandGrupa& x : f.grupe) {
        const int r = g->adaugaRand();
        g->faraSemnal([&] {
            // Positions count from 1, so row 0 shows 1. They are for display: citesteFisa ignores
            // them and takes the rows in grid order.
            g->seteaza(r, "pozgrp", r + 1);
            g->seteaza(r, "grupa", x.grupa);
            g->seteaza(r, "idgrupa", x.idGrupa);
        });
    }
    g = grila(QStringLiteral("paramart"));
    g->goleste();
    for (const RandParametruArticol& x : f.parametri) {
        const int r = g->adaugaRand();
        g->faraSemnal([&] {
            g->seteaza(r, "pozparam", r + 1);
            g->seteaza(r, "param", x.parametru);
            g->seteaza(r, "valparam", x.valoare);
            g->seteaza(r, "idparam", x.idParam);
        });
    }
    g = grila(QStringLiteral("caraccpv"));
    g->goleste();
    for (const RandCaracCpv& x : f.caracCpv) {
        const int r = g->adaugaRand();
        g->faraSemnal([&] {
            g->seteaza(r, "caraccpvCod", x.cod);
            g->seteaza(r, "caraccpvDen", x.denumire);
            g->seteaza(r, "caraccpvId", x.idCod);
        });
    }
    g = grila(QStringLiteral("pc"));
    g->goleste();
    for (const RandContare& c : f.contare) {
        const int r = g->adaugaRand();
        g->faraSemnal([&] {
            // Each id is written together with the name shown for it. Change both or neither,
            // because citesteFisa reads back the id alone.
            g->seteaza(r, "idgestcont", c.idGestiune);
            g->seteaza(r, "dengest", c.gestiune);
            g->seteaza(r, "idcontreceptie", c.contReceptie);
            g->seteaza(r, "dencontreceptie", c.denContReceptie);
            g->seteaza(r, "idcontconsum", c.contConsum);
            g->seteaza(r, "dencontconsum", c.denContConsum);
            g->seteaza(r, "idconttransfer", c.contTransfer);
            g->seteaza(r, "denconttrans", c.denContTransfer);
            g->seteaza(r, "idcontproductie", c.contProductie);
            g->seteaza(r, "dencontproductie", c.denContProductie);
            g->seteaza(r, "idcontvenitprod", c.contVenit);
            g->seteaza(r, "dencontvenit", c.denContVenit);
            g->seteaza(r, "idcontprodgest", c.contGestProd);
            g->seteaza(r, "dencontprodgest", c.denContGestProd);
            g->seteaza(r, "idcontclasif", c.contClasificare);
            g->seteaza(r, "denclasif", c.denClasificare);
            g->seteaza(r, "idcentrucost", c.centruCost);
            g->seteaza(r, "dencentrucost", c.denCentruCost);
        });
    }
    g = grila(QStringLiteral("pretpart"));
    g->goleste();
    for (const RandPretFurnizor& p : f.preturi) {
        const int r = g->adaugaRand();
        g->faraSemnal([&] {
            g->seteaza(r, "nrcrt", r + 1);
            g->seteaza(r, "implicit", p.implicit);
            g->seteaza(r, "denpart", p.furnizor);
            g->seteaza(r, "idpart", p.idPartener);
            // The four price forms are shown as stored, with no calculation on load. They are
            // brought in line by recalculeazaPreturi once the weight or the rate is edited.
            g->seteaza(r, "pretlei", p.lei);
            g->seteaza(r, "preteuro", p.euro);
            g->seteaza(r, "pretperkgron", p.leiPeKg);
            g->seteaza(r, "pretperkgeuro", p.euroPeKg);
            g->seteaza(r, "bazapret", p.bazaPret);
            g->seteaza(r, "nrzileliv", p.nrZileLiv);
            g->seteaza(r, "idpretcatalog", p.idPretCatalog);
            g->seteaza(r, "cantmin", p.cantMin);
            g->seteaza(r, "cantmax", p.cantMax);
            g->seteaza(r, "pretpartOperator", p.operatorPret);
            g->seteaza(r, "pretpartDataop", p.dataPret);
            g->seteaza(r, "pretparOraOp", p.oraPret);
        });
    }
    // The same pairs of grid, suffix and list as in citesteFisa. Both loops must agree on which
    // columns carry the suffix, or a code would be written to one column and read from another.
    for (const auto& [nume, sufix, randuri] : {std::tuple{QStringLiteral("lav"), QString(), &f.coduriFurnizori},
                                               std::tuple{QStringLiteral("lav1"), QStringLiteral("1"), &f.coduriClienti}}) {
        g = grila(nume);
        g->goleste();
        for (const RandCodExtern& e : *randuri) {
            const int r = g->adaugaRand();
            g->faraSemnal([&] {
                g->seteaza(r, "lavPozitia", r + 1);
                g->seteaza(r, "lavfurn" + sufix, e.partener);
                g->seteaza(r, "lavidpartener" + sufix, e.idPartener);
                g->seteaza(r, "lavden", e.denProd);
                g->seteaza(r, "lavCodextern" + sufix, e.codExtern);
                g->seteaza(r, "lavUM", e.um);
                g->seteaza(r, "lavParitate", e.paritate);
                g->seteaza(r, "lavIdum", e.idUm);
                g->seteaza(r, "lavCodbare", e.codBare);
                g->seteaza(r, "lavCantitate", e.cantitate);
            });
        }
    }
    g = grila(QStringLiteral("serv"));
    g->goleste();
    for (const RandServiciuTerti& x : f.servicii) {
        const int r = g->adaugaRand();
        g->faraSemnal([&] {
            g->seteaza(r, "servID", x.idServ);
            g->seteaza(r, "servDEN", x.serviciu);
            g->seteaza(r, "servUM", x.um);
            g->seteaza(r, "servVALUM", x.valoare);
        });
    }
    // Done once for every registered grid after all rows are in, not row by row.
    for (GrilaFisa* x : grile_)
        x->potrivesteColoane();
    // Cleared last, so the user's edits reach aplicaDimensiuni again. An early return added above
    // this line would leave the size calculations switched off.
    umplere_ = false;
}

// Reads the generator rows for citesteFisa in grid order. Text cells keep null apart from empty,
// so a null cell gives a null QString. The two numeric columns, glungime and gidparam, make no
// such difference and give 0 when empty.
std::vector<RandGenerator> TForm2::randuriGenerator() const
{
    std::vector<RandGenerator> out;
    const GrilaFisa* g = grila(QStringLiteral("generator"));
    const auto text = [&](int r, const char* c) {
        const QVariant v = g->valoare(r, QLatin1String(c));
        return v.isNull() ? QString() : v.toString();
    };
    for (int r = 0; r < g->rowCount(); ++r) {
        RandGenerator x;
        x.parametru = text(r, "gparam");
        x.valoare = text(r, "gvaloare");
        x.valoare1 = text(r, "gvaloare1");
        x.codPropus = text(r, "gcodpropus");
        x.prefix = text(r, "gprefix");
        x.sufix = text(r, "gsufix");
        x.lungime = g->valoare(r, "glungime").toInt();
        x.idParam = g->valoare(r, "gidparam").toInt();
        x.tip = text(r, "gtipvar");
        x.componenta = text(r, "gcomponenta");
        x.compDen = text(r, "gcompden");
        x.tipStas = text(r, "gtipstas");
        out.push_back(x);
    }
    return out;
}

// Counterpart of randuriGenerator, called by arataFisa. Columns are addressed by plain strings in
// both, so a renamed column has to be changed in each; the compiler will not notice a mismatch.
void TForm2::arataGenerator(const std::vector<RandGenerator>& randuri)
{
    GrilaFisa* g = grila(QStringLiteral("generator"));
    g->goleste();
    // Reverses the reading rule: a null string becomes an invalid QVariant and an empty one stays
    // text. A row with a null gvaloare1 and an empty gprefix therefore comes back from
    // randuriGenerator in the same state.
    const auto valoare = [](const QString& s) { return s.isNull() ? QVariant() : QVariant(s); };
    for (const RandGenerator& x : randuri) {
        const int r = g->adaugaRand();
        g->faraSemnal([&] {
            g->seteaza(r, "gparam", valoare(x.parametru));
            g->seteaza(r, "gvaloare", valoare(x.valoare));
            g->seteaza(r, "gvaloare1", valoare(x.valoare1));
            g->seteaza(r, "gcodpropus", valoare(x.codPropus));
            g->seteaza(r, "gprefix", valoare(x.prefix));
            g->seteaza(r, "gsufix", valoare(x.sufix));
            g->seteaza(r, "glungime", x.lungime);
            g->seteaza(r, "gidparam", x.idParam);
            g->seteaza(r, "gtipvar", valoare(x.tip));
            g->seteaza(r, "gcomponenta", valoare(x.componenta));
            g->seteaza(r, "gcompden", valoare(x.compDen));
            g->seteaza(r, "gtipstas", valoare(x.tipStas));
        });
    }
}

// Finds a grid by the object name under which butoaneGrila stored it. An unregistered name gives
// null, which adaugaRand and scrieInGrila test for. The method is const, yet the pointer it
// returns allows changes to the grid.
GrilaFisa* TForm2::grila(const QString& nume) const
{
    return grile_.value(nume);
}

} // namespace catalog
