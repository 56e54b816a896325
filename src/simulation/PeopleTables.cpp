/*
 * Asks each family of areas in turn and returns the first table found, otherwise null.
 */
#include "simulation/PeopleTables.h"

namespace sv::people {

const Table* peopleTable(std::int32_t area) {
  for (const Table* (*family)(std::int32_t) :
       {districtPeople, shopPeople, clubPeople, schoolHomePeople, officePeople})
    if (const Table* table = family(area)) return table;
  return nullptr;
}

}  // namespace sv::people
