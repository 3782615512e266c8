#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace scurrabel {

class Store;

/// A key-value store that is saved at every write. Until the start-up has opened it, it is empty and refuses writes.
class LocalStore {
public:
    /// A key that is absent reads as null.
    const nlohmann::json& getLocalStore(std::string_view name) const;
    /// Tells whether the value was saved.
    bool setLocalStore(std::string_view name, const nlohmann::json& value);

protected:
    void openLocalStore(std::string_view storeName);

private:
    Store* _so = nullptr;
};

} // namespace scurrabel
