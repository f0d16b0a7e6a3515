// A small reader and writer of JSON, enough for the lines the program
// runner writes and the request it reads.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hanoi {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;                                       // String, UTF-8
    std::vector<JsonValue> items;                           // Array
    std::vector<std::pair<std::string, JsonValue>> members; // Object, in order

    // The member `key` of an object, or nullptr.
    const JsonValue *find(const std::string &key) const;
    // The member as a string or a whole number, or the fallback when it is
    // missing or of another type.
    std::string stringAt(const std::string &key, const std::string &fallback = {}) const;
    long long integerAt(const std::string &key, long long fallback = 0) const;
};

// The whole of `text` as one JSON value; nothing when it is not JSON.
// \u escapes become UTF-8 (a lone surrogate becomes U+FFFD).
std::optional<JsonValue> parseJson(const std::string &text);

// `text` (UTF-8) as a JSON string, quotes included; control characters,
// quotes and backslashes escaped, the rest as it is.
std::string jsonString(const std::string &text);

}  // namespace hanoi
