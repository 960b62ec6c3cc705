// Linked into every X11 test: before main runs, the test makes sure it is inside the private
// session tools/x11-session starts. Outside it, a test would grab keys, remap the keyboard
// and change the monitors of whatever display it inherited, the developer's own included.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool insideTestSession() {
    const char* display = std::getenv("DISPLAY");
    const char* marker = std::getenv("VISTREL_X11_SESSION");
    return display && marker && *marker && std::strcmp(display, marker) == 0;
}

[[maybe_unused]] const bool guarded = [] {
    if (!insideTestSession()) {
        std::fputs("This test needs the private X11 session: run it through tools/x11-session "
                   "(make test does).\n",
                   stderr);
        std::exit(VISTREL_NOT_IN_X11_SESSION);
    }
    return true;
}();

} // namespace
