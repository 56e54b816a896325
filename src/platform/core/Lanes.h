// Whether code that has a form for wider vector lanes may take it.
#pragma once

namespace sv::lanes {

// The processor has the 256-bit integer lanes: asked once at run time, so the
// build needs no machine flags.
bool wideAvailable();

// On unless a test or benchmark turns it off to run the narrower form too.
bool& wideAllowed();

inline bool wide() { return wideAllowed() && wideAvailable(); }

}  // namespace sv::lanes
