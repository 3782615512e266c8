#pragma once

#include "runtime/owner.h"
#include "runtime/program.h"
#include "runtime/text.h"

namespace scurrabel {

class Quad;
class TextField;

/// The framework's log. Only the lines of enabled categories are written, and no others are even put together.
class ZelkinTraceModule : public Owner {
public:
    static constexpr std::string_view SYSTEM = "system";
    static constexpr std::string_view CONSOLE = "console";

    static ZelkinTraceModule& instance() { return Program::singleton<ZelkinTraceModule>(); }

    /// A category that is enabled twice stays so until it has been disabled twice.
    void enableCategory(std::string_view category) { _arr.emplace_back(category); }
    void disableCategory(std::string_view category);
    bool isEnabled(std::string_view category) const;

    /// Writes the category and the values, separated by spaces.
    template <class... Values>
    void log(std::string_view category, const Values&... values) {
        if (isEnabled(category))
            write(join(" ", category, values...));
        if (_txt && category == CONSOLE)
            show(join(",", category, values...));
    }

    /// Puts an overlay on the GPU stage that collects the "console" lines. It starts closed, and a tap on the top
    /// right corner of the screen opens it.
    void iniLogArea();

private:
    friend class Program;
    ZelkinTraceModule() = default;

    static void write(const std::string& line);
    void show(const std::string& line);
    void toggle();

    std::shared_ptr<TextField> _txt;
    std::shared_ptr<Quad> _qb;
    bool _open = true;
    std::vector<std::string> _arr;
};

/// Writes a line of the category "system".
template <class... Values>
void logSystem(const Values&... values) {
    ZelkinTraceModule::instance().log(ZelkinTraceModule::SYSTEM, values...);
}

} // namespace scurrabel
