/*
 * Implements a value whose flag or number lies in the object itself, while text, elements and keys
 * lie in a `Body` that copies share. Changes go through `ownBody`, which first duplicates a body
 * that others still hold, so they do not show in other copies. Lookups that find nothing return a
 * reference to a shared empty value, so they can be chained.
 */
#include "base/Value.h"

#include <algorithm>

namespace game {

struct Value::Body {
    std::string text;
    List elements;
    std::vector<std::string> keys;  // of an object, one for each element
};

namespace {
const Value kAbsent;
const Value::List kNoElements;
}  // namespace

Value::Value(std::string text) {
    ownBody(Kind::Text).text = std::move(text);
}

Value Value::list(List elements) {
    Value value;
    value.ownBody(Kind::List).elements = std::move(elements);
    return value;
}

Value Value::object(Members members) {
    Value value;
    Body& body = value.ownBody(Kind::Object);
    // A repeated key is kept twice here, unlike in `set`, and a lookup finds the first.
    for (auto& [key, member] : members) {
        body.keys.push_back(std::move(key));
        body.elements.push_back(std::move(member));
    }
    return value;
}

double Value::num() const {
    // A flag also keeps 1 or 0 in `number_`, yet reads as 0 here.
    if (isText()) return tonum(body_->text);
    return isNumber() ? number_ : 0;
}

std::optional<Int> Value::wholeIfPresent() const {
    return present() ? std::optional(whole()) : std::nullopt;
}

std::string Value::text() const {
    if (isText()) return body_->text;
    return isNumber() ? numberText(number_) : "";
}

const Value& Value::at(Int position) const {
    if (isObject()) return (*this)[std::to_string(position)];
    return position >= 1 && position <= size() ? body_->elements[position - 1] : kAbsent;
}

const Value& Value::operator[](std::string_view key) const {
    if (!isObject()) return kAbsent;
    const auto found = std::ranges::find(body_->keys, key);
    return found == body_->keys.end() ? kAbsent : body_->elements[found - body_->keys.begin()];
}

const Value::List& Value::elements() const {
    // A text has a body too, but its element list is empty.
    return body_ ? body_->elements : kNoElements;
}

Value::Members Value::members() const {
    Members members;
    for (std::size_t i = 0; i < elements().size(); ++i) {
        members.emplace_back(isObject() ? body_->keys[i] : std::to_string(i + 1), body_->elements[i]);
    }
    return members;
}

void Value::push(Value element) {
    // When a list is pushed into itself, `element` shares its body, so `ownBody` makes a copy and
    // no cycle arises.
    ownBody(Kind::List).elements.push_back(std::move(element));
}

void Value::set(std::string_view key, Value member) {
    Body& body = ownBody(Kind::Object);
    if (const auto found = std::ranges::find(body.keys, key); found != body.keys.end()) {
        body.elements[found - body.keys.begin()] = std::move(member);
        return;
    }
    body.keys.emplace_back(key);
    body.elements.push_back(std::move(member));
}

Value::Body& Value::ownBody(Kind kind) {
    if (kind_ != kind) {
        kind_ = kind;
        number_ = 0;
        body_ = std::make_shared<Body>();
    } else if (body_.use_count() != 1) {
        // Nested values go on sharing their bodies until they are changed in turn.
        body_ = std::make_shared<Body>(*body_);
    }
    return *body_;
}

bool operator==(const Value& a, const Value& b) {
    if (a.kind_ != b.kind_ || a.number_ != b.number_) return false;
    // Equal pointers also cover flags, numbers and absent values, which have no body. Objects with
    // the same members in another order are unequal.
    return a.body_ == b.body_ ||
           (a.body_->text == b.body_->text && a.body_->keys == b.body_->keys && a.body_->elements == b.body_->elements);
}

}  // namespace game
