#pragma once

#include "framework/classes.h"
#include "framework/forms/form_params.h"
#include "runtime/parse.h"
#include "runtime/program.h"

#include <map>
#include <optional>

namespace scurrabel {

class Sprite;
struct FormClose;
struct FormStructure;

/// Opens forms by name: a popup at once and on top, a full-screen form through its gate and in place of all others.
class ZelkinGameFrameworkFormManager : public Owner {
public:
    using Forms = std::vector<std::shared_ptr<ZelkinGameFrameworkAbstractForm>>;

    static ZelkinGameFrameworkFormManager& instance() { return Program::singleton<ZelkinGameFrameworkFormManager>(); }

    void ini(std::shared_ptr<Sprite> formLayer, XmlDocument description, std::vector<FormClass> classes);
    /// The layer of the forms that open from now on.
    void setFormContainerAbove(std::shared_ptr<Sprite> formLayer) { _formContainer = std::move(formLayer); }
    /// Opens the first form that is marked as the default.
    void start();
    /// Ignored when it repeats the last accepted request and no form has closed since. Refused for an unknown form,
    /// and for a full-screen one while a gate runs. The delay has no effect.
    void go(std::string_view name, FormParams params = {}, int delay = 0);

    /// The open forms and their names, oldest first.
    const Forms& formsArray() const { return _formsArray; }
    std::vector<std::string> formNames() const;
    /// A popup counts from before it is built.
    unsigned popupsAmount() const { return _popupsAmount; }

private:
    friend class Program;
    ZelkinGameFrameworkFormManager();

    struct Request {
        std::shared_ptr<const FormStructure> structure;
        FormParams params;
    };

    std::shared_ptr<const FormStructure> findStructure(std::string_view name);
    void build(Request request);
    void onFormClose(const FormClose& closed);
    void markActive();

    unsigned _popupsAmount = 0;
    std::shared_ptr<Sprite> _formContainer;
    /// The full-screen form that waits for its gate to close.
    std::optional<Request> _pending;
    std::string _strCurrentFormName;
    XmlDocument _xmlForms;
    std::vector<FormClass> _classes;
    std::map<std::string, std::shared_ptr<const FormStructure>, std::less<>> _arrForms;
    Forms _formsArray;
};

} // namespace scurrabel
