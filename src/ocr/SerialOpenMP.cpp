// The OpenMP entry points Debian's libtesseract calls, run on the calling thread.
//
// The library opens an OpenMP team for every step of every text line its network reads. The
// engine threads already keep the cores busy, so the teams are held to one thread (see
// TesseractEngine.cpp), yet GCC's runtime still makes each one-thread team and ends it at a
// barrier whose wake-up is a system call: about 8,000 a second on each reading thread, a tenth
// of the reading's CPU time spent in the kernel, and the teams' memory taken and given back
// under the heap's lock that the reading threads share. Defined here, in the engine that loads
// the library, these come before the runtime's own when the library's calls are bound, and
// run each region as a one-thread team would: the same work in the same order, so the same
// text is read.
//
// Only what the library imports is defined (`nm -D libtesseract.so.5 | grep GOMP`); its calls
// of omp_get_num_threads and omp_get_thread_num stay the runtime's, which answer 1 and 0 outside
// a team. The BLAKE2 library the library's archive reader brings binds here too and would hash
// one lane of its parallel digests: it serves RAR5 archives only, which no engine reads.

namespace {

using OutlinedRegion = void (*)(void*);

// The sections of the innermost `parallel sections` region of this thread: the next to hand
// out and how many there are. A region inside a section saves and restores its parent's.
struct Sections {
    unsigned next = 1;
    unsigned count = 0;
};

thread_local Sections sections;

} // namespace

extern "C" {

__attribute__((visibility("default"))) void
GOMP_parallel(OutlinedRegion region, void* data, unsigned /*threads*/, unsigned /*flags*/) {
    region(data);
}

__attribute__((visibility("default"))) void GOMP_parallel_sections(OutlinedRegion region,
                                                                   void* data, unsigned /*threads*/,
                                                                   unsigned count,
                                                                   unsigned /*flags*/) {
    const Sections outer = sections;
    sections = {1, count};
    region(data);
    sections = outer;
}

// The number of the next section to run, from 1, or 0 once all have run.
__attribute__((visibility("default"))) unsigned GOMP_sections_next() {
    if (sections.next > sections.count)
        return 0;
    return sections.next++;
}

__attribute__((visibility("default"))) void GOMP_sections_end_nowait() {}

} // extern "C"
