// Reads a list and fills a panel: pugixml's child("ID") is not a screen child.
#include <pugixml.hpp>

inline void fill(sv::Runtime& rt, const pugi::xml_node& record) {
  auto clip = rt.screens.createClip("FixturePanel");
  (void)record.child("ID");
  clip->child("slot1");
}
