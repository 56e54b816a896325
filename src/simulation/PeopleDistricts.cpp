#include "simulation/PeopleTables.h"

namespace sv::people {

const Table* districtPeople(std::int32_t) { return nullptr; }

}  // namespace sv::people
