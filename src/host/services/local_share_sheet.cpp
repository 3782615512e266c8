/*
 * Builds share sheets whose one action is to copy the post. A composer collects a message and a
 * link, then `launch` shows them in a service dialog with a copy button and a line for the
 * receipt. Closing that dialog dispatches STATUS from the composer, whether or not the post was
 * copied.
 */
#include "host/services/local_share_sheet.h"

#include "display/button.h"
#include "host/services/service_dialog.h"
#include "host/services/wording.h"
#include "runtime/text.h"

namespace scurrabel {
namespace {

constexpr Wording title{"Tell your friends", "Розкажи друзям", "Расскажи друзьям"};
constexpr Wording copy{"Copy", "Копіювати", "Копировать"};
constexpr Wording copied{"Copied! Paste it wherever you like", "Скопійовано! Встав, куди захочеш",
                         "Скопировано! Вставь, куда захочешь"};

class ClipboardComposer : public ShareComposer {
public:
    explicit ClipboardComposer(ClipboardSetter setClipboard) : _setClipboard(std::move(setClipboard)) {}

    void clear() override {
        _message.clear();
        _link.clear();
    }
    // A second link replaces the first.
    void addLink(const std::string& link) override { _link = link; }
    /// The clipboard takes text only.
    void addImage(const Bitmap& /*image*/) override {}
    bool setMessage(const std::string& message) override {
        _message = message;
        return true;
    }

    void launch() override {
        constexpr Rect area = ServiceDialog::content;
        // Closing an earlier sheet reports its status, on which every composer is cleared.
        const std::string message = _message;
        const std::string link = _link;
        // Trimming drops the separator when a part is empty: "Hi" with no link is copied as "Hi",
        // not "Hi ".
        const std::string post(trim(join(" ", message, link)));
        ServiceDialog& dialog = ServiceDialog::open(title.text());
        dialog.addCloseButton();
        // Listening starts after `open` has returned, so the closing of an earlier sheet doesn't
        // count as this one's.
        dialog.addEventListener(ServiceDialog::CLOSED, *this, [this] { dispatchEventWith(STATUS); });

        ServiceBoard& board = dialog.board();
        board.addText({area.x, area.y + 10, area.width, 250}, message, 30);
        board.addText({area.x, area.y + 270, area.width, 40}, link, 24, ServiceBoard::softInk);
        // Starts empty and is filled in when the copy button is pressed.
        TextField& receipt = board.addText({area.x, area.y + 424, area.width, 36}, "", 22, ServiceBoard::greenInk);
        // The setter and the post are captured by value, so clearing the composer while the sheet
        // is open doesn't change what is copied. The receipt is a reference, since it sits on the
        // same board as the button.
        dialog.addChoice(area.y + 340, copy.text(), [setClipboard = _setClipboard, post, &receipt] {
            setClipboard(post);
            receipt.setText(copied.text());
        });
    }

private:
    ClipboardSetter _setClipboard;
    std::string _message;
    std::string _link;
};

} // namespace

std::shared_ptr<ShareComposer> LocalShareSheet::createComposer(ShareTarget /*target*/) {
    return make<ClipboardComposer>(_setClipboard);
}

} // namespace scurrabel
