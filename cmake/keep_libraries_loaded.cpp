// Linked into sanitized programs only. The GL driver keeps a few tables for its whole life; were it unloaded
// before the leak check, they would count as leaks that no stack trace explains.
extern "C" int dlclose(void*) { return 0; }
