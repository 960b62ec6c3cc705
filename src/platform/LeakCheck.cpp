/*
 * Runs LeakSanitizer's check at once in AddressSanitizer builds; otherwise the body is empty.
 */
#include "platform/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void checkForLeaksNow() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}
