// Game code does not link the run loop: the build must refuse to link this program.
#include "engine/platform/RunLoop.h"

int main() { return Engine::RunLoop::Run({}, {}); }
