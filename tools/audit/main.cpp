// content_audit --src SRC --assets ASSETS
// Prints what the code asks for against what the built assets hold; exits 1
// when anything the code can reach is missing or out of order, 2 on bad use.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "audit/Audit.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
  std::string src, assets, pending;
  bool bad = argc % 2 == 0;
  for (int a = 1; a + 1 < argc; a += 2) {
    if (std::strcmp(argv[a], "--src") == 0)
      src = argv[a + 1];
    else if (std::strcmp(argv[a], "--assets") == 0)
      assets = argv[a + 1];
    else if (std::strcmp(argv[a], "--pending") == 0)
      pending = argv[a + 1];
    else
      bad = true;
  }
  if (src.empty() || assets.empty() || bad) {
    std::fprintf(stderr, "usage: content_audit --src SRC --assets ASSETS [--pending FILE]\n");
    return 2;
  }
  std::error_code ec;
  for (const std::string& dir : {src, assets}) {
    if (!std::filesystem::is_directory(dir, ec)) {
      std::fprintf(stderr, "content_audit: %s is not a folder (build the assets target first)\n", dir.c_str());
      return 2;
    }
  }
  // Every problem is in the report with its reason; the readers' own log
  // lines would only repeat it.
  sv::log::setQuiet(true);
  audit::Report report = audit::check(audit::scanTree(src), assets);
  if (!pending.empty()) audit::applyPending(report, audit::readPending(pending));
  std::fputs(audit::format(report).c_str(), stdout);
  return report.failed() ? 1 : 0;
}
