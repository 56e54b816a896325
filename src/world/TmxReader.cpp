#include "world/TmxReader.h"

#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "world/SheetGeometry.h"

namespace sv {

namespace {

// Layer id ranges of the one numbering all map files share (0 is empty).
struct Range {
  const char* what;
  std::int32_t first;
  std::int32_t last;
};
constexpr Range kRanges[3] = {{"floor", sheets::kFloorFirst, sheets::kFloorLast},
                              {"wall", sheets::kWallFirst, sheets::kWallLast},
                              {"object", sheets::kObjectFirst, sheets::kObjectLast}};

bool readIntAttr(const pugi::xml_node& node, const char* name, std::int64_t& v) {
  const auto a = node.attribute(name);
  if (!a) return false;
  const std::string_view s = a.value();
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Why a layer whose text is not CSV is refused, from what its data element says.
std::string notCsv(const pugi::xml_node& data) {
  std::string how;
  if (const auto e = data.attribute("encoding")) how = std::string("encoding ") + e.value();
  if (const auto c = data.attribute("compression"))
    how += (how.empty() ? "" : ", ") + std::string("compression ") + c.value();
  return how.empty() ? "" : " is not CSV data (" + how + ")";
}

// The data text, trimmed, is split into lines at CR LF, LF or CR; line r is
// row r, and value c of it (split at commas) is column c. Rows and values
// past the grid are not read, so the comma that ends a line costs nothing.
bool readLayer(const pugi::xml_node& layer, int index, TmxMap::Layer& cells, std::string& error) {
  const std::string which = "layer " + std::to_string(index + 1) + " (" + kRanges[index].what + ")";
  const auto data = layer.child("data");
  if (!data) {
    error = which + " has no data";
    return false;
  }
  if (data.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; })) {
    error = which + " holds tile elements, not CSV data";
    return false;
  }
  std::string_view text = trimmed(data.text().get());
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() < static_cast<std::size_t>(TOTALTILEROW)) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  if (lines.size() < static_cast<std::size_t>(TOTALTILEROW)) {
    const bool saysCsv =
        data.attribute("encoding").value() == std::string_view("csv") && !data.attribute("compression");
    const std::string why = notCsv(data);
    error = which + (why.empty() || saysCsv
                         ? " has " + std::to_string(lines.size()) + " lines, needs " + std::to_string(TOTALTILEROW)
                         : why);
    return false;
  }
  const Range& r = kRanges[index];
  for (int row = 0; row < TOTALTILEROW; ++row) {
    std::string_view line = lines[static_cast<std::size_t>(row)];
    const std::string at = std::to_string(row);
    if (trimmed(line).empty()) {
      error = which + ": row " + at + " is empty";
      return false;
    }
    for (int col = 0; col < TOTALTILECOL; ++col) {
      const std::string where = "row " + at + ", column " + std::to_string(col);
      const std::size_t comma = line.find(',');
      const std::string_view value = trimmed(line.substr(0, comma));
      const bool last = comma == std::string_view::npos;
      if (!last) line.remove_prefix(comma + 1);
      if (value.empty() && !last) {
        error = which + ": empty value at " + where;
        return false;
      }
      if (value.empty() || (last && col + 1 < TOTALTILECOL)) {  // a closing comma leaves one empty value
        const int count = value.empty() ? col : col + 1;
        error =
            which + ": row " + at + " has " + std::to_string(count) + " values, needs " + std::to_string(TOTALTILECOL);
        return false;
      }
      std::int64_t gid = 0;
      auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), gid);
      if (ec != std::errc() || p != value.data() + value.size()) {
        error = which + ": '" + std::string(value.substr(0, 16)) + "' at " + where + " is not a tile id";
        return false;
      }
      if (gid != 0 && (gid < r.first || gid > r.last)) {
        error = which + ": id " + std::to_string(gid) + " at " + where + " is outside " + std::to_string(r.first) +
                "-" + std::to_string(r.last);
        return false;
      }
      cells[row][col] = static_cast<std::int32_t>(gid);
    }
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
  // Of the document only the first three layers are read; the map's
  // attributes and the tilesets are the editor's. Tilesets are kept for the
  // content audit, which checks that their pictures exist.
  const auto map = doc.document_element();
  TmxMap result;
  for (const auto& ts : map.children("tileset")) {
    TmxTileset t;
    std::int64_t first = 0;
    if (!readIntAttr(ts, "firstgid", first) || first < sheets::kFloorFirst || first > sheets::kObjectLast) continue;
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
