/*
 * Defines the plain widgets of the HUD and registers all its widget classes. A bonus badge puts an
 * icon into its container, a counter writes numbers into a text field, and both are passive, so
 * they take no touches. New values arrive through `update`, which the base class ignores and the
 * counter overrides. The mode buttons are registered here too, but have their own class.
 */
#include "world/view/play_interface/play_interface.h"

#include "runtime/text.h"
#include "world/model/play_interface_model.h"
#include "world/utils/imports.h"
#include "world/view/additional/icon.h"
#include "world/view/play_interface/play_interface_mode.h"
#include "world/view/ui/text_field_game.h"

namespace scurrabel {

namespace {

/// A widget that only shows something, and lets touches through.
class PassiveWidget : public PlayInterface {
public:
    explicit PassiveWidget(ViewSetup setup) : PlayInterface(std::move(setup)) { touchable = false; }
};

/// Stands for a bonus for as long as that lasts.
class BonusBadge : public PassiveWidget {
public:
    // The name is kept as a view, not copied, so it must outlive the badge, as the literals in
    // `importPlayInterface` do.
    BonusBadge(ViewSetup setup, std::string_view iconClass) : PassiveWidget(std::move(setup)), _iconClass(iconClass) {}

    void create(bool addToStage, Sprite* ownContainer) override {
        PlayInterface::create(addToStage, ownContainer);
        // `container` is used without a check, so it must exist by the time the base `create`
        // returns.
        Icon::createIn(*container, _iconClass);
    }

private:
    std::string_view _iconClass;
};

/// Writes a count into the text field of its layout.
class Counter : public PassiveWidget {
public:
    Counter(ViewSetup setup, std::string_view before, std::string_view after)
        : PassiveWidget(std::move(setup)), _before(before), _after(after) {}

    void create(bool addToStage, Sprite* ownContainer) override {
        PlayInterface::create(addToStage, ownContainer);
        // Fills the field at once, so the layout's own text is not left standing until the first
        // real count.
        update(0);
    }

    // A value that is not an `int` is written as 0, and a layout without a `scoreTF` text field is
    // left alone.
    void update(const PlayInterfaceValue& value) override {
        const int* count = std::get_if<int>(&value);
        if (auto* field = dynamic_cast<TextFieldGame*>(getChildById("scoreTF")))
            field->setText(concat(_before, count ? *count : 0, _after));
    }

    // The argument is ignored: a counter asks for removal from the stage even when the caller
    // passes false.
    void destroy(bool) override { PlayInterface::destroy(true); }

private:
    std::string_view _before;
    std::string_view _after;
};

} // namespace

PlayInterface::PlayInterface(ViewSetup setup) : CompositeView(std::move(setup)) {
    // A widget made without a model gets one from its class name. This has to come before the id
    // is read, because that line uses the model unchecked.
    if (!modelAs<PlayInterfaceModel>())
        aModel = make<PlayInterfaceModel>(className);
    id = modelAs<PlayInterfaceModel>()->classId;
    setContType(Layer::Interface);
    setTypeObject(TypeObject::PlayInterface);
}

void importPlayInterface(Imports& imports) {
    constexpr auto family = ViewFamily::PlayInterface;
    imports.add<PlayInterfaceMode>(family, {modeWidgetName(ModeId::Fly)}, ModeId::Fly, "IconFly");
    imports.add<PlayInterfaceMode>(family, {modeWidgetName(ModeId::Borov)}, ModeId::Borov, "IconBorov");
    imports.add<PlayInterfaceMode>(family, {modeWidgetName(ModeId::Strike)}, ModeId::Strike, "IconStrike");
    imports.add<BonusBadge>(family, {GameIDs::PLAY_INTERFACE_MAGNET}, "IconMagnet");
    imports.add<BonusBadge>(family, {GameIDs::PLAY_INTERFACE_MODE_GHOST}, "IconGhost");
    // The two strings go before and after the count: 5 fruits read " x 5", and 5 steps read "5 x
    // ".
    imports.add<Counter>(family, {GameIDs::PLAY_INTERFACE_FRUITS}, " x ", "");
    imports.add<Counter>(family, {GameIDs::PLAY_INTERFACE_STEPS}, "", " x ");
    imports.add<PassiveWidget>(family, {"PlayInterfaceHelpPictures"});
}

} // namespace scurrabel
