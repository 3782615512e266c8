#pragma once

#include "host/services/service_board.h"
#include "host/services/wording.h"
#include "runtime/program.h"

#include <deque>

namespace scurrabel {

/// Notices that slide in below the forms and out again, one after another. They take no input.
class Banners : public Owner {
public:
    static constexpr const char* boardName = "serviceBanner";

    struct Notice {
        Wording heading;
        Wording line;
        /// The frame of the medal at the left, if there is one.
        std::optional<int> medal;
    };

    static Banners& instance() { return Program::singleton<Banners>(); }

    /// Nothing is drawn or looked up inside this call, so it may be made from anywhere.
    void post(const Notice& notice) { _waiting.push_back(notice); }

private:
    friend class Program;
    Banners();

    void advance(double seconds);
    void show(const Notice& notice);

    std::deque<Notice> _waiting;
    std::shared_ptr<ServiceBoard> _shown;
    double _secondsShown = 0;
};

} // namespace scurrabel
