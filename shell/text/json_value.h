#pragma once
// In-memory JSON value tree. Containers own their values; null, false and true are
// three shared instances that any number of containers may hold, so TJsonPtr never
// deletes them.

#include "shell/text/json_text.h"

#include <QChar>
#include <QString>
#include <memory>
#include <vector>

namespace shell {

class TJson;

struct TJsonDeleter {
    void operator()(TJson* Value) const noexcept;
};
using TJsonPtr = std::unique_ptr<TJson, TJsonDeleter>;

class TJson {
public:
    TJson() = default;
    TJson(const TJson&) = delete;
    TJson& operator=(const TJson&) = delete;
    virtual ~TJson() = default;

    virtual TJsonPtr Clone() const = 0;
    virtual void WriteCompact(TStringBuilder& Builder) const = 0;
    virtual void WriteIndented(TStringBuilder& Builder, QChar IndentChar, int Step, int Indent) const;
    virtual bool IsLiteral() const { return false; }
};

class TJsonLiteral : public TJson {
public:
    bool IsLiteral() const override { return true; }
};

class TJsonNull final : public TJsonLiteral {
public:
    static TJsonNull* Instance();
    TJsonPtr Clone() const override;
    void WriteCompact(TStringBuilder& Builder) const override;

private:
    TJsonNull() = default;
};

class TJsonFalse final : public TJsonLiteral {
public:
    static TJsonFalse* Instance();
    TJsonPtr Clone() const override;
    void WriteCompact(TStringBuilder& Builder) const override;

private:
    TJsonFalse() = default;
};

class TJsonTrue final : public TJsonLiteral {
public:
    static TJsonTrue* Instance();
    TJsonPtr Clone() const override;
    void WriteCompact(TStringBuilder& Builder) const override;

private:
    TJsonTrue() = default;
};

class TJsonNumber final : public TJson {
public:
    explicit TJsonNumber(double V = 0) : Value(V) {}
    TJsonPtr Clone() const override;
    void WriteCompact(TStringBuilder& Builder) const override;

    double Value;
};

class TJsonString final : public TJson {
public:
    explicit TJsonString(QString V = {}) : Value(std::move(V)) {}
    TJsonPtr Clone() const override;
    void WriteCompact(TStringBuilder& Builder) const override;

    QString Value;
};

class TJsonArray final : public TJson {
public:
    ~TJsonArray() override;

    int GetCount() const { return int(Items.size()); }
    // Empty slots read as the shared null.
    TJson* GetItem(int Index) const;
    void SetItem(int Index, TJsonPtr Value);
    void SetCount(int N);

    TJsonPtr Clone() const override;
    void WriteCompact(TStringBuilder& Builder) const override;
    void WriteIndented(TStringBuilder& Builder, QChar IndentChar, int Step, int Indent) const override;

private:
    void CheckIndex(int Index) const;

    std::vector<TJsonPtr> Items;
};

// Members keep insertion order, names may repeat; they are reached by position only.
class TJsonObject final : public TJson {
public:
    ~TJsonObject() override;

    int Count() const { return Count_; }
    int Capacity() const { return int(Slots.size()); }
    void GetName(int Index, QString& Name) const;
    QString GetName(int Index) const;
    TJson* GetValue(int Index) const;
    // Index -1 appends; otherwise replaces the member at Index. Takes ownership of Value.
    void SetPair(int Index, const QString& Name, TJsonPtr Value);
    void Clear();

    TJsonPtr Clone() const override;
    void WriteCompact(TStringBuilder& Builder) const override;
    void WriteIndented(TStringBuilder& Builder, QChar IndentChar, int Step, int Indent) const override;

private:
    struct Member {
        QString Name;
        TJsonPtr Value;
    };
    void CheckIndex(int Index) const;

    std::vector<Member> Slots;
    int Count_ = 0;
};

// Convenience for the compact text of a whole tree.
QString JsonCompactText(const TJson& Value);

} // namespace shell
