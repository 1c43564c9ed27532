#pragma once
// The yearly supplier evaluation: criteria with their score scales
// (CRITERIIEVALUARE, NOTECRITERIU), one score per supplier, year and criterion
// (EVALFURNIZORI), and the year's score table with a column per active criterion.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace platform::db { class Query; }

namespace catalog {

struct ScaleRow {
    std::optional<int> nota;
    QString descriere;
};

struct EvaluationCriterion {
    int id = 0;   // 0: a new criterion, its id drawn from GEN_CRITERIIEVALUARE_ID
    QString cod, denumire, evaluare;
    bool arhivat = false;
    QList<ScaleRow> scala;
};

// The first reason the criterion cannot be saved; empty when it can.
QString criterionRefusal(const EvaluationCriterion& c);
// Writes the criterion and replaces its scale in grid order; returns its id.
int SalveazaCriteriu(platform::db::Database& db, platform::db::Transaction& wTrans, const EvaluationCriterion& c,
                     const QString& operatorName);
void StergeCriteriu(platform::db::Transaction& wTrans, int id);

struct EvaluationRow {
    int idCriteriu = 0;
    QString denumire;
    int nota = 0;
    QString descriere, operatorName;
    QDate dataOp;
    QTime oraOp;
};

struct Evaluation {
    QDate dataEvaluarii;          // invalid when the supplier has none this year
    QList<EvaluationRow> randuri;
};

// The supplier's scores of the year; without any, every criterion scored 0.
Evaluation CautaEvaluarea(platform::db::Transaction& tr, int idFurnizor, int an);
// The scale's description of `nota` for the criterion; nullopt when the scale lacks it.
std::optional<QString> scaleDescription(platform::db::Transaction& tr, int idCriteriu, int nota);
// One row per criterion updated or inserted; untouched rows take the author and time now.
void SalveazaEvaluarea(platform::db::Transaction& wTrans, int idFurnizor, int an, const QDate& data,
                       const QList<EvaluationRow>& randuri, const QString& operatorName);
void StergeEvaluarea(platform::db::Transaction& wTrans, int idFurnizor, int an);

// The evaluation list (supplier, year, total) and one evaluation's rows.
void prepareEvaluations(platform::db::Query& q);
void prepareEvaluationRows(platform::db::Query& q, int idFurnizor, int an);

struct ScoreTable {
    struct Column {
        int idCriteriu;
        QString cod;
    };
    struct Row {
        QString furnizor;
        double total = 0;
        QHash<int, int> note;   // by criterion id, active criteria only
    };
    QList<Column> coloane;
    QList<Row> randuri;
};
ScoreTable scoreTable(platform::db::Transaction& tr, int an);

} // namespace catalog
