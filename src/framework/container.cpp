/*
 * Adds the form layer before the gate layer, which puts gates on top, then hands both to listeners
 * in one event.
 */
#include "framework/container.h"

#include "framework/framework.h"

namespace scurrabel {

ZelkinGameFrameworkContainer::ZelkinGameFrameworkContainer() {
    framework().log(framework().debug);
    const ContainersReady layers{.form = addChild(make<Sprite>()), .gate = addChild(make<Sprite>())};
    framework().dispatchEventWith(ZelkinGameFrameworkEvent::GLIMMET_CONTAINERS_READY, false, layers);
}

} // namespace scurrabel
