#pragma once
// The journal month of November 2024 (cash 5311 is account 30, the bank 5124
// account 90, the currency bank 5113 account 60) with the months after it, the
// journal's services as the program registers them, and helpers that post a
// line and build a register.

#include "ledger/tests/month_end_services.h"
#include "ledger/tests/month_reclose_fixture.h"
#include "treasury/cash_register.h"

namespace treasury::test {

class CashRegisterFixture : public ledger::test::MonthRecloseFixture {
protected:
    static void runAll(platform::db::Database& db, const QStringList& sql) { admin::test::runAll(db, sql); }

    struct Linie {
        QString sufix = QStringLiteral("112024");
        QDate data;
        int debit = 0, credit = 0;
        double valoare = 0;
        int idNota = 9;
        QString nrDoc = QStringLiteral("NC");
        int partD = 0, partC = 0;
        QString moneda = QStringLiteral("RON");
        double valuta = 0, curs = 1;
    };

    // One journal line on a note of its own.
    void posteazaLinia(const Linie& l)
    {
        platform::db::Transaction tr(t->db);
        ledger::ScriitorJurnal s(tr, l.sufix, {QStringLiteral("NCD"), QStringLiteral("Nota contabila"), QStringLiteral("T")});
        ledger::LinieJurnal j = ledger::LinieInLei(l.idNota, l.nrDoc, l.data, l.debit, l.credit, l.valoare, QStringLiteral("x"));
        j.idPartD = l.partD;
        j.idPartC = l.partC;
        j.simbolMoneda = l.moneda;
        j.valInValuta = l.moneda == QLatin1String("RON") ? l.valoare : l.valuta;
        j.cursVal = l.curs;
        s.adauga(s.notaNoua(), 0, j, ledger::Audit{QStringLiteral("Ion Pop")});
        tr.commit();
    }

    MediuRegistru mediuRegistru() { return {t->db, *wTrans, *rTrans, mesaje}; }

    CerereRegistru cerere(int idCont)
    {
        CerereRegistru c;
        c.idCont = idCont;
        c.cheie = QStringLiteral("77");
        c.lunaCurenta = ctx.LunaCurenta;
        c.anulCurent = ctx.AnulCurent;
        c.idLunaCurenta = ctx.IdLunaCurenta;
        return c;
    }

    // The services the journal's area gives the registers.
    shell::RulajeValutare rulaje() { return ledger::test::rulajeValutare(); }

    // The balance rows' and day totals' texts of a listing, one per line.
    static std::string randuriText(const RegistruCalculat& r, const QString& filtru = {})
    {
        return randuriLista(r).filter(filtru).join(u'\n').toStdString();
    }
    static QStringList randuriLista(const RegistruCalculat& r)
    {
        QStringList out;
        for (const RandRegistru& x : r.randuri) {
            if (x.fel == RandRegistru::Inregistrare)
                out << QStringLiteral("  %1 %2 +%3 -%4 %5").arg(x.data.toString(QStringLiteral("dd.MM")), x.nrDoc).arg(x.incasari).arg(x.plati).arg(x.contCoresp);
            else
                out << x.explicatii + (x.fel == RandRegistru::TotalZi ? QStringLiteral("+%1 -%2").arg(x.incasari).arg(x.plati) : QString());
        }
        return out;
    }
};

} // namespace treasury::test
