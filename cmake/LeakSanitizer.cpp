// Linked into every program of a sanitized build.

extern "C" {

/// Keeps the GL driver loaded. Once it is unloaded, what its globals pointed to looks leaked.
int dlclose(void* /*library*/) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
}
