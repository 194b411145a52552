// Preloaded into the tool by its tests, so that it stops itself, as SIGSTOP stops it, at the point that HELD_AT names:
//   draft-made     a draft has been made, and nothing else done with it
//   draft-taken    a draft is about to be made, its name taken by a file of another's; it then fails, once
//   draft-written  the draft has been written and closed, before anything is done with it
// The test then acts and lets it go on. Calls are passed on to the system unchanged.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool heldAt(const char* point) {
    const char* held = std::getenv("HELD_AT");
    return held && std::strcmp(held, point) == 0;
}

bool isDraft(const char* path) {
    const char* name = std::strrchr(path, '/');
    return std::strncmp(name ? name + 1 : path, ".draft-", 7) == 0;
}

template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int openat(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = flags & (O_CREAT | O_TMPFILE) ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    va_end(rest);
    const auto system = next<int(int, const char*, int, ...)>("openat");
    static bool taken = false;
    if (flags & O_EXCL && isDraft(path) && heldAt("draft-taken") && !taken) {
        taken = true;
        const int another = system(folder, path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (another >= 0) {
            [[maybe_unused]] const ssize_t written = write(another, "another's", 9);
            close(another);
        }
        raise(SIGSTOP);
    }
    const int file = system(folder, path, flags, mode);
    if (file >= 0 && flags & O_CREAT && isDraft(path) && heldAt("draft-made")) raise(SIGSTOP);
    return file;
}

// The same call, where files are 64-bit throughout.
int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

int fclose(FILE* stream) {
    char path[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fileno(stream));
    const bool draft = readlink(link.c_str(), path, sizeof path - 1) > 0 && isDraft(path);
    const int result = next<int(FILE*)>("fclose")(stream);
    if (draft && heldAt("draft-written")) raise(SIGSTOP);
    return result;
}
}
