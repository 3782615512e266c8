/*
 * Wires the local services into the runtime before the game starts: the game center, the rate
 * prompt and the share sheet become extensions, with the caller's hooks moved into them.
 */
#include "host/services/local_services.h"

#include "host/services/banners.h"
#include "host/services/local_game_center.h"
#include "host/services/local_rate_prompt.h"
#include "host/services/service_dialog.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

constexpr Banners::Notice saveFailure{
    .heading = {"Progress could not be saved", "Не вдалося зберегти поступ", "Не удалось сохранить прогресс"},
    .line = {"The disk may be full or write-protected", "Можливо, диск заповнений або захищений",
             "Возможно, диск заполнен или защищён"}};

} // namespace

void addLocalServices(LocalServiceHooks hooks) {
    const auto gameCenter = make<LocalGameCenter>();
    gameCenter->onAchievement = std::move(hooks.onAchievement);
    runtime().addExtension(gameCenter);
    runtime().addExtension(make<LocalRatePrompt>());
    runtime().addExtension(make<LocalShareSheet>(std::move(hooks.setClipboard)));

    Banners& banners = Banners::instance();
    // The first failed save removes this listener before it posts the banner, so later failures
    // add no more banners.
    runtime().addEventListener(Runtime::SAVE_FAILED, banners, [&banners] {
        runtime().removeEventListener(Runtime::SAVE_FAILED, banners);
        banners.post(saveFailure);
    });
}

// Goes through the dialog's own `close`, so its CLOSED listeners still run. Nothing happens when
// no dialog is open.
void closeServiceDialog() {
    if (ServiceDialog* dialog = ServiceDialog::current())
        dialog->close();
}

} // namespace scurrabel
