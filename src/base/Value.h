#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Numbers.h"

namespace game {

/// A JSON value as the servers send it. Reading never fails: what is not there is absent, and an absent value reads
/// as 0, "" or an empty list. Copies are cheap and independent.
class Value {
public:
    using List = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    // Without move operations a moved-from value keeps its body and stays readable.
    Value(const Value&) = default;
    Value& operator=(const Value&) = default;
    Value(bool flag) : kind_(Kind::Flag), number_(flag) {}
    Value(double number) : kind_(Kind::Number), number_(number) {}
    Value(std::integral auto number) : Value(static_cast<double>(number)) {}
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    static Value list(List elements = {});
    static Value object(Members members = {});

    /// Throws when the text is not JSON or nests unreasonably deep. JSON null gives an absent value.
    static Value parse(std::string_view json);
    /// Absent when the text is not JSON.
    static Value parseOrAbsent(std::string_view json);
    /// Whole numbers are written without a fraction, and invalid UTF-8 is replaced.
    std::string dump() const;

    bool absent() const { return kind_ == Kind::Absent; }
    bool present() const { return !absent(); }
    bool isFlag() const { return kind_ == Kind::Flag; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isObject() const { return kind_ == Kind::Object; }
    /// Present and not `false`.
    bool isSet() const { return present() && !(isFlag() && number_ == 0); }

    /// A number, also one sent as text; anything else is 0.
    double num() const;
    /// The nearest whole number, halves upward.
    Int whole() const { return toint(num()); }
    /// For fields where absent is not 0.
    std::optional<Int> wholeIfPresent() const;
    /// A text as it is and a number in decimal; anything else is "".
    std::string text() const;

    /// The element at a position counted from 1; of an object, the member with that number as its key.
    const Value& at(Int position) const;
    const Value& operator[](std::string_view key) const;
    /// The elements of a list or the values of an object, since servers send "{}" for an empty list.
    const List& elements() const;
    /// The members of an object in the order sent; a list's keys are its positions.
    Members members() const;
    Int size() const { return static_cast<Int>(elements().size()); }
    bool empty() const { return elements().empty(); }

    /// The elements as records, each read by `Record::from`.
    template <class Record>
    std::vector<Record> records() const {
        std::vector<Record> result;
        for (const Value& element : elements()) result.push_back(Record::from(element));
        return result;
    }

    /// Appends to a list; any other value becomes an empty list first.
    void push(Value element);
    /// Sets a member of an object; any other value becomes an empty object first.
    void set(std::string_view key, Value member);

    friend bool operator==(const Value& a, const Value& b);

private:
    enum class Kind { Absent, Flag, Number, Text, List, Object };
    struct Body;

    Body& ownBody(Kind kind);

    Kind kind_ = Kind::Absent;
    double number_ = 0;
    std::shared_ptr<Body> body_;
};

/// What a command's callback receives: element 1 is the status, and on a refusal element 2 is the message.
using Payload = Value;

}  // namespace game
