#pragma once

#include "runtime/owner.h"
#include "runtime/program.h"

#include <string_view>

namespace scurrabel {

class LocalNotificationService;

/// The local notifications about new games and about a new version of this one.
class ZelkinNotificationModule : public Owner {
public:
    static ZelkinNotificationModule& instance() { return Program::singleton<ZelkinNotificationModule>(); }

    /// Posts the notification of that type with `index` as its badge number, and gives `index` back in any case.
    unsigned sendNotification(std::string_view type, unsigned index);

private:
    friend class Program;
    ZelkinNotificationModule();

    LocalNotificationService* _service = nullptr;
};

} // namespace scurrabel
