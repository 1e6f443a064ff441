#pragma once

#include "content/Art/SpriteLibrary.h"

namespace Content::Art {

/// The login page's own pictures: the lacquered title board, the agreement tick box and its
/// brush-stroke tick mark.
class LoginPictures {
public:
    static void AddTo(SpriteLibrary::Catalogue& pictures);
};

}  // namespace Content::Art
