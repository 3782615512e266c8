/*
 * Reads and writes JSON values in a runtime store, through a pointer that `openLocalStore` sets
 * and this class does not own.
 */
#include "framework/local_store.h"

#include "runtime/runtime.h"
#include "runtime/store.h"

#include <nlohmann/json.hpp>

namespace scurrabel {

void LocalStore::openLocalStore(std::string_view storeName) {
    _so = &runtime().store(storeName);
}

const nlohmann::json& LocalStore::getLocalStore(std::string_view name) const {
    // Static, so the returned reference outlives the call.
    static const nlohmann::json absent;
    return _so ? _so->get(name) : absent;
}

bool LocalStore::setLocalStore(std::string_view name, const nlohmann::json& value) {
    if (!_so)
        return false;
    _so->set(name, value);
    return _so->flush();
}

} // namespace scurrabel
