#pragma once
// Internals of the screens module: reading one of our XML files and the
// values in its attributes. Every complaint names the file, the line and the
// element, so a content author can find it from the log alone.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace sv::screens_detail {

// "#RRGGBB" (either case) as an opaque 0xffRRGGBB.
std::optional<std::uint32_t> parseColor(std::string_view text);
// A finite decimal number, nothing else around it.
std::optional<double> parseNumber(std::string_view text);
// A whole number (no fraction, no exponent).
std::optional<int> parseInt(std::string_view text);
// "true"/"false", "1"/"0", "yes"/"no".
std::optional<bool> parseBool(std::string_view text);

// Replaces the alpha of an 0xAARRGGBB colour with `unit` (0..1) of 255.
std::uint32_t withAlpha(std::uint32_t argb, double unit);

// One XML file held in memory, so that element offsets turn into lines.
class XmlFile {
 public:
  // Reads and parses; false (with the reason in `error`) when the file is
  // missing, unreadable or not well-formed.
  bool load(const std::string& path, std::string& error);

  const pugi::xml_document& document() const { return doc_; }
  // The single top-level element, or an empty node (and `error`) if there is
  // none or more than one.
  pugi::xml_node root(std::string& error) const;

  const std::string& fileName() const { return fileName_; }
  int lineOf(const pugi::xml_node& node) const;
  // "MainMenuPanel.xml line 12 <text name="versionText">"
  std::string where(const pugi::xml_node& node) const;

 private:
  std::string fileName_;
  std::string text_;
  pugi::xml_document doc_;
};

// Reads the attributes of one element. A value that does not parse or is out
// of range is logged and the caller's default stays. finish() logs the
// attributes that nobody asked for, which are usually typing mistakes.
class AttributeReader {
 public:
  AttributeReader(const XmlFile& file, pugi::xml_node node) : file_(file), node_(node) {}

  bool has(const char* attr) const;
  // Raw text; marks the attribute as known.
  std::optional<std::string> text(const char* attr);

  void number(const char* attr, double& value, double lo, double hi);
  void integer(const char* attr, int& value, int lo, int hi);
  void integer(const char* attr, std::optional<int>& value, int lo, int hi);
  void flag(const char* attr, bool& value);
  void flag(const char* attr, std::optional<bool>& value);
  // Keeps the alpha already in `value`: a colour attribute says RGB only.
  void color(const char* attr, std::uint32_t& value);
  // A 0..1 opacity written into the alpha of `value`.
  void opacity(const char* attr, std::uint32_t& value);

  // Logs one line about this element.
  void complain(const std::string& what) const;
  void finish() const;

 private:
  const XmlFile& file_;
  pugi::xml_node node_;
  std::set<std::string, std::less<>> asked_;
};

}  // namespace sv::screens_detail
