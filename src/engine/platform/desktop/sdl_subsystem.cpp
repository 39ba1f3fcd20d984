/*
 * Keeps an SDL subsystem running for an object's lifetime and reports SDL failures as exceptions.
 */
#include "engine/platform/desktop/sdl_subsystem.hpp"

#include <SDL.h>

namespace qm {

SdlError::SdlError(const std::string& what) : std::runtime_error{what + " (" + SDL_GetError() + ")"} {}

SdlSubsystem::SdlSubsystem(std::uint32_t flag, const std::string& failure) : flag_{flag} {
    SDL_SetHint(SDL_HINT_APP_NAME, "Quillmere");
    if (SDL_InitSubSystem(flag) != 0) throw SdlError{failure};
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flag_);
    // Other subsystems may still be in use, so SDL itself stops only after the last.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace qm
