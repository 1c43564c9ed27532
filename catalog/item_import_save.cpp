/*
 * Checks import rows and writes them to the item tables, either as whole items or as an update of
 * chosen columns on existing items. VerificaSalvareArticole has to pass before SalveazaArticole
 * runs, since the writers rely on its checks and do not repeat them. SalveazaArticole takes a
 * generated code if asked, then writes the row's item, supplier price and commercial item inside
 * one ScrieInBazaServer call and records the outcome in the row's status. The item statements are
 * built from a Coloane list, which keeps column names and bound values in step. A row that fails
 * does not keep the following rows from being tried.
 */
#include "catalog/item_import_save.h"

#include "catalog/item_codes.h"
#include "catalog/item_import_prices.h"
#include "platform/db/generators.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

#include <QVariant>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Import Excel");

// A null text becomes an empty QVariant, a database NULL, while "" stays an empty text. The
// difference between a cleared cell and an empty one is carried to the table here.
QVariant val(const QString& s)
{
    return s.isNull() ? QVariant() : QVariant(s);
}

QVariant val(const std::optional<double>& d)
{
    return d ? QVariant(*d) : QVariant();
}

// Null, empty and only-spaces texts count alike as blank.
bool gol(const QString& s)
{
    return s.trimmed().isEmpty();
}

// Assignments or values by column, bound in order.
struct Coloane {
    // nume and valori run in parallel and the index ties them together: the value at i is bound to
    // :p<i>. Add entries through add(), so that neither list gets ahead of the other. Names go
    // into the SQL text as they are, so they have to be column names fixed in the code.
    QStringList nume;
    QVariantList valori;
    void add(const QString& coloana, const QVariant& v)
    {
        nume << coloana;
        valori << v;
    }
    void leaga(platform::db::Query& q) const
    {
        for (int i = 0; i < valori.size(); ++i)
            q.setVariant(QStringLiteral("p%1").arg(i), valori.at(i));
    }
    // The set list of an update: DENUMIRE followed by IDUM gives "DENUMIRE = :p0, IDUM = :p1".
    // Call leaga() on the same object afterwards, since it numbers the parameters the same way.
    QString atribuiri() const
    {
        QStringList a;
        for (int i = 0; i < nume.size(); ++i)
            a << nume.at(i) + QStringLiteral(" = :p%1").arg(i);
        return a.join(QStringLiteral(", "));
    }
    // The values list of an insert, with the same numbering: three columns give ":p0, :p1, :p2".
    QString parametri() const
    {
        QStringList a;
        for (int i = 0; i < nume.size(); ++i)
            a << QStringLiteral(":p%1").arg(i);
        return a.join(QStringLiteral(", "));
    }
};

bool bazaCunoscuta(const QString& baza)
{
    return PozitieBazaPret(baza) >= 0;
}

// Adds the four price columns in every case. An unknown base gives four NULLs, and a mass of 0
// gives NULL for the prices that need it, so prices stored earlier are cleared rather than left
// beside a new base or rate.
void adaugaPreturi(Coloane& c, const RandImportArticol& r, const OptiuniSalvareArticole& o)
{
    const PreturiArticol p = PreturiDinBaza(r.bazaPret, r.pret.value_or(0), r.masa.value_or(0), o.curs);
    c.add(QStringLiteral("COSTPRESTABILIT"), val(p.lei));
    c.add(QStringLiteral("COSTPRESTABILITEURO"), val(p.euro));
    c.add(QStringLiteral("PRETPERKG"), val(p.leiPeKg));
    c.add(QStringLiteral("PRETPERKGEURO"), val(p.euroPeKg));
}

// Writes the whole item, keyed by IDPROD. A code already in PRODUSE has the listed columns
// overwritten, also by NULL or 0 where the row has no value; columns not listed keep their
// content. If two import rows carry the same code, the later one overwrites the earlier.
void scrieProdus(const RandImportArticol& r, const OptiuniSalvareArticole& o, platform::db::Transaction& wTr)
{
    const bool baza = bazaCunoscuta(r.bazaPret);
    const bool codBare = !gol(r.codBare);
    Coloane c;
    c.add(QStringLiteral("IDPROD"), r.cod);
    c.add(QStringLiteral("DENUMIRE"), val(r.denumire));
    c.add(QStringLiteral("DENTIPARIBIL"), val(r.denumire));
    c.add(QStringLiteral("DENUMIREENGLEZA"), val(r.denumireEngleza));
    // The one unit of the row fills the three unit columns.
    for (const char* um : {"IDUM", "IDUMSEC", "IDUMLIV"})
        c.add(QLatin1String(um), r.idUm);
    c.add(QStringLiteral("PARITATE"), 1);
    c.add(QStringLiteral("REVIZIE"), val(r.revizie));
    c.add(QStringLiteral("CODINTERN"), val(r.codIntern));
    c.add(QStringLiteral("CALITATEMATERIAL"), val(r.calitate));
    c.add(QStringLiteral("TIPARTICOL"), val(r.tipArticol));
    c.add(QStringLiteral("IDPRODSERIE"), 0);
    c.add(QStringLiteral("ARHIVAT"), 0);
    // The flag and the code are set from the same test, so "F" goes with an empty code and "T"
    // with a filled one.
    c.add(QStringLiteral("ISCODBAREUNIC"), codBare ? QStringLiteral("T") : QStringLiteral("F"));
    c.add(QStringLiteral("CODBARE"), codBare ? r.codBare : QStringLiteral(""));
    c.add(QStringLiteral("CODARTFURN"), val(r.codFurnizor));
    c.add(QStringLiteral("OBSERVATII"), val(r.producator));
    c.add(QStringLiteral("GRUPA"), val(r.grupa));
    c.add(QStringLiteral("GRUPAMATPRIME"), val(r.grupaSecundara));
    c.add(QStringLiteral("GREUTATE"), r.masa.value_or(0));
    c.add(QStringLiteral("LUNGIME"), r.lungime.value_or(0));
    c.add(QStringLiteral("DURATAAPROVIZ"), r.durata.value_or(0));
    c.add(QStringLiteral("FURNIZOR"), val(r.furnizor));
    adaugaPreturi(c, r, o);
    // The details of the price follow the four prices: with an unknown base they are NULL too, so
    // no rate, operator or date is left on an item without a price.
    c.add(QStringLiteral("PRETIMPLICIT"), baza ? QVariant(r.bazaPret) : QVariant());
    c.add(QStringLiteral("IDPRETIMPLICIT"), baza ? QVariant(PozitieBazaPret(r.bazaPret)) : QVariant());
    c.add(QStringLiteral("CURSVALUTAR"), baza ? QVariant(o.curs) : QVariant());
    c.add(QStringLiteral("OPERATORPRET"), baza ? QVariant(o.operatorNume) : QVariant());
    c.add(QStringLiteral("DATAPRET"), baza && r.dataPret ? QVariant(*r.dataPret) : QVariant());
    c.add(QStringLiteral("OPERATOR"), o.operatorNume);
    c.add(QStringLiteral("DATAOP"), o.azi);
    c.add(QStringLiteral("ORAOP"), o.ora);
    c.add(QStringLiteral("STOCMINIM"), r.stocMinim.value_or(0));
    c.add(QStringLiteral("STOCMAXIM"), r.stocMaxim.value_or(0));
    c.add(QStringLiteral("STOCSIGURANTA"), r.stocSiguranta.value_or(0));
    c.add(QStringLiteral("CODINTRASTAT"), val(r.codIntrastat));
    c.add(QStringLiteral("CODARTEAN"), val(r.codEan));
    c.add(QStringLiteral("DESCRIERE"), val(r.descriere));
    c.add(QStringLiteral("MASANETA_LUNG"), r.masaNetaLungime.value_or(0));
    c.add(QStringLiteral("NRBUC"), r.nrMinim.value_or(0));
    c.add(QStringLiteral("GREUTATEABRUTAMBALAJ"), r.greutateAmbalaj.value_or(0));
    // Net mass plus packaging: 2.5 and 0.3 give 2.8. A missing part counts as 0.
    c.add(QStringLiteral("MASABRUTA"), r.masa.value_or(0) + r.greutateAmbalaj.value_or(0));
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update or insert into PRODUSE (%1) values (%2) matching (IDPROD)")
                 .arg(c.nume.join(QStringLiteral(", ")), c.parametri()));
    c.leaga(q);
    q.execute();
}

// Writes the commercial item of the code and links it to the item in PRODUSE. The IDART already
// stored for the code is used again, so a repeated import updates that row instead of adding
// another.
void scrieComercial(const RandImportArticol& r, const OptiuniSalvareArticole& o, platform::db::Transaction& wTr)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("select first 1 IDART from PRODUSEFINITE where CODARTICOL = :cod"));
    q.set("cod", r.cod);
    q.open();
    // Has to be evaluated while the query is open, since both eof() and the field read belong to
    // its current row. A new number is drawn only when the code has no commercial item yet.
    const qint64 idArt = q.eof() ? platform::db::generatorValue(wTr.database(), wTr, QStringLiteral("GEN_PRODUSEFINITE_ID"))
                                 : q["IDART"].asInt64();
    q.close();
    Coloane c;
    c.add(QStringLiteral("IDART"), idArt);
    c.add(QStringLiteral("CODARTICOL"), r.cod);
    c.add(QStringLiteral("DENUMIRE"), val(r.denumire));
    c.add(QStringLiteral("GRUPA"), val(r.grupa));
    c.add(QStringLiteral("REVIZIE"), val(r.revizie));
    c.add(QStringLiteral("CODINTERN"), val(r.codIntern));
    c.add(QStringLiteral("CALITATEMATERIAL"), val(r.calitate));
    c.add(QStringLiteral("CODARTFURN"), val(r.codFurnizor));
    c.add(QStringLiteral("OBSERVATII"), val(r.producator));
    // This table takes the unit as text, while PRODUSE takes its id.
    c.add(QStringLiteral("UM"), val(r.um));
    c.add(QStringLiteral("UMLIV"), val(r.um));
    c.add(QStringLiteral("CODINTRASTAT"), val(r.codIntrastat));
    c.add(QStringLiteral("TIPARTICOL"), val(r.tipArticol));
    // IDART is either the one found with this CODARTICOL or a new one, so the pair meets the
    // existing row or none.
    q.setSql(QStringLiteral("update or insert into PRODUSEFINITE (%1) values (%2) matching (CODARTICOL, IDART)")
                 .arg(c.nume.join(QStringLiteral(", ")), c.parametri()));
    c.leaga(q);
    q.execute();
    // Matching on both ids keeps one link per pair; another import only renews its operator, date
    // and time.
    q.setSql(QStringLiteral("update or insert into CORESPARTICOLE (IDPROD, IDPRODCOMERCIAL, OPERATOR, DATAOP, ORAOP) "
                            "values (:prod, :art, :op, :data, :ora) matching (IDPROD, IDPRODCOMERCIAL)"));
    q.set("prod", r.cod).set("art", idArt).set("op", o.operatorNume).set("data", o.azi).set("ora", o.ora);
    q.execute();
}

void scrieFurnizor(const RandImportArticol& r, const OptiuniSalvareArticole& o, platform::db::Transaction& wTr)
{
    // Three conditions skip the supplier price: the option is off, no partner was found for the
    // name, or the price is missing or 0. Past this test pretFurnizor holds a value, which the
    // dereference below relies on.
    if (!o.preturiFurnizor || r.idPartener == 0 || r.pretFurnizor.value_or(0) == 0)
        return;
    PretFurnizorImplicit p;
    p.idPartener = r.idPartener;
    p.idProd = r.cod;
    // A cleared base arrives as null and is passed on as an empty text.
    p.baza = cuValoare(r.bazaPret);
    p.operatorNume = o.operatorNume;
    p.pret = *r.pretFurnizor;
    p.masa = r.masa.value_or(0);
    p.curs = o.curs;
    p.nrZileLivrare = r.durata.value_or(0);
    p.data = o.azi;
    p.ora = o.ora;
    ScriePretFurnizorImplicit(p, wTr);
}

// The update of the chosen columns; "with a value" fields only when they have one.
Coloane coloaneAlese(const RandImportArticol& r, const OptiuniSalvareArticole& o)
{
    using C = ColoanaActualizata;
    const auto ales = [&o](C c) { return o.coloane[static_cast<size_t>(c)]; };
    Coloane c;
    // Null means "leave the column alone", but an empty text is a value: "" overwrites what is
    // stored.
    const auto text = [&](C opt, const char* col, const QString& v) {
        if (ales(opt) && !v.isNull())
            c.add(QLatin1String(col), v);
    };
    // Here too 0 is a value and is written; only a missing number is skipped.
    const auto numar = [&](C opt, const char* col, const std::optional<double>& v) {
        if (ales(opt) && v)
            c.add(QLatin1String(col), *v);
    };
    // As numar, but the stock level passes through RotunjesteNrBuc before it is stored.
    const auto stoc = [&](C opt, const char* col, const std::optional<double>& v) {
        if (ales(opt) && v)
            c.add(QLatin1String(col), RotunjesteNrBuc(*v));
    };
    // Has no test for a value, unlike the fields that go through text(): a cleared name is written
    // as NULL.
    if (ales(C::Denumire))
        c.add(QStringLiteral("DENUMIRE"), val(r.denumire));
    if (ales(C::Um)) {
        // Relies on VerificaSalvareArticole, which refuses a row with unit id 0 when this column
        // is chosen.
        c.add(QStringLiteral("IDUM"), r.idUm);
        c.add(QStringLiteral("IDUMSEC"), r.idUm);
    }
    text(C::CodIntern, "CODINTERN", r.codIntern);
    text(C::Calitate, "CALITATEMATERIAL", r.calitate);
    text(C::TipArticol, "TIPARTICOL", r.tipArticol);
    text(C::Producator, "OBSERVATII", r.producator);
    text(C::Furnizor, "FURNIZOR", r.furnizor);
    if (ales(C::PretPrestabilit)) {
        const bool baza = bazaCunoscuta(r.bazaPret);
        // The row's mass enters these prices even if the mass column itself is not chosen. The
        // price date is a choice of its own, further down.
        adaugaPreturi(c, r, o);
        c.add(QStringLiteral("CURSVALUTAR"), baza ? QVariant(o.curs) : QVariant());
        c.add(QStringLiteral("OPERATORPRET"), baza ? QVariant(o.operatorNume) : QVariant());
    }
    if (ales(C::DataPret) && r.dataPret)
        c.add(QStringLiteral("DATAPRET"), *r.dataPret);
    text(C::Grupa, "GRUPA", r.grupa);
    text(C::GrupaSecundara, "GRUPAMATPRIME", r.grupaSecundara);
    // Has no test for a value either: a cleared or blank cell empties the stored bar code and sets
    // its flag to "F".
    if (ales(C::CodBare)) {
        const bool codBare = !gol(r.codBare);
        c.add(QStringLiteral("ISCODBAREUNIC"), codBare ? QStringLiteral("T") : QStringLiteral("F"));
        c.add(QStringLiteral("CODBARE"), codBare ? r.codBare : QStringLiteral(""));
    }
    if (ales(C::Durata) && r.durata)
        c.add(QStringLiteral("DURATAAPROVIZ"), *r.durata);
    stoc(C::StocMinim, "STOCMINIM", r.stocMinim);
    stoc(C::StocMaxim, "STOCMAXIM", r.stocMaxim);
    stoc(C::StocSiguranta, "STOCSIGURANTA", r.stocSiguranta);
    text(C::DenumireEngleza, "DENUMIREENGLEZA", r.denumireEngleza);
    numar(C::MasaNetaLungime, "MASANETA_LUNG", r.masaNetaLungime);
    numar(C::GreutateAmbalaj, "GREUTATEABRUTAMBALAJ", r.greutateAmbalaj);
    numar(C::NrMinim, "NRBUC", r.nrMinim);
    text(C::CodIntrastat, "CODINTRASTAT", r.codIntrastat);
    text(C::CodEan, "CODARTEAN", r.codEan);
    text(C::Revizie, "REVIZIE", r.revizie);
    text(C::Descriere, "DESCRIERE", r.descriere);
    numar(C::Lungime, "LUNGIME", r.lungime);
    numar(C::Masa, "GREUTATE", r.masa);
    text(C::CodFurnizor, "CODARTFURN", r.codFurnizor);
    return c;
}

// The commercial counterpart of coloaneAlese, with only the choices that have a column in
// PRODUSEFINITE. If nothing but stock levels is chosen, for example, the list stays empty and
// actualizeaza writes nothing.
Coloane coloaneComercialAlese(const RandImportArticol& r, const OptiuniSalvareArticole& o)
{
    using C = ColoanaActualizata;
    const auto ales = [&o](C c) { return o.coloane[static_cast<size_t>(c)]; };
    Coloane c;
    // These are written whenever chosen, with NULL for a cleared cell. Um stands twice because one
    // choice fills two columns. The pointers lead into r, so the table must not outlive this call.
    const std::pair<C, std::pair<const char*, const QString*>> mereu[] = {
        {C::Denumire, {"DENUMIRE", &r.denumire}},   {C::Grupa, {"GRUPA", &r.grupa}},
        {C::CodIntern, {"CODINTERN", &r.codIntern}}, {C::Calitate, {"CALITATEMATERIAL", &r.calitate}},
        {C::Um, {"UM", &r.um}},                      {C::Um, {"UMLIV", &r.um}},
        {C::Producator, {"OBSERVATII", &r.producator}}, {C::CodFurnizor, {"CODARTFURN", &r.codFurnizor}},
    };
    for (const auto& [opt, coloana] : mereu)
        if (ales(opt))
            c.add(QLatin1String(coloana.first), val(*coloana.second));
    // These two, in contrast, keep the stored content when the cell was cleared.
    if (ales(C::CodIntrastat) && !r.codIntrastat.isNull())
        c.add(QStringLiteral("CODINTRASTAT"), r.codIntrastat);
    if (ales(C::TipArticol) && !r.tipArticol.isNull())
        c.add(QStringLiteral("TIPARTICOL"), r.tipArticol);
    return c;
}

// Updates the rows whose key column equals cod. A code without a row changes nothing and raises no
// error, so an item that has no commercial row does not get one here. tabela and cheie become part
// of the SQL text and have to be names fixed in the code. An empty list must return early, as
// "set" with nothing after it is not valid SQL.
void actualizeaza(const QString& tabela, const QString& cheie, const QString& cod, const Coloane& c,
                  platform::db::Transaction& wTr)
{
    // a row with nothing to change is left as it is
    if (c.nume.isEmpty())
        return;
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("update %1 set %2 where %3 = :cheie").arg(tabela, c.atribuiri(), cheie));
    c.leaga(q);
    // Named apart from :p0, :p1 and so on, so it cannot collide with the parameters of the set
    // list.
    q.set("cheie", cod);
    q.execute();
}

// The next code comes either from the class or from the first letter of the name: "  Surub M8" is
// trimmed and gives "S". An empty result means that no code could be taken, and the caller then
// leaves the row unwritten.
QString codAutomat(const RandImportArticol& r, const OptiuniSalvareArticole& o, platform::db::Database& db,
                   platform::db::Transaction& rTr, platform::db::Transaction& trCod, shell::Mesaje& mesaje)
{
    if (o.peBazaDeClasa)
        return CodClasaUrmator(r.codClasa, trCod, mesaje);
    // the shared routine takes the numeric counter itself when the company codes by number
    return CodArticolUrmator(r.denumire.trimmed().left(1), db, rTr, trCod, mesaje);
}

} // namespace

// The titles stand in the order in which coloaneAlese takes up the choices; keep the two in step
// when a column is added. The list is built on the first call and shared afterwards.
const QStringList& TitluriColoaneActualizate()
{
    static const QStringList t{
        QStringLiteral("Denumire articol"), QStringLiteral("Um"), QStringLiteral("Cod intern/Stas"),
        QStringLiteral("Calitate material"), QStringLiteral("Tip articol"), QStringLiteral("Producator/ Alte obs."),
        QStringLiteral("Furnizor"), QStringLiteral("Pret prestabilit"), QStringLiteral("Data pret"),
        QStringLiteral("Grupa principala"), QStringLiteral("Grupa secundara"), QStringLiteral("Cod bare unic"),
        QStringLiteral("Durata achizitii"), QStringLiteral("Stoc minim"), QStringLiteral("Stoc maxim"),
        QStringLiteral("Stoc siguranta"), QStringLiteral("Den. articol engleza"), QStringLiteral("Masa neta / lungime"),
        QStringLiteral("Greutate ambalaj"), QStringLiteral("Nr. minim achizitii"), QStringLiteral("Cod intrastat"),
        QStringLiteral("Cod art. EAN"), QStringLiteral("Revizie"), QStringLiteral("Descriere articol"),
        QStringLiteral("Lungime"), QStringLiteral("Masa neta"), QStringLiteral("Cod art. furniz./producator")};
    return t;
}

// Reports the first problem found and stops there; an empty mesaj means no objection. The
// column-choice mode needs existing items and at least one chosen column, while the full mode
// needs a name, a price base and a code or a way to generate one. It only reads the database and
// leaves the rows as they are.
VerificareSalvare VerificaSalvareArticole(const std::vector<RandImportArticol>& randuri, const OptiuniSalvareArticole& o,
                                          platform::db::Transaction& rTr)
{
    VerificareSalvare v;
    if (randuri.empty()) {
        v.mesaj = QStringLiteral("Nu sunt introduse pozitii !!!");
        return v;
    }
    // Returns the whole result, so a faraUm set by an earlier row goes along with the refusal.
    const auto refuz = [&v](const QString& m) {
        v.mesaj = m;
        return v;
    };
    if (o.doarColoaneAlese) {
        for (size_t i = 0; i < randuri.size(); ++i) {
            const RandImportArticol& r = randuri[i];
            // Positions in the messages count from 1, so index 0 is reported as 1.
            const QString poz = QString::number(i + 1);
            if (gol(r.cod))
                return refuz(QStringLiteral(" Introduceti cod articol pentru pozitia ") + poz + QStringLiteral(" !!! "));
            if (!r.existent)
                return refuz(QStringLiteral(" Codul de articol de la  pozitia ") + poz +
                             QStringLiteral(" nu exista in baza de date !!! "));
            if (o.coloane[static_cast<size_t>(ColoanaActualizata::Um)] && r.idUm == 0)
                return refuz(QStringLiteral(" LA pozitia ") + poz +
                             QStringLiteral(" nu exista unitatea de masura in baza de date !!! "));
            // The base matters only when prices are to be rewritten; with other columns chosen it
            // may stay empty.
            if (o.coloane[static_cast<size_t>(ColoanaActualizata::PretPrestabilit)] && r.bazaPret.isEmpty())
                return refuz(QStringLiteral(" LA pozitia ") + poz + QStringLiteral(" nu ati introdus baza pret !!! "));
        }
        // Comes after the rows, so a faulty row is reported before a missing choice of columns.
        if (std::none_of(o.coloane.begin(), o.coloane.end(), [](bool b) { return b; }))
            return refuz(QStringLiteral(" Nu ati selectat nici o coloana pentru actualizare !!! Trebuie sa selectati "
                                        "minim o coloana "));
        return v;
    }
    // SalveazaArticole looks at the class option only when it generates codes, so without
    // automatic codes the option would have no effect.
    if (o.peBazaDeClasa && !o.codAutomat)
        return refuz(QStringLiteral("Pentru a genera cod articol pe baza de clasa trebuie bifat si generare cod articol "
                                    "automat "));
    platform::db::Query clasa(rTr);
    clasa.setSql(QStringLiteral("select count(*) from CLASE where COD = :cod"));
    for (size_t i = 0; i < randuri.size(); ++i) {
        const RandImportArticol& r = randuri[i];
        const QString poz = QString::number(i + 1);
        if (gol(r.denumire))
            return refuz(QStringLiteral("  La pozitia ") + poz +
                         QStringLiteral(" nu este introdusa denumirea articolului  !!! Nu pot continua salvarea !!! "));
        if (r.bazaPret.isEmpty())
            return refuz(QStringLiteral(" Selectati baza pret ! Puteti cu click dreapta sa aplicati la toate articolele "
                                        "pentru import !!! "));
        // A missing unit does not refuse a full save; it is only flagged for the caller, and the
        // item would get unit id 0.
        if (r.idUm == 0)
            v.faraUm = true;
        if (o.peBazaDeClasa) {
            if (gol(r.codClasa))
                return refuz(QStringLiteral(" Selectati codul clasei !!! "));
            clasa.set("cod", r.codClasa);
            clasa.open();
            // count(*) returns one row even when nothing matches, so the field can be read without
            // testing eof(). The query is closed before the verdict, ready for the next row.
            const bool exista = clasa.field(0).asInt() > 0;
            clasa.close();
            if (!exista)
                return refuz(QStringLiteral(" La pozitia ") + poz +
                             QStringLiteral(" clasa introdusa nu exista  !!! Nu pot continua salvarea !!! "));
        }
        // A blank code is accepted when codes are generated, because SalveazaArticole fills it in.
        if (!o.codAutomat && gol(r.cod))
            return refuz(QStringLiteral(" Introduceti cod articol pentru pozitia ") + poz + QStringLiteral(" !!! "));
    }
    return v;
}

// Works on the caller's rows in place: generated codes, filled-in zeros and the status remain
// visible there. The rows are written one by one in list order, and a failure marks only its own
// row.
void SalveazaArticole(std::vector<RandImportArticol>& randuri, const OptiuniSalvareArticole& o,
                      platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                      platform::db::Transaction& trCod, shell::Mesaje& mesaje)
{
    for (RandImportArticol& r : randuri) {
        // Runs before the row's write begins and replaces any code the row already had.
        // Column-choice updates never generate one, as they need the code of an existing item.
        if (!o.doarColoaneAlese && o.codAutomat) {
            const QString cod = codAutomat(r, o, db, rTr, trCod, mesaje);
            // no counter serves the row, or its advance failed: the row is not written
            if (cod.isEmpty()) {
                r.status = 0;
                continue;
            }
            r.cod = cod;
        }
        // A full save stores 0 for these fields, and the caller's row is brought in line with
        // that. In column-choice mode they have to stay empty, because there a missing value means
        // that the stored one is kept.
        if (!o.doarColoaneAlese) {
            for (std::optional<double>* n : {&r.masa, &r.lungime})
                if (!*n)
                    *n = 0.0;
            if (!r.durata)
                r.durata = 0;
        }
        const bool scris = shell::ScrieInBazaServer(wTr, mesaje, QString(), [&] {
            // The supplier price is written whichever columns were chosen, as it depends only on
            // the conditions in scrieFurnizor. The return leaves the lambda, not SalveazaArticole,
            // so the status below is still set.
            if (o.doarColoaneAlese) {
                scrieFurnizor(r, o, wTr);
                actualizeaza(QStringLiteral("PRODUSE"), QStringLiteral("IDPROD"), r.cod, coloaneAlese(r, o), wTr);
                if (o.comercial)
                    actualizeaza(QStringLiteral("PRODUSEFINITE"), QStringLiteral("CODARTICOL"), r.cod,
                                 coloaneComercialAlese(r, o), wTr);
                return;
            }
            scrieProdus(r, o, wTr);
            scrieFurnizor(r, o, wTr);
            if (o.comercial)
                scrieComercial(r, o, wTr);
        });
        r.status = scris ? 1 : 0;
    }
}

} // namespace catalog
