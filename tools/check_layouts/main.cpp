/*
 * Reads one layout document, looks up the class of each child that counts as an element, and ends
 * with status 1 and a message on standard error when a class is unknown or the document cannot be
 * read.
 */
#include "bake/files.h"
#include "runtime/parse.h"
#include "runtime/text.h"
#include "world/model/data/screens_repository.h"
#include "world/utils/imports.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace scurrabel {
namespace {

/// Throws a `BakeError` for the children of gameplay layouts that name no class of the world.
void checkClasses(const Json& document) {
    // Gathered over all layouts, so that one run hands over every unknown class and not just the
    // first.
    std::vector<std::string> problems;
    for (const auto& layout : document.items()) {
        for (const Json& child : layout.value().at("ch")) {
            const std::string name = child.at("n"), className = child.at("cl");
            const bool isElement =
                ScreensRepository::kindOfChild(name, className) == ScreensRepository::ChildKind::Element;
            if (isElement && !Imports::get().findForLayout(className))
                problems.push_back(
                    concat(layout.key(), ": its child \"", name, "\" is of the unknown class ", className));
        }
    }
    failOnProblems(problems);
}

} // namespace
} // namespace scurrabel

// The handler also catches what `at` and the JSON conversions throw, such as for a child without
// "cl".
int main(int count, char** words) try {
    if (count != 2)
        throw scurrabel::BakeError("usage: scurrabel-check-layouts DOCUMENT");
    scurrabel::checkClasses(scurrabel::parseJson(scurrabel::readFile(words[1])));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
