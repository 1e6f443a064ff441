// Game code may not include SDL: the build must refuse this file.
#include <SDL.h>

int main() { return SDL_Init(0); }
