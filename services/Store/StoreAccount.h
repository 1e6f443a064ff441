#pragma once

#include <string>

namespace Services::Store {

/// An account of the game store as the store hands it to the game.
struct StoreAccount {
    /// The account's identifier across the store's games; the compliance service checks it.
    std::string unionId;

    bool operator==(const StoreAccount&) const = default;
};

}  // namespace Services::Store
