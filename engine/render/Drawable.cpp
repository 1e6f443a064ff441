#include "engine/render/Drawable.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<Drawable*>& Enabled() {
    static std::vector<Drawable*> drawables;
    return drawables;
}
}  // namespace

void Drawable::OnEnable() { Enabled().push_back(this); }

void Drawable::OnDisable() { std::erase(Enabled(), this); }

std::vector<Drawable*> Drawable::Listed(DrawPass pass) {
    std::vector<Drawable*> out;
    for (Drawable* drawable : Enabled())
        if (drawable->pass() == pass) out.push_back(drawable);
    // Instance ids grow with creation, so they give the creation order among equal sorting orders.
    std::stable_sort(out.begin(), out.end(), [](const Drawable* a, const Drawable* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

}  // namespace Engine
