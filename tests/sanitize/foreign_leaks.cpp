// Linked into the sanitized programs that open a window, so that only our own leaks fail a test.

extern "C" {

/// SDL never shuts D-Bus down, since other libraries may be using it.
const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}

/// Mesa keeps a few blocks in globals of its driver, which would look lost once that was unloaded.
int dlclose(void* /*library*/) {
    return 0;
}
}
