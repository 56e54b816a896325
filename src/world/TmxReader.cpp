#include "world/TmxReader.h"

#include <pugixml.hpp>

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace sv {

namespace {

// Layer id ranges of the one numbering all map files share (0 is empty).
struct Range {
  const char* what;
  std::int32_t first;
  std::int32_t last;
};
constexpr Range kRanges[3] = {{"floor", 1, 480}, {"wall", 481, 928}, {"object", 929, 1248}};

bool attrIs(const pugi::xml_node& node, const char* name, std::string_view want) {
  const auto a = node.attribute(name);
  return a && std::string_view(a.value()) == want;
}

bool readIntAttr(const pugi::xml_node& node, const char* name, std::int64_t& v) {
  const auto a = node.attribute(name);
  if (!a) return false;
  const std::string_view s = a.value();
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool readLayer(const pugi::xml_node& layer, int index, TmxMap::Layer& cells, std::string& error) {
  const std::string which = "layer " + std::to_string(index + 1) + " (" + kRanges[index].what + ")";
  std::int64_t w = 0, h = 0;
  if (!readIntAttr(layer, "width", w) || !readIntAttr(layer, "height", h) || w != TOTALTILECOL ||
      h != TOTALTILEROW) {
    error = which + " is not " + std::to_string(TOTALTILECOL) + " x " + std::to_string(TOTALTILEROW);
    return false;
  }
  const auto data = layer.child("data");
  if (!data) {
    error = which + " has no data";
    return false;
  }
  if (!attrIs(data, "encoding", "csv") || data.attribute("compression")) {
    error = which + " is not CSV data";
    return false;
  }
  if (data.first_child() && data.first_child().type() == pugi::node_element) {
    error = which + " holds tile elements, not CSV data";
    return false;
  }
  const std::string_view text = data.text().get();
  std::size_t count = 0;
  std::size_t pos = 0;
  const std::size_t total = static_cast<std::size_t>(TOTALTILEROW) * TOTALTILECOL;
  while (true) {
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    if (pos >= text.size()) break;
    const std::size_t begin = pos;
    while (pos < text.size() && text[pos] != ',' && !isSpace(text[pos])) ++pos;
    const std::string_view value = text.substr(begin, pos - begin);
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    const bool comma = pos < text.size() && text[pos] == ',';
    if (comma) ++pos;
    if (value.empty()) {
      error = which + ": empty value after cell " + std::to_string(count);
      return false;
    }
    std::int64_t gid = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), gid);
    if (ec != std::errc() || p != value.data() + value.size()) {
      error = which + ": '" + std::string(value.substr(0, 16)) + "' is not a tile id";
      return false;
    }
    const Range& r = kRanges[index];
    if (gid != 0 && (gid < r.first || gid > r.last)) {
      error = which + ": id " + std::to_string(gid) + " at row " + std::to_string(count / TOTALTILECOL) +
              ", column " + std::to_string(count % TOTALTILECOL) + " is outside " + std::to_string(r.first) +
              "-" + std::to_string(r.last);
      return false;
    }
    if (count < total) cells[count / TOTALTILECOL][count % TOTALTILECOL] = static_cast<std::int32_t>(gid);
    ++count;
    if (!comma) {
      while (pos < text.size() && isSpace(text[pos])) ++pos;
      if (pos < text.size()) {
        error = which + ": missing comma after cell " + std::to_string(count - 1);
        return false;
      }
    }
  }
  if (count != total) {
    error = which + " has " + std::to_string(count) + " cells, needs " + std::to_string(total);
    return false;
  }
  return true;
}

}  // namespace

bool readTmx(std::string_view text, TmxMap& out, std::string& error) {
  out = TmxMap{};
  error.clear();
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
    return false;
  }
  const auto map = doc.document_element();
  if (std::string_view(map.name()) != "map") {
    error = "the root element is not a map";
    return false;
  }
  if (!attrIs(map, "orientation", "orthogonal")) {
    error = "the map is not orthogonal";
    return false;
  }
  std::int64_t w = 0, h = 0, tw = 0, th = 0;
  if (!readIntAttr(map, "width", w) || !readIntAttr(map, "height", h) || w != TOTALTILECOL ||
      h != TOTALTILEROW) {
    error = "the map is not " + std::to_string(TOTALTILECOL) + " x " + std::to_string(TOTALTILEROW) + " tiles";
    return false;
  }
  if (!readIntAttr(map, "tilewidth", tw) || !readIntAttr(map, "tileheight", th) || tw != TILEWIDTH ||
      th != TILEHEIGHT) {
    error = "the map's tiles are not " + std::to_string(TILEWIDTH) + " x " + std::to_string(TILEHEIGHT);
    return false;
  }
  if (attrIs(map, "infinite", "1")) {
    error = "the map is infinite";
    return false;
  }
  TmxMap result;
  for (const auto& ts : map.children("tileset")) {
    TmxTileset t;
    std::int64_t first = 0;
    if (!readIntAttr(ts, "firstgid", first) || first < 1 || first > 1248) {
      error = "a tileset has no valid firstgid";
      return false;
    }
    t.firstGid = static_cast<std::int32_t>(first);
    t.name = ts.attribute("name").value();
    t.image = ts.child("image") ? ts.child("image").attribute("source").value() : ts.attribute("source").value();
    result.tilesets.push_back(std::move(t));
  }
  // The first three layers are floor, walls and objects; later ones are not ours.
  int index = 0;
  for (const auto& layer : map.children("layer")) {
    if (index == 3) break;
    if (!readLayer(layer, index, result.layers[index], error)) return false;
    ++index;
  }
  if (index < 3) {
    error = "the map has " + std::to_string(index) + " tile layers, needs 3";
    return false;
  }
  out = std::move(result);
  return true;
}

bool readTmxFile(const std::string& path, TmxMap& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out = TmxMap{};
    error = path + ": cannot be read";
    log::line("map: " + error);
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  if (!readTmx(s.str(), out, error)) {
    error = path + ": " + error;
    log::line("map: " + error);
    return false;
  }
  return true;
}

}  // namespace sv
