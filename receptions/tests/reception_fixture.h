/*
 * Prepares what a test needs to run saveReception against a real database: a private copy of the
 * company database, the user and working month, and the master rows that receptions refer to. A
 * test builds a header with reception(), adds lines made by line(), queues its answers with yes()
 * and then calls save(). What was written is read back with scalar() and count(). The services,
 * the mail settings and the database path are shared members, so whatever a test changes in them
 * holds for its later saves.
 */
#pragma once
// A company with a supplier, a warehouse, two items and two stock accounts,
// and a reception ready to save through the real save.

#include "platform/db/query.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/testing/test_databases.h"
#include "receptions/reception_save.h"
#include "shell/testing/test_services.h"

#include <QTemporaryDir>
#include <memory>
#include <gtest/gtest.h>

namespace receptions::test {

// GoogleTest creates a new object for each test, so changes to the database do not reach the next
// one. A derived fixture that overrides SetUp has to call this one first, since exec() needs the
// opened database.
class ReceptionFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        path = platform::testing::copyDatabase(QStringLiteral("company"), dir);
        ts.tg.dgest.setPath(path);
        ts.tg.dgest.open();
        ts.ctx.IdUtilizator = 7;
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.ctx.LunaCurenta = QStringLiteral("12");
        ts.ctx.AnulCurent = QStringLiteral("2026");
        ts.ctx.CotaTVALuna = 19;
        // Each statement is committed on its own, in this order: partners, warehouse and units
        // come before the items that name units 901 and 902. Partner 0 is written with "update or
        // insert", which also works when the copied database already has that row.
        for (const char* sql : {
                 "update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, '-') matching (IDPARTENER)",
                 "insert into PARTENERI (IDPARTENER, DENUMIRE) values (5, 'Furnizor SRL')",
                 "insert into PARTENERI (IDPARTENER, DENUMIRE) values (6, 'Client SA')",
                 "insert into PARTENERI (IDPARTENER, DENUMIRE) values (1, 'Depozit')",
                 "insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (1, 'Depozit', 0)",
                 "insert into UM (IDUM, DENUMIRE) values (901, 'buc')",
                 "insert into UM (IDUM, DENUMIRE) values (902, 'cutie')",
                 "insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, ISCODBAREUNIC) values ('SURUB', 'Surub M8', 901, 902, 'F')",
                 "insert into PRODUSE (IDPROD, DENUMIRE, IDUM, IDUMSEC, ISCODBAREUNIC, CODBARE) "
                 "values ('PIULITA', 'Piulita M8', 901, 901, 'T', '5940000000017')"})
            exec(QString::fromUtf8(sql));
        // The ids 9371 and 9301 are repeated in account371 and account301 below; change them
        // together.
        for (const char* sql : {
                 "update or insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                 "values (9371, '371', 'Marfuri', 3, 37, 0, 'F', 0, 1) matching (IDCONT)",
                 "update or insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                 "values (9301, '301', 'Materii prime', 3, 30, 0, 'F', 0, 1) matching (IDCONT)"})
            exec(QString::fromUtf8(sql));
    }

    // Runs one statement and commits it before returning, so transactions started afterwards see
    // its effect.
    void exec(const QString& sql)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        q.execute();
        q.close();
        tr.commit();
    }
    // Gives the first field of the first row as text, or an empty string when the query finds no
    // row.
    QString scalar(const QString& sql)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setRawSql(sql);
        q.execute();
        return q.eof() ? QString() : q.field(0).asString();
    }
    // A missing row also gives 0, because toInt() returns 0 for text that is no number.
    int count(const QString& sql) { return scalar(sql).toInt(); }

    // A line whose amounts already agree, computed without rounding: 10 pieces at 2.5 give 25, VAT
    // 4.75 and 29.75 in all. The item id doubles as its name.
    static ReceptionLine line(const QString& item, double qty, double price, int account = 0)
    {
        ReceptionLine l;
        l.idprod = item;
        l.denumire = item;
        l.um = QStringLiteral("buc");
        // Both units are the same and the three quantities below are equal, so no conversion
        // between units is involved.
        l.idum = l.idumrecept = 901;
        l.tvap = 0.19;
        l.cursvalutar = 1;
        l.cantitate = l.cantdoc = l.cantumrecept = qty;
        l.pretunit = price;
        l.valftva = qty * price;
        l.tvaunit = l.valftva * 0.19;
        l.valctva = l.valftva + l.tvaunit;
        l.idgestcont = account;
        return l;
    }
    // Fills the header only; the caller adds the lines. The reception date falls in December 2026,
    // the month and year that save() passes on, while the document date is earlier.
    Reception reception(const QString& nr = QStringLiteral("F-100"))
    {
        Reception r;
        ReceptionHeader& h = r.header;
        h.idTemporar = QStringLiteral("900");
        h.nrDocument = nr;
        h.dinData = QStringLiteral("2026-03-05");
        h.dataReceptiei = QStringLiteral("2026-12-02");
        h.nrNir = QStringLiteral("17");
        h.idFurnizor = 5;
        h.furnizor = QStringLiteral("Furnizor SRL");
        h.idGestionar = 1;
        h.gestiune = QStringLiteral("Depozit");
        h.notificare = false;
        return r;
    }
    // Saves through the fixture's database unless another one is given. The reception is passed by
    // reference because tests read the document id from its header afterwards. Mail settings count
    // as they stand at the call, so mailSink() has to come before it.
    SaveOutcome save(Reception& r, platform::db::Database* db = nullptr)
    {
        platform::db::Database& d = db ? *db : ts.tg.dgest;
        platform::db::Transaction w(d), rd(d);
        SaveEnvironment env{d, w, rd, ts.mesaje, QStringLiteral("Ion Pop"), QStringLiteral("STATIE"), 12, 2026, mail, caFile};
        return saveReception(r, env);
    }
    // A local SMTP server the company's mail account points at.
    std::unique_ptr<platform::net::testing::SmtpSink> mailSink()
    {
        platform::net::testing::SmtpSinkOptions o;
        // Matches TipTls::None below: neither side uses encryption.
        o.offerStartTls = false;
        auto sink = std::make_unique<platform::net::testing::SmtpSink>(o);
        mail.Activ = true;
        mail.Server = QStringLiteral("127.0.0.1");
        // The settings hold only the address and port, so the caller must keep the returned sink
        // for as long as mail is to arrive.
        mail.Port = sink->port();
        mail.Sender = QStringLiteral("expeditor@firma.ro");
        mail.ModTls = shell::ConstanteEmail::TipTls::None;
        return sink;
    }
    // Answers "Da" to the questions of a save.
    void yes(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            ts.mesaje.answer(true);
    }

    // Declared before ts so that it is destroyed after it: the services holding the database go
    // first, then the directory with its file.
    QTemporaryDir dir;
    QString path;
    shell::TestServices ts;
    shell::ConstanteEmail mail;
    QString caFile;
    const int account371 = 9371, account301 = 9301;
};

} // namespace receptions::test
