/*
 * Lays out a message and three answers in a service dialog and turns the pressed answer into an
 * event.
 */
#include "host/services/local_rate_prompt.h"

#include "host/services/service_dialog.h"

namespace scurrabel {

void LocalRatePrompt::showPrompt() {
    constexpr Rect area = ServiceDialog::content;
    constexpr double messageHeight = 200;
    constexpr double choiceStep = 86;
    ServiceDialog& dialog = ServiceDialog::open(_settings.title);
    dialog.board().addText({area.x, area.y, area.width, messageHeight}, _settings.message, 32, ServiceBoard::softInk);

    // The choices start below the message: 104 + 200 = 304, then 390 and 476.
    double top = area.y + messageHeight;
    const auto offer = [&](const std::string& label, std::string_view answer) {
        // Closing first means a listener that opens another dialog doesn't find this one still
        // current.
        dialog.addChoice(top, label, [this, &dialog, answer] {
            dialog.close();
            dispatchEventWith(answer);
        });
        top += choiceStep;
    };
    offer(_settings.rateLabel, RATED);
    offer(_settings.remindLabel, REMIND_LATER);
    offer(_settings.declineLabel, DECLINED);
}

} // namespace scurrabel
