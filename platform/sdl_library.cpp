// Loading the SDL library by its run-time name (the one its Debian package installs).
#include "platform/sdl_library.h"

#include <dlfcn.h>

namespace plat {

namespace {

// Opens the library at run time and fills a table of function pointers by name, handing it out
// only once every name has resolved.
constexpr const char* SDL_LIBRARY_FILE = "libSDL2-2.0.so.0";

}  // namespace

const SdlLibrary* loadSdlLibrary(std::string* error) {
    static SdlLibrary library;
    static bool loaded = false;
    // Only success is remembered: after a failure the next call tries again from dlopen.
    if (loaded) return &library;
    void* handle = dlopen(SDL_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        if (error) *error = dlerror();
        return nullptr;
    }
    // Filled apart from the static table, which a missing symbol therefore leaves untouched.
    SdlLibrary found;
// For Init this looks up "SDL_Init" into found.Init; its return leaves loadSdlLibrary itself.
#define ZIRU_SDL_RESOLVE(name)                                                                      \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, "SDL_" #name));              \
    if (found.name == nullptr) {                                                                    \
        if (error) *error = std::string(SDL_LIBRARY_FILE) + ": SDL_" #name " fehlt";                \
        return nullptr;                                                                             \
    }
    ZIRU_SDL_FUNCTIONS(ZIRU_SDL_RESOLVE)
#undef ZIRU_SDL_RESOLVE
    library = found;
    loaded = true;
    return &library;
}

}  // namespace plat
