/*
 * Each report overwrites one flag instead of counting, so a single Shown undoes repeated Hidden
 * reports and leaves the background flag alone.
 */
#include "engine/platform/AppLifecycle.h"

namespace Engine {

void AppLifecycle::Apply(Change change) {
    switch (change) {
        case Change::Hidden:
            hidden = true;
            break;
        case Change::Shown:
            hidden = false;
            break;
        case Change::Background:
            background = true;
            break;
        case Change::Foreground:
            background = false;
            break;
    }
}

}  // namespace Engine
