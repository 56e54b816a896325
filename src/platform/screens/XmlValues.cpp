/*
 * Loads XML files and turns attribute text into checked values for layouts and themes. XmlFile
 * keeps the raw text beside the parsed document, so that messages can give line numbers. The parse
 * functions return an empty optional for text they cannot use; AttributeReader then logs the place
 * and leaves the caller's value as it was. It also remembers the names it was asked for, and
 * finish() has to come last because it reports the others as unknown.
 */
#include "platform/screens/XmlValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/DamagedFiles.h"
#include "platform/core/Log.h"
#include "platform/picture/Picture.h"

namespace sv::screens_detail {
namespace {

// The result is a view into the caller's characters, which have to outlive it.
std::string_view trimmed(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Changes only A to Z, so the result does not depend on the locale.
std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

// Whole numbers as they were written, fractions to three places.
std::string formatted(double v) {
  // Whole values bypass the stream, which at this precision would print a limit of 100000 as
  // 1e+05. The 1e15 bound keeps the cast within long long.
  if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  std::ostringstream out;
  out.precision(3);
  out << v;
  return out.str();
}

std::string hexColor(std::uint32_t argb) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "#";
  // Starts at bit 20, the top digit of red, and so leaves out alpha: 0xFF125F78 becomes #125F78.
  for (int shift = 20; shift >= 0; shift -= 4) out += kDigits[(argb >> shift) & 0xf];
  return out;
}

}  // namespace

// Takes exactly a # and six hex digits in either case, so a short form such as #FFF is refused.
// The result is opaque: #125F78 gives 0xFF125F78.
std::optional<std::uint32_t> parseColor(std::string_view text) {
  text = trimmed(text);
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  for (char c : text.substr(1)) {
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    rgb = (rgb << 4) | digit;
  }
  return 0xff000000u | rgb;
}

std::optional<double> parseNumber(std::string_view text) {
  text = trimmed(text);
  // from_chars does not accept a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end check refuses trailing characters, as in 12px, and isfinite refuses inf and nan, which
  // from_chars reads as numbers.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Refuses 3.5, because reading stops at the point, and numbers too large for int, which from_chars
// reports as out of range.
std::optional<int> parseInt(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<bool> parseBool(std::string_view text) {
  const std::string s = lowered(trimmed(text));
  if (s == "true" || s == "1" || s == "yes") return true;
  if (s == "false" || s == "0" || s == "no") return false;
  return std::nullopt;
}

// Replaces the top byte and keeps the colour. The fraction is clamped and then rounded: 0.5 * 255
// = 127.5 gives 128, or 0x80.
std::uint32_t withAlpha(std::uint32_t argb, double unit) {
  const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
  return (a << 24) | (argb & 0x00ffffffu);
}

// --- XmlFile ---

bool XmlFile::load(const std::string& path, std::string& error) {
  fileName_ = std::filesystem::path(path).filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::error_code ec;
  // The size is tested before the contents are read into memory. When the size cannot be
  // determined, ec is set and the test is passed over.
  if (const std::string tooLarge = shippedSizeProblem(std::filesystem::file_size(path, ec)); !ec && !tooLarge.empty()) {
    error = fileName_ + ": " + tooLarge;
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text_ = buffer.str();
  // load_buffer parses a copy, so text_ keeps its bytes and line breaks unchanged for counting
  // lines.
  const pugi::xml_parse_result result = doc_.load_buffer(text_.data(), text_.size());
  if (!result) {
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0));
    error = fileName_ + " line " +
            std::to_string(1 + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(
                                                                           std::min(offset, text_.size())),
                                          '\n')) +
            ": " + result.description();
    return false;
  }
  return true;
}

// Finds the one top-level element, passing over other nodes. Failure gives an empty node and sets
// error; success leaves error untouched.
pugi::xml_node XmlFile::root(std::string& error) const {
  pugi::xml_node found;
  for (pugi::xml_node n : doc_.children()) {
    if (n.type() != pugi::node_element) continue;
    if (found) {
      error = fileName_ + " line " + std::to_string(lineOf(n)) + ": a second top-level element <" + n.name() + ">";
      return {};
    }
    found = n;
  }
  if (!found) error = fileName_ + ": no element in the file";
  return found;
}

int XmlFile::lineOf(const pugi::xml_node& node) const {
  const std::ptrdiff_t offset = node.offset_debug();
  if (offset < 0) return 0;
  const auto end = text_.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text_.size()));
  return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
}

std::string XmlFile::where(const pugi::xml_node& node) const {
  std::string out = fileName_ + " line " + std::to_string(lineOf(node)) + " <" + node.name();
  if (const pugi::xml_attribute n = node.attribute("name")) out += " name=\"" + std::string(n.value()) + "\"";
  if (const pugi::xml_attribute s = node.attribute("style")) out += " style=\"" + std::string(s.value()) + "\"";
  return out + ">";
}

// --- AttributeReader ---

bool AttributeReader::has(const char* attr) const { return static_cast<bool>(node_.attribute(attr)); }

// The typed readers below go through here, which records the name as known even when the attribute
// is absent.
std::optional<std::string> AttributeReader::text(const char* attr) {
  asked_.insert(attr);
  const pugi::xml_attribute a = node_.attribute(attr);
  if (!a) return std::nullopt;
  return std::string(a.value());
}

void AttributeReader::complain(const std::string& what) const {
  log::line("screens: " + file_.where(node_) + ": " + what);
}

// A number out of range is refused, not clamped: alpha="1.5" with a limit of 1 leaves value as it
// was.
void AttributeReader::number(const char* attr, double& value, double lo, double hi) {
  const auto raw = text(attr);
  if (!raw) return;
  const auto v = parseNumber(*raw);
  if (!v || *v < lo || *v > hi) {
    complain(std::string(attr) + "=\"" + *raw + "\" is not a number from " + formatted(lo) + " to " + formatted(hi) +
             ", using " + formatted(value));
    return;
  }
  value = *v;
}

// Goes through the optional form, so the message can name the current value. That form never
// empties the optional, so the dereference holds.
void AttributeReader::integer(const char* attr, int& value, int lo, int hi) {
  std::optional<int> v = value;
  integer(attr, v, lo, hi);
  value = *v;
}

// An empty value stays empty when the attribute is absent or bad, which lets the caller tell a
// missing size from 0.
void AttributeReader::integer(const char* attr, std::optional<int>& value, int lo, int hi) {
  const auto raw = text(attr);
  if (!raw) return;
  const auto v = parseInt(*raw);
  if (!v || *v < lo || *v > hi) {
    complain(std::string(attr) + "=\"" + *raw + "\" is not a whole number from " + std::to_string(lo) + " to " +
             std::to_string(hi) + ", using " + (value ? std::to_string(*value) : std::string("the default")));
    return;
  }
  value = *v;
}

void AttributeReader::flag(const char* attr, bool& value) {
  std::optional<bool> v = value;
  flag(attr, v);
  value = *v;
}

void AttributeReader::flag(const char* attr, std::optional<bool>& value) {
  const auto raw = text(attr);
  if (!raw) return;
  const auto v = parseBool(*raw);
  if (!v) {
    complain(std::string(attr) + "=\"" + *raw + "\" is not true or false, using " +
             (value ? (*value ? "true" : "false") : "the default"));
    return;
  }
  value = *v;
}

void AttributeReader::color(const char* attr, std::uint32_t& value) {
  const auto raw = text(attr);
  if (!raw) return;
  const auto v = parseColor(*raw);
  if (!v) {
    complain(std::string(attr) + "=\"" + *raw + "\" is not a #RRGGBB colour, using " + hexColor(value));
    return;
  }
  // Keeps the opacity already there: 0xF2F4EFE4 with #FFFFFF becomes 0xF2FFFFFF.
  value = (value & 0xff000000u) | (*v & 0x00ffffffu);
}

void AttributeReader::opacity(const char* attr, std::uint32_t& value) {
  // Starts from the present alpha as a fraction, so an absent or bad attribute rounds back to the
  // same byte: 242 / 255 * 255 gives 242 again.
  double unit = alphaOf(value) / 255.0;
  number(attr, unit, 0.0, 1.0);
  value = withAlpha(value, unit);
}

void AttributeReader::finish() const {
  for (pugi::xml_attribute a : node_.attributes()) {
    if (!asked_.contains(std::string_view(a.name())))
      complain("unknown attribute " + std::string(a.name()) + ", ignored");
  }
}

}  // namespace sv::screens_detail
