#pragma once
// The editable lines of a template window (the stages of a status template,
// the operations of a production template): column 0 holds the line number,
// kept in order; the cells are typed in place; hidden columns hold the ids
// that pickers write.

#include <QTableWidget>

namespace catalog {

struct LineColumn {
    QString caption;
    int width = 120;
    bool hidden = false;
};

class LineTable : public QTableWidget {
    Q_OBJECT
public:
    // `columns` after the number column ("Nr. ordine" or the like, `numberCaption`).
    LineTable(QWidget* parent, const QString& numberCaption, const QVector<LineColumn>& columns);

    int addLine();                // appended, numbered, made current; its index
    void removeCurrentLine();
    QString text(int row, int column) const;   // trimmed; empty for an empty cell
    void setText(int row, int column, const QString& text);
    // Every cell, to tell whether the lines were edited.
    QString state() const;

private:
    void renumber();
};

} // namespace catalog
