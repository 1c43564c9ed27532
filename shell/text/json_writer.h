#pragma once
// Streaming JSON writer: one document straight into a UTF-8 file, member by
// member, without building a tree. Misuse raises EJsonError; the bytes already
// written stay in the file.

#include "shell/text/json_text.h"

#include <QFile>
#include <QString>

namespace shell {

class TJsonWriter {
public:
    // Creates or empties the file; a file that cannot be created raises std::runtime_error.
    TJsonWriter(const QString& FileName, bool Formatat, bool CuTab, int Indentare);
    ~TJsonWriter();
    TJsonWriter(const TJsonWriter&) = delete;
    TJsonWriter& operator=(const TJsonWriter&) = delete;

    void BeginObject();
    void BeginNamedObject(const QString& Name);
    void BeginNamedArray(const QString& Name);
    void WriteNull(const QString& Name);
    void WriteBoolean(const QString& Name, bool Value);
    void WriteNumber(const QString& Name, double Value);
    void WriteString(const QString& Name, const QString& Value);
    bool EndObject();
    bool EndArray();
    // Also flushes the file, so a failed write surfaces here rather than being lost on close.
    void CheckComplete();

private:
    void WriteName(const QString& Name);
    void SeparatorStep();
    void LineBreakStep();
    void Write(const QString& Text);
    void Open(QChar Bracket, bool Object);
    bool Close(QChar Bracket, bool Object);

    QFile File;
    int Level = 0;
    bool Formatted;
    bool UseTabs;
    int IndentSize;
    bool FirstLine = true;
    bool FirstItem = true;
    bool InObject = false;
    bool InArray = false;
    qint64 Written = 0;
};

} // namespace shell
