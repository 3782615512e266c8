#pragma once

#include "world/view/abstract_game_object.h"

namespace scurrabel {

class Tile;

/// What a view is constructed with.
struct ViewSetup {
    std::string_view className;
    std::shared_ptr<IModel> model;
    std::shared_ptr<IController> controller;
};

/// The leaf view: it has a model and a controller and hears the tick. Its child operations throw `std::logic_error`.
class ComponentView : public AbstractGameObject {
public:
    explicit ComponentView(ViewSetup setup = {});

    void handleNotification(const Notification& notification) override;
    void destroy(bool removeFromStage = false) override;

    virtual void add(const ViewPtr& view);
    virtual void remove(IViewObject& view, bool removeFromStage = false);
    virtual IViewObject* getChildByClassName(std::string_view part) const;
    virtual IViewObject* getChildById(std::string_view part) const;
    virtual const std::vector<ViewPtr>& getAllChildren() const;

    /// The model if it is a `T`, else null. A view that reads it on every tick keeps the result.
    template <class T>
    std::shared_ptr<T> modelAs() const {
        return std::dynamic_pointer_cast<T>(aModel);
    }

    std::shared_ptr<IModel> aModel;
    std::shared_ptr<IController> aController;
    /// The line order that the view was given in its sector.
    int virtIndex = 0;

    /// Cells of the tile grid, which owns them.
    Tile* currTile = nullptr;
    Tile* prewTile = nullptr;
    std::vector<Tile*> arrNearestTiles;

protected:
    virtual void tickTimer(double /*delta*/) {}
};

} // namespace scurrabel
