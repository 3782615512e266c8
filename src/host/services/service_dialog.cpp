/*
 * Puts a modal panel on the native stage and keeps it the single one of its kind. The stage itself
 * holds the state: `current` finds the open dialog by its name, and `open` closes that one before
 * it builds the next. Callers then add text through `board` and buttons through `addChoice` and
 * `addCloseButton`.
 */
#include "host/services/service_dialog.h"

#include "display/button.h"
#include "display/native_stage.h"
#include "display/quad.h"

namespace scurrabel {
namespace {

constexpr const char* dialogName = "serviceDialog";
constexpr double shadeAlpha = 0.4;
constexpr Rect titleBox{90, 38, 540, 60};
constexpr double titleSize = 40;
constexpr Point closeCorner{654, 0};
constexpr Rect choiceLabelBox{20, 8, 380, 46};
constexpr double choiceSize = 28;

} // namespace

ServiceDialog& ServiceDialog::open(std::string title) {
    // The earlier dialog's CLOSED listeners run here, before the new dialog exists.
    if (ServiceDialog* earlier = current())
        earlier->close();
    Stage& screen = nativeStage();
    const auto dialog = screen.addChild(make<ServiceDialog>());
    dialog->name = dialogName;
    // Added before the board, so it lies behind it and dims the game over the whole stage.
    dialog->addChild(make<Quad>(screen.stageWidth, screen.stageHeight, 0x000000))->alpha = shadeAlpha;
    ServiceBoard& board = *(dialog->_board = dialog->addChild(make<ServiceBoard>("AssetServicePanel")));
    // Whole pixels keep the board's edges sharp: a board 720 wide on a screen 1365 wide goes to
    // 323, not 322.5.
    board.moveTo(
        {std::round((screen.stageWidth - board.width()) / 2), std::round((screen.stageHeight - board.height()) / 2)});
    board.addText(titleBox, std::move(title), titleSize);
    return *dialog;
}

ServiceDialog* ServiceDialog::current() {
    return dynamic_cast<ServiceDialog*>(nativeStage().getChildByName(dialogName));
}

void ServiceDialog::addCloseButton() {
    _board->addButton("AssetServiceClose", closeCorner, [this] { close(); }).name = "close";
}

Button& ServiceDialog::addChoice(double top, std::string label, std::function<void()> onPress) {
    Button& button = _board->addButton("AssetServiceButton", {0, top}, std::move(onPress));
    // The middle of the content is 56 + 608 / 2 = 360, so a button 300 wide starts at 210.
    button.x = content.centre().x - button.width() / 2;
    button.setText(std::move(label));
    // Shifts the label from the button's middle to the middle of its box, which is at 8 + 46 / 2 =
    // 31. A button 70 high gives -4.
    button.label().y = choiceLabelBox.centre().y - button.height() / 2;
    TextStyle& style = button.label().editStyle();
    style.fontSize = choiceSize;
    style.color = 0xFFFFFF;
    style.filters = {{.color = ServiceBoard::ink, .blur = 3, .strength = 10}};
    return button;
}

// `hold` keeps the dialog alive after its parent lets go of it. It leaves the stage before CLOSED
// is dispatched, so a listener sees no current dialog and may open another. Disposal waits until
// the listeners have run.
void ServiceDialog::close() {
    const auto hold = share(*this);
    removeFromParent();
    dispatchEventWith(CLOSED);
    dispose();
}

} // namespace scurrabel
