#pragma once

#include "world/model/game_ids.h"

#include <memory>
#include <vector>

namespace scurrabel {

class BackGround;

/// The two background layers. One that scrolls is two copies of its picture, which leapfrog.
class BackGroundsManager {
public:
    void createLevelBackGrounds(int lvlNum, bool needMoveFar, bool needMoveNear);
    /// Scrolls by the layers' shares of the level's speed.
    void update(double levelSpeed);
    void destroyBackGrounds();

private:
    struct Strip {
        void build(std::string_view picture, bool moves);
        void scroll(double distance);
        void destroy();

        Layer layer = Layer::BgFar;
        double width = 0;
        double overlap = 0;
        /// From the left.
        std::vector<std::shared_ptr<BackGround>> copies;
    };

    Strip _near;
    Strip _far;
};

} // namespace scurrabel
