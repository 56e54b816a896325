#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {
namespace {

// The ten lists in load order: their file and the element each record is.
struct ListForm {
  const char* fileName;
  const char* recordName;
};

constexpr std::array<ListForm, 10> kListForms{{{"xml/Building.xml", "building"},
                                               {"xml/Item.xml", "item"},
                                               {"xml/UIText.xml", "UI"},
                                               {"xml/Layout.xml", "layout"},
                                               {"xml/LongText.xml", "UI"},
                                               {"xml/Journal.xml", "UI"},
                                               {"xml/Character.xml", "UI"},
                                               {"xml/Immersion.xml", "UI"},
                                               {"xml/Job.xml", "UI"},
                                               {"xml/Recipe.xml", "recipe"}}};

constexpr int kUnknownList = -1;

int listByFileName(const std::string& fileName) {
  for (std::size_t n = 0; n < kListForms.size(); ++n)
    if (fileName == kListForms[n].fileName) return static_cast<int>(n);
  return kUnknownList;
}

// One root element and nothing else at the top: pugixml takes several roots
// without complaint, but such a file is not one list.
bool isOneDocument(const pugi::xml_document& doc) {
  int roots = 0;
  for (const pugi::xml_node& node : doc.children()) {
    if (node.type() == pugi::node_element) ++roots;
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return false;
  }
  return roots == 1;
}

}  // namespace

// The slot of a list field, or -1 for a document that is none of the ten.
static int listSlot(const SVGainwright& game, const std::unique_ptr<pugi::xml_document>& doc) {
  const std::array<const std::unique_ptr<pugi::xml_document>*, 10> fields{
      &game.buildingXML, &game.itemXML,       &game.uiTextList,    &game.layoutList, &game.longTextList,
      &game.journalList, &game.characterList, &game.immersionList, &game.jobList,    &game.recipeXML};
  for (std::size_t n = 0; n < fields.size(); ++n)
    if (fields[n] == &doc) return static_cast<int>(n);
  return kUnknownList;
}

void SVGainwright::parseDataList(const std::string& text, std::unique_ptr<pugi::xml_document>& doc, int& total,
                                 const std::string& fileName) {
  const int slot = listSlot(*this, doc);
  const int form = slot != kUnknownList ? slot : listByFileName(fileName);
  if (slot != kUnknownList) dataRecords[static_cast<std::size_t>(slot)] = {};
  total = 0;
  doc.reset();

  auto parsed = std::make_unique<pugi::xml_document>();
  // As a fragment, so that stray text beside the root is kept and seen, not dropped.
  const pugi::xml_parse_result result =
      parsed->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment);
  if (!result || !isOneDocument(*parsed)) {
    log::line("Could not parse the XML " + fileName);
    runtime.damagedFiles.report(fileName);
    return;
  }
  if (form == kUnknownList) {
    // Without knowing the list we cannot tell its records from anything else.
    log::line("Could not parse the XML " + fileName + ": not one of the game's lists");
    return;
  }

  const char* recordName = kListForms[static_cast<std::size_t>(form)].recordName;
  std::vector<pugi::xml_node> records;
  for (const pugi::xml_node& record : parsed->document_element().children(recordName)) records.push_back(record);

  total = static_cast<int>(records.size());
  if (slot != kUnknownList) dataRecords[static_cast<std::size_t>(slot)] = {parsed.get(), std::move(records)};
  doc = std::move(parsed);
}

pugi::xml_node SVGainwright::dataRecord(const std::unique_ptr<pugi::xml_document>& list, int index) const {
  const int slot = listSlot(*this, list);
  if (slot == kUnknownList || index < 0 || !list) return {};
  // A document put in the field by other means has no index of ours.
  const DataRecordIndex& built = dataRecords[static_cast<std::size_t>(slot)];
  if (built.doc != list.get() || static_cast<std::size_t>(index) >= built.records.size()) return {};
  return built.records[static_cast<std::size_t>(index)];
}

}  // namespace sv
