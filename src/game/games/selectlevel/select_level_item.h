#pragma once

#include "display/movie_clip.h"
#include "display/sprite.h"

namespace scurrabel {

class VirtualDisplayObject;
struct LevelStructure;

/// A level's button on the map. It shows the level's number and its stars, and goes by the name of its marker.
class GameSelectLevelItem : public Sprite {
public:
    /// Its data is a `Selection`.
    static constexpr std::string_view SELECT = "select";
    struct Selection {
        unsigned index;
    };

    /// Frames of the button's clip.
    static constexpr int STATUS_NOT_PLAYED = 1;
    static constexpr int STATUS_STARS_0 = 2, STATUS_STARS_1 = 3, STATUS_STARS_2 = 4, STATUS_STARS_3 = 5;

    GameSelectLevelItem(unsigned pack, unsigned index, const VirtualDisplayObject& marker, const LevelStructure& level);

    /// Shows the stored result.
    void update();
    int status() const { return _clip->currentFrame(); }

private:
    void addNumber();

    unsigned _pack;
    unsigned _index;
    const LevelStructure& _level;
    std::shared_ptr<MovieClip> _clip;
};

} // namespace scurrabel
