#pragma once

#include <string>
#include <vector>

#include "content/Art/Painter.h"
#include "content/Art/SpriteLibrary.h"

namespace Content::Art {

/// The follower kinds' pictures: each kind its own silhouette and colour. "<Kind>" is the figure
/// alone (for the battle), "<Kind>Icon" the figure on a round badge (for cards and shops).
class FollowerPictures {
public:
    static void AddTo(SpriteLibrary::Catalogue& pictures);
    /// The kinds that have pictures.
    static const std::vector<std::string>& Kinds();
    /// Paints the figure of a kind into a square of `size` pixels at `origin`.
    static void PaintFigure(Painter& painter, const std::string& kind, glm::vec2 origin, float size);
};

}  // namespace Content::Art
