#pragma once
// The company of the catalogue's import benchmarks: a database made from the
// steps in a temporary folder, with five suppliers ("Furnizor 1" to "Furnizor 5",
// ids 101 to 105) and `articole` items "ART-0"... of net mass `greutate`, and
// the workbook the benchmark reads.

#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/files/workbook.h"

#include <QTemporaryDir>
#include <memory>

struct CatalogBenchCompany {
    QTemporaryDir dir;
    std::unique_ptr<platform::db::Database> db;
    std::unique_ptr<platform::files::Workbook> carte;

    CatalogBenchCompany(int articole, double greutate)
    {
        const QString path = dir.filePath(QStringLiteral("firma.fdb"));
        platform::db::createFromSteps(path, QStringLiteral("company"));
        db = std::make_unique<platform::db::Database>(path);
        db->open();
        platform::db::Transaction w(*db);
        platform::db::Query q(w);
        q.setSql(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (:id, :d)"));
        for (int i = 1; i <= 5; ++i) {
            q.set("id", 100 + i).set("d", QStringLiteral("Furnizor %1").arg(i));
            q.execute();
        }
        q.setSql(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, GREUTATE) values (:p, :d, :g)"));
        for (int i = 0; i < articole; ++i) {
            q.set("p", QStringLiteral("ART-%1").arg(i)).set("d", QStringLiteral("Articol %1").arg(i)).set("g", greutate);
            q.execute();
        }
        w.commit();
    }

    // The workbook at `path`, its first sheet read once outside the timing.
    void citeste(const QString& path)
    {
        carte = std::make_unique<platform::files::Workbook>(path);
        carte->firstSheet().rowCount();
    }
};
