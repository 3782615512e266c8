/*
 * Keeps the table from class names to view factories and finds entries by family and name. The
 * family import functions fill it once, on first use, and it is constant afterwards. A layout's
 * child goes through the same table, but its family is first worked out from the words in its
 * name.
 */
#include "world/utils/imports.h"

#include "runtime/runtime.h"

#include <cctype>

namespace scurrabel {

namespace {

constexpr std::string_view backGroundWord = "BackGround";

struct FamilyWord {
    std::string_view word;
    ViewFamily family;
};

// Of several words in a name, the last one of this table decides.
constexpr FamilyWord familyWords[] = {
    {backGroundWord, ViewFamily::BackGrounds},
    {"Platform", ViewFamily::Platforms},
    {"Unit", ViewFamily::Units},
    {"Shell", ViewFamily::Shells},
    {"Interface", ViewFamily::PlayInterface},
    {"SimpleElement", ViewFamily::SimpleElements},
};

// A name with none of the words is Additional. Animations, Menus and PopUps are not in the table,
// so this never yields them, and layouts cannot reach classes listed under them.
ViewFamily familyOf(std::string_view viewName) {
    ViewFamily family = ViewFamily::Additional;
    for (const FamilyWord& row : familyWords)
        if (contains(viewName, row.word))
            family = row.family;
    return family;
}

// Backgrounds that differ only in their picture share a class, and are numbered.
bool isNumberedBackGround(std::string_view viewName) {
    const std::size_t word = viewName.find(backGroundWord);
    // Must come before the substr, as npos plus the word's length would wrap round to a wrong
    // position.
    if (word == std::string_view::npos)
        return false;
    const std::string_view rest = viewName.substr(word + backGroundWord.size());
    // The cast is needed because isdigit is undefined for negative char values.
    return !rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()));
}

} // namespace

// These functions run while get() is still initializing its static, so they must use the reference
// they receive and not call get() themselves. Names share one map across families: a name added
// again replaces the earlier entry.
Imports::Imports() {
    importUnits(*this);
    importAdditional(*this);
    importPlatforms(*this);
    importAnimations(*this);
    importSimpleElements(*this);
    importPlayInterface(*this);
    importPopUps(*this);
}

const Imports& Imports::get() {
    static const Imports imports;
    return imports;
}

const Imports::Class* Imports::find(ViewFamily family, std::string_view name) const {
    const auto found = _classes.find(name);
    return found != _classes.end() && found->second.family == family ? &found->second : nullptr;
}

const Imports::Class* Imports::findForLayout(std::string_view layoutClassName) const {
    std::string_view viewName = withoutAssetPrefix(layoutClassName);
    // The shared class is listed without the number, so "BackGround3" is looked up as
    // "BackGround".
    if (isNumberedBackGround(viewName))
        viewName.remove_suffix(1);
    return find(familyOf(viewName), viewName);
}

std::shared_ptr<ComponentView> Imports::construct(ViewFamily family, ViewSetup setup) {
    // The lookup reads the class name before the setup is moved into the factory.
    if (const Class* found = get().find(family, setup.className))
        return found->factory(std::move(setup));
    trace("Warning. There is no view class", setup.className);
    return nullptr;
}

} // namespace scurrabel
