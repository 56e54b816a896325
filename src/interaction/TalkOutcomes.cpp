// The outcome rows that start a conversation.
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"

namespace sv {

void SVGainwright::runConversationOutcome() {
  log::line("interaction: the conversation for target " + std::to_string(currentTarget) +
            " comes with the conversation screen");
}

}  // namespace sv
