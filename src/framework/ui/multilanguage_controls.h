#pragma once

#include "display/button.h"

namespace scurrabel {

/// Shows a word in a text field, with a value in place of every "{value}", and follows the language.
class MultilanguageText : public Owner {
public:
    void setId(std::string id);
    const std::string& value() const { return _value; }
    /// An empty value leaves the placeholder visible.
    void setValue(std::string value);
    /// The control keeps the text that it has.
    void dispose() { retire(); }

protected:
    MultilanguageText(TextField& field, std::string id, bool upperCase);
    void followLanguage(bool follow);

private:
    void show();

    Ref<TextField> _field;
    std::string _id;
    std::string _value;
    bool _upperCase;
};

/// The button's text is the word id. The wrapper does not own the button.
class ZelkinGameMultilanguageButton : public MultilanguageText {
public:
    explicit ZelkinGameMultilanguageButton(Button& button, bool upperCase = false)
        : MultilanguageText(button.label(), button.text(), upperCase), _button(&button) {}

    /// Null once either has been disposed.
    Button* button() const { return retired() ? nullptr : _button.get(); }
    std::string name() const { return button() ? button()->name : ""; }

private:
    Ref<Button> _button;
};

/// The field's text is the word id, and a longer translation shrinks to fit. The wrapper does not own the field.
class ZelkinGameMultilanguageTextField : public MultilanguageText {
public:
    explicit ZelkinGameMultilanguageTextField(TextField& field, bool upperCase = false);

    /// Null once either has been disposed.
    TextField* textFiled() const { return retired() ? nullptr : _textField.get(); }
    /// Shows a text as it is, until the word is shown again.
    void setText(std::string text);
    /// Whether the field follows changes of the language.
    void setMultilanguage(bool multilanguage) { followLanguage(multilanguage); }

private:
    Ref<TextField> _textField;
};

} // namespace scurrabel
