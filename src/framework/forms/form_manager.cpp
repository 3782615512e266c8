/*
 * Turns the name of a form into an open form and keeps the list of those that are open. `go`
 * resolves the name to a structure, then builds a popup directly or leaves a full-screen request
 * in `_pending` and starts a gate, whose `GATE_CLOSE` event has it built. `build` adds the form to
 * `_formsArray`, `FORM_CLOSE` takes it out, and `markActive` follows both. No form can be found
 * before `ini` has supplied the description and the classes.
 */
#include "framework/forms/form_manager.h"

#include "framework/forms/abstract_form.h"
#include "framework/framework.h"
#include "framework/gate/gates_manager.h"
#include "runtime/runtime.h"

namespace scurrabel {
namespace {

using Manager = ZelkinGameFrameworkFormManager;
using Events = ZelkinGameFrameworkEvent;

/// The first entry whose element of that name holds the text.
pugi::xml_node findEntry(const XmlDocument& description, const char* element, std::string_view text) {
    // A missing description and a text without a match both give an empty node, which tests as
    // false.
    if (description)
        for (const pugi::xml_node entry : description->document_element().children("form"))
            if (trim(entry.child_value(element)) == text)
                return entry;
    return {};
}

} // namespace

Manager::ZelkinGameFrameworkFormManager() {
    framework().addEventListener(Events::GATE_CLOSE, *this, [this] {
        // The request is taken out before it is built, so one that the new form makes in its hooks
        // is not overwritten. A gate that closes with nothing pending has no effect.
        if (std::optional<Request> request = std::exchange(_pending, std::nullopt))
            build(std::move(*request));
    });
    framework().addEventListener(Events::FRAMEWORK_DEPOSITARY_READY, *this, [this] {
        framework().removeEventListener(Events::FRAMEWORK_DEPOSITARY_READY, *this);
        framework().dispatchEventWith(Events::FRAMEWORK_FORM_MANAGER_READY);
    });
    framework().addEventListener(Events::FORM_CLOSE, *this,
                                 [this](const Event& event) { onFormClose(event.dataAs<FormClose>()); });
}

void Manager::ini(std::shared_ptr<Sprite> formLayer, XmlDocument description, std::vector<FormClass> classes) {
    _formContainer = std::move(formLayer);
    _xmlForms = std::move(description);
    _classes = std::move(classes);
}

void Manager::start() {
    if (const pugi::xml_node entry = findEntry(_xmlForms, "default", "1"))
        go(trim(entry.child_value("name")));
    else
        runtime().host().fail("The game cannot start: the forms description has no default form.");
}

std::shared_ptr<const FormStructure> Manager::findStructure(std::string_view name) {
    if (const auto known = _arrForms.find(name); known != _arrForms.end())
        return known->second;
    const pugi::xml_node entry = findEntry(_xmlForms, "name", name);
    if (!entry) {
        framework().log(concat("Error: Form '", name, "' is not found"));
        return nullptr;
    }
    auto structure = std::make_shared<const FormStructure>(entry);
    // Checked before the structure is stored, so `build` can use the class of any structure
    // without a test for null.
    if (!findClass(_classes, structure->mainClass)) {
        framework().log(concat("Error: Form class '", structure->mainClass, "' is not found"));
        return nullptr;
    }
    return _arrForms[structure->name] = structure;
}

void Manager::go(std::string_view name, FormParams params, int /*delay*/) {
    framework().log("iniForm", name);
    const auto structure = findStructure(name);
    if (!structure || name == _strCurrentFormName)
        return;
    auto& gates = ZelkinGameFrameworkGatesManager::instance();
    if (gates.active() && !structure->popup) {
        framework().log(concat("Warnign ini Form '", name, "' - Becouse gate is active"));
        return;
    }

    // Set before the build, so a popup that asks for its own name while it opens is ignored,
    // unless a form has closed in between.
    _strCurrentFormName = name;
    if (structure->popup) {
        // Counted first because `animateIn` reads the count: the first popup sees 1 and dims the
        // screen, the second sees 2 and does not.
        ++_popupsAmount;
        build({structure, std::move(params)});
    } else {
        // Stored before the gate starts, so that the request is there however soon the gate
        // closes.
        _pending = Request{structure, std::move(params)};
        gates.start(structure->gate);
    }
}

void Manager::build(Request request) {
    const auto form = findClass(_classes, request.structure->mainClass)->create();
    // A copy, because the list changes during `open`: replaced forms leave it and popups from the
    // hooks join it.
    const Forms older = _formsArray;
    form->open(*_formContainer, std::move(request.structure), std::move(request.params));

    // In its hooks the form may have closed itself, or opened popups, which belong above it.
    const auto isNewer = [&](const auto& other) { return std::find(older.begin(), older.end(), other) == older.end(); };
    // Goes in before the first form that was not there earlier. If A is open and popup B opens
    // popup C in a hook, the list is A, C and becomes A, B, C. With no newer form B goes to the
    // end.
    if (!form->disposed())
        _formsArray.insert(std::find_if(_formsArray.begin(), _formsArray.end(), isNewer), form);
    markActive();
}

void Manager::onFormClose(const FormClose& closed) {
    // The count is unsigned, and the test keeps it from wrapping below 0.
    if (closed.structure && closed.structure->popup && _popupsAmount > 0)
        --_popupsAmount;
    // Not by name: of two popups of one name, the lower may be the one that closes.
    std::erase_if(_formsArray,
                  [](const auto& form) { return form->_state == ZelkinGameFrameworkAbstractForm::State::Disposed; });
    markActive();
    _strCurrentFormName.clear();
}

void Manager::markActive() {
    // With an empty list the loop body does not run, so `back` is never called on it.
    for (const auto& form : _formsArray)
        form->activated = form == _formsArray.back();
}

std::vector<std::string> Manager::formNames() const {
    std::vector<std::string> names;
    for (const auto& form : _formsArray)
        names.push_back(form->formStructure().name);
    return names;
}

} // namespace scurrabel
