/*
 * Implements the nodes of a JSON tree: access to children, deep copies, and compact or indented
 * output into a TStringBuilder. Containers own their children through TJsonPtr, whose deleter
 * spares the shared literals, so null, false and true can hang in many trees at once. An empty
 * slot in a container reads as the null literal, which lets copying and writing call methods on
 * each child without a test. Writing and cloning recurse through the virtual methods of the
 * children.
 */
#include "shell/text/json_value.h"

namespace shell {

namespace {

const QString IncorrectIndex = QStringLiteral("Incorrect index");

void AppendIndent(TStringBuilder& Builder, QChar IndentChar, int Count)
{
    for (int i = 0; i < Count; ++i)
        Builder.Append(IndentChar);
}

void AppendLineBreak(TStringBuilder& Builder)
{
    Builder.AppendText(QStringLiteral("\r\n"));
}

} // namespace

void TJsonDeleter::operator()(TJson* Value) const noexcept
{
    // The literals are static objects, so deleting one would be undefined behaviour; their owners
    // just let go of them.
    if (Value && !Value->IsLiteral())
        delete Value;
}

// Fallback for nodes without an inner layout: the indented form equals the compact one. Arrays and
// objects override it.
void TJson::WriteIndented(TStringBuilder& Builder, QChar, int, int) const
{
    WriteCompact(Builder);
}

QString JsonCompactText(const TJson& Value)
{
    TStringBuilder Builder(256);
    Value.WriteCompact(Builder);
    return Builder.ToText();
}

// Literals: one shared instance each, destroyed only when the program ends.

TJsonNull* TJsonNull::Instance()
{
    static TJsonNull Shared;
    return &Shared;
}

// A copy of a literal is the same shared instance, so no memory is allocated and the deleter
// leaves it alone.
TJsonPtr TJsonNull::Clone() const { return TJsonPtr(Instance()); }
void TJsonNull::WriteCompact(TStringBuilder& Builder) const { Builder.AppendText(QStringLiteral("null")); }

TJsonFalse* TJsonFalse::Instance()
{
    static TJsonFalse Shared;
    return &Shared;
}

TJsonPtr TJsonFalse::Clone() const { return TJsonPtr(Instance()); }
void TJsonFalse::WriteCompact(TStringBuilder& Builder) const { Builder.AppendText(QStringLiteral("false")); }

TJsonTrue* TJsonTrue::Instance()
{
    static TJsonTrue Shared;
    return &Shared;
}

TJsonPtr TJsonTrue::Clone() const { return TJsonPtr(Instance()); }
void TJsonTrue::WriteCompact(TStringBuilder& Builder) const { Builder.AppendText(QStringLiteral("true")); }

TJsonPtr TJsonNumber::Clone() const { return TJsonPtr(new TJsonNumber(Value)); }
void TJsonNumber::WriteCompact(TStringBuilder& Builder) const { Builder.AppendText(JsonNumberText(Value)); }

TJsonPtr TJsonString::Clone() const { return TJsonPtr(new TJsonString(Value)); }
void TJsonString::WriteCompact(TStringBuilder& Builder) const { JsonQuoteText(Builder, Value); }

// Array

TJsonArray::~TJsonArray()
{
    SetCount(0);
}

void TJsonArray::CheckIndex(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw EJsonError(IncorrectIndex);
}

TJson* TJsonArray::GetItem(int Index) const
{
    CheckIndex(Index);
    // A slot that SetCount created and SetItem has not filled holds no pointer. The null literal
    // stands in for it, so the result can be dereferenced; the array or the literal keeps
    // ownership, not the caller.
    TJson* Item = Items[size_t(Index)].get();
    return Item ? Item : TJsonNull::Instance();
}

void TJsonArray::SetItem(int Index, TJsonPtr Value)
{
    CheckIndex(Index);
    // The previous element is released by the move. The index must already exist, as SetItem does
    // not grow the array.
    Items[size_t(Index)] = std::move(Value);
}

void TJsonArray::SetCount(int N)
{
    if (N < 0)
        throw EJsonError(QStringLiteral("Value can't be negative"));
    // Removing one at a time from the back fixes the order of destruction, which a single resize()
    // would leave to the library.
    while (GetCount() > N)
        Items.pop_back(); // last first
    // After the loop this can only grow the array, adding empty slots that read as null.
    Items.resize(size_t(N));
}

TJsonPtr TJsonArray::Clone() const
{
    // The copy is held by a unique_ptr while it is filled, so an exception from a nested Clone()
    // frees it; release() then passes it to the result.
    auto Copy = std::make_unique<TJsonArray>();
    Copy->SetCount(GetCount());
    // Empty slots come out as explicit null literals, since GetItem has already replaced them.
    for (int i = 0; i < GetCount(); ++i)
        Copy->Items[size_t(i)] = GetItem(i)->Clone();
    return TJsonPtr(Copy.release());
}

void TJsonArray::WriteCompact(TStringBuilder& Builder) const
{
    Builder.Append(QLatin1Char('['));
    for (int i = 0; i < GetCount(); ++i) {
        if (i > 0)
            Builder.Append(QLatin1Char(','));
        GetItem(i)->WriteCompact(Builder);
    }
    Builder.Append(QLatin1Char(']'));
}

// The opening bracket gets no indentation because the caller has already written what stands
// before it, be it indentation or a member name. Indent is the level of the closing bracket, and
// elements sit Step characters deeper. An empty array still takes two lines.
void TJsonArray::WriteIndented(TStringBuilder& Builder, QChar IndentChar, int Step, int Indent) const
{
    Builder.Append(QLatin1Char('['));
    AppendLineBreak(Builder);
    for (int i = 0; i < GetCount(); ++i) {
        AppendIndent(Builder, IndentChar, Indent + Step);
        GetItem(i)->WriteIndented(Builder, IndentChar, Step, Indent + Step);
        if (i < GetCount() - 1)
            Builder.Append(QLatin1Char(','));
        AppendLineBreak(Builder);
    }
    AppendIndent(Builder, IndentChar, Indent);
    Builder.Append(QLatin1Char(']'));
}

// Object

TJsonObject::~TJsonObject()
{
    Clear();
}

void TJsonObject::CheckIndex(int Index) const
{
    // The limit is Count_ and not the size of Slots, which also holds spare places for later
    // members.
    if (Index < 0 || Index >= Count_)
        throw EJsonError(IncorrectIndex);
}

void TJsonObject::GetName(int Index, QString& Name) const
{
    CheckIndex(Index);
    Name = Slots[size_t(Index)].Name;
}

QString TJsonObject::GetName(int Index) const
{
    QString Name;
    GetName(Index, Name);
    return Name;
}

TJson* TJsonObject::GetValue(int Index) const
{
    CheckIndex(Index);
    TJson* Value = Slots[size_t(Index)].Value.get();
    return Value ? Value : TJsonNull::Instance();
}

void TJsonObject::SetPair(int Index, const QString& Name, TJsonPtr Value)
{
    if (Index == -1) {
        // Room grows from 0 to 16, then 32, 64 and so on, so most appends need no reallocation.
        if (Count_ == Capacity())
            Slots.resize(Capacity() == 0 ? 16 : size_t(Capacity()) * 2);
        Index = Count_++;
    } else {
        // Any index other than -1 must name an existing member, whose name and value are both
        // replaced. Names are not compared, so two members may share one.
        CheckIndex(Index);
        Slots[size_t(Index)].Value.reset();
        Slots[size_t(Index)].Name.clear();
    }
    Slots[size_t(Index)].Name = Name;
    Slots[size_t(Index)].Value = std::move(Value);
}

void TJsonObject::Clear()
{
    // Values are released from first to last, the opposite of an array; spare slots are passed
    // over harmlessly because they are empty.
    for (Member& Slot : Slots) {
        Slot.Value.reset();
        Slot.Name.clear();
    }
    Slots.clear();
    Count_ = 0;
}

TJsonPtr TJsonObject::Clone() const
{
    auto Copy = std::make_unique<TJsonObject>();
    // Appending in index order keeps member order and duplicate names in the copy.
    for (int i = 0; i < Count_; ++i)
        Copy->SetPair(-1, Slots[size_t(i)].Name, GetValue(i)->Clone());
    return TJsonPtr(Copy.release());
}

void TJsonObject::WriteCompact(TStringBuilder& Builder) const
{
    Builder.Append(QLatin1Char('{'));
    for (int i = 0; i < Count_; ++i) {
        if (i > 0)
            Builder.Append(QLatin1Char(','));
        // Names are escaped like string values, since they may hold quotes or control characters
        // too.
        JsonQuoteText(Builder, Slots[size_t(i)].Name);
        Builder.Append(QLatin1Char(':'));
        GetValue(i)->WriteCompact(Builder);
    }
    Builder.Append(QLatin1Char('}'));
}

// Follows the same layout as the array: with Step 2 and Indent 0, a member a of value 1 gives "{",
// then "a": 1 behind two indent characters, then "}", each on its own line.
void TJsonObject::WriteIndented(TStringBuilder& Builder, QChar IndentChar, int Step, int Indent) const
{
    Builder.Append(QLatin1Char('{'));
    AppendLineBreak(Builder);
    for (int i = 0; i < Count_; ++i) {
        AppendIndent(Builder, IndentChar, Indent + Step);
        JsonQuoteText(Builder, Slots[size_t(i)].Name);
        Builder.AppendText(QStringLiteral(": "));
        GetValue(i)->WriteIndented(Builder, IndentChar, Step, Indent + Step);
        // The comma is left out after the last member, as JSON allows no trailing one.
        if (i < Count_ - 1)
            Builder.Append(QLatin1Char(','));
        AppendLineBreak(Builder);
    }
    AppendIndent(Builder, IndentChar, Indent);
    Builder.Append(QLatin1Char('}'));
}

} // namespace shell
