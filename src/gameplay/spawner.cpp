/*
 * Fills a fixed pool of inactive arrows once and then reuses them: switching an arrow on launches
 * it, and it switches itself off when it bursts or meets the walls. OnFrame starts the round's
 * SpawnRoutine and watches the score, setting czerwony when a spinning arrow is due. SpawnOne
 * reads that flag and picks a free arrow.
 */
#include "gameplay/spawner.h"

#include "engine/core/Scene.h"
#include "gameplay/ArrowRules.h"
#include "gameplay/Gm.h"
#include "gameplay/PerEngine.h"
#include "gameplay/PlayModes.h"

namespace Gameplay {

namespace {
struct ArrowPool {
    std::vector<engine::Ref<engine::GameObject>> arrows;
};
}  // namespace

std::vector<engine::Ref<engine::GameObject>>& spawner::szczalkaArray() {
    return PerEngine<ArrowPool>().arrows;
}

int spawner::ActiveArrows() {
    int n = 0;
    for (const auto& arrow : szczalkaArray())
        if (arrow && arrow->ActiveSelf()) ++n;
    return n;
}

void spawner::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(szczalka_pod);
    map.Remap(objectsContainer);
}

bool spawner::OnMessage(std::string_view method) {
    if (method != "startSpawning") return false;
    startSpawning();
    return true;
}

void spawner::OnBeforeFirstFrame() {
    auto& pool = szczalkaArray();
    // The list belongs to the engine, not to this component, so entries from an earlier spawner
    // are dropped first.
    pool.clear();
    engine::GameObject* original = szczalka_pod.Get();
    if (!original) return;
    for (int i = 0; i < amountOfArrows; ++i) {
        engine::GameObject& arrow = GetScene().Instantiate(
            *original, objectsContainer.Get(), engine::Vec3{0, 0, 0}, Object().Rotation());
        arrow.SetActive(false);
        pool.emplace_back(&arrow);
    }
}

void spawner::OnFrame() {
    // started stays true after the routine has ended, so spawning does not resume until
    // startSpawning clears it.
    if (Gm::InGame() && !started && Gm::tryb() > 0) {
        started = true;
        StartRoutine(SpawnRoutine());
    }
    const int score = Gm::Score();
    // kalach makes each multiple of five count once. With scores 4, 5, 5, 6 the 4 arms it, the
    // first 5 sets czerwony and disarms, the second 5 changes nothing and the 6 arms it again. A
    // score of 0 sets nothing.
    if (score % 5 != 0) {
        kalach = true;
        return;
    }
    if (score != 0 && kalach) {
        czerwony = true;
        kalach = false;
    }
}

void spawner::SpawnOne() {
    auto& pool = szczalkaArray();
    const bool spin =
        (Gm::tryb() == PlayMode::DARK && czerwony) || ArrowRules::SpinsEveryArrow(Gm::tryb());
    if (spin) {
        // Scan for the first free arrow; the last one is taken even when it is in flight.
        for (std::size_t i = 0; i < pool.size(); ++i) {
            engine::GameObject* arrow = pool[i].Get();
            if (!arrow) continue;
            if (!arrow->ActiveSelf() || i + 1 == pool.size()) {
                arrow->SetActive(true);
                // Sent after the activation, because szczalka_scr::Launch, which runs on
                // activation, sets the angular velocity to zero.
                arrow->SendMessage("NadajObrot");
                czerwony = false;
                return;
            }
        }
        return;
    }
    // When no arrow is free, this turn launches nothing and the routine tries again after its next
    // wait.
    for (auto& ref : pool)
        if (engine::GameObject* arrow = ref.Get(); arrow && !arrow->ActiveSelf()) {
            arrow->SetActive(true);
            return;
        }
}

engine::Routine spawner::SpawnRoutine() {
    while (Gm::InGame()) {
        SpawnOne();
        // Mode and score are read again on each turn, so the pace can change during a round.
        const float wait = ArrowRules::SpawnInterval(Gm::tryb(), Gm::Score(), przerwa);
        // An interval of zero or less must still give up the frame, or the loop would spin without
        // returning control.
        if (wait > 0)
            co_await engine::WaitSeconds{wait};
        else
            co_await engine::NextFrame{};
    }
}

}  // namespace Gameplay
