// The opening days and hours of targetBuilding, from the building list.
#include <array>
#include <cstring>
#include <string>

#include "engine/AreaNames.h"
#include "engine/SVGainwright.h"
#include "platform/text/TextField.h"

namespace sv {

namespace {

// `value` is the hour as the building list spells it, `text` its half of the sentence, and `hour`
// the number kept for opening times.
struct HourText {
  const char* value;
  const char* text;
  int hour;
};

// The spelling is compared exactly, so "8" is found and "08" is not. An opening hour new to the
// building list needs a row here.
constexpr std::array<HourText, 7> kOpening{{{"0", "opens from 12:00 am to ", 0},
                                            {"6", "opens from 6:00 am to ", 6},
                                            {"8", "opens from 8:00 am to ", 8},
                                            {"9", "opens from 9:00 am to ", 9},
                                            {"10", "opens from 10:00 am to ", 10},
                                            {"16", "opens from 4:00 pm to ", 16},
                                            {"20", "opens from 8:00 pm to ", 20}}};
// Midnight is 24 rather than 0, which keeps it later than every opening hour above.
constexpr std::array<HourText, 4> kClosing{
    {{"16", "4:00 pm ", 16}, {"18", "6:00 pm ", 18}, {"22", "10:00 pm ", 22}, {"24", "12:00 am ", 24}}};

void setText(DisplayObject* clip, const char* child, const std::string& text) {
  if (!clip) return;
  if (auto* field = dynamic_cast<TextField*>(clip->findChild(child))) field->setText(text);
}

}  // namespace

// Looks up targetBuilding, which the caller must have set. The name and the lines are written on
// the map screen only, but buildingOpenHour and buildingCloseHour are updated on any panel.
void SVGainwright::writeBuildingDayHour() {
  const std::string name = areaConstantName(targetBuilding);
  const bool onMap = panel == MAPPANEL && mapPanel;
  const bool outdoors = myPlayer && myPlayer->building < BBEACHRESORT;
  DisplayObject* popup = onMap ? mapPanel->findChild("buildingPopup") : nullptr;
  // Outdoors the lines go into the popup, inside a building onto the map panel itself. Off the map
  // this is null and nothing is written.
  DisplayObject* header = onMap ? (outdoors ? popup : mapPanel.get()) : nullptr;

  // The name, on the map screen only.
  if (onMap && !name.empty()) {
    if (outdoors) {
      queryBuilding(name);
      std::string line = tempString1;
      const int job = myPlayer->job;
      // Each of these employers owns five consecutive job codes: job 7 lies in 6 to 10 and so
      // marks BLAWFIRM as the workplace.
      const bool employer = (targetBuilding == BADAGENCY && job >= 1 && job <= 5) ||
                            (targetBuilding == BLAWFIRM && job >= 6 && job <= 10) ||
                            (targetBuilding == BFASHIONFIRM && job >= 11 && job <= 15) ||
                            (targetBuilding == BMODELAGENCY && job >= 16 && job <= 20);
      if (myPlayer->home == targetBuilding) {
        queryJob("myHome");
        line += " " + tempString1;
      } else if (employer) {
        queryJob("myWork");
        line += " " + tempString1;
      }
      setText(popup, "buildingText", line);
    } else {
      queryBuilding(name);
      setText(mapPanel.get(), "buildingText", tempString1);
    }
  }

  // The hours: every record in file order, so a later duplicate wins.
  bool found = false;
  // The counter is not local to this function, so whatever the loop calls must leave `i` alone.
  for (i = 0; i < totalBuilding; ++i) {
    const pugi::xml_node record = dataRecord(buildingXML, i);
    // A missing ID reads as an empty string, which an empty name would match; hence the separate
    // test.
    if (name.empty() || std::strcmp(record.child("ID").child_value(), name.c_str()) != 0) continue;
    found = true;
    const std::string day = record.child("openDay").child_value();
    const std::string open = record.child("openHour").child_value();
    const std::string close = record.child("closeHour").child_value();
    if (day == "OPENEVERYDAY" || day == "OPENWEEKDAY") {
      queryJob(day == "OPENEVERYDAY" ? "eDayID" : "wDayID");
      tempString2 = tempString1;
    }
    for (const HourText& h : kOpening)
      if (open == h.value) {
        tempString3 = h.text;
        buildingOpenHour = h.hour;
      }
    for (const HourText& h : kClosing)
      if (close == h.value) {
        tempString4 = h.text;
        buildingCloseHour = h.hour;
      }
  }
  // Without a matching record the strings still belong to an earlier lookup, so they are not
  // shown.
  if (found && header) {
    setText(header, "dayText", tempString2);
    // A place that never closes says so rather than "from 12:00 am to 12:00 am".
    if (buildingOpenHour == 0 && buildingCloseHour == 24) {
      // The day text is kept aside and put back, so tempString2 holds it afterwards whatever the
      // lookup does to the shared strings.
      const std::string days = tempString2;
      tempString1.clear();
      queryUIText("openDayNight");
      setText(header, "hourText", tempString1);
      tempString2 = days;
    } else {
      // The two halves join without a separator, as the opening text ends in a space: "opens from
      // 9:00 am to " and "6:00 pm ".
      setText(header, "hourText", tempString3 + tempString4);
    }
  }
}

}  // namespace sv
