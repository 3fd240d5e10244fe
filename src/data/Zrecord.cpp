#include "data/Zrecord.h"

#include <charconv>
#include <malloc.h>

#include <cmath>

namespace {

using simdjson::error_code;
using simdjson::ondemand::json_type;
using simdjson::ondemand::number_type;
using simdjson::ondemand::value;

// A JSON number or a decimal text, reduced to what the conversions need.
struct Num {
  enum Kind { Int, Uint, Real } kind = Int;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
  std::string_view raw;  ///< the number as written, when it is too large for a double

  static Num ofInt(int64_t v) {
    Num n;
    n.i = v;
    return n;
  }
  static Num ofUint(uint64_t v) {
    Num n;
    n.kind = Uint;
    n.u = v;
    return n;
  }
  static Num ofReal(double v) {
    Num n;
    n.kind = Real;
    n.d = v;
    return n;
  }
};

// The low 32 bits of a number cut toward zero: the value modulo 2^32.
uint32_t wrap(const Num& n) {
  switch (n.kind) {
    case Num::Int: return static_cast<uint32_t>(n.i);
    case Num::Uint: return static_cast<uint32_t>(n.u);
    case Num::Real: break;
  }
  if (!std::isfinite(n.d)) return 0;
  double m = std::fmod(std::trunc(n.d), 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<uint32_t>(m);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Reads a whole text as a decimal number (surrounding blanks allowed); false when it is no number.
bool parseDecimal(std::string_view s, Num& out) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return false;
  }
  if (s.empty()) return false;
  // Only digits, one sign, a point and an exponent: from_chars alone would also take "inf" and "nan".
  bool digit = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') digit = true;
    else if (c != '-' && c != '+' && c != '.' && c != 'e' && c != 'E') return false;
  }
  if (!digit) return false;
  const char* end = s.data() + s.size();
  int64_t i = 0;
  auto ri = std::from_chars(s.data(), end, i);
  if (ri.ec == std::errc() && ri.ptr == end) {
    out = Num::ofInt(i);
    return true;
  }
  double d = 0;
  auto rd = std::from_chars(s.data(), end, d, std::chars_format::general);
  if (rd.ptr != end) return false;
  if (rd.ec == std::errc::result_out_of_range) d = (s.front() == '-') ? -HUGE_VAL : HUGE_VAL;
  else if (rd.ec != std::errc()) return false;
  out = Num::ofReal(d);
  return true;
}

// True when s is a number by the JSON grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view s) {
  size_t i = 0;
  auto digits = [&] {
    size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > start;
  };
  if (i < s.size() && s[i] == '-') ++i;
  if (i < s.size() && s[i] == '0') ++i;
  else if (!digits()) return false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == s.size();
}

// Reads a JSON number of any size. The common case, an integer that fits 64 bits, is tried first; a failed
// attempt leaves the value unread, so the next kind can be tried. Numbers that neither 64 bits nor a double
// hold (an integer of 25 digits, 1e999) are read from their raw text.
error_code readNumber(value& v, Num& out) {
  int64_t i = 0;
  if (v.get_int64().get(i) == simdjson::SUCCESS) {
    out = Num::ofInt(i);
    return simdjson::SUCCESS;
  }
  uint64_t u = 0;
  if (v.get_uint64().get(u) == simdjson::SUCCESS) {
    out = Num::ofUint(u);
    return simdjson::SUCCESS;
  }
  double d = 0;
  if (v.get_double().get(d) == simdjson::SUCCESS) {
    out = Num::ofReal(d);
    return simdjson::SUCCESS;
  }
  std::string_view raw = v.raw_json_token();
  while (!raw.empty() && isSpace(raw.back())) raw.remove_suffix(1);
  // The raw text has not been checked by the parser: a number the JSON grammar refuses ("01", "+5") makes
  // the table invalid.
  if (!isJsonNumber(raw) || !parseDecimal(raw, out)) return simdjson::NUMBER_ERROR;
  out.raw = raw;
  return simdjson::SUCCESS;
}

// Checks that an atom the type test took for null is the literal null.
error_code checkNull(value& v) {
  bool isNull = false;
  if (auto e = v.is_null().get(isNull)) return e;
  return isNull ? simdjson::SUCCESS : simdjson::N_ATOM_ERROR;
}

error_code toBits(value& v, uint32_t& out) {
  json_type type;
  if (auto e = v.type().get(type)) return e;
  switch (type) {
    case json_type::number: {
      Num n;
      if (auto e = readNumber(v, n)) return e;
      out = wrap(n);
      return simdjson::SUCCESS;
    }
    case json_type::string: {
      std::string_view s;
      if (auto e = v.get_string().get(s)) return e;
      out = Zconvert::textToBits(s);
      return simdjson::SUCCESS;
    }
    case json_type::boolean: {
      bool b = false;
      if (auto e = v.get_bool().get(b)) return e;
      out = b ? 1 : 0;
      return simdjson::SUCCESS;
    }
    case json_type::null: out = 0; return checkNull(v);
    case json_type::array:
    case json_type::object:
      // Left unread: the row's iteration skips it.
      out = 0;
      return simdjson::SUCCESS;
  }
  out = 0;
  return simdjson::SUCCESS;
}

std::string numberText(const Num& n) {
  switch (n.kind) {
    case Num::Int: return std::to_string(n.i);
    case Num::Uint: return std::to_string(n.u);
    case Num::Real: break;
  }
  if (!std::isfinite(n.d)) return std::string(n.raw);
  if (n.d == 0) return "0";  // also for -0
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, n.d);
  return std::string(buf, r.ptr);
}

}  // namespace

uint32_t Zconvert::textToBits(std::string_view s) {
  Num n;
  if (!parseDecimal(s, n)) return 0;
  return wrap(n);
}

error_code Zconvert::toInt(value& v, int32_t& out) {
  uint32_t bits = 0;
  auto e = toBits(v, bits);
  out = static_cast<int32_t>(bits);
  return e;
}

error_code Zconvert::toUint(value& v, uint32_t& out) { return toBits(v, out); }

error_code Zconvert::toText(value& v, std::string& out) {
  json_type type;
  if (auto e = v.type().get(type)) return e;
  switch (type) {
    case json_type::string: {
      std::string_view s;
      if (auto e = v.get_string().get(s)) return e;
      out.assign(s);  // the parser's buffer dies with the parse: keep a copy
      return simdjson::SUCCESS;
    }
    case json_type::number: {
      Num n;
      if (auto e = readNumber(v, n)) return e;
      out = numberText(n);
      return simdjson::SUCCESS;
    }
    case json_type::boolean: {
      bool b = false;
      if (auto e = v.get_bool().get(b)) return e;
      out = b ? "true" : "false";
      return simdjson::SUCCESS;
    }
    case json_type::null: out.clear(); return checkNull(v);
    case json_type::array:
    case json_type::object: out.clear(); return simdjson::SUCCESS;
  }
  out.clear();
  return simdjson::SUCCESS;
}

bool Zrow::hasEscape(simdjson::ondemand::raw_json_string raw) {
  // The text is a valid JSON string here: it ends at the first quote that no backslash escapes.
  for (const char* p = raw.raw(); *p != '"'; ++p)
    if (*p == '\\') return true;
  return false;
}

simdjson::ondemand::parser& ZtableReader::parser() {
  static simdjson::ondemand::parser p;
  return p;
}

void ZtableReader::shrinkParser() {
  // Small tables keep reusing the buffers; past this the next table pays for a fresh allocation.
  constexpr std::size_t KEPT_CAPACITY = std::size_t{1} << 20;
  if (parser().capacity() <= KEPT_CAPACITY) return;
  parser() = simdjson::ondemand::parser();
  // The allocator would keep the freed space for itself; the tables are read once, so give it back now.
  malloc_trim(0);
}

bool ZtableReader::open(std::string_view text, simdjson::padded_string& buf, simdjson::ondemand::document& doc,
                        simdjson::ondemand::array& arr) {
  // A byte-order mark is not part of the JSON.
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  buf = simdjson::padded_string(text);
  if (parser().iterate(buf).get(doc)) return false;
  return doc.get_array().get(arr) == simdjson::SUCCESS;
}
