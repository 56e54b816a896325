#include "simulation/PeopleTables.h"

namespace sv::people {

const Table* shopPeople(std::int32_t) { return nullptr; }

}  // namespace sv::people
