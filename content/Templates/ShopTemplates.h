#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

/// The three windows of the main menu: the vehicle shop, the roster editor and the spirit shop.
class ShopTemplates {
public:
    static Engine::GameObject* BuildCarShop();
    static Engine::GameObject* BuildChangeFollower();
    static Engine::GameObject* BuildSpiritShop();
};

}  // namespace Content
