/*
 * Turns the item list of a form's entry into display objects and finds them again by name. For
 * each item `buildItems` takes the node of that name from the template, `makeItem` creates the
 * control and stores it in the list of its kind, and `place` sets its scale and position. An
 * exception is logged and the loop goes on with the next item. Each multilanguage wrapper shares
 * the index of its control, and `lookUp` relies on this to go from a control's name to its
 * wrapper.
 */
#include "framework/forms/abstract_form.h"

#include "framework/depositary/depositary_manager.h"
#include "framework/framework.h"

#include <stdexcept>

namespace scurrabel {
namespace {

using Form = ZelkinGameFrameworkAbstractForm;

// Used for a movie whose item gives no framerate.
constexpr double defaultFramerate = 12;

// NaN marks a number that the layout does not give. A scale of NaN becomes 1, while a real 0 stays
// 0.
double numberOr(double value, double otherwise) {
    return std::isnan(value) ? otherwise : value;
}

Textures texturesOf(const VirtualDisplayObject& node) {
    Textures textures = framework().depositary().getTextures({}, node.className());
    // Callers read the first texture without a check, so an empty list must not get past here. The
    // exception ends in the `catch` of `buildItems`.
    if (textures.empty())
        throw std::runtime_error("It has no textures");
    return textures;
}

std::shared_ptr<Button> makeButton(const VirtualDisplayObject& node, const FormItem& item) {
    const Textures textures = texturesOf(node);
    // The second texture is optional, and any further ones are not used.
    auto button = make<Button>(textures[0], item.caption, textures.size() > 1 ? textures[1] : nullptr);
    TextStyle& style = button->label().editStyle();
    style.fontName = item.font.name;
    // Unlike a text field, a button does not fall back on the node's font: a size or colour that
    // the item leaves out becomes 0.
    style.fontSize = item.font.size.value_or(0);
    style.color = item.font.color.value_or(0);
    style.hAlign = toAlign(item.font.align);
    return button;
}

void place(DisplayObject& object, const VirtualDisplayObject& node, const FormItem& item) {
    object.name = node.name();
    object.scaleX = numberOr(node.scaleX(), 1);
    object.scaleY = numberOr(node.scaleY(), 1);
    // `dxX` and `dyY` win over `x` and `y` when they are numbers. The item's margins then replace
    // either coordinate.
    Point at{numberOr(node.dxX(), node.x()), numberOr(node.dyY(), node.y())};
    if (item.top)
        at.y = addons().top() + *item.top;
    // Replaces a `top` margin when the item has both. With a bottom edge at 600, a margin of 20
    // and a height of 50, y is 530.
    if (item.bottom)
        at.y = addons().bottom() - *item.bottom - object.height();
    if (item.left)
        at.x = addons().left() + *item.left;
    // Likewise wins over `left`. With a right edge at 800, a margin of 10 and a width of 100, x is
    // 690.
    if (item.right)
        at.x = addons().right() - *item.right - object.width();
    object.moveTo({roundHalfUp(at.x), roundHalfUp(at.y)});
}

/// The entry of `results` at the position of the first item of that name.
template <class Item, class Result>
std::shared_ptr<Result> lookUp(const std::vector<std::shared_ptr<Item>>& items,
                               const std::vector<std::shared_ptr<Result>>& results, std::string_view name,
                               std::string_view operation) {
    // Of several items with one name the first is found. `results` must have an entry for every
    // index of `items`.
    for (std::size_t index = 0; index < items.size(); ++index)
        if (items[index]->name == name)
            return results[index];
    framework().log(concat("Error. ", operation, ". '", name, "' is not exist on form. Check asset file"));
    return nullptr;
}

} // namespace

std::shared_ptr<TextField> Form::getTextFieldByVirtualObject(const VirtualDisplayObject& node, const FormItem& item) {
    const FormItem::Font& font = item.font;
    // The font's filters have no counterpart in the item and come from the node alone.
    TextStyle style{.fontName = font.name.empty() ? node.fontName() : font.name,
                    .fontSize = font.size.value_or(node.fontSize()),
                    .color = font.color.value_or(node.fontColor()),
                    .hAlign = toAlign(font.align.empty() ? node.fontAlign() : font.align),
                    .filters = node.fontFilters()};
    // One test covers three values, because a sum with NaN in it is NaN: 12 + NaN + 20 fails just
    // as three NaNs do.
    if (std::isnan(style.fontSize + node.width() + node.height()))
        throw std::runtime_error("The text field has no size");
    auto field = make<TextField>(node.width(), node.height(),
                                 item.caption.empty() ? node.text().value_or("") : item.caption, std::move(style));
    field->touchable = false;
    return field;
}

void Form::buildItems() {
    // The form still opens, but without items, and its layers stay where they are.
    if (!_doVirtualTemplate) {
        framework().log("Warning. Structure don't exist");
        return;
    }
    for (const FormItem& item : _stcForm->structure) {
        const VirtualDisplayObject* node = _doVirtualTemplate->getChildrenByName(item.name);
        if (!node) {
            framework().log(concat("Warning. Structure '[object VirtualDisplayObject]' don't have '", item.name, "' "));
            continue;
        }
        // The `try` is inside the loop, so one bad item does not cost the form the others.
        try {
            const std::shared_ptr<DisplayObject> object = makeItem(*node, item);
            place(*object, *node, item);
            (item.below ? _spFormBelow : _spFormAbove)->addChild(object);
        } catch (const std::exception& error) {
            framework().log(concat("Error. iniFormElement. '", node->className(), "' Error Initialise Form Element"),
                            error.what());
        }
    }
    // Shifts all layers together by the template's own offset. A popup's backdrop is not among
    // them, since `animateIn` adds it later.
    for (const auto& layer : children())
        layer->moveTo({numberOr(_doVirtualTemplate->x(), 0), numberOr(_doVirtualTemplate->y(), 0)});
}

std::shared_ptr<DisplayObject> Form::makeItem(const VirtualDisplayObject& node, const FormItem& item) {
    if (node.type() == VirtualDisplayObject::Type::TextField) {
        // The reference points into the list, so nothing may be appended to that list before the
        // return copies the pointer.
        const auto& field = _arrTextFields.emplace_back(getTextFieldByVirtualObject(node, item));
        // Appended in step with the field, to keep the indexes of both lists equal.
        _arrMultiTextFields.push_back(make<ZelkinGameMultilanguageTextField>(*field, item.font.uppercase));
        return field;
    }
    if (node.type() == VirtualDisplayObject::Type::Button) {
        const auto& button = _arrButtons.emplace_back(makeButton(node, item));
        listenToPresses(*button, item);
        _arrMultiButtons.push_back(make<ZelkinGameMultilanguageButton>(*button, item.font.uppercase));
        return button;
    }
    std::shared_ptr<Image> picture;
    // A node with one frame becomes a still image of its first texture; one with 8 frames becomes
    // a movie with all its textures.
    if (node.totalFrames() > 1)
        picture = _arrMovie.emplace_back(make<MovieClip>(texturesOf(node), item.framerate.value_or(defaultFramerate)));
    else
        picture = _arrSprites.emplace_back(make<Image>(texturesOf(node).front()));
    picture->touchable = false;
    return picture;
}

std::shared_ptr<Image> Form::getFormImageByName(std::string_view itemName) const {
    return lookUp(_arrSprites, _arrSprites, itemName, "getFormImageByName");
}

std::shared_ptr<MovieClip> Form::getFormMovieByName(std::string_view itemName) const {
    return lookUp(_arrMovie, _arrMovie, itemName, "getFormMovieByName");
}

std::shared_ptr<Button> Form::getFormButtonByName(std::string_view itemName) const {
    return lookUp(_arrButtons, _arrButtons, itemName, "getFormButtonByName");
}

std::shared_ptr<TextField> Form::getFormTextFieldByName(std::string_view itemName) const {
    return lookUp(_arrTextFields, _arrTextFields, itemName, "getFormtextByName");
}

std::shared_ptr<ZelkinGameMultilanguageButton> Form::getFormMultilanguageButtonByName(std::string_view itemName) const {
    // The name is compared with the button's, and the wrapper at the same index is returned.
    return lookUp(_arrButtons, _arrMultiButtons, itemName, "getFormMultilanguageButtonByName");
}

std::shared_ptr<ZelkinGameMultilanguageTextField>
Form::getFormMultilanguageTextFieldByName(std::string_view itemName) const {
    return lookUp(_arrTextFields, _arrMultiTextFields, itemName, "getFormMultilanguageTextFieldByName");
}

} // namespace scurrabel
