#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace scurrabel {

/// The words after a command: "--name value", "--flag", and the rest.
class Arguments {
public:
    /// Throws `BakeError` at an option that is not listed, or that lacks its value.
    Arguments(std::span<char*> words, const std::set<std::string>& options, const std::set<std::string>& flags = {});

    bool has(const std::string& name) const { return _values.contains(name); }
    /// Throws `BakeError` when the option was not given.
    const std::string& text(const std::string& name) const;
    double number(const std::string& name, double fallback) const;

    std::vector<std::string> rest;

private:
    std::map<std::string, std::string> _values;
};

} // namespace scurrabel
