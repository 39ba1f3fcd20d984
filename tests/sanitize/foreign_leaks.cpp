// Linked into the sanitized programs that load drivers, so that only our own leaks fail a test.

extern "C" {

/// SDL never shuts D-Bus down, since other libraries may be using it.
const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}

/// The sanitizer guesses where a loaded library keeps its thread-local data, and a wrong guess, which depends
/// on where the heap happens to put it, crashes the leak check.
const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

/// Mesa keeps a few blocks in globals of its driver, which would look lost once that was unloaded.
int dlclose(void* /*library*/) {
    return 0;
}
}
