#pragma once

#include "runtime/storage.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>

namespace scurrabel {

/// A key-value store in the file "<name>.json", with its previous good copy beside it. Whenever the program stops,
/// the store reopens with the contents of one whole flush.
class Store {
public:
    /// `onFailure` is told of every flush that fails.
    Store(Storage& storage, std::string_view name, std::function<void()> onFailure = {});
    ~Store();

    /// Null for a key that is absent. The file may have been edited, so the value can be of any type.
    const nlohmann::json& get(std::string_view key) const;
    void set(std::string_view key, nlohmann::json value);
    /// False, with a line in the log, when the contents could not be saved; the next flush tries again.
    bool flush();

private:
    bool open(const std::string& file);
    bool setAside(const std::string& file);
    bool save(const std::string& text);

    Storage& _storage;
    std::string _file;
    std::function<void()> _onFailure;
    std::unique_ptr<nlohmann::json> _values;
    /// What the file holds, when it is known to be good.
    std::optional<std::string> _saved;
    /// Whether the file is damaged and could not be moved out of the way yet.
    bool _damageInTheWay = false;
};

} // namespace scurrabel
