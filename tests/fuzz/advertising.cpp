// The advertising server's settings: which networks, with which keys and how often.
#include "framework/addons.h"
#include "framework/extensions/interstitial_module.h"
#include "fuzz/fuzzed_program.h"

using namespace scurrabel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedProgram program({.input = {reinterpret_cast<const char*>(data), size}, .replyTo = "promo.xml"});
    for (int request = 0; request < 3; ++request) {
        addons().interstitial().showInterstitial();
        program.settle();
    }
    return 0;
}
