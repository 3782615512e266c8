/*
 * Keeps a JSON object in memory and saves it by writing a new file and renaming it into place. The
 * constructor opens the main file or else the previous copy, and moves aside what it cannot use.
 * Changes stay in memory until flush finds that the text differs from what was last saved.
 */
#include "runtime/store.h"

#include "runtime/parse.h"
#include "runtime/runtime.h"

#include <nlohmann/json.hpp>

namespace scurrabel {
namespace {

constexpr const char* previousSuffix = ".previous";
constexpr const char* newSuffix = ".new";

} // namespace

Store::Store(Storage& storage, std::string_view name, std::function<void()> onFailure)
    : _storage(storage), _file(percentEncode(name) + ".json"), _onFailure(std::move(onFailure)),
      _values(std::make_unique<Json>(Json::object())) {
    if (open(_file)) {
        _saved = writeJson(*_values);
        return;
    }
    // If the damaged file cannot be moved now, save tries again before it writes. Otherwise its
    // first rename would put the damage over the good previous copy.
    _damageInTheWay = _storage.exists(_file) && !setAside(_file);

    const std::string previous = _file + previousSuffix;
    // _saved stays empty after this, so the next flush writes the main file even if nothing has
    // changed.
    if (open(previous))
        trace("Store", _file, "is restored from its last good copy");
    else if (_storage.exists(previous))
        setAside(previous);
}

Store::~Store() = default;

const Json& Store::get(std::string_view key) const {
    static const Json absent;
    const auto found = _values->find(key);
    return found == _values->end() ? absent : *found;
}

void Store::set(std::string_view key, Json value) {
    (*_values)[std::string(key)] = std::move(value);
}

bool Store::flush() {
    const std::string text = writeJson(*_values);
    if (text == _saved || save(text))
        return true;
    trace("Error: store", _file, "could not be saved");
    if (_onFailure)
        _onFailure();
    return false;
}

bool Store::open(const std::string& file) {
    Json values = parseJson(_storage.read(file).value_or(""));
    // Anything but an object counts as a failure and leaves the present values alone.
    if (!values.is_object())
        return false;
    *_values = std::move(values);
    return true;
}

bool Store::setAside(const std::string& file) {
    std::string aside = file + ".damaged";
    for (int number = 2; _storage.exists(aside); ++number)
        aside = concat(file, ".damaged", number);
    const bool moved = _storage.rename(file, aside);
    trace("Warning: store", file, moved ? "is damaged and is set aside as " + aside : "is damaged");
    return moved;
}

bool Store::save(const std::string& text) {
    if (_damageInTheWay && !setAside(_file))
        return false;
    _damageInTheWay = false;

    const std::string previous = _file + previousSuffix;
    if (!_storage.write(_file + newSuffix, text))
        return false;
    // From here on the disk may differ from the last saved text, so a failed rename must not let
    // the next flush skip its work.
    _saved.reset();
    // Between the two renames there is no file, and a start then reads the previous copy.
    if (_storage.exists(_file) && !_storage.rename(_file, previous))
        return false;
    if (!_storage.rename(_file + newSuffix, _file))
        return false;
    _saved = text;
    return true;
}

} // namespace scurrabel
