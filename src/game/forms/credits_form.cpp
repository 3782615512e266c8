#include "game/forms/credits_form.h"

#include "framework/framework.h"
#include "framework/preloader.h"
#include "game/links.h"

namespace scurrabel {

void GameCreditsForm::formAction(const std::string& buttonName) {
    // The other buttons are "runtime", "glimmet" and "physics", each with a setting named after it.
    if (buttonName == "back_btn")
        framework().goToForm("main_menu");
    else if (!Preloader::onPartnerPage())
        openLink(buttonName + "Site");
}

} // namespace scurrabel
