/*
 * Writes JSON text to a file piece by piece, tracking the document with a nesting level and a few
 * flags instead of a tree. Named members pass through WriteName, which checks that state and
 * writes separator, line break and quoted name before the value follows; Open and Close change the
 * state around containers. All output goes through Write, whose byte total tells a started
 * document from an empty one. A caller opens the root with BeginObject, matches each begin with an
 * end, and calls CheckComplete last.
 */
#include "shell/text/json_writer.h"

#include <stdexcept>

namespace shell {

namespace {

const QString ObjectOnly = QStringLiteral("Can be used in JSON object only");
const QString ArrayOnly = QStringLiteral("Can be used in JSON array only");
const QString NestedLevel = QStringLiteral("Incorrect nested level");

QString Quoted(const QString& S)
{
    TStringBuilder Builder(int(S.size()) + 2);
    JsonQuoteText(Builder, S);
    return Builder.ToText();
}

} // namespace

TJsonWriter::TJsonWriter(const QString& FileName, bool Formatat, bool CuTab, int Indentare)
    : File(FileName), Formatted(Formatat), UseTabs(CuTab), IndentSize(Indentare)
{
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Cannot create file %1: %2")
                                     .arg(FileName, File.errorString())
                                     .toStdString());
}

TJsonWriter::~TJsonWriter()
{
    File.close();
}

void TJsonWriter::Write(const QString& Text)
{
    // Sizes are compared in UTF-8 bytes, because one character of Text may take several.
    const QByteArray Bytes = Text.toUtf8();
    if (File.write(Bytes) != Bytes.size())
        throw std::runtime_error(QStringLiteral("Cannot write file %1: %2")
                                     .arg(File.fileName(), File.errorString())
                                     .toStdString());
    Written += Bytes.size();
}

void TJsonWriter::LineBreakStep()
{
    // Skips the break before the root bracket, so a formatted file does not start with a blank
    // line.
    if (FirstLine) {
        FirstLine = false;
        return;
    }
    if (!Formatted)
        return;
    Write(QStringLiteral("\r\n")
          + (UseTabs ? QString(Level, QLatin1Char('\t')) : QString(Level * IndentSize, QLatin1Char(' '))));
}

void TJsonWriter::SeparatorStep()
{
    // Open sets FirstItem and Close clears it, so the first item of a container gets no comma and
    // later ones do.
    if (FirstItem)
        FirstItem = false;
    else
        Write(QStringLiteral(","));
    LineBreakStep();
}

void TJsonWriter::WriteName(const QString& Name)
{
    // Both checks run before the first write, so a refused call leaves no stray comma or name in
    // the file.
    if (!InObject)
        throw EJsonError(ObjectOnly);
    if (Level <= 0)
        throw EJsonError(NestedLevel);
    SeparatorStep();
    Write(Quoted(Name) + (Formatted ? QStringLiteral(": ") : QStringLiteral(":")));
}

void TJsonWriter::Open(QChar Bracket, bool Object)
{
    Write(QString(Bracket));
    ++Level;
    InObject = Object;
    InArray = !Object;
    FirstItem = true;
}

bool TJsonWriter::Close(QChar Bracket, bool Object)
{
    if (Object ? !InObject : !InArray)
        throw EJsonError(Object ? ObjectOnly : ArrayOnly);
    if (Level <= 0)
        throw EJsonError(NestedLevel);
    // The level drops before the line break, so the closing bracket is indented like the line that
    // opened it.
    --Level;
    LineBreakStep();
    Write(QString(Bracket));
    // From here on arrays and objects are no longer told apart.
    const bool Open = Level > 0;
    InObject = Open;
    InArray = Open;
    FirstItem = false;
    return Open;
}

void TJsonWriter::BeginObject()
{
    // Outside an array this is accepted only for the root. A second root is refused because
    // Written is no longer 0 and Close left InArray false at level 0.
    if ((Level > 0 || Written > 0) && !InArray)
        throw EJsonError(ArrayOnly);
    SeparatorStep();
    Open(QLatin1Char('{'), true);
}

void TJsonWriter::BeginNamedObject(const QString& Name)
{
    WriteName(Name);
    Open(QLatin1Char('{'), true);
}

void TJsonWriter::BeginNamedArray(const QString& Name)
{
    WriteName(Name);
    Open(QLatin1Char('['), false);
}

void TJsonWriter::WriteNull(const QString& Name)
{
    WriteName(Name);
    Write(QStringLiteral("null"));
}

void TJsonWriter::WriteBoolean(const QString& Name, bool Value)
{
    WriteName(Name);
    Write(Value ? QStringLiteral("true") : QStringLiteral("false"));
}

void TJsonWriter::WriteNumber(const QString& Name, double Value)
{
    const QString Text = JsonNumberText(Value); // refuses NaN before the name is written
    WriteName(Name);
    Write(Text);
}

void TJsonWriter::WriteString(const QString& Name, const QString& Value)
{
    WriteName(Name);
    Write(Quoted(Value));
}

bool TJsonWriter::EndObject()
{
    return Close(QLatin1Char('}'), true);
}

bool TJsonWriter::EndArray()
{
    return Close(QLatin1Char(']'), false);
}

void TJsonWriter::CheckComplete()
{
    if (Level != 0)
        throw EJsonError(NestedLevel);
    // Level is also 0 before the root is opened, so only the byte count shows that nothing was
    // written.
    if (Written == 0)
        throw EJsonError(QStringLiteral("No JSON data"));
    if (!File.flush())
        throw std::runtime_error(QStringLiteral("Cannot write file %1: %2")
                                     .arg(File.fileName(), File.errorString())
                                     .toStdString());
}

} // namespace shell
