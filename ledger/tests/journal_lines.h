/*
 * Puts journal lines and chart rows directly into a month's tables, without going through the
 * saving of a note, so that readers can be tested on exact data. adaugaLinie runs and commits its
 * insert at once, while contLuna and contMaster return SQL text that the caller must run, the
 * master row first.
 */
#pragma once
// Journal lines of November 2024 for the tests of the ledger's journal readers.

#include "admin/tests/month_fixture.h"

namespace admin::test {

// The fields without a default come first, so a test can stop its initializer after valoare and
// get no VAT rate and partner 1 on both sides.
struct Linie {
    int idJurnCont;
    int idJurnal;
    QString nrDoc;
    QDate data;
    int contD;
    int contC;
    double valoare;
    double cotaTva = 0;
    int partD = 1;
    int partC = 1;
    QString observatii = {};
};

inline void adaugaLinie(platform::db::Database& db, const Linie& l, const QString& sufix = QStringLiteral("112024"))
{
    // The row is committed in its own transaction before the return, so a reader that starts
    // afterwards can see it.
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    // A table name cannot be a bound parameter, so the month suffix is spliced in and the values
    // are bound. Position and note type are fixed at 1, so two lines given the same idJurnCont
    // also share their position.
    q.setSql(QStringLiteral("insert into JURNCONT%1 (IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, IDCONTD, "
                            "IDCONTC, VALOARE, IDPARTD, IDPARTC, ISDELL, OBSERVATII, COTATVA) values (:IDJURNCONT, 1, 1, "
                            ":IDJURNAL, :NRDOC, 'NC', :DATA, :IDCONTD, :IDCONTC, :VALOARE, :IDPARTD, :IDPARTC, 'F', "
                            ":OBSERVATII, :COTATVA)").arg(sufix));
    q.set(QStringLiteral("IDJURNCONT"), l.idJurnCont);
    q.set(QStringLiteral("IDJURNAL"), l.idJurnal);
    q.set(QStringLiteral("NRDOC"), l.nrDoc);
    q.set(QStringLiteral("DATA"), l.data);
    q.set(QStringLiteral("IDCONTD"), l.contD);
    q.set(QStringLiteral("IDCONTC"), l.contC);
    q.set(QStringLiteral("VALOARE"), l.valoare);
    q.set(QStringLiteral("IDPARTD"), l.partD);
    q.set(QStringLiteral("IDPARTC"), l.partC);
    q.set(QStringLiteral("OBSERVATII"), l.observatii);
    q.set(QStringLiteral("COTATVA"), l.cotaTva);
    q.execute();
    tr.commit();
}

// A month's chart row of an account (the master row must exist).
inline QString contLuna(const QString& sufix, int idCont, const QString& tip, double soldId = 0, double soldIc = 0,
                        double rulajPd = 0, double rulajPc = 0)
{
    // The id doubles as the symbol: account 401 gets DENCONT '401' and the name 'Cont 401'.
    // Opening balances and earlier turnovers default to 0.
    return QStringLiteral("insert into NCONT%1 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, "
                          "SOLDID, SOLDIC, RULAJPD, RULAJPC) values (%2, '%2', 'Cont %2', '%3', 4, 44, 0, 0, 1, %4, %5, %6, %7)")
        .arg(sufix).arg(idCont).arg(tip).arg(soldId).arg(soldIc).arg(rulajPd).arg(rulajPc);
}

inline QString contMaster(int idCont, const QString& tip)
{
    // The master row carries no balances; those are given to the month's row.
    return QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                          "values (%1, '%1', 'Cont %1', '%2', 4, 44, 0, 0, 1)").arg(idCont).arg(tip);
}

} // namespace admin::test
