#pragma once

#include "runtime/parse.h"

#include <map>
#include <optional>
#include <string>

namespace scurrabel {

/// One profile of the social network.
class ZelkinFaceBookUser {
public:
    ZelkinFaceBookUser() = default;
    /// From an object, or from the JSON text of one.
    explicit ZelkinFaceBookUser(const Json& value);

    /// The address of the profile's picture.
    std::string getPicture(double width = 100, double height = 100) const;

    /// Scores are kept in memory only; one that was never set is 0.
    double getScore(int packId, int levelId) const;
    void setScore(int packId, int levelId, double score) { _scores[{packId, levelId}] = score; }

    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> link;

private:
    std::map<std::pair<int, int>, double> _scores;
};

} // namespace scurrabel
