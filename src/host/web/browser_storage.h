#pragma once

#include "host/web/page.h"
#include "runtime/storage.h"

namespace scurrabel {

/// The browser's local storage, which holds text only. Where it is refused, nothing exists and every write fails.
class BrowserStorage : public Storage {
public:
    bool exists(const std::string& name) override { return read(name).has_value(); }
    std::optional<std::string> read(const std::string& name) override {
        return bytesOf(_items.call<JsValue>("read", name));
    }
    bool write(const std::string& name, std::string_view bytes) override {
        return _items.call<bool>("write", name, std::string(bytes));
    }
    bool rename(const std::string& from, const std::string& to) override {
        const std::optional<std::string> bytes = read(from);
        return bytes && write(to, *bytes) && _items.call<bool>("remove", from);
    }

private:
    JsValue _items = page()["storage"];
};

} // namespace scurrabel
