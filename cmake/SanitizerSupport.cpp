// Linked into every program of a sanitized build.

/// Keeps libraries loaded. What a graphics driver's globals point at would look leaked once SDL has unloaded it.
extern "C" int dlclose(void*) { return 0; }
