/*
 * Reads JSON by recursive descent and writes strings back in escaped form. The parser moves a
 * single position through the text: parseValue looks at the next character and hands over to the
 * reader for that kind of value, and arrays and objects call it again for their contents. A false
 * result from any reader is passed straight up, so a fault anywhere makes the whole parse yield
 * nothing. The lookups on a parsed value go through find and answer with a fallback instead of
 * failing.
 */
#include "json_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hanoi {

namespace {

// Deep enough for the runner's lines, shallow enough for the stack.
constexpr int kMaxNesting = 32;

class Parser {
public:
    // Only a reference is kept, so the text must outlive the parser.
    explicit Parser(const std::string &text) : s_(text) {}

    std::optional<JsonValue> document()
    {
        JsonValue value;
        if (!parseValue(value, 0))
            return std::nullopt;
        skipSpace();
        // Anything but white space after the value makes the whole text invalid: "1 2" is refused.
        if (pos_ != s_.size())
            return std::nullopt;
        return value;
    }

private:
    const std::string &s_;
    std::size_t pos_ = 0;

    void skipSpace()
    {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r'))
            ++pos_;
    }

    // Moves the position only when the whole word matches. What follows the word is left to the
    // caller, so "truex" fails in document() at the x.
    bool literal(const char *word)
    {
        std::size_t i = 0;
        for (; word[i]; ++i)
            if (pos_ + i >= s_.size() || s_[pos_ + i] != word[i])
                return false;
        pos_ += i;
        return true;
    }

    bool parseValue(JsonValue &value, int nesting)
    {
        // The document's own value is at nesting 0 and each array or object adds 1, so a value at
        // 33 is refused before the recursion goes deeper.
        if (nesting > kMaxNesting)
            return false;
        skipSpace();
        if (pos_ >= s_.size())
            return false;
        const char c = s_[pos_];
        if (c == '{')
            return parseObject(value, nesting);
        if (c == '[')
            return parseArray(value, nesting);
        if (c == '"') {
            value.type = JsonValue::Type::String;
            return parseString(value.text);
        }
        if (c == 't' || c == 'f') {
            value.type = JsonValue::Type::Bool;
            value.boolean = c == 't';
            return literal(c == 't' ? "true" : "false");
        }
        if (c == 'n') {
            value.type = JsonValue::Type::Null;
            return literal("null");
        }
        // Whatever starts no other kind of value ends up here, and parseNumber refuses it unless
        // it begins with a digit or a minus sign.
        return parseNumber(value);
    }

    // Collects every character that could belong to a number, then lets strtod decide. For "1-2"
    // all three characters are collected, strtod stops after the 1, and the value is refused
    // because not everything was used.
    bool parseNumber(JsonValue &value)
    {
        const std::size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-')
            ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < s_.size() && ((s_[pos_] >= '0' && s_[pos_] <= '9') || s_[pos_] == '.' || s_[pos_] == 'e'
                                    || s_[pos_] == 'E' || s_[pos_] == '+' || s_[pos_] == '-'))
            ++pos_;
        // A digit must come first after the optional minus sign, which rules out "-" and ".5".
        if (pos_ == digits || s_[digits] < '0' || s_[digits] > '9')
            return false;
        const std::string number = s_.substr(start, pos_ - start);
        char *end = nullptr;
        value.number = std::strtod(number.c_str(), &end);
        value.type = JsonValue::Type::Number;
        // A number too large for a double, such as 1e999, becomes infinite and is refused.
        return end == number.c_str() + number.size() && std::isfinite(value.number);
    }

    // Writes one code point in one to four bytes, the first carrying the high bits and each later
    // one six more. U+00E9 gives C3 A9.
    static void appendUtf8(std::string &out, unsigned code)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    // Expects the position just after the u. On a bad digit it has already moved on, so a caller
    // that wants to try something else must restore the position.
    bool hex4(unsigned &code)
    {
        if (pos_ + 4 > s_.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[pos_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= unsigned(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // The position must be on the opening quote; on success it is left just after the closing one.
    bool parseString(std::string &out)
    {
        ++pos_;  // the opening quote
        while (pos_ < s_.size()) {
            const char c = s_[pos_++];
            if (c == '"')
                return true;
            // The cast matters where char is signed: without it the bytes of UTF-8 letters would
            // be negative and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size())
                return false;
            const char e = s_[pos_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code))
                    return false;
                if (code >= 0xD800 && code < 0xDC00) {
                    // A high surrogate counts only with its low half.
                    const std::size_t back = pos_;
                    unsigned low = 0;
                    if (pos_ + 1 < s_.size() && s_[pos_] == '\\' && s_[pos_ + 1] == 'u') {
                        pos_ += 2;
                        if (hex4(low) && low >= 0xDC00 && low < 0xE000) {
                            // Each half carries ten bits. D83D and DE00 give 10000 + F400 + 200 =
                            // 1F600 in hexadecimal. The break leaves the switch, so nothing more
                            // is appended for this pair.
                            appendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                            break;
                        }
                    }
                    pos_ = back;
                    code = 0xFFFD;
                } else if (code >= 0xDC00 && code < 0xE000) {
                    code = 0xFFFD;
                }
                appendUtf8(out, code);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    bool parseArray(JsonValue &value, int nesting)
    {
        value.type = JsonValue::Type::Array;
        ++pos_;
        skipSpace();
        // The empty array is settled before the loop, which demands a value on each round. That is
        // also why "[1,]" is refused.
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            JsonValue item;
            if (!parseValue(item, nesting + 1))
                return false;
            value.items.push_back(std::move(item));
            skipSpace();
            if (pos_ >= s_.size())
                return false;
            if (s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            if (s_[pos_++] != ',')
                return false;
        }
    }

    bool parseObject(JsonValue &value, int nesting)
    {
        value.type = JsonValue::Type::Object;
        ++pos_;
        skipSpace();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            skipSpace();
            std::string key;
            // The quote is tested first because parseString skips one character without looking at
            // it.
            if (pos_ >= s_.size() || s_[pos_] != '"' || !parseString(key))
                return false;
            skipSpace();
            if (pos_ >= s_.size() || s_[pos_++] != ':')
                return false;
            JsonValue member;
            if (!parseValue(member, nesting + 1))
                return false;
            // A repeated key is kept as a further member; find then returns the first.
            value.members.emplace_back(std::move(key), std::move(member));
            skipSpace();
            if (pos_ >= s_.size())
                return false;
            if (s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            if (s_[pos_++] != ',')
                return false;
        }
    }
};

}  // namespace

// The type is not tested: a parsed value that is not an object has no members, so the search ends
// with nullptr. The pointer leads into this value and lasts only as long as its members are left
// unchanged.
const JsonValue *JsonValue::find(const std::string &key) const
{
    for (const auto &member : members)
        if (member.first == key)
            return &member.second;
    return nullptr;
}

std::string JsonValue::stringAt(const std::string &key, const std::string &fallback) const
{
    const JsonValue *value = find(key);
    return value && value->type == Type::String ? value->text : fallback;
}

long long JsonValue::integerAt(const std::string &key, long long fallback) const
{
    const JsonValue *value = find(key);
    // Whole means without a fraction, however it was written: 1e3 gives 1000, while 2.5 gives the
    // fallback. The limit of 9e15 lies below 2^53, where doubles still hold every whole number
    // exactly, and keeps the cast within range.
    if (!value || value->type != Type::Number || value->number != std::floor(value->number)
        || std::fabs(value->number) > 9e15)
        return fallback;
    return static_cast<long long>(value->number);
}

std::optional<JsonValue> parseJson(const std::string &text)
{
    return Parser(text).document();
}

std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Compared as unsigned, bytes from 0x80 up are not taken for control characters and pass
        // through unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

}  // namespace hanoi
