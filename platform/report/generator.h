#pragma once
// The layout engine of one report: lays the records out into pages, from the start
// or from a checkpoint kept at the top of a master record. Used by Report and
// ReportPages only.

#include "platform/report/document.h"
#include "platform/report/report.h"

#include <any>
#include <memory>
#include <vector>

namespace platform::report {

// Where the layout stood at the top of one master record: enough to lay the
// report out again from there.
struct Checkpoint {
    int row = -1;                  // the master record next; -1: before the title
    int pagesBegun = 0;
    double cursor = 0;
    bool atPageTop = false;
    int column = 0;
    int openGroups = 0;
    int currentRow = 0;
    std::vector<double> sums;      // running, page, group and carried-forward totals
    std::shared_ptr<const Layout> layout;   // as the hooks left it
    std::shared_ptr<const std::vector<std::any>> hookStates;
};

class Generator {
public:
    // Throws ReportError when a pipeline, a field or a hook named by the layout is missing.
    explicit Generator(Report& report);

    const Checkpoint& start() const { return start_; }
    // Lays out from `from` until page `last` is complete or the report ends. Pages
    // first..last are drawn and handed to `use`; the others are only measured. With
    // `checkpoints`, the checkpoint of each page begun is appended. Returns the pages begun.
    int run(const Checkpoint& from, int first, int last, const PageUse& use, QVector<Checkpoint>* checkpoints);

    QString name() const { return heading_.name; }
    const PageSetup& pageSetup() const { return heading_.page; }
    const QVector<Font>& fonts() const { return heading_.fonts; }

private:
    struct SubData {
        const Pipeline* pipeline = nullptr;
        QVector<int> masterFields;
        QHash<QString, QVector<int>> rowsByKey;
        QVector<Item*> sums;
    };

    const Pipeline* requirePipeline(const QString& name) const;
    int fieldIndex(const Pipeline* p, const QString& field, const QString& where);
    void validate(Band& band, const Pipeline* p);
    void requireHook(const QString& name) const;
    void bindItems();
    void restore(const Checkpoint& from);
    void mark(int row);
    void callHook(const QString& name, HookContext& context);

    QVariant value(const Pipeline* p, int row, const QString& field, const QString& where);
    void accumulate(const QVector<Item*>& sums, const Pipeline* p, int row, Band& band);
    void resetSums(SumScope scope, const QString& group = {});
    void resetSums(const QVector<Item*>& sums);

    void begin();
    void printRow(int row);
    void end();
    void ensureSpace(double h);
    void newPage();
    void finishPage();
    void flushColumns();
    void emitBand(Band& band, const Pipeline* p, int row, bool continued = false, double x = -1, double y = -1);
    void emitItem(Item& it, const Pipeline* p, int row, double x0, double y0);
    void addText(const QRectF& r, const QString& text, const Item& it);
    void addOp(DrawOp op) { page_.ops.push_back(std::move(op)); }
    void emitSubReports(int row, const QString& group = {});
    void closeGroup(int g, int lastRow);
    double groupHeight(int level, int startRow);
    bool keyChanged(int level, int row) const;

    Report& report_;
    Layout l_;                     // the working copy the hooks change
    Document heading_;             // name, paper and the fonts of the pages drawn so far
    QHash<QString, QImage> images_;
    const Pipeline* master_ = nullptr;
    QVector<QVector<int>> groupFields_;    // per group: its field index
    QVector<Item*> masterSums_;
    QVector<SubData> subs_;
    QHash<QString, QImage> fileImages_;
    QHash<QPair<const Pipeline*, QString>, int> fieldCache_;
    double bottom_ = 0, left_ = 0, printableWidth_ = 0, columnWidth_ = 0;
    Checkpoint start_;

    // the state a checkpoint keeps
    QVector<double> sums_;
    double cursor_ = 0;
    bool atPageTop_ = false;
    int column_ = 0;
    int openGroups_ = 0;
    int currentRow_ = 0;
    int pagesBegun_ = 0;

    // the run under way
    Page page_;
    bool emitting_ = false;
    int first_ = 0, last_ = 0;
    const PageUse* use_ = nullptr;
    QVector<Checkpoint>* checkpoints_ = nullptr;
    Checkpoint pending_;           // the top of the current master record
    quint64 hookCalls_ = 0, hookCallsMarked_ = 0;
};

} // namespace platform::report
