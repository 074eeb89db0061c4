// Sanitizer settings every test executable starts with, so a test run by hand behaves as under
// CTest. GCC 12's leak checker records Mesa's dynamic thread-local blocks with made-up bounds
// (seen on this Debian's glibc once the shader cache is warm) and then crashes scanning them at
// exit, failing a test that passed: not intercepting __tls_get_addr keeps it from recording
// them, while heap, stacks and static thread-locals are still scanned. ASAN_OPTIONS overrides.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1:intercept_tls_get_addr=0";
}
