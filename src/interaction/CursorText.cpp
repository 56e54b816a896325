// The cursor's status line and the money in it.
#include <cstdint>
#include <string>

#include "engine/SVGainwright.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace sv {

void SVGainwright::writeCursorStatus(const std::string& amount) {
  // The finder emptied tempString1 before its lookup, so a text missing from
  // the list shows as nothing rather than as whatever was looked up last.
  if (tempString1.empty()) log::line("cursor: the status text is missing from the UI text list");
  if (!dashboardPanel) return;
  auto* status = dynamic_cast<TextField*>(dashboardPanel->findChild("statusText"));
  if (!status) return;
  status->setText(amount.empty() ? tempString1 : tempString1 + amount + ".");
}

std::string SVGainwright::dollarText(std::int64_t cents) {
  const bool negative = cents < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
  const std::uint64_t rest = magnitude % 100;
  text += '.';
  text += static_cast<char>('0' + rest / 10);
  text += static_cast<char>('0' + rest % 10);
  return text;
}

}  // namespace sv
