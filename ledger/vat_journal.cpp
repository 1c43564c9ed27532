/*
 * Rebuilds the VAT-journal rows of one accounting entry from its lines in the monthly journal
 * table, and stores the template cache row of a document. The rebuild deletes the old rows, reads
 * the lines summed by journal, number, date and rate into memory, then inserts one row per group.
 * CalculeazaRandJurnalTVA decides the journal, sign and rate of each row and touches no database,
 * so the rules can be followed apart from the SQL. Reading goes through one transaction and
 * writing through another.
 */
#include "ledger/vat_journal.h"

#include "platform/db/db_error.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"
#include "shell/text/rounding.h"

#include <QTime>
#include <cmath>
#include <vector>

namespace ledger {

namespace {

const QString titluJurnal = QStringLiteral("Jurnal de TVA");

// Rates are stored with two decimals; compare them in hundredths.
bool esteCota(double cota, int procent)
{
    // Rounding before comparing absorbs binary noise: 8.9999999 becomes 900 hundredths and equals
    // 9 percent, while 9.5 becomes 950 and does not.
    return std::llround(cota * 100) == static_cast<long long>(procent) * 100;
}

// Gives the journal a reversal line moves to, or 0 for no move. The 0 covers both a journal other
// than 15 and 16 and a rate outside the lists below; the caller tests it as a condition, so 0 can
// never serve as a target journal.
int jurnalMutat(int idJurnal, double cota)
{
    // The rates 24, 20 and 19 all lead to the same target journal; another standard rate has to be
    // added here, or its reversal lines stay in 15 or 16 with their sign unchanged.
    const bool standard = esteCota(cota, 24) || esteCota(cota, 20) || esteCota(cota, 19);
    if (idJurnal == 15) {
        if (standard) return 6;
        if (esteCota(cota, 9)) return 17;
        if (esteCota(cota, 5)) return 48;
        if (esteCota(cota, 0)) return 9;
    } else if (idJurnal == 16) {
        if (standard) return 4;
        if (esteCota(cota, 9)) return 12;
        if (esteCota(cota, 5)) return 50;
        if (esteCota(cota, 0)) return 21;
    }
    return 0;
}

// Holds one group copied out of the query, so that the inserts can run after reading has ended.
struct Grup {
    int idJurnal;
    double valoare;
    QString nrDoc;
    QDate data;
    double cota;
};

} // namespace

// Example: journal 15, group rate 9 and sum 120 give journal 17 and value -120. With a group rate
// of 7 there is no move, and the row keeps journal 15 and value 120.
RandJurnalTVA CalculeazaRandJurnalTVA(int idJurnal, double cotaGrup, double suma, double cotaDocument)
{
    RandJurnalTVA r{idJurnal, suma, shell::RotunjireLaUnitati(QString(), cotaDocument)};
    if (const int nou = jurnalMutat(idJurnal, cotaGrup)) {
        r.idJurnal = nou;
        r.valoare = -suma;
    }
    // Tests the journal the group came with, not the one it moved to. A line moved from 15 to 17
    // therefore keeps the document's rate, while a line that was in 17 from the start gets 9.
    switch (idJurnal) {
    case 9: case 21: case 22:
        r.cota = 0; break;
    case 12: case 13: case 17: case 18:
        r.cota = 9; break;
    case 48: case 49: case 50: case 51:
        r.cota = 5; break;
    default: break;
    }
    return r;
}

void ReconstruiesteJurnalTVA(const ArgumenteJurnalTVA& a, platform::db::Database& db, platform::db::Transaction& trCitire,
                             platform::db::Transaction& trScriere, const QString& operatorNume, shell::Mesaje& mesaje)
{
    ScrieInBaza(trScriere, mesaje, titluJurnal, [&] {
        platform::db::Query q(trScriere);
        // Rows of the entry with another DVI value are left alone, so the rebuild does not remove
        // them.
        q.setSql(QStringLiteral("delete from jurnaltva where idjurncont=:idjurncont and dvi=0 "));
        q.set(QStringLiteral("idjurncont"), a.IdJurnCont);
        q.execute();
    });

    // a journal that cannot be read leaves the entry without VAT rows, as a failed insert would
    std::vector<Grup> grupuri;
    try {
        // A table name cannot be bound as a parameter, so it is joined into the text after passing
        // checkedIdentifier. Month "03" and year "2024" give JURNCONT032024; a month without its
        // leading zero would name a different table.
        const QString tabela = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + a.Luna + a.An);
        platform::db::Query q(trCitire);
        // Lines that agree in all four grouping fields become one row: 100 and 50 give 150. Lines
        // with journal 0 are left out and produce no VAT row.
        q.setSql(QStringLiteral("select a.idjurnal,sum(a.valoare) as valoare,a.nrdoc,a.data,a.COTATVA from ") + tabela
                 + QStringLiteral(" a where a.idjurncont=:idjurncont and a.idjurnal<>0 "
                                  "group by a.idjurnal ,a.nrdoc,a.data,a.COTATVA "));
        q.set(QStringLiteral("idjurncont"), a.IdJurnCont);
        for (q.open(); !q.eof(); q.next())
            grupuri.push_back({q.field(QStringLiteral("idjurnal")).asInt(), q.field(QStringLiteral("valoare")).asDouble(),
                               q.field(QStringLiteral("nrdoc")).asString(), q.field(QStringLiteral("data")).asDate(),
                               q.field(QStringLiteral("cotatva")).asDouble()});
    } catch (const platform::db::DbError& e) {
        mesaje.eroare(titluJurnal, shell::MesajEroareBD(e));
        return;
    }

    // The table name needs the month as text with its zero, the LUNA column takes a number: "03"
    // is stored as 3.
    const int luna = a.Luna.toInt();
    const int an = a.An.toInt();
    for (const Grup& g : grupuri) {
        // The group's rate chooses the target journal, while a.Cota, the document's rate, is the
        // starting value for COTA.
        const RandJurnalTVA r = CalculeazaRandJurnalTVA(g.idJurnal, g.cota, g.valoare, a.Cota);
        ScrieInBaza(trScriere, mesaje, titluJurnal, [&] {
            platform::db::Query q(trScriere);
            q.setSql(QStringLiteral(
                "insert into jurnaltva (NRDOC, DATAINREG, DATADOC, TIPJURNAL, IDJURNAL, VALOARE, LUNA, ANUL, "
                "TVALAINCASARE, IDJURNCONT, IDDOCDINDOCUMENTE, IDDOCFACT, IDPARTENER, OPERATOR, DATAOP, ORAOP, "
                "DECLARATIA394, REGULARIZARE, COTA, TIPACHIZITIE, TIPDECLARATIE394, TIPDOCUMENT, CODTIPDOCUMENT) "
                "values (:NRDOC, :DATAINREG, :DATADOC, :TIPJURNAL, :IDJURNAL, :VALOARE, :LUNA, :ANUL, "
                ":TVALAINCASARE, :IDJURNCONT, :IDDOCDINDOCUMENTE, :IDDOCFACT, :IDPARTENER, :OPERATOR, :DATAOP, :ORAOP, "
                ":DECLARATIA394, :REGULARIZARE, :COTA, :TIPACHIZITIE, :TIPDECLARATIE394, :TIPDOCUMENT, :CODTIPDOCUMENT)"));
            q.set(QStringLiteral("NRDOC"), g.nrDoc);
            // The registration date comes from the journal lines, the document date from the
            // arguments, so the two may differ within a row.
            q.set(QStringLiteral("DATAINREG"), g.data);
            q.set(QStringLiteral("DATADOC"), a.DataDoc);
            q.set(QStringLiteral("TIPJURNAL"), a.TipJurnal);
            q.set(QStringLiteral("IDJURNAL"), r.idJurnal);
            q.set(QStringLiteral("VALOARE"), r.valoare);
            q.set(QStringLiteral("LUNA"), luna);
            q.set(QStringLiteral("ANUL"), an);
            q.set(QStringLiteral("TVALAINCASARE"), a.TvaLaIncasare);
            q.set(QStringLiteral("IDJURNCONT"), a.IdJurnCont);
            q.set(QStringLiteral("IDDOCDINDOCUMENTE"), a.IdDoc);
            q.set(QStringLiteral("IDDOCFACT"), a.IdDocFact);
            q.set(QStringLiteral("IDPARTENER"), a.IdPartener);
            q.set(QStringLiteral("OPERATOR"), operatorNume);
            // Date and time are read for each row, so rows of one rebuild can carry slightly
            // different times.
            q.set(QStringLiteral("DATAOP"), QDate::currentDate());
            q.set(QStringLiteral("ORAOP"), QTime::currentTime());
            q.set(QStringLiteral("DECLARATIA394"), a.Decl394);
            q.set(QStringLiteral("REGULARIZARE"), a.Regularizare);
            q.set(QStringLiteral("COTA"), r.cota);
            q.set(QStringLiteral("TIPACHIZITIE"), a.TipAchizitie);
            q.set(QStringLiteral("TIPDECLARATIE394"), a.TipDecl394);
            q.set(QStringLiteral("TIPDOCUMENT"), a.TipDoc);
            q.set(QStringLiteral("CODTIPDOCUMENT"), a.CodTipDoc);
            q.execute();
        });
    }
}

bool SalveazaCacheSablon(const QString& IdDoc, const QString& Sursa, const QString& Dest, const QString& VSursa,
                         const QString& VDest, const QString& CodSablon, int IdSablon, int TvaLaIncasare,
                         platform::db::Database& db, platform::db::Transaction& tr)
{
    // The silent variant takes no message object, so the returned value is the caller's only sign
    // that the row was not saved.
    return shell::ScrieInBazaTacut(tr, [&] {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral(
            "insert into cachesabloane(iddoc,sursa,dest,vsursa,vdest,idsablon,TVALAINCASARE,CODSABLON) "
            "values (:iddoc,:sursa,:dest,:vsursa,:vdest,:idsablon,:TVALAINCASARE,:CODSABLON) "));
        q.set(QStringLiteral("iddoc"), IdDoc);
        q.set(QStringLiteral("sursa"), Sursa);
        q.set(QStringLiteral("dest"), Dest);
        q.set(QStringLiteral("vsursa"), VSursa);
        q.set(QStringLiteral("vdest"), VDest);
        q.set(QStringLiteral("idsablon"), IdSablon);
        q.set(QStringLiteral("TVALAINCASARE"), TvaLaIncasare);
        q.set(QStringLiteral("CODSABLON"), CodSablon);
        q.execute();
    });
}

} // namespace ledger
