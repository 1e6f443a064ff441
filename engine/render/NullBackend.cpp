/*
 * Answers a screenshot request with one error line and false, as this backend holds no pixels to
 * write.
 */
#include "engine/render/NullBackend.h"

#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"

namespace Engine {

bool NullBackend::SaveScreenshot(const std::string& path) {
    Debug::LogError("Cannot save the screenshot " + Quoted(path) +
                    ": this run draws nothing (null render backend)");
    return false;
}

}  // namespace Engine
