// Built into every program when the sanitizers are on: the options they start with, before the environment's.

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer guesses the bounds of a library's thread-local block from the bytes before it, as a C library of
// long ago laid them out. Ours allocates those blocks with malloc, so the guess now and then reads a heap header,
// and the leak check at exit dies scanning a wild range ("Tracer caught signal 11"). Without the guess the blocks
// are still scanned, as allocations of the dynamic linker's.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
