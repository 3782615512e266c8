/*
 * Puts translated words into text fields and renews them when the language changes. The setters
 * store their part and end in show(), which looks the word up again, fills in the value and writes
 * the result to the field. Since a field's first text serves as its word id, it has to be read
 * before the first translation overwrites it.
 */
#include "framework/ui/multilanguage_controls.h"

#include "framework/framework.h"
#include "framework/localisation/localisation.h"

namespace scurrabel {
namespace {

/// The placeholder may be written in any letter case.
std::string withValue(std::string_view text, std::string_view value) {
    constexpr std::string_view placeholder = "{value}";
    std::string result;
    while (!text.empty()) {
        // Near the end the slice is shorter than the placeholder and cannot match. "{VALUE} coins"
        // with "5" gives "5 coins". The inserted value is not scanned again.
        const bool found = text.front() == '{' && toLower(text.substr(0, placeholder.size())) == placeholder;
        result += found ? value : text.substr(0, 1);
        text.remove_prefix(found ? placeholder.size() : 1);
    }
    return result;
}

/// Readies a field for translations, and gives its word id.
std::string takeWordId(TextField& field) {
    field.editStyle().autoScale = true;
    // Trailing carriage returns are cut, so "coins\r" gives "coins". For an empty text the search
    // yields npos, and npos + 1 wraps to 0, which gives an empty id.
    return field.text().substr(0, field.text().find_last_not_of('\r') + 1);
}

} // namespace

MultilanguageText::MultilanguageText(TextField& field, std::string id, bool upperCase)
    : _field(&field), _id(std::move(id)), _upperCase(upperCase) {
    followLanguage(true);
    show();
}

void MultilanguageText::followLanguage(bool follow) {
    // Removing first keeps a repeated call from registering a second listener.
    framework().removeEventListeners(*this);
    if (follow)
        framework().addEventListener(ZelkinGameFrameworkEvent::FRAMEWORK_CHANGE_LANGUAGE, *this, [this] { show(); });
}

void MultilanguageText::setId(std::string id) {
    _id = std::move(id);
    show();
}

void MultilanguageText::setValue(std::string value) {
    _value = std::move(value);
    show();
}

void MultilanguageText::show() {
    if (retired() || !_field)
        return;
    std::string text = framework().localisation().getTranslationByWordId(_id);
    if (!_value.empty())
        text = withValue(text, _value);
    _field->setText(_upperCase ? toUpper(text) : text);
}

ZelkinGameMultilanguageTextField::ZelkinGameMultilanguageTextField(TextField& field, bool upperCase)
    : MultilanguageText(field, takeWordId(field), upperCase), _textField(&field) {}

void ZelkinGameMultilanguageTextField::setText(std::string text) {
    if (TextField* field = textFiled())
        field->setText(std::move(text));
}

} // namespace scurrabel
