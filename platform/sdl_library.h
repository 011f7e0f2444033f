// The SDL library, loaded when the window is opened rather than at every program start: a run
// without a window (headless tests, scripted tables) then neither loads it nor the fifty
// libraries it needs, which cost about 3.5 ms of CPU at each start. Only the functions the
// window backend calls.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

namespace plat {

#define ZIRU_SDL_FUNCTIONS(X)                                                                    \
    X(SetHint) X(Init) X(Quit) X(GetError) X(GetCurrentVideoDriver) X(GetDisplayUsableBounds)    \
    X(CreateWindow) X(DestroyWindow) X(SetWindowMinimumSize) X(SetWindowFullscreen)              \
    X(GetWindowFlags) X(GetWindowSize) X(SetWindowIcon) X(GetWindowSurface)                      \
    X(UpdateWindowSurfaceRects) X(CreateRGBSurfaceWithFormatFrom) X(FreeSurface) X(LockSurface)  \
    X(UnlockSurface) X(FillRect) X(MapRGB) X(PollEvent) X(WaitEvent) X(WaitEventTimeout)         \
    X(HasEvents) X(GetWindowWMInfo)

// SDL_Name as sdl.Name.
struct SdlLibrary {
#define ZIRU_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
    ZIRU_SDL_FUNCTIONS(ZIRU_SDL_POINTER)
#undef ZIRU_SDL_POINTER
};

// The library with all its functions, loaded at the first call and kept for the program's life;
// nullptr with *error set when it or one of the functions is missing.
const SdlLibrary* loadSdlLibrary(std::string* error);

}  // namespace plat
