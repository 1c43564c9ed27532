// The PRODUSE row of the item card, its commercial twin and the history rows.

#include "catalog/item_card_prices.h"
#include "catalog/dictionary_rows.h"
#include "catalog/item_card_rows.h"
#include "platform/db/query.h"

#include <QVariant>
#include <utility>
#include <vector>

namespace catalog {

namespace {

using Coloane = ColoaneRand;

// An empty text becomes an invalid QVariant, so a missing corresponding item is written as no
// value and not as an empty code.
QVariant textSauNull(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// The sizes and their units, the same on the item and on its commercial twin.
Coloane coloaneDimensiuni(const FisaArticol& f)
{
    // Used for both PRODUSE and PRODUSEFINITE, so a column added here must exist in both tables.
    // Net mass is absent because they name it differently, GREUTATE and MASANETA.
    return {
        {"LUNGIME", f.lungime},          {"LATIME", f.latime},         {"INALTIME", f.inaltime},
        {"DIAMETRU", f.diametru},        {"DIAMETRU_INT", f.diametruInt}, {"GROSIME", f.grosime},
        {"VOLUM", f.volum},              {"SUPRAFATA", f.suprafata},   {"MASANETA_LUNG", f.masaNetaLung},
        {"UMLUNGIME", f.umLungime},      {"UMLATIME", f.umLatime},     {"UMINALTIME", f.umInaltime},
        {"UMDIAMETRU", f.umDiametru},    {"UMDIAMETRU_I", f.umDiametruI}, {"UMGROSIME", f.umGrosime},
        {"UMVOLUM", f.umVolum},          {"UMSUPRAFATA", f.umSuprafata}, {"UMMSNETA", f.umMsNeta},
        {"UMMSNETAKG", f.umMsNetaKg},    {"UMMSNETALG", f.umMsNetaLg},
    };
}

} // namespace

// Builds name and value pairs without touching the database; ScrieProduse turns them into either
// statement and adds the operator and time columns.
Coloane ColoaneProduse(const FisaArticol& f, const Stampila& st)
{
    Coloane c = coloaneDimensiuni(f);
    // With no secondary unit the main one is written in its place at ratio 1, the form
    // IncarcaArticol recognises as none.
    const bool areSecundara = f.idUmSec != 0;
    const QString revizie = f.revizie.trimmed();
    QVariant dataRevizie;
    // A blank revision has no date. A new item or a changed revision takes today, and an unchanged
    // one keeps its date: with revizieInitiala "1" in mode 2, "2" gives st.azi while "1 " trims to
    // "1" and keeps f.dataRevizie.
    if (!revizie.isEmpty())
        dataRevizie = (f.mod == 1 || revizie != f.revizieInitiala) ? st.azi : f.dataRevizie;
    // Free texts are trimmed here, so the record itself may still hold blanks; DESCRIERE goes out
    // as it is. Flags differ when off: CALMATOBL and ISSERVICIU get no value, CTC and MEDIU get F,
    // and the loader reads all four as false. CODBARE carries f.codBare only while codBareUnic is
    // set. NRBUC is rounded to a whole number, 2.5 to 2 and 3.5 to 4. DATAPRET and OPERATORPRET
    // are stamped on every save, whether or not a price changed.
    const Coloane proprii{
        {"IDPROD", f.cod.trimmed()},
        {"DENUMIRE", f.denumire.trimmed()},
        {"DENUMIREENGLEZA", f.denumireEngleza.trimmed()},
        {"DENTIPARIBIL", f.denTiparibil.trimmed()},
        {"IDUM", f.idUm},
        {"IDUMSEC", areSecundara ? f.idUmSec : f.idUm},
        {"PARITATE", areSecundara ? f.paritate : 1.0},
        {"IDUMLIV", f.idUmLiv},
        {"CODINTERN", f.atribut1.trimmed()},
        {"CALITATEMATERIAL", f.atribut2.trimmed()},
        {"CATEGORIE", f.atribut3.trimmed()},
        {"PACHET", f.atribut4.trimmed()},
        {"CALMATOBL", f.calMatObl ? QVariant(QStringLiteral("T")) : QVariant()},
        {"OBSERVATII", f.observatii.trimmed()},
        {"CODARTFURN", f.codArtFurn.trimmed()},
        {"CODARTEAN", f.codArtEan.trimmed()},
        {"CODINTRASTAT", f.codIntrastat.trimmed()},
        {"CODIMPORT", f.codImport.trimmed()},
        {"CODARTICOLCORESPONDENT", textSauNull(f.codArticolCorespondent.trimmed())},
        {"TIPARTICOL", f.tipArticol},
        {"IDCODTAXINVERSA", f.idCodTaxInversa ? QVariant(*f.idCodTaxInversa) : QVariant()},
        {"IDCODCPV", f.idCodCpv},
        {"IDGRUPAP", f.idGrupaP},
        {"GRUPA", f.grupa.trimmed()},
        {"GRUPAMATPRIME", f.grupaMatPrime.trimmed()},
        {"DESCRIERE", f.descriere},
        {"ISCODBAREUNIC", f.codBareUnic ? QStringLiteral("T") : QStringLiteral("F")},
        {"CODBARE", f.codBareUnic ? f.codBare.trimmed() : QString(QLatin1String(""))},
        {"CTC", f.ctc ? QStringLiteral("T") : QStringLiteral("F")},
        {"MEDIU", f.mediu ? QStringLiteral("T") : QStringLiteral("F")},
        {"OFERTARE", f.ofertare ? QStringLiteral("T") : QString(QLatin1String(""))},
        {"ISSERVICIU", f.isServiciu ? QVariant(QStringLiteral("T")) : QVariant()},
        {"ISREVIZIE", f.isRevizie ? 1 : 0},
        {"REVIZIE", revizie},
        {"DATAREVIZIEI", dataRevizie},
        {"ARTCOMPUS", f.artCompus ? 1 : 0},
        {"STOCMINIM", f.stocMinim},
        {"STOCSIGURANTA", f.stocSiguranta},
        {"STOCMAXIM", f.stocMaxim},
        {"DURATAAPROVIZ", f.durataAproviz},
        {"GREUTATE", f.greutate},
        {"MASABRUTA", f.masaBruta},
        {"AMBALAJ", f.ambalaj},
        {"NRBUC", RotunjesteNrBuc(f.nrBuc)},
        {"GREUTATEABRUTAMBALAJ", f.greutateAmbalaj},
        {"UMMSBRUTA", f.umMsBruta},
        {"UMMSAMBALAJ", f.umMsAmbalaj},
        {"COSTPRESTABILIT", f.costPrestabilit},
        {"COSTPRESTABILITEURO", f.costPrestabilitEuro},
        {"PRETPERKG", f.pretPerKg},
        {"PRETPERKGEURO", f.pretPerKgEuro},
        {"PRETIMPLICIT", f.bazaPret},
        {"IDPRETIMPLICIT", PozitieBazaPret(f.bazaPret)},
        {"CURSVALUTAR", f.cursValutar},
        {"DATAPRET", st.azi},
        {"OPERATORPRET", st.utilizator},
        {"FURNIZOR", f.furnizor.trimmed()},
        {"COSTMATERII", f.costMaterii},
        {"COSTSERVICII", f.costServicii},
        {"ALTECOSTURI", f.alteCosturi},
        {"COSTMANOPERA", f.costManopera},
        {"OREMANOPERA", f.oreManopera},
        {"REGIISECTIE", f.regiiSectie},
        {"REGIIGENERALE", f.regiiGenerale},
        {"COSTPRODUCTIE", f.costProductie},
        {"IDCALCULATIE", f.idCalculatie},
        {"IDSABLONPROD", f.idSablonProd},
        {"NUMESABLON", f.numeSablon.trimmed()},
        {"IDPRODSERIE", 0},
        {"PRETBUGET", 0.0},
    };
    c.insert(c.begin(), proprii.begin(), proprii.end());
    return c;
}

namespace {

// Placeholders carry the column names, so each pair finds its parameter by name and the list's
// order does not matter.
void lega(platform::db::Query& q, const Coloane& c)
{
    for (const auto& [nume, valoare] : c)
        q.setVariant(nume, valoare);
}

} // namespace

// The column list yields both the SQL text and the bindings, so a column added to it reaches
// insert and update together. Nothing is committed here; that stays with the caller.
void ScrieProduse(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st)
{
    Coloane c = ColoaneProduse(f, st);
    QStringList nume;
    platform::db::Query q(tr);
    if (f.mod == 1) {
        // Written only on insert; the update branch stamps the separate MOD columns, so who
        // created the item and when survive later saves.
        c.insert(c.end(), {{"IDSABLON", 86}, {"ARHIVAT", 0}, {"OPERATOR", st.utilizator}, {"DATAOP", st.azi}, {"ORAOP", st.acum}});
        QStringList parametri;
        for (const auto& [n, v] : c) {
            nume << n;
            parametri << QLatin1Char(':') + n;
        }
        q.setSql(QStringLiteral("insert into PRODUSE (%1) values (%2)").arg(nume.join(u','), parametri.join(u',')));
    } else {
        c.insert(c.end(), {{"OPERATORMOD", st.utilizator}, {"DATAOPMOD", st.azi}, {"ORAOPMOD", st.acum}});
        for (const auto& [n, v] : c)
            nume << n + QStringLiteral("=:") + n;
        // IDPROD is itself among the columns set, so the row is found by the code as loaded:
        // changing A1 to A2 looks for A1 and writes A2. The separate parameter name keeps the two
        // values apart.
        q.setSql(QStringLiteral("update PRODUSE set %1 where IDPROD = :CODINITIAL").arg(nume.join(u',')));
        q.set("CODINITIAL", f.codInitial);
    }
    lega(q, c);
    q.execute();
}

// The twin stores unit names where PRODUSE stores unit ids, and the item's code as CODARTICOL
// beside its own key IDART. f.idProdusComercial has to be set beforehand, as it becomes that key.
void ScrieGeamanComercial(const FisaArticol& f, platform::db::Transaction& tr)
{
    Coloane c = coloaneDimensiuni(f);
    const Coloane proprii{
        {"IDART", f.idProdusComercial},
        {"DENUMIRE", f.denumire.trimmed()},
        {"GRUPA", f.grupa.trimmed()},
        {"UM", f.umStoc.trimmed()},
        {"UMLIV", f.umLivrari.trimmed()},
        {"CODARTICOL", f.cod.trimmed()},
        {"CODINTERN", f.atribut1.trimmed()},
        {"CALITATEMATERIAL", f.atribut2.trimmed()},
        {"REVIZIE", f.revizie.trimmed()},
        {"ISREVIZIE", f.isRevizie ? 1 : 0},
        {"CODARTFURN", f.codArtFurn.trimmed()},
        {"OBSERVATII", f.observatii.trimmed()},
        {"MASANETA", f.greutate},
        {"CODIMPORT", f.codImport.trimmed()},
        {"ARTCOMPUS", f.artCompus ? 1 : 0},
        {"TIPARTICOL", f.tipArticol},
        {"CODINTRASTAT", f.codIntrastat.trimmed()},
        {"CATEGORIE", f.atribut3.trimmed()},
        {"PACHET", f.atribut4.trimmed()},
    };
    c.insert(c.begin(), proprii.begin(), proprii.end());
    ScrieRand(tr, QStringLiteral("PRODUSEFINITE"), QStringLiteral("IDART"), std::nullopt, c);
}

void LegaGeamanComercial(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st)
{
    platform::db::Query q(tr);
    // Matching on the pair keeps a repeated save from adding a second link: an existing one gets a
    // new stamp, a missing one is inserted.
    q.setSql(QStringLiteral("update or insert into CORESPARTICOLE (IDPROD, IDPRODCOMERCIAL, OPERATOR, DATAOP, ORAOP) "
                            "values (:IDPROD, :IDPRODCOMERCIAL, :OPERATOR, :DATAOP, :ORAOP) matching (IDPROD, IDPRODCOMERCIAL)"));
    q.set("IDPROD", f.cod.trimmed());
    q.set("IDPRODCOMERCIAL", f.idProdusComercial);
    q.set("OPERATOR", st.utilizator);
    q.set("DATAOP", st.azi);
    q.set("ORAOP", st.acum);
    q.execute();
}

// Relies on the initial values IncarcaArticol sets for a modify; a clone leaves them unset, so its
// name would count as changed. Name and revision are checked separately, so a save can write two
// rows, one or none, filed under the code as it now stands.
void ScrieIstoric(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st)
{
    const QString cod = f.cod.trimmed();
    platform::db::Query q(tr);
    if (f.denumire.trimmed() != f.denumireInitiala) {
        q.setSql(QStringLiteral("insert into PRODUSEDENISTORIC (IDPROD, DENUMIRE, DENVECHE, OPERATOR, DATAOP, ORAOP) "
                                "values (:IDPROD, :DENUMIRE, :DENVECHE, :OPERATOR, :DATAOP, :ORAOP)"));
        q.set("IDPROD", cod);
        q.set("DENUMIRE", f.denumire.trimmed());
        q.set("DENVECHE", f.denumireInitiala);
        q.set("OPERATOR", st.utilizator);
        q.set("DATAOP", st.azi);
        q.set("ORAOP", st.acum);
        q.execute();
    }
    // A null and an empty QString compare equal, so a revision that was NULL and stays blank adds
    // no row.
    if (f.revizie.trimmed() != f.revizieInitiala) {
        q.setSql(QStringLiteral("insert into ISTORICREVIZII (IDPROD, REVIZIEACT, REVIZIEANT, DELADATA, PINALADATA, OPERATOR, DATAOP, "
                                "ORAOP) values (:IDPROD, :REVIZIEACT, :REVIZIEANT, :DELADATA, :PINALADATA, :OPERATOR, :DATAOP, :ORAOP)"));
        q.set("IDPROD", cod);
        q.set("REVIZIEACT", f.revizie.trimmed());
        q.set("REVIZIEANT", f.revizieInitiala);
        // f still holds the date loaded with the outgoing revision, since ColoaneProduse computes
        // the new date without changing f. Revision 1 dated 3 March and replaced on 9 June is
        // recorded as running from 3 March to 9 June.
        q.setVariant("DELADATA", f.dataRevizie.isValid() ? QVariant(f.dataRevizie) : QVariant());
        q.set("PINALADATA", st.azi);
        q.set("OPERATOR", st.utilizator);
        q.set("DATAOP", st.azi);
        q.set("ORAOP", st.acum);
        q.execute();
    }
}

} // namespace catalog
