#pragma once

#include "display/button.h"
#include "display/movie_clip.h"
#include "framework/depositary/virtual/virtual_display_object.h"
#include "framework/forms/form_params.h"
#include "framework/structure/form_structure.h"
#include "framework/ui/multilanguage_controls.h"

namespace scurrabel {

class Quad;

/// The base of every screen and popup. A form class has a constructor without arguments, which can use nothing of the
/// form yet: the form manager then builds the form from its entry and its layout, and calls the hooks.
class ZelkinGameFrameworkAbstractForm : public Sprite {
public:
    /// A field with the node's size, text and style; an item's caption and font hold over those.
    static std::shared_ptr<TextField> getTextFieldByVirtualObject(const VirtualDisplayObject& node,
                                                                  const FormItem& item = {});

    const FormStructure& formStructure() const { return *_stcForm; }
    const FormParams& formParams() const { return _arrParams; }
    /// From the bottom up: the items marked "below", the form class's own content, the other items.
    Sprite& formContainerBelow() const { return *_spFormBelow; }
    Sprite& gameContainer() const { return *_spGameContainer; }
    Sprite& formContainerAbove() const { return *_spFormAbove; }
    /// Null when the layout is missing, and once the form has closed.
    const VirtualDisplayObject* virtualTemplate() const { return _doVirtualTemplate ? &*_doVirtualTemplate : nullptr; }
    const VirtualDisplayObject* virualTemplate() const { return virtualTemplate(); }

    /// In item order.
    const std::vector<std::shared_ptr<Image>>& formSprites() const { return _arrSprites; }
    const std::vector<std::shared_ptr<MovieClip>>& formMovies() const { return _arrMovie; }
    const std::vector<std::shared_ptr<Button>>& formButtons() const { return _arrButtons; }
    const std::vector<std::shared_ptr<TextField>>& formTextFields() const { return _arrTextFields; }

    /// The first item of that kind and name; null, with a line in the log, when there is none.
    std::shared_ptr<Image> getFormImageByName(std::string_view itemName) const;
    std::shared_ptr<MovieClip> getFormMovieByName(std::string_view itemName) const;
    std::shared_ptr<Button> getFormButtonByName(std::string_view itemName) const;
    std::shared_ptr<TextField> getFormTextFieldByName(std::string_view itemName) const;
    std::shared_ptr<ZelkinGameMultilanguageButton> getFormMultilanguageButtonByName(std::string_view itemName) const;
    std::shared_ptr<ZelkinGameMultilanguageTextField>
    getFormMultilanguageTextFieldByName(std::string_view itemName) const;

    /// A full-screen form goes at once and a popup after its animation. The value travels with `FORM_CLOSE`.
    void close(std::any value = {});

    /// Whether this is the newest open form. In a browser only that one answers clicks.
    bool activated = false;

protected:
    /// The items are in place, and every form that this one replaces has closed.
    virtual void formOpened() {}
    /// The form class's own set-up, right after `formOpened`.
    virtual void formSetUp() {}
    /// An item's button was pressed.
    virtual void formAction(const std::string& /*buttonName*/) {}
    /// The items and the template are gone; the game container and its content are still there.
    virtual void formClosed() {}

private:
    friend class ZelkinGameFrameworkFormManager;

    enum class State { Open, Closing, Disposed };

    void open(Sprite& formLayer, std::shared_ptr<const FormStructure> structure, FormParams params);
    void findTemplate();
    void buildItems();
    std::shared_ptr<DisplayObject> makeItem(const VirtualDisplayObject& node, const FormItem& item);
    void listenToPresses(Button& button, const FormItem& item);
    void onNativeClick(Point onScreen);
    void runAction(const std::string& buttonName);
    void animateIn();
    void animateOut(std::any value);
    void stopAnimations();
    void dispodeForm(std::any value);

    std::shared_ptr<const FormStructure> _stcForm;
    std::shared_ptr<Quad> _spPopupBg;
    std::shared_ptr<Sprite> _spFormBelow = addChild(make<Sprite>());
    std::shared_ptr<Sprite> _spGameContainer = addChild(make<Sprite>());
    std::shared_ptr<Sprite> _spFormAbove = addChild(make<Sprite>());
    std::optional<VirtualDisplayObject> _doVirtualTemplate;
    std::vector<std::shared_ptr<Image>> _arrSprites;
    std::vector<std::shared_ptr<MovieClip>> _arrMovie;
    std::vector<std::shared_ptr<Button>> _arrButtons;
    std::vector<std::shared_ptr<TextField>> _arrTextFields;
    /// Each at the position of its control in the list above.
    std::vector<std::shared_ptr<ZelkinGameMultilanguageButton>> _arrMultiButtons;
    std::vector<std::shared_ptr<ZelkinGameMultilanguageTextField>> _arrMultiTextFields;
    FormParams _arrParams;
    State _state = State::Open;
    /// Owns the listeners that end when the disposal begins.
    Owner _whileOpen;
};

} // namespace scurrabel
