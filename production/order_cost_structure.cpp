/*
 * Computes an order's cost with SQL updates over its rows in ANTECALCSTRUCT1, for the positions of
 * the exploded structure, and ANTECALCSTRUCT_SECTII1, for their sections. pasi chains the steps
 * with &&, so a failed one ends the run. The two tables hold the state between steps: later
 * statements read columns that earlier ones filled, so the order is fixed. After exploding,
 * pricing and labour, rollUp carries the costs from the deepest level to the root, and the closing
 * statements add the general percentages.
 */
#include "production/order_cost_structure.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>
#include <functional>
#include <vector>

namespace production {

namespace {

// Products and quotients of scaled decimals overflow 64 bits quickly, so the
// arithmetic runs in double precision and is stored back as decimals.
QString D(const QString& col)
{
    return QStringLiteral("cast(") + col + QStringLiteral(" as double precision)");
}

// Updates are glued from these pieces: T or S, the assignments, then comanda or materiale, which
// open the where clause, so further conditions are appended with "and". Both name :IDCOMANDA,
// which executa binds.
const QString T = QStringLiteral("update ANTECALCSTRUCT1 set ");
const QString S = QStringLiteral("update ANTECALCSTRUCT_SECTII1 set ");
const QString comanda = QStringLiteral(" where IDCOMANDA=:IDCOMANDA");
const QString materiale = QStringLiteral(" where IDCOMANDA=:IDCOMANDA and ISMT='T'");

class Calcul {
public:
    Calcul(const ArgumenteAntecalcul& a, BaraProgres* bara, platform::db::Database& db, platform::db::Transaction& trScriere,
           platform::db::Transaction& trCitire, shell::Mesaje& mesaje)
        : a_(a), bara_(bara), db_(db), w_(trScriere), r_(trCitire), mesaje_(mesaje)
    {
    }

    bool ruleaza()
    {
        if (bara_) {
            bara_->setVizibil(true);
            // 31 is the number of executa calls outside the roll-up; the first five steps make 2 +
            // 1 + 3 + 2 + 8 = 16 of them. Adding or removing a statement changes this number too.
            bara_->setMaxim(31);
            bara_->setPozitie(0);
        }
        // The result is held so that the bar is hidden after a failed run as well.
        const bool ok = pasi();
        if (bara_)
            bara_->setVizibil(false);
        return ok;
    }

private:
    bool pasi()
    {
        return pas(QStringLiteral("Korvane"), [&] {
                   executa(QStringLiteral(" delete from ANTECALCSTRUCT1 where  IDCOMANDA=:IDCOMANDA "));
                   executa(QStringLiteral(" delete from ANTECALCSTRUCT_SECTII1 where  IDCOMANDA=:IDCOMANDA "));
               })
            && pas(titlu, [&] { exploda(); })
            && pas(titlu, [&] {
                   // ISMT='T' gives type 0; ISMT='F' gives 1 when STOCABIL is 'T' and 2 when it is
                   // null. Another STOCABIL value matches none of the updates, so TIPMATERIAL
                   // stays as the insert left it.
                   executa(T + QStringLiteral("TIPMATERIAL=0") + materiale);
                   executa(T + QStringLiteral("TIPMATERIAL=1") + comanda + QStringLiteral(" and ISMT='F' and STOCABIL='T'"));
                   executa(T + QStringLiteral("TIPMATERIAL=2") + comanda + QStringLiteral(" and ISMT='F' and STOCABIL is null"));
               })
            && pas(titlu, [&] { preturiDinNomenclator(); })
            && pas(titlu, [&] { completeazaPreturi(); })
            && pas(titlu, [&] {
                   // A material without a price basis can still have nulls here. They become 0
                   // because a null price would make VALRON or VALEURO null in the next step.
                   for (const char* c : {"RONPERKG", "PRETINRON", "EUROPERKG", "PRETINEURO"})
                       executa(T + QString::fromLatin1(c) + QStringLiteral("=0") + comanda + QStringLiteral(" and ")
                               + QString::fromLatin1(c) + QStringLiteral(" is null"));
               })
            && pas(titlu, [&] {
                   // Manufactured rows have no price yet and get 0 until the roll-up writes their
                   // cost. A material at 30 RON with CANTLIMIT 6 gets 180.
                   executa(T + QStringLiteral("VALRON=") + D(QStringLiteral("PRETINRON")) + QStringLiteral("*CANTLIMIT, VALEURO=")
                           + D(QStringLiteral("PRETINEURO")) + QStringLiteral("*CANTLIMIT") + comanda);
               })
            && pas(titlu, [&] { sectii(); })
            && pas(titlu, [&] {
                   // Three statements, because an update reads the old values of its row:
                   // CONTRIBUTII_LEI needs MANDIRECTALEI already written. 4 hours at 50 with
                   // PCHELTSAL 10 give 200, then 20, then 220.
                   executa(S + QStringLiteral("MANDIRECTALEI=") + D(QStringLiteral("TARIFORARINLEI")) + QStringLiteral("*TOTALORE, ")
                           + QStringLiteral("MANDIRECTAEURO=") + D(QStringLiteral("TARIFORARINEURO")) + QStringLiteral("*TOTALORE") + comanda);
                   executa(S + QStringLiteral("CONTRIBUTII_LEI=") + D(QStringLiteral("MANDIRECTALEI")) + QStringLiteral("*PCHELTSAL/100, ")
                           + QStringLiteral("CONTRIBUTII_EURO=") + D(QStringLiteral("MANDIRECTAEURO")) + QStringLiteral("*PCHELTSAL/100") + comanda);
                   executa(S + QStringLiteral("TOTALMANOPERALEI=MANDIRECTALEI+CONTRIBUTII_LEI, "
                                              "TOTALMANOPERAEURO=MANDIRECTAEURO+CONTRIBUTII_EURO") + comanda);
               })
            && pas(titlu, [&] {
                   // Both overheads are percentages of labour with contributions, not of each
                   // other: of 220, PCGS 20 gives 44 and PCIFU 5 gives 11.
                   executa(S + QStringLiteral("VALCGSLEI=") + D(QStringLiteral("TOTALMANOPERALEI")) + QStringLiteral("*PCGS/100, ")
                           + QStringLiteral("VALCGSEURO=") + D(QStringLiteral("TOTALMANOPERAEURO")) + QStringLiteral("*PCGS/100, ")
                           + QStringLiteral("VALCIFULEI=") + D(QStringLiteral("TOTALMANOPERALEI")) + QStringLiteral("*PCIFU/100, ")
                           + QStringLiteral("VALCIFUEURO=") + D(QStringLiteral("TOTALMANOPERAEURO")) + QStringLiteral("*PCIFU/100") + comanda);
               })
            && rollUp()
            && pas(titlu, [&] { procenteGenerale(); })
            && pas(titlu, [&] {
                   executa(T + QStringLiteral("CGARON=") + D(QStringLiteral("COSTSECTIERON")) + QStringLiteral("*PCGA/100, CGAEURO=")
                           + D(QStringLiteral("COSTSECTIEEURO")) + QStringLiteral("*PCGA/100") + comanda);
               })
            && pas(titlu, [&] {
                   executa(T + QStringLiteral("COSTUZINARON=CGARON+COSTSECTIERON, COSTUZINAEURO=CGAEURO+COSTSECTIEEURO") + comanda);
               })
            && pas(titlu, [&] {
                   // PCD applies to the cost that already holds CGARON, so the percentages
                   // compound. A section cost of 1855 with PCGA 10 makes 2040.5; PCD 4 adds 81.62,
                   // which gives a complete cost of 2122.12.
                   executa(T + QStringLiteral("CDRON=") + D(QStringLiteral("COSTUZINARON")) + QStringLiteral("*PCD/100, CDEURO=")
                           + D(QStringLiteral("COSTUZINAEURO")) + QStringLiteral("*PCD/100") + comanda);
               })
            && pas(titlu, [&] {
                   executa(T + QStringLiteral("COSTCOMPLETRON=COSTUZINARON+CDRON, COSTCOMPLETEURO=COSTUZINAEURO+CDEURO") + comanda);
               });
    }

    // One step in its own transaction; a failure is rolled back and shown.
    bool pas(const QString& titluPas, const std::function<void()>& lucru)
    {
        return ScrieInBaza(w_, mesaje_, titluPas, lucru);
    }

    void avanseaza()
    {
        // Lets the window repaint during a long run. Handlers can therefore run in the middle of a
        // step, while its transaction is open, and the objects this run refers to must outlive
        // them.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        if (bara_)
            bara_->setPozitie(bara_->pozitie() + 1);
    }

    // A statement of the order on the write transaction.
    void executa(const QString& sql, const std::function<void(platform::db::Query&)>& parametri = {}, bool avans = true)
    {
        platform::db::Query q(w_);
        q.setSql(sql);
        // Binds the order only where the statement names it; parametri supplies the rest. The
        // roll-up passes avans as false, since its statements are not among the 31.
        if (q.hasParam(QStringLiteral("IDCOMANDA")))
            q.set(QStringLiteral("IDCOMANDA"), a_.IdComanda);
        if (parametri)
            parametri(q);
        q.execute();
        if (avans)
            avanseaza();
    }

    // Stores the positions that ARB_STRUCTCALC1 returns for the product and the ordered quantity;
    // the inner join drops one whose product is not in PRODUSE. CANTLIMIT takes normaunit, which
    // already includes that quantity (norm 2 and order 3 give 6), while the column NORMAUNIT takes
    // normaparinte. The technology is the lowest idtehnologie with defaultteh and blocat both 'T';
    // without one the column is null and the position gets no labour.
    void exploda()
    {
        executa(QStringLiteral(
                    "insert into ANTECALCSTRUCT1 (IDCOMANDA, IDPROD, CANTLIMIT, NORMAUNIT, ID, IDPARINTE, ISMT, STOCABIL, NIVEL, "
                    "CURSVAL, GREUTATE_UNIT, GREUTATE_TOT, OPERATOR, DATAOP, ORAOP, IDTEHNLOGIE) "
                    "select :IDCOMANDA, a.idprod, a.normaunit, a.normaparinte, a.id, a.idparinte, a.ismt, a.stocabil, a.nivel, "
                    ":CURSVAL, p.greutate, ") + D(QStringLiteral("p.greutate")) + QStringLiteral(
                    " * a.normaunit, :OPERATOR, :DATAOP, :ORAOP, "
                    "(select first 1 t.idtehnologie from TEHNOLOGII t where t.idprod = a.idprod "
                    " and t.defaultteh = 'T' and t.blocat = 'T' order by t.idtehnologie) "
                    "from ARB_STRUCTCALC1(:IDPROD, :CANTITATE) a join PRODUSE p on p.idprod = a.idprod"),
                [&](platform::db::Query& q) {
                    q.set(QStringLiteral("CURSVAL"), a_.CursValutar);
                    q.set(QStringLiteral("OPERATOR"), a_.Operator);
                    q.set(QStringLiteral("DATAOP"), QDate::currentDate());
                    q.set(QStringLiteral("ORAOP"), QTime::currentTime());
                    q.set(QStringLiteral("IDPROD"), a_.IdProd);
                    q.set(QStringLiteral("CANTITATE"), a_.Cantitate);
                });
    }

    void preturiDinNomenclator()
    {
        // Copied now because the roll-up later overwrites GREUTATE_TOT of manufactured rows with
        // the sum of their children.
        executa(T + QStringLiteral("GREUTATENETA=GREUTATE_TOT") + comanda);
        // BAZAPRET decides in the next step which of the four copied prices is the source and
        // which are replaced.
        executa(QStringLiteral(
            "merge into ANTECALCSTRUCT1 a using PRODUSE p on p.idprod = a.idprod and a.IDCOMANDA=:IDCOMANDA and a.ISMT='T' "
            "when matched then update set PRETINRON=p.costprestabilit, PRETINEURO=p.costprestabiliteuro, "
            "EUROPERKG=p.PRETPERKGEURO, RONPERKG=p.pretperkg, FURNIZOR=p.furnizor, OPERATORPRET=p.operatorpret, "
            "DATAPRET=p.datapret, BAZAPRET=p.pretimplicit"));
    }

    // Derives the other prices of a material from the one that BAZAPRET names. The groups do not
    // overlap, but within a group a later statement may read what an earlier one wrote. A material
    // whose basis is none of the four texts is left alone.
    void completeazaPreturi()
    {
        const auto baza = [](const char* b) {
            return materiale + QStringLiteral(" and BAZAPRET='") + QString::fromLatin1(b) + QStringLiteral("'");
        };
        // A division by zero would fail the whole step, so such rows are filtered out. A null rate
        // or weight does not pass <>0 either.
        const QString cv = QStringLiteral(" and CURSVAL<>0");
        const QString gu = QStringLiteral(" and GREUTATE_UNIT<>0");
        // PRETINRON 100 at rate 5 and 4 kg gives PRETINEURO 20, then RONPERKG 25 and EUROPERKG 5.
        // The split lets a material without weight still get its euro price.
        executa(T + QStringLiteral("PRETINEURO=") + D(QStringLiteral("PRETINRON")) + QStringLiteral("/CURSVAL") + baza("Pret in RON") + cv);
        executa(T + QStringLiteral("RONPERKG=") + D(QStringLiteral("PRETINRON")) + QStringLiteral("/GREUTATE_UNIT, EUROPERKG=(")
                + D(QStringLiteral("PRETINRON")) + QStringLiteral("/CURSVAL)/GREUTATE_UNIT") + baza("Pret in RON") + gu + cv);
        executa(T + QStringLiteral("PRETINRON=") + D(QStringLiteral("PRETINEURO")) + QStringLiteral("*CURSVAL") + baza("Pret in EURO") + cv);
        executa(T + QStringLiteral("RONPERKG=(") + D(QStringLiteral("PRETINEURO")) + QStringLiteral("*CURSVAL)/GREUTATE_UNIT, EUROPERKG=")
                + D(QStringLiteral("PRETINEURO")) + QStringLiteral("/GREUTATE_UNIT") + baza("Pret in EURO") + gu + cv);
        // Both prices start from RONPERKG, as PRETINRON would still have its old value inside this
        // update. The next statement can read the new PRETINEURO.
        executa(T + QStringLiteral("PRETINRON=") + D(QStringLiteral("RONPERKG")) + QStringLiteral("*GREUTATE_UNIT, PRETINEURO=(")
                + D(QStringLiteral("RONPERKG")) + QStringLiteral("*GREUTATE_UNIT)/CURSVAL") + baza("Pret in RON/kg") + cv);
        executa(T + QStringLiteral("EUROPERKG=") + D(QStringLiteral("PRETINEURO")) + QStringLiteral("/GREUTATE_UNIT") + baza("Pret in RON/kg") + gu);
        // Only multiplies, so it needs no zero guard. EUROPERKG 3 at 2 kg and rate 5 gives 6 euro
        // and 30 RON, from which the last statement gets RONPERKG 15.
        executa(T + QStringLiteral("PRETINEURO=") + D(QStringLiteral("EUROPERKG")) + QStringLiteral("*GREUTATE_UNIT, PRETINRON=")
                + D(QStringLiteral("EUROPERKG")) + QStringLiteral("*GREUTATE_UNIT*CURSVAL") + baza("Pret in EURO/kg"));
        executa(T + QStringLiteral("RONPERKG=") + D(QStringLiteral("PRETINRON")) + QStringLiteral("/GREUTATE_UNIT") + baza("Pret in EURO/kg") + gu);
    }

    // Writes one row per position and section, summing the operations of the position's technology
    // in that section. Preparation time counts once per operation, whatever the quantity: for
    // CANTLIMIT 3, an operation of 0.5 hours with 1 of preparation and another of 0.5 with none
    // give 2.5 + 1.5 = 4. A section without a template gets percentages of 0 through the left join
    // and coalesce. A rate of 0 fails the division, and so the step, once a row qualifies.
    void sectii()
    {
        executa(QStringLiteral(
                    "insert into ANTECALCSTRUCT_SECTII1 (IDCOMANDA, IDSECTIE, IDTEHNOLOGIE, IDUNIC, IDPARINTE, SECTIA, TOTALORE, "
                    "OREPREGATIRE, OREUNITARE, TARIFORARINLEI, TARIFORARINEURO, CURSVAL, PCHELTSAL, PCGS, PCIFU) "
                    "select a.IDCOMANDA, p.IDSECTIE, a.IDTEHNLOGIE, a.ID, a.IDPARINTE, max(p.SECTIA), "
                    "sum(") + D(QStringLiteral("p.TOTAL_TIMP_ORE")) + QStringLiteral(" * a.CANTLIMIT + p.TIMPPREGATIREORE), "
                    "sum(p.TIMPPREGATIREORE), sum(") + D(QStringLiteral("p.TOTAL_TIMP_ORE")) + QStringLiteral(" * a.CANTLIMIT), "
                    "s.MONOPERAORA, ") + D(QStringLiteral("s.MONOPERAORA")) + QStringLiteral(" / :CURS, :CURS, "
                    "coalesce(sc.CONTRIBUTII, 0), coalesce(sc.CGS, 0), coalesce(sc.CIFU, 0) "
                    "from ANTECALCSTRUCT1 a join PTEHNOLOGII p on p.IDTEHNOLOGIE = a.IDTEHNLOGIE "
                    "join SECTIITEHN s on s.IDSECTIE = p.IDSECTIE left join SABLONCALCULATII sc on sc.ID = s.IDSABLON "
                    "where a.IDCOMANDA=:IDCOMANDA and a.ISMT='F' and a.IDTEHNLOGIE is not null "
                    "group by a.IDCOMANDA, p.IDSECTIE, a.IDTEHNLOGIE, a.ID, a.IDPARINTE, s.MONOPERAORA, "
                    "sc.CONTRIBUTII, sc.CGS, sc.CIFU"),
                [&](platform::db::Query& q) { q.set(QStringLiteral("CURS"), a_.CursValutar); });
    }

    // Costs the manufactured positions from the deepest NIVEL up to 0, so a sub-assembly is
    // complete before its parent sums it. r_ must see what the steps have just committed on w_, or
    // a parent would sum stale values.
    bool rollUp()
    {
        // Stays -1 when the order has no manufactured row, as max is then null; the loop is
        // skipped and the run goes on.
        int nivelMaxim = -1;
        std::vector<std::vector<int>> pozitii;
        try {
            platform::db::Query q(r_);
            q.setSql(QStringLiteral("select max(NIVEL) as NIVEL from ANTECALCSTRUCT1 where IDCOMANDA=:IDCOMANDA and ISMT='F'"));
            q.set(QStringLiteral("IDCOMANDA"), a_.IdComanda);
            q.open();
            if (!q.eof() && !q.field(QStringLiteral("NIVEL")).isNull())
                nivelMaxim = q.field(QStringLiteral("NIVEL")).asInt();
        } catch (const platform::db::DbError& e) {
            mesaje_.eroare(titlu, shell::MesajEroareBD(e));
            return false;
        }
        for (int nivel = nivelMaxim; nivel >= 0; --nivel) {
            // The ids are gathered first, so the read query is gone before pozitieFabricata writes
            // to the same table.
            std::vector<int> ids;
            try {
                platform::db::Query q(r_);
                q.setSql(QStringLiteral("select ID from ANTECALCSTRUCT1 where IDCOMANDA=:IDCOMANDA and ISMT='F' and NIVEL=:NIVEL"));
                q.set(QStringLiteral("IDCOMANDA"), a_.IdComanda);
                q.set(QStringLiteral("NIVEL"), nivel);
                for (q.open(); !q.eof(); q.next())
                    ids.push_back(q.field(QStringLiteral("ID")).asInt());
            } catch (const platform::db::DbError& e) {
                mesaje_.eroare(titlu, shell::MesajEroareBD(e));
                return false;
            }
            for (int id : ids)
                if (!pozitieFabricata(id))
                    return false;
        }
        return true;
    }

    bool pozitieFabricata(int id)
    {
        double copii[3] = {0, 0, 0};
        double sec[12] = {};
        // The order of this list fixes the indexes of sec used below, such as sec[7] for
        // TOTALMANOPERALEI. VALCIFUEURO is read separately into cifuEuro.
        static const char* const coloaneSectii[12] = {
            "TOTALORE", "OREPREGATIRE", "OREUNITARE", "MANDIRECTALEI", "MANDIRECTAEURO", "CONTRIBUTII_LEI",
            "CONTRIBUTII_EURO", "TOTALMANOPERALEI", "TOTALMANOPERAEURO", "VALCGSLEI", "VALCGSEURO", "VALCIFULEI"};
        double cifuEuro = 0;
        try {
            platform::db::Query q(r_);
            q.setSql(QStringLiteral("select sum(VALRON) as VALRON, sum(VALEURO) as VALEURO, sum(GREUTATE_TOT) as GREUTATE_TOT "
                                    "from ANTECALCSTRUCT1 where IDCOMANDA=:IDCOMANDA and IDPARINTE=:ID"));
            q.set(QStringLiteral("IDCOMANDA"), a_.IdComanda);
            q.set(QStringLiteral("ID"), id);
            q.open();
            const char* const c[3] = {"VALRON", "VALEURO", "GREUTATE_TOT"};
            for (int i = 0; i < 3; ++i)
                copii[i] = valoare(q, QString::fromLatin1(c[i]));

            QString sql = QStringLiteral("select sum(VALCIFUEURO) as VALCIFUEURO");
            for (const char* col : coloaneSectii)
                sql += QStringLiteral(", sum(%1) as %1").arg(QString::fromLatin1(col));
            q.setSql(sql + QStringLiteral(" from ANTECALCSTRUCT_SECTII1 where IDCOMANDA=:IDCOMANDA and IDUNIC=:ID"));
            q.set(QStringLiteral("IDCOMANDA"), a_.IdComanda);
            q.set(QStringLiteral("ID"), id);
            q.open();
            for (int i = 0; i < 12; ++i)
                sec[i] = valoare(q, QString::fromLatin1(coloaneSectii[i]));
            cifuEuro = valoare(q, QStringLiteral("VALCIFUEURO"));
        } catch (const platform::db::DbError& e) {
            mesaje_.eroare(titlu, shell::MesajEroareBD(e));
            return false;
        }
        const double materialeRon = copii[0], materialeEuro = copii[1];
        const double totManRon = sec[7], totManEuro = sec[8];
        const double cgsRon = sec[9], cgsEuro = sec[10], cifuRon = sec[11];
        // Labour already includes contributions, so sec[3] and sec[5] are not added again: 720 +
        // 1080 + 44 + 11 = 1855. The full section cost of a child sub-assembly is inside
        // materialeRon.
        const double costRon = totManRon + materialeRon + cgsRon + cifuRon;
        const double costEuro = totManEuro + materialeEuro + cgsEuro + cifuEuro;

        const auto idPozitie = [&](platform::db::Query& q) { q.set(QStringLiteral("ID"), id); };
        if (!pas(titlu, [&] {
                platform::db::Query q(w_);
                // VALRON and VALEURO take the section cost as well, because the parent sums these
                // columns over its children; GREUTATE_TOT is replaced for the same reason.
                q.setSql(T + QStringLiteral(
                    "MATERIALE=:MATERIALE, MATERIALEEURO=:MATERIALEEURO, TOTALORE=:TOTALORE, OREPREGATIRE=:OREPREGATIRE, "
                    "OREEFECTIVE=:OREEFECTIVE, MANOPERARON=:MANOPERARON, MANOPERAEURO=:MANOPERAEURO, "
                    "CONTRIBUTIIRON=:CONTRIBUTIIRON, CONTRIBUTIIEURO=:CONTRIBUTIIEURO, TOTMANOPERARON=:TOTMANOPERARON, "
                    "TOTMANOPERAEURO=:TOTMANOPERAEURO, CGSRON=:CGSRON, CGSEURO=:CGSEURO, CIFURON=:CIFURON, CIFUEURO=:CIFUEURO, "
                    "COSTSECTIERON=:COSTSECTIERON, COSTSECTIEEURO=:COSTSECTIEEURO, VALRON=:COSTSECTIERON, "
                    "VALEURO=:COSTSECTIEEURO, GREUTATE_TOT=:GREUTATE_TOT, FURNIZOR='', DATAPRET=:DATAPRET")
                         + comanda + QStringLiteral(" and ID=:ID"));
                q.set(QStringLiteral("IDCOMANDA"), a_.IdComanda);
                q.set(QStringLiteral("ID"), id);
                q.set(QStringLiteral("MATERIALE"), materialeRon);
                q.set(QStringLiteral("MATERIALEEURO"), materialeEuro);
                q.set(QStringLiteral("TOTALORE"), sec[0]);
                q.set(QStringLiteral("OREPREGATIRE"), sec[1]);
                q.set(QStringLiteral("OREEFECTIVE"), sec[2]);
                q.set(QStringLiteral("MANOPERARON"), sec[3]);
                q.set(QStringLiteral("MANOPERAEURO"), sec[4]);
                q.set(QStringLiteral("CONTRIBUTIIRON"), sec[5]);
                q.set(QStringLiteral("CONTRIBUTIIEURO"), sec[6]);
                q.set(QStringLiteral("TOTMANOPERARON"), totManRon);
                q.set(QStringLiteral("TOTMANOPERAEURO"), totManEuro);
                q.set(QStringLiteral("CGSRON"), cgsRon);
                q.set(QStringLiteral("CGSEURO"), cgsEuro);
                q.set(QStringLiteral("CIFURON"), cifuRon);
                q.set(QStringLiteral("CIFUEURO"), cifuEuro);
                q.set(QStringLiteral("COSTSECTIERON"), costRon);
                q.set(QStringLiteral("COSTSECTIEEURO"), costEuro);
                q.set(QStringLiteral("GREUTATE_TOT"), copii[2]);
                q.set(QStringLiteral("DATAPRET"), QDate::currentDate());
                q.execute();
            }))
            return false;
        // Divides the totals written just above: VALRON 480 with CANTLIMIT 3 gives PRETINRON 160.
        // CANTLIMIT must not be 0, or the division fails and ends the run.
        if (!pas(titlu, [&] {
                executa(T + QStringLiteral("PRETINEURO=") + D(QStringLiteral("VALEURO")) + QStringLiteral("/CANTLIMIT, PRETINRON=")
                            + D(QStringLiteral("VALRON")) + QStringLiteral("/CANTLIMIT, GREUTATE_UNIT=")
                            + D(QStringLiteral("GREUTATE_TOT")) + QStringLiteral("/CANTLIMIT, BAZAPRET='Cost sectie'")
                            + comanda + QStringLiteral(" and ID=:ID"),
                        idPozitie, false);
            }))
            return false;
        // the roll-up advances the bar once per position
        if (bara_)
            bara_->setMaxim(bara_->maxim() + 1);
        avanseaza();
        // Needs the unit prices of the step before. Where GREUTATENETA is 0 or null, the prices
        // per kg keep the 0 set before the roll-up.
        return pas(titlu, [&] {
            executa(T + QStringLiteral("EUROPERKG=") + D(QStringLiteral("PRETINEURO")) + QStringLiteral("/GREUTATENETA, RONPERKG=")
                        + D(QStringLiteral("PRETINRON")) + QStringLiteral("/GREUTATENETA") + comanda
                        + QStringLiteral(" and ID=:ID and GREUTATENETA<>0"),
                    idPozitie, false);
        });
    }

    // Copies the general percentages to all rows of the order, from the first template with
    // IMPLICIT filled in. With no such template they are 0 and the complete cost equals the
    // section cost. PCTA is stored but enters no cost here.
    void procenteGenerale()
    {
        double cga = 0, cd = 0, cta = 0;
        {
            platform::db::Query q(w_);
            q.setSql(QStringLiteral("select *  from SABLONGENERALCALCUATII  where  IMPLICIT is not null "));
            q.open();
            if (!q.eof()) {
                cga = valoare(q, QStringLiteral("cga"));
                cd = valoare(q, QStringLiteral("cd"));
                cta = valoare(q, QStringLiteral("cta"));
            }
        }
        executa(T + QStringLiteral("PCGA=:PCGA, PCD=:PCD, PCTA=:PCTA") + comanda, [&](platform::db::Query& q) {
            q.set(QStringLiteral("PCGA"), cga);
            q.set(QStringLiteral("PCD"), cd);
            q.set(QStringLiteral("PCTA"), cta);
        });
    }

    // Null counts as 0, which covers a sum over no rows.
    static double valoare(const platform::db::Query& q, const QString& camp)
    {
        const platform::db::Field f = q.field(camp);
        return f.isNull() ? 0.0 : f.asDouble();
    }

    const QString titlu = QStringLiteral("Calculatie de pret");
    const ArgumenteAntecalcul& a_;
    BaraProgres* bara_;
    platform::db::Database& db_;
    platform::db::Transaction& w_;
    platform::db::Transaction& r_;
    shell::Mesaje& mesaje_;
};

} // namespace

bool CalculStructuraAntecalcul(const ArgumenteAntecalcul& a, BaraProgres* bara, platform::db::Database& db,
                               platform::db::Transaction& trScriere, platform::db::Transaction& trCitire, shell::Mesaje& mesaje)
{
    return Calcul(a, bara, db, trScriere, trCitire, mesaje).ruleaza();
}

} // namespace production
