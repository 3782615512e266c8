#include "allocations.h"
#include "support/probe_views.h"
#include "support/test_world.h"
#include "world/controller/managers/engine_manager.h"
#include "world/view/sector.h"

namespace scurrabel {

namespace {

// The views are the children of one sector and all play a clip, so that each costs a delivery, a step and a visit of
// the streamer. The simulation is switched off.
void tickOfBusAndUpdatePass(benchmark::State& state) {
    TestWorld world;
    world.settle();
    EngineManager::getInstance().clear();
    const auto sector = make<Sector>(make<SectorModel>(9, 1));
    sector->addElementsMode = AddElementsMode::Gradually;
    const Textures frames = ProbeElement::plainFrames(8);
    for (int i = 0; i < state.range(0); ++i) {
        const auto element = make<ProbeElement>(frames);
        element->contentFPS = 31;
        element->playContent = true;
        sector->add(element);
    }
    sector->create(true);
    world.frames(2);

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = allocationCount();
        appFacade().sendNotification(NotificationsConsts::TICK_TIMER, 1.0 / 60);
        allocations += allocationCount() - before;
    }
    reportAllocations(state, allocations);
    state.counters["perView"] = {static_cast<double>(state.range(0)),
                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

// The work per view is constant; its time rises as the views outgrow the processor's caches.
BENCHMARK(tickOfBusAndUpdatePass)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace scurrabel
