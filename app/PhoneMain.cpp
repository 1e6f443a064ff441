// libmain.so: the game on a phone. SDL's Java activity loads this library and calls its main
// (SDL_main.h renames it); the run loop takes the display's own size, in portrait.
#include <SDL.h>
#include <SDL_main.h>

#include "app/Game.h"

int main(int /*argc*/, char* /*argv*/[]) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    return App::Game::Run(Engine::LaunchOptions{}, false);
}
