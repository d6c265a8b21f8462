// Only in the sanitizer build of the game (VO_SANITIZE): what LeakSanitizer needs to tell a leak
// of ours from memory the system's graphics and desktop libraries keep for the life of the
// process, so a game quit in a real window ends with exit 0 and no report, and a real leak of
// ours still fails it.
#if defined(VO_LSAN_SUPPRESSIONS)

#include <dlfcn.h>

extern "C" {

// The suppressions the tests use (tests/lsan.supp), also for a game started by hand in a window.
// LSAN_OPTIONS given in the environment is read after this and wins.
const char* __lsan_default_options() {
    return "suppressions=" VO_LSAN_SUPPRESSIONS;
}

// The OpenGL driver (Mesa's dri module) is loaded and unloaded by the GL library itself; once
// unloaded, the memory it keeps shows in the leak report under no library name, or the name of
// whatever was mapped there since, and no suppression can name it. Libraries stay loaded until the
// process ends instead: at exit nothing is lost by it.
int dlclose(void*) {
    return 0;
}

}  // extern "C"

#endif
