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
    for (int i = 0; i < state.range(0); ++i) {
        const auto element = make<ProbeElement>(8);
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
    state.SetComplexityN(state.range(0));
}

BENCHMARK(tickOfBusAndUpdatePass)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace

} // namespace scurrabel
