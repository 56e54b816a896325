#include "simulation/PeopleTables.h"

namespace sv::people {

const Table* officePeople(std::int32_t) { return nullptr; }

}  // namespace sv::people
