// Linked into every program of a sanitized build.

extern "C" {

/// Keeps the GL driver loaded. Once it is unloaded, what its globals pointed to looks leaked.
int dlclose(void* /*library*/) {
    return 0;
}

/// An abort is what makes the fuzzer keep its input, and a failed assertion of the standard library show its stack.
const char* __ubsan_default_options() {
    return "print_stacktrace=1:abort_on_error=1";
}

const char* __asan_default_options() {
    return "handle_abort=1";
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
}
