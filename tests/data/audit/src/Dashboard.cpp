// Reaches into a screen that another file creates.
void elsewhere(sv::DisplayObject* dashboard) { dashboard->findChild("orphan"); }
