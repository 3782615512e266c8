#pragma once

#include "runtime/services/rate_prompt_service.h"

namespace scurrabel {

/// Asks for a rating and reports the answer. There is no store behind it to open.
class LocalRatePrompt : public RatePromptService {
public:
    void initialise() override {}
    void startMonitoring(const RatePromptSettings& settings) override { _settings = settings; }
    void showPrompt() override;

private:
    RatePromptSettings _settings{
        .title = "Scurrabel", .rateLabel = "Rate", .remindLabel = "Later", .declineLabel = "No"};
};

} // namespace scurrabel
