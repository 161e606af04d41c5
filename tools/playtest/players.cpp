/*
 * Plays a stage that is already running, either tap by tap along a route or by random presses.
 * Both ways queue presses through the playthrough and then run its frames, in which the presses
 * are taken. A route's taps are made strictly in order, with one moment worked out at a time, and
 * the slips depend on nothing but the seed and the number of taps.
 */
#include "playtest/players.h"

#include <algorithm>

#include "blocks/switches/switch_object.h"
#include "core/game.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_input.h"
#include "engine/visual/camera.h"

namespace {

template <class T>
const T& Pick(const std::vector<T>& choices, RandomStream& random) {
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

Vec2 MonkeyPoint(RandomStream& random) {
    const int mood = random.Range(0, 10);
    const std::vector<UIInput::Area> areas = UIInput::Areas();
    const bool covered = bool(UIInput::HitAt(Screen::Size() / 2.0f));
    // Moods run from 0 to 9. With something over the middle of the screen, 0 to 6 press an
    // interface area and 7 a switch; with the middle clear, 0 presses an area and 1 to 7 a switch.
    // An empty list falls through to the next choice.
    if (mood < (covered ? 7 : 1) && !areas.empty()) return Pick(areas, random).rect.Centre();

    const std::vector<Ref<SwitchObject>> switches = Scenes::FindAll<SwitchObject>();
    if (mood < 8 && !switches.empty()) {
        const Ref<SceneObject> chosen = Pick(switches, random);
        const Ref<Collider> collider = chosen->GetInChildren<Collider>();
        return Camera::Main()->WorldToScreen(collider ? collider->WorldBounds().Centre() : chosen->Position());
    }
    return Screen::Size() * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
}

/// Its seconds, or if its cue is seen now, the moment that follows from it.
std::optional<float> MomentOf(const Tap& tap, float now) {
    if (!tap.cue) return tap.seconds;
    const Ref<SceneObject> watched = Aim::Find(tap.cue->watched);
    if (!watched || !watched->IsShown()) return std::nullopt;
    // The size is that of the whole box, so half counts on each side: 2 wide around 5 takes in 4
    // to 6, edges included.
    const bool inside = glm::all(glm::lessThanEqual(glm::abs(watched->Position() - tap.cue->at), tap.cue->size / 2.0f));
    return inside ? std::optional(now + tap.cue->after) : std::nullopt;
}

}  // namespace

std::vector<Slip> Slip::Draw(const Route& route, uint64_t seed) {
    RandomStream random(seed);
    std::vector<Slip> slips(route.taps.size());
    for (Slip& slip : slips) {
        // Drawn wider than the limits and cut back, so a third of the draws land on one: 1.2
        // becomes 1, which is 0.12 seconds late.
        slip.seconds = kSeconds * std::clamp(random.Range(-1.5f, 1.5f), -1.0f, 1.0f);
        const float reach = kPixels * std::min(random.Range(0.0f, 2.0f), 1.0f);
        slip.pixels = AboutAxis(kForward, random.Range(0.0f, 360.0f)) * kRight * reach;
    }
    return slips;
}

size_t PlayRoute(Playthrough& game, const Route& route, const RouteOptions& options) {
    size_t next = options.firstTap;
    // Of the next tap, once it is known.
    std::optional<float> moment;
    // Moments noted by an earlier call stay, so a route can be taken up again at `firstTap`.
    if (options.moments) options.moments->resize(route.taps.size());
    while (game.Result() == Outcome::None && !game.Reloaded() && game.Seconds() < options.maxSeconds) {
        if (next < route.taps.size() && !moment) {
            moment = MomentOf(route.taps[next], game.Seconds());
            if (moment && options.moments) options.moments->at(next) = moment;
        }
        const Slip slip = next < options.slips.size() ? options.slips[next] : Slip{};
        // A press queued now is taken in the coming frame.
        const float taken = game.Seconds() + Time::kFrame * 1.5f;
        // With a moment of 1.00 and frames of 0.02 seconds, the tap is due once the clock has
        // passed 0.97. Without `isDue`, a cue not yet seen holds up this tap and those after it.
        if (next < route.taps.size() &&
            (options.isDue ? options.isDue(next, taken, moment) : moment && taken > *moment + slip.seconds)) {
            const Tap& tap = route.taps[next];
            const std::optional<Aim> aim = Aim::For(tap);
            if (options.beforeTap) options.beforeTap(next, aim);
            // A tap whose target is not there presses nothing but still counts as made, so the
            // route goes on.
            if (aim) game.Press(aim->Point() + slip.pixels, tap.target);
            ++next;
            moment.reset();
        }
        game.RunFrame();
    }
    return next;
}

void PlayMonkey(Playthrough& game, uint64_t seed, float seconds) {
    RandomStream random(seed);
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        if (Game::IsStageReady()) game.Press(MonkeyPoint(random), "monkey");
        const float pause = random.Range(0.2f, 1.4f);
        // Squaring makes short pauses the more frequent: 0.2 gives 0.04 seconds, 1.4 gives 1.96.
        game.RunSeconds(pause * pause);
    }
}
