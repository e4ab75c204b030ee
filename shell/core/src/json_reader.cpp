/*
 * Checks a whole text against the JSON grammar and returns the members of its outermost object.
 * read_json_object refuses malformed UTF-8 first, then hands the text to a recursive-descent
 * reader whose methods share one cursor, at_. Nested objects and arrays are walked for syntax but
 * not built: a member keeps its kind, its exact source text and, for strings, the unescaped value.
 * A method that returns false has already recorded a reason, so callers just pass the failure up.
 */
#include "core/json_reader.h"

#include <optional>

#include "core/utf8.h"

namespace orvalis {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<std::vector<JsonMember>> top_level_object() {
    skip_whitespace();
    if (peek() != '{') return fail("expected an object");
    std::vector<JsonMember> members;
    if (!object(1, &members)) return std::nullopt;
    skip_whitespace();
    // The cursor stands on the first extra character here, so the reported offset points at it.
    if (at_ < text_.size()) return fail("unexpected text after the object");
    return members;
  }

  const std::string& error() const { return error_; }

 private:
  std::nullopt_t fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason) + " at offset " + std::to_string(at_);
    return std::nullopt;
  }
  bool fail_bool(std::string reason) {
    fail(std::move(reason));
    return false;
  }

  // A NUL byte in the text looks the same as the end, so loops and consume() test at_end() as
  // well.
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool at_end() const { return at_ >= text_.size(); }

  void skip_whitespace() {
    while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++at_;
  }

  bool consume(char c) {
    if (at_end() || peek() != c) return false;
    ++at_;
    return true;
  }

  bool literal(std::string_view word) {
    // substr shortens at the end of the text, so a cut-off "tru" compares unequal instead of
    // reading past it. What follows the word is left to the caller: "truex" fails at the "x".
    if (text_.substr(at_, word.size()) != word) return fail_bool("invalid literal");
    at_ += word.size();
    return true;
  }

  bool digits() {
    const std::size_t start = at_;
    while (!at_end() && peek() >= '0' && peek() <= '9') ++at_;
    return at_ > start;
  }

  // Checks the form without computing a value. After a leading 0 no more digits are taken, so in
  // "01" the 1 remains and the enclosing object or array refuses it for lack of a separator.
  bool number() {
    consume('-');
    if (consume('0')) {
      // no leading zeros
    } else if (!at_end() && peek() >= '1' && peek() <= '9') {
      digits();
    } else {
      return fail_bool("invalid number");
    }
    if (consume('.') && !digits()) return fail_bool("invalid fraction");
    if (consume('e') || consume('E')) {
      if (!consume('+')) consume('-');
      if (!digits()) return fail_bool("invalid exponent");
    }
    return true;
  }

  bool hex4(char32_t* value) {
    // This one test covers the four unchecked reads of text_ below.
    if (at_ + 4 > text_.size()) return fail_bool("truncated \\u escape");
    char32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<char32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<char32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<char32_t>(c - 'A' + 10);
      else return fail_bool("invalid \\u escape");
    }
    *value = v;
    return true;
  }

  // A \u escape, joining a surrogate pair; a lone surrogate is refused
  // because it names no character.
  bool unicode_escape(std::string* out) {
    char32_t cp = 0;
    if (!hex4(&cp)) return false;
    // A low half is valid only after a high half, and that case consumes it further down.
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail_bool("lone low surrogate");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      char32_t low = 0;
      if (!consume('\\') || !consume('u') || !hex4(&low)) return fail_bool("unpaired high surrogate");
      if (low < 0xDC00 || low > 0xDFFF) return fail_bool("unpaired high surrogate");
      // Each half carries ten bits. For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(*out, cp);
    return true;
  }

  // Entered with the cursor just past the backslash.
  bool escape(std::string* out) {
    if (at_end()) return fail_bool("truncated escape");
    const char c = text_[at_++];
    switch (c) {
      case '"': *out += '"'; return true;
      case '\\': *out += '\\'; return true;
      case '/': *out += '/'; return true;
      case 'b': *out += '\b'; return true;
      case 'f': *out += '\f'; return true;
      case 'n': *out += '\n'; return true;
      case 'r': *out += '\r'; return true;
      case 't': *out += '\t'; return true;
      case 'u': return unicode_escape(out);
      default: return fail_bool("invalid escape");
    }
  }

  bool string(std::string* out) {
    if (!consume('"')) return fail_bool("expected a string");
    while (true) {
      if (at_end()) return fail_bool("unterminated string");
      const char c = text_[at_++];
      if (c == '"') return true;
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and non-ASCII
      // text would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return fail_bool("control character in string");
      if (c == '\\') {
        if (!escape(out)) return false;
      } else {
        *out += c;
      }
    }
  }

  // The caller has already seen the "[". A trailing comma fails because value() then meets "]",
  // which starts no value.
  bool array(int depth) {
    ++at_;  // '['
    skip_whitespace();
    if (consume(']')) return true;
    while (true) {
      skip_whitespace();
      if (!value(depth, nullptr, nullptr)) return false;
      skip_whitespace();
      if (consume(']')) return true;
      if (!consume(',')) return fail_bool("expected ',' or ']'");
    }
  }

  // Members are appended in source order and a repeated key is kept twice. Nested objects pass
  // null for members, so theirs are checked and dropped.
  bool object(int depth, std::vector<JsonMember>* members) {
    ++at_;  // '{'
    skip_whitespace();
    if (consume('}')) return true;
    while (true) {
      skip_whitespace();
      JsonMember member;
      if (!string(&member.key)) return false;
      skip_whitespace();
      if (!consume(':')) return fail_bool("expected ':'");
      skip_whitespace();
      const std::size_t start = at_;
      if (!value(depth, &member.kind, &member.string_value)) return false;
      // Whitespace was skipped before start was taken and is not yet skipped after the value, so
      // raw has none around it.
      member.raw = text_.substr(start, at_ - start);
      if (members) members->push_back(std::move(member));
      skip_whitespace();
      if (consume('}')) return true;
      if (!consume(',')) return fail_bool("expected ',' or '}'");
    }
  }

  bool value(int depth, JsonKind* kind, std::string* string_value) {
    JsonKind k = JsonKind::Null;
    bool ok = false;
    switch (peek()) {
      case '{':
      case '[':
        // The outermost object is level 1, so containers are accepted down to level kJsonMaxDepth.
        // This bounds the recursion, and with it the stack that hostile or broken input can use.
        if (depth >= kJsonMaxDepth) return fail_bool("nested too deeply");
        // The kind must be settled before the call below, which moves the cursor off the bracket.
        k = peek() == '{' ? JsonKind::Object : JsonKind::Array;
        ok = k == JsonKind::Object ? object(depth + 1, nullptr) : array(depth + 1);
        break;
      case '"': {
        std::string scratch;
        k = JsonKind::String;
        // Array elements have no place for their text, yet the string must still be parsed to find
        // its end.
        ok = string(string_value ? string_value : &scratch);
        break;
      }
      case 't':
        k = JsonKind::Boolean;
        ok = literal("true");
        break;
      case 'f':
        k = JsonKind::Boolean;
        ok = literal("false");
        break;
      case 'n':
        k = JsonKind::Null;
        ok = literal("null");
        break;
      default:
        // The '\0' that peek() gives at the end of the text is refused here too, so a missing
        // value is an error.
        if (peek() != '-' && (peek() < '0' || peek() > '9')) return fail_bool("unexpected character");
        k = JsonKind::Number;
        ok = number();
        break;
    }
    if (ok && kind) *kind = k;
    return ok;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace

Result<std::vector<JsonMember>> read_json_object(std::string_view text) {
  // string() copies bytes from 0x80 up without looking at them, so keys and values are valid UTF-8
  // only because of this check.
  if (!is_valid_utf8(text)) return Error{"text is not UTF-8"};
  Reader reader(text);
  auto members = reader.top_level_object();
  if (!members) return Error{reader.error()};
  // Without the move the vector would be copied out of the optional.
  return std::move(*members);
}

}  // namespace orvalis
