/*
 * Fills a month's chart of accounts and the lookup tables by SQL, then gives the tests helpers to
 * compose, save and reload notes. The filling functions need just a database, so tests with
 * another set-up can call them too. In the fixture the rows are written before the read and write
 * transactions are created, and those transactions must exist before mediu, salveaza or incarca is
 * called. A test normally builds lines with linie, wraps them with nota and passes the result to
 * salveaza, which fills in the note it is given.
 */
#pragma once
// A month (November 2024) ready for journal notes: accounts of every kind
// (partner, payment-instrument, expense, with analytics), partners, a VAT
// journal, a management account with a production order, and the context of
// the user who writes the notes.

#include "admin/tests/month_fixture.h"
#include "ledger/note_model.h"
#include "ledger/note_load.h"
#include "ledger/note_save.h"
#include "shell/core/read_scope.h"

namespace ledger::test {

using admin::test::runAll;

// A month's chart row; the master row is written too.
inline QStringList contul(const QString& sufix, int id, const QString& simbol, const QString& tip, const QString& altTip,
                          const QString& felCont = QStringLiteral("F"))
{
    // A null altTip becomes SQL null while an empty one becomes '', and the chart below uses both:
    // account 40 gets null, account 50 gets ''.
    const QString alt = altTip.isNull() ? QStringLiteral("null") : QLatin1Char('\'') + altTip + QLatin1Char('\'');
    // The values are joined into the text, so a symbol must not contain an apostrophe. The first
    // arg fills %1 and the second fills %2 to %5 in one pass, so for 401 DENCONT is '401' and
    // DENUMIRE 'Cont 401'.
    const QString rand = QStringLiteral("(IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, "
                                        "FELCONT, ALTTIP) values (%1, '%2', 'Cont %2', '%3', 4, 40, 0, 0, 1, '%4', %5)")
                             .arg(id).arg(simbol, tip, felCont, alt);
    // Matching on IDCONT lets a second month be prepared in the same database: the master row is
    // updated instead of inserted twice.
    return {QStringLiteral("update or insert into NCONT ") + rand + QStringLiteral(" matching (IDCONT)"),
            QStringLiteral("update or insert into NCONT") + sufix + QLatin1Char(' ') + rand + QStringLiteral(" matching (IDCONT)")};
}

// The chart of a month ("MMYYYY").
inline void conturileLunii(platform::db::Database& db, const QString& sufix)
{
    QStringList sql;
    // The ids are what the journal stores and the symbols are what a user types, so tests rely on
    // both. 371 differs by its 'P' in FELCONT: the note window refuses it as an account with
    // analytics.
    sql << contul(sufix, 10, "401", "Pasiv", "12") << contul(sufix, 20, "4111", "Activ", "12")
        << contul(sufix, 30, "5311", "Activ", QString()) << contul(sufix, 40, "628", "Activ", QString())
        << contul(sufix, 50, "4426", "Activ", "") << contul(sufix, 60, "5113", "Activ", "127")
        << contul(sufix, 70, "371", "Activ", QString(), "P") << contul(sufix, 80, "473", "Bifunctional", QString())
        << contul(sufix, 90, "5124", "Activ", QString());
    runAll(db, sql);
}

// Partners, a management account, a classification, a cost centre, a
// production order and two payment instruments.
inline void nomenclatoareleNotei(platform::db::Database& db)
{
    // Call this once per database, because several rows are plain inserts. Partners 1 and 3 both
    // begin with "Alfa" and partner 2 does not, so a typed prefix can match several or exactly
    // one. A currency is added when its symbol is absent, so look it up by symbol and not by 901
    // or 902.
    runAll(db, {
        "update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Alfa SRL') matching (IDPARTENER)",
        "update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (2, 'Beta SA') matching (IDPARTENER)",
        "update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (3, 'Alfa Trading SRL') matching (IDPARTENER)",
        "insert into CONTGEST (IDCONT, SIMBOL, DENUMIRE) values (7, 'CG7', 'Cheltuieli neincluse')",
        "insert into CONTCLASIFICARE (IDCLASIF, SIMBOLC, CLASIFICARE) values (4, 'CL4', 'Materiale')",
        "insert into CONTGESTIUNI (IDGESTIUNE, SIMBOL, DEN_GEST) values (5, 'CC5', 'Atelier')",
        "update or insert into PRODUSE (IDPROD, DENUMIRE) values ('MASA', 'Masa stejar') matching (IDPROD)",
        "insert into COMENZI (IDCOMANDA, CODBARE, IDPROD) values (9, 'cmd-100', 'MASA')",
        "insert into EFECTE (IDDOC, NRDOC, STATUSEFECT) values (70, 'CEC 12', 'Emis')",
        "insert into EFECTE (IDDOC, NRDOC, STATUSEFECT) values (71, 'BO 5', 'Emis')",
        "insert into MONEDE (IDMONEDA, SIMBOL, DENUMIRE) select 901, 'RON', 'Leul romanesc' from RDB$DATABASE "
        "where not exists (select 1 from MONEDE where SIMBOL = 'RON')",
        "insert into MONEDE (IDMONEDA, SIMBOL, DENUMIRE) select 902, 'EUR', 'Euro' from RDB$DATABASE "
        "where not exists (select 1 from MONEDE where SIMBOL = 'EUR')",
    });
}

// A line between two of the fixture's accounts, in lei.
inline LinieNota linie(int debit, const QString& simbolD, int credit, const QString& simbolC, double valoare,
                       const QString& explicatii = {})
{
    // The id and the symbol of an account must be given as a matching pair, since nothing here
    // checks one against the other.
    LinieNota l;
    l.idcontd = debit;
    l.contdebitor = simbolD;
    l.idcontc = credit;
    l.contcreditor = simbolC;
    l.valoare = valoare;
    l.explicatii = explicatii;
    l.mon = QStringLiteral("Leul romanesc");
    return l;
}


class JournalFixture : public admin::test::MonthFixture {
protected:
    void SetUp() override
    {
        MonthFixture::SetUp();
        // The tables of the working month get their chart first, because notes refer to its
        // account ids.
        pregatesteLuna(QStringLiteral("112024"));
        nomenclatoareleNotei(t->db);
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ctx.NumeCalculator = QStringLiteral("statia1");
        ctx.DataFirma.centrudecontare = 0;
        // 7 is the management account inserted by nomenclatoareleNotei.
        ctx.DataFirma.idcontneincluse = 7;
        rTrans = std::make_unique<platform::db::Transaction>(t->db);
        wTrans = std::make_unique<platform::db::Transaction>(t->db);
    }

    void pregatesteLuna(const QString& sufix) { conturileLunii(t->db, sufix); }

    NotaContabila incarca(int idJurnCont, const OptiuniIncarcare& o, const QString& sufix = QStringLiteral("112024"))
    {
        // The scope lasts until the return, so it covers the whole load.
        shell::ReadScope scope(*rTrans);
        return IncarcaNota(*rTrans, sufix, idJurnCont, o);
    }

    // Both transaction pointers are dereferenced here, so this is usable once SetUp has run.
    MediuNota mediu() { return {t->db, *wTrans, *rTrans, ctx, mesaje}; }

    // The default date lies inside the working month; pass another to test the date checks. The
    // document number is padded with blanks on purpose.
    NotaContabila nota(QVector<LinieNota> linii, const QDate& data = QDate(2024, 11, 15))
    {
        NotaContabila n;
        n.nrDoc = QStringLiteral(" NC-7 ");
        n.data = data;
        n.idNota = 9;
        n.nrNota = QStringLiteral("9");
        n.linii = std::move(linii);
        return n;
    }

    // Saves after answering "Da" to the question.
    RezultatSalvare salveaza(NotaContabila& n)
    {
        mesaje.answer(true);
        return SalveazaNota(n, mediu());
    }

    // Members of the derived class are destroyed before those of the base, so both transactions go
    // before the database member of the base fixture, wTrans first.
    std::unique_ptr<platform::db::Transaction> rTrans, wTrans;
};

} // namespace ledger::test
