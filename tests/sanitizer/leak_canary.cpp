// Leaks on purpose: CTest expects LeakSanitizer to report it, which proves the leak check of the
// sanitizer build is really on (a sandbox that blocks it would otherwise pass every test silently).
#include <cstdio>
#include <cstring>

int main() {
    char* volatile lost = new char[64];
    std::strcpy(lost, "this block is never freed");
    std::puts(lost);
    lost = nullptr;
    return 0;
}
