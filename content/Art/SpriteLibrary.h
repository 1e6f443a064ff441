#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>

#include "content/Art/Pixmap.h"
#include "engine/render/Sprite.h"

namespace Content::Art {

/// Every picture of the game by name, painted in code the first time it is asked for.
class SpriteLibrary {
public:
    /// How to paint one picture and where its pivot is (0..1, bottom-left origin).
    struct Entry {
        std::function<Pixmap()> paint;
        glm::vec2 pivot{0.5f, 0.5f};
    };
    using Catalogue = std::map<std::string, Entry>;

    /// The sprite of this name, or nullptr for a name no picture has.
    static std::shared_ptr<const Engine::Sprite> Get(const std::string& name);
    /// True when a picture of this name exists.
    static bool Has(const std::string& name);
    /// Paints every picture not painted yet, on all cores (start-up calls it before building the
    /// templates, so they find their sprites ready).
    static void PaintAll();

private:
    static const Catalogue& Pictures();
};

}  // namespace Content::Art
