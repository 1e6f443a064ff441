// Game code may not include SDL through the system folder either: the build must refuse this file.
#include <SDL2/SDL_ttf.h>

int main() { return TTF_Init(); }
