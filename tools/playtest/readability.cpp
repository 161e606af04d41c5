#include "playtest/readability.h"

#include <algorithm>
#include <bit>
#include <map>

#include "blocks/switches/switch_object.h"
#include "core/game_manager.h"
#include "engine/device/device.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/rope/rope_line.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_input.h"
#include "engine/visual/camera.h"
#include "engine/visual/draw_list.h"
#include "engine/visual/line_renderer.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/skinned_renderer.h"
#include "framework/layers.h"
#include "interface/hints/hint_aim.h"
#include "playtest/aim.h"
#include "playtest/players.h"
#include "playtest/watcher.h"

namespace {

/// Cells of a tappable thing that are nearer its outline than this are not asked to be hit: a collider is only about
/// the size of what is drawn.
constexpr int kOutlineCells = 2;
/// The share of a tappable thing's inner cells that may miss it before that is a fault, for rounding at corners.
constexpr float kMissableShare = 0.04f;
/// Fewer cells than this of amber do not look like anything that could be shot.
constexpr int kLeastAmberCells = 6;
/// How deep two solid bodies may lie in each other at rest, in metres: the solver's own slack and a little more.
constexpr float kRestingOverlap = 0.06f;
/// A body slower than this, in metres and radians a second, is at rest.
constexpr float kRestingSpeed = 0.2f;
/// How long after a shot at something amber the screen is watched for what it did.
constexpr float kReactionSeconds = 2;
/// The moments at which one amber thing is shot before it is taken to do nothing.
constexpr size_t kAmberTries = 2;
/// Triangles are left out that come nearer the camera than this, which no stage puts anything at.
constexpr float kNearest = 0.35f;

bool IsRed(Color color) {
    static const Color red = [] {
        Color read;
        ReadField(Data::Scalar("red"), read, Names{});
        return read;
    }();
    constexpr float kTolerance = 0.01f;
    return std::abs(color.r - red.r) < kTolerance && std::abs(color.g - red.g) < kTolerance &&
           std::abs(color.b - red.b) < kTolerance;
}

/// The object of a setting that carries what stands before its walls.
constexpr std::string_view kDressing = "Near Scenery";

/// The colours that a player takes for amber, and so for "shoot me": from the palette's darkest amber to a lemon
/// yellow in hue, and neither washed out to a cream nor darkened to a brown. The docs list the named colours inside.
constexpr float kAmberLeastHue = 33;
constexpr float kAmberMostHue = 58;
constexpr float kAmberLeastSaturation = 0.5f;
constexpr float kAmberLeastValue = 0.65f;
/// What glows at least this much is a light, a flame or a lit window, which no one takes for a painted cue.
constexpr float kLight = 0.5f;

bool IsAmber(Color color) {
    // Every hue of the family has red the strongest and blue the weakest.
    if (!(color.r >= color.g && color.g >= color.b) || color.r <= color.b) return false;
    const float hue = 60 * (color.g - color.b) / (color.r - color.b);
    const float saturation = (color.r - color.b) / color.r;
    return hue >= kAmberLeastHue && hue <= kAmberMostHue && saturation >= kAmberLeastSaturation &&
           color.r >= kAmberLeastValue;
}

/// Whether a shot at that screen point sets off `unit`, as the pointer decides it.
bool ShotReaches(Vec2 point, Ref<SceneObject> unit, const ScreenProbe& probe) {
    const std::optional<RayHit> hit = probe.ShotAt(point);
    if (!hit) return false;
    if (const Ref<SwitchObject> aimedAt = unit->Get<SwitchObject>())
        return hit->object->GetInParents<SwitchObject>() == aimedAt;
    return hit->object->IsWithin(unit) && hit->object->Layer() == Layers::DESTROYABLE_OBJECT;
}

}  // namespace

Ref<SceneObject> PieceOf(Ref<SceneObject> part) {
    const Ref<SceneObject> manager = GameManager::Instance() ? GameManager::Instance()->Object() : Ref<SceneObject>();
    for (Ref<SceneObject> above = part; manager && above; above = above->Parent()) {
        const Ref<SceneObject> parent = above->Parent();
        if (parent && parent->Parent() == manager) return above;
    }
    return {};
}

namespace {

/// Fills a grid of cells, triangle by triangle, with what is drawn at each cell's middle. The grid may reach `margin`
/// cells beyond each edge of the screen. `Plot` is called with the cell's index in the grid, for each triangle that
/// covers its middle: `plot(size_t cell, float depth, const Picture::Cell& paint)`.
template <class Plot>
class Rasteriser {
public:
    /// What is drawn less opaque than `leastAlpha` is left out; with a value above a half, so is each part of a model
    /// that is, such as the water of a pool.
    Rasteriser(int columns, int rows, int margin, Plot plot, float leastAlpha = 0.5f, const Picture::Cells& window = {})
        : _leastAlpha(leastAlpha),
          _leastSurfaceAlpha(leastAlpha > 0.5f ? leastAlpha : 0),
          _camera(*Camera::Main()),
          _placing(_camera.PlacingNow()),
          _backdrop(LayerByName("Backdrop")),
          _columns(columns),
          _margin(margin),
          _window{std::max(window.firstColumn, 0), std::min(window.lastColumn, columns - 1),
                  std::max(window.firstRow, 0), std::min(window.lastRow, rows - 1)},
          _plot(std::move(plot)) {}

    /// The screen's rectangle around every triangle drawn so far, on the grid or beyond it.
    const std::optional<UIRect>& Drawn() const { return _drawn; }

    void Visit(const SceneObject& object) {
        if (!object.IsActive()) return;
        if (_camera.Layers().Has(object.Layer()) && object.Layer() != kInterfaceLayer) {
            for (const std::shared_ptr<Component>& component : object.Components()) {
                const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
                if (renderer && component->IsLive())
                    Draw(*renderer, object.Layer() == _backdrop, object.Name() == kDressing);
            }
        }
        for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i));
    }

private:
    struct Corner {
        Vec2 at;
        float depth;
    };

    void Draw(const MeshRenderer& renderer, bool backdrop, bool dressing) {
        DrawList list;
        renderer.Draw(list);
        const Ref<SceneObject> owner = backdrop ? Ref<SceneObject>() : renderer.Object();
        for (const DrawList::Solid& solid : list.solids) {
            if (!solid.model || solid.material.invisible || solid.material.alpha < _leastAlpha) continue;
            const Mesh& mesh = solid.model.GetMesh();
            // Each vertex is placed on the screen once, though several triangles share it.
            _placed.clear();
            for (const MeshVertex& vertex : mesh.vertices) {
                const int bone = mesh.surfaces[vertex.surface].bone;
                const bool boned = bone >= 0 && static_cast<size_t>(bone) < solid.bones.size();
                const Mat4& placing = boned ? solid.bones[static_cast<size_t>(bone)] : solid.matrix;
                const Vec3 seen = _placing.ToScreen(Vec3(placing * glm::vec4(vertex.position, 1)));
                _placed.push_back({{seen.x, seen.y}, seen.z});
            }
            // And each surface is painted once, though many triangles share it.
            _paints.assign(mesh.surfaces.size(), std::nullopt);
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                std::array<Corner, 3> corners;
                bool inFront = true;
                for (size_t k = 0; k < 3; ++k) {
                    corners[k] = _placed[mesh.indices[i + k]];
                    inFront &= corners[k].depth > kNearest;
                }
                if (!inFront) continue;
                const uint32_t surface = mesh.vertices[mesh.indices[i]].surface;
                std::optional<SurfacePaint>& paint = _paints[surface];
                if (!paint) paint = PaintOf(solid.material, mesh.surfaces[surface], owner, backdrop, dressing);
                if (paint->shown) Fill(corners, paint->cell);
            }
        }
    }

    struct SurfacePaint {
        bool shown;
        Picture::Cell cell;
    };

    SurfacePaint PaintOf(const Material& material, Surface surface, Ref<SceneObject> owner, bool backdrop,
                         bool dressing) const {
        surface.shade = 1;
        const Color paint = material.Paint(surface);
        return {.shown = paint.a >= _leastSurfaceAlpha,
                .cell = {.owner = owner,
                         .amber = !backdrop && surface.glow + material.glow < kLight && IsAmber(paint),
                         .red = !backdrop && IsRed(paint),
                         .dressing = backdrop && dressing}};
    }

    void Fill(const std::array<Corner, 3>& c, const Picture::Cell& paint) {
        const auto edge = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        const float area = edge(c[0].at, c[1].at, c[2].at);
        if (std::abs(area) < 1e-6f) return;
        constexpr float cell = Picture::kCell;
        const auto first = [&](float low, int from) {
            return std::max(from, static_cast<int>(std::ceil(low / cell - 0.5f)) + _margin);
        };
        const auto last = [&](float high, int to) {
            return std::min(to, static_cast<int>(std::floor(high / cell - 0.5f)) + _margin);
        };
        const Vec2 low = glm::min(c[0].at, glm::min(c[1].at, c[2].at));
        const Vec2 high = glm::max(c[0].at, glm::max(c[1].at, c[2].at));
        _drawn = _drawn ? UIRect{glm::min(_drawn->min, low), glm::max(_drawn->max, high)} : UIRect{low, high};
        const int firstColumn = first(low.x, _window.firstColumn);
        const int lastColumn = last(high.x, _window.lastColumn);
        for (int row = first(low.y, _window.firstRow); row <= last(high.y, _window.lastRow); ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const Vec2 p = Picture::Middle(column - _margin, row - _margin);
                // The sign of an edge alone tells a cell that lies outside it, before anything is divided.
                const float e0 = edge(c[1].at, c[2].at, p);
                if (area > 0 ? e0 < 0 : e0 > 0) continue;
                const float e1 = edge(c[2].at, c[0].at, p);
                if (area > 0 ? e1 < 0 : e1 > 0) continue;
                const float w0 = e0 / area;
                const float w1 = e1 / area;
                // The edges' signs leave w0 and w1 at or above 0.
                const float w2 = 1 - w0 - w1;
                if (w2 < 0) continue;
                const float depth = 1 / (w0 / c[0].depth + w1 / c[1].depth + w2 / c[2].depth);
                _plot(static_cast<size_t>(row * _columns + column), depth, paint);
            }
        }
    }

    float _leastAlpha;
    float _leastSurfaceAlpha;
    const Camera& _camera;
    const Camera::Placing _placing;
    int _backdrop;
    int _columns;
    int _margin;
    Picture::Cells _window;
    Plot _plot;
    std::vector<Corner> _placed;
    std::vector<std::optional<SurfacePaint>> _paints;
    std::optional<UIRect> _drawn;
};

}  // namespace

Picture Picture::Take(float leastAlpha) {
    return Take(leastAlpha, Cells{});
}

Picture Picture::Take(float leastAlpha, const Cells& within) {
    Picture picture;
    const Vec2 size = Screen::Size();
    picture._columns = static_cast<int>(std::ceil(size.x / kCell));
    picture._rows = static_cast<int>(std::ceil(size.y / kCell));
    picture._cells.resize(static_cast<size_t>(picture._columns * picture._rows));
    if (!Camera::Main()) return picture;
    Rasteriser rasteriser(
        picture._columns, picture._rows, 0,
        [&](size_t cell, float depth, const Cell& paint) {
            Cell& target = picture._cells[cell];
            if (depth >= target.depth) return;
            target = paint;
            target.depth = depth;
        },
        leastAlpha, within);
    for (const Ref<SceneObject> root : Scenes::Roots()) rasteriser.Visit(*root);
    return picture;
}

Silhouette Silhouette::Of(Ref<SceneObject> thing, int margin) {
    Silhouette silhouette;
    const Vec2 size = Screen::Size();
    silhouette._margin = margin;
    silhouette._columns = static_cast<int>(std::ceil(size.x / Picture::kCell)) + 2 * margin;
    silhouette._rows = static_cast<int>(std::ceil(size.y / Picture::kCell)) + 2 * margin;
    silhouette._cells.resize(static_cast<size_t>(silhouette._columns * silhouette._rows));
    if (!Camera::Main() || !thing) return silhouette;
    // The grid and its margin are large, and a thing covers little of it: its cells are kept in a list as well.
    Rasteriser rasteriser(silhouette._columns, silhouette._rows, margin, [&](size_t cell, float, const Picture::Cell&) {
        if (silhouette._cells[cell]) return;
        silhouette._cells[cell] = true;
        silhouette._covered.push_back(cell);
    });
    rasteriser.Visit(*thing);
    silhouette._drawn = rasteriser.Drawn();
    return silhouette;
}

void Silhouette::ForEach(const std::function<void(int column, int row)>& visit) const {
    const auto columns = static_cast<size_t>(_columns);
    for (const size_t cell : _covered)
        visit(static_cast<int>(cell % columns) - _margin, static_cast<int>(cell / columns) - _margin);
}

Picture::Cells Silhouette::Cells() const {
    Picture::Cells cells{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                         std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    ForEach([&](int column, int row) {
        cells = {std::min(cells.firstColumn, column), std::max(cells.lastColumn, column), std::min(cells.firstRow, row),
                 std::max(cells.lastRow, row)};
    });
    return cells;
}

Vec2 Picture::Middle(int column, int row) {
    return {(static_cast<float>(column) + 0.5f) * kCell, (static_cast<float>(row) + 0.5f) * kCell};
}

Ref<SceneObject> ShotUnit(Ref<SceneObject> drawn) {
    if (!drawn) return {};
    // A rope is drawn on its own object and shot on its child "Tap".
    if (drawn->Get<RopeLine>()) {
        const Ref<SwitchObject> tap = drawn->GetInChildren<SwitchObject>();
        return tap ? tap->Object() : Ref<SceneObject>();
    }
    if (const Ref<SwitchObject> tapped = drawn->GetInParents<SwitchObject>()) return tapped->Object();
    for (Ref<SceneObject> above = drawn; above; above = above->Parent()) {
        if (above->Layer() == Layers::DESTROYABLE_OBJECT) return above;
    }
    return {};
}

std::vector<Miss> MissedSilhouettes(const Picture& picture, const std::vector<Ref<SceneObject>>& aimedAt,
                                    const std::vector<Ref<SceneObject>>& used) {
    struct Tally {
        Ref<SceneObject> unit;
        int amber = 0;
        int inner = 0;
        int missed = 0;
        Vec2 example{};
    };
    const ScreenProbe probe;
    std::vector<Tally> tallies;
    const auto tallyOf = [&](Ref<SceneObject> unit) {
        auto tally = std::ranges::find(tallies, unit, &Tally::unit);
        return tally == tallies.end() ? tallies.insert(tallies.end(), {unit}) : tally;
    };
    // What a shot in each cell should set off, worked out once for each object drawn.
    std::vector<Ref<SceneObject>> units(static_cast<size_t>(picture.Columns() * picture.Rows()));
    std::map<uint64_t, Ref<SceneObject>> unitOf;
    for (int row = 0; row < picture.Rows(); ++row) {
        for (int column = 0; column < picture.Columns(); ++column) {
            const Picture::Cell& cell = picture.At(column, row);
            if (!cell.owner) continue;
            const auto [known, fresh] = unitOf.try_emplace(cell.owner->Serial());
            if (fresh) known->second = ShotUnit(cell.owner);
            units[static_cast<size_t>(row * picture.Columns() + column)] = known->second;
            if (known->second && cell.amber) ++tallyOf(known->second)->amber;
        }
    }
    const auto unitAt = [&](int column, int row) {
        return units[static_cast<size_t>(row * picture.Columns() + column)];
    };
    const auto inner = [&](int column, int row, Ref<SceneObject> unit) {
        for (int dr = -kOutlineCells; dr <= kOutlineCells; ++dr) {
            for (int dc = -kOutlineCells; dc <= kOutlineCells; ++dc) {
                const int c = column + dc, r = row + dr;
                if (c < 0 || r < 0 || c >= picture.Columns() || r >= picture.Rows() || unitAt(c, r) != unit)
                    return false;
            }
        }
        return true;
    };
    for (int row = 0; row < picture.Rows(); ++row) {
        for (int column = 0; column < picture.Columns(); ++column) {
            const Ref<SceneObject> unit = unitAt(column, row);
            const Vec2 point = Picture::Middle(column, row);
            if (!unit || probe.Covered(point) || !inner(column, row, unit) ||
                std::ranges::find(used, unit) != used.end())
                continue;
            const auto tally = tallyOf(unit);
            // Where a thing is partly amber, the amber is what says "shoot here". A switch that is neither amber nor
            // aimed at is the script's to flip.
            const bool amber = tally->amber >= kLeastAmberCells;
            if (amber ? !picture.At(column, row).amber : std::ranges::find(aimedAt, unit) == aimedAt.end()) continue;
            ++tally->inner;
            if (ShotReaches(point, unit, probe)) continue;
            if (tally->missed++ == 0) tally->example = point;
        }
    }
    std::vector<Miss> findings;
    for (const Tally& tally : tallies) {
        if (static_cast<float>(tally.missed) <= kMissableShare * static_cast<float>(tally.inner)) continue;
        findings.emplace_back(
            StagePath(tally.unit),
            fmt::format("{:.0f}% of what is drawn of {} does not take a shot, such as pixel {:.0f} {:.0f}",
                        100.0f * static_cast<float>(tally.missed) / static_cast<float>(tally.inner),
                        Watcher::Describe(tally.unit), tally.example.x, Screen::Size().y - tally.example.y));
    }
    return findings;
}

std::vector<AmberThing> AmberThings(const Picture& picture) {
    struct Patch {
        Ref<SceneObject> thing;
        std::vector<Vec2> cells;
        std::vector<Vec2> reaching;
    };
    const ScreenProbe probe;
    std::vector<Patch> patches;
    for (int row = 0; row < picture.Rows(); ++row) {
        for (int column = 0; column < picture.Columns(); ++column) {
            const Picture::Cell& cell = picture.At(column, row);
            const Vec2 point = Picture::Middle(column, row);
            if (!cell.amber || !cell.owner || probe.Covered(point)) continue;
            const Ref<SceneObject> unit = ShotUnit(cell.owner);
            // A person or an animal is read by its shape: blond hair, a badge, a bee's stripes are its look, not a
            // cue. What it holds that a shot sets off is still asked to react.
            if (!unit && cell.owner->Get<SkinnedRenderer>()) continue;
            const Ref<SceneObject> thing = unit ? unit : PieceOf(cell.owner);
            if (!thing) continue;
            auto patch = std::ranges::find(patches, thing, &Patch::thing);
            if (patch == patches.end()) patch = patches.insert(patches.end(), {thing});
            patch->cells.push_back(point);
            if (unit && ShotReaches(point, unit, probe)) patch->reaching.push_back(point);
        }
    }
    std::vector<AmberThing> things;
    for (const Patch& patch : patches) {
        if (static_cast<int>(patch.cells.size()) < kLeastAmberCells) continue;
        // Where a person would aim: the middle of the amber, on a cell that takes the shot if any does.
        Vec2 middle{};
        for (const Vec2 cell : patch.cells) middle += cell;
        middle /= static_cast<float>(patch.cells.size());
        const std::vector<Vec2>& choices = patch.reaching.empty() ? patch.cells : patch.reaching;
        const Vec2 point =
            *std::ranges::min_element(choices, {}, [&](Vec2 cell) { return glm::distance(cell, middle); });
        things.push_back({StagePath(patch.thing), point, patch.thing});
    }
    return things;
}

std::vector<Ref<SceneObject>> ThingsShotAt(Vec2 point) {
    const std::optional<RayHit> hit = Aim::ShotAt(point);
    if (!hit) return {};
    return {ShotUnit(hit->object), PieceOf(hit->object)};
}

void AmberCheck::Sight(const Picture& picture, size_t taps, float seconds, const std::vector<Ref<SceneObject>>& used) {
    for (const AmberThing& thing : AmberThings(picture)) {
        if (std::ranges::find(used, thing.object) != used.end()) continue;
        std::vector<Sighting>& sightings = _sightings[thing.name];
        if (sightings.empty()) _order.push_back(thing.name);
        if (sightings.size() < kAmberTries) sightings.push_back({taps, seconds, thing.point, thing.object});
    }
}

void AmberCheck::Forget(const std::vector<Ref<SceneObject>>& shotByRoute) {
    std::erase_if(_order, [&](const std::string& name) {
        return std::ranges::any_of(_sightings[name], [&](const Sighting& sighting) {
            return std::ranges::find(shotByRoute, sighting.object) != shotByRoute.end();
        });
    });
}

std::vector<std::string> AmberCheck::Run(const Route& win, const Player& play) {
    std::vector<std::string> findings;
    std::map<std::pair<size_t, float>, std::vector<uint64_t>> unshot;
    for (const std::string& name : _order) {
        bool tried = false;
        const auto reacts = [&](const Sighting& sighting) {
            const std::pair moment{sighting.taps, sighting.seconds};
            if (!unshot.contains(moment)) unshot[moment] = Unshot(win, sighting, play);
            const std::optional<bool> reacted = Reacts(win, sighting, unshot[moment], play);
            tried |= reacted.has_value();
            return reacted.value_or(false);
        };
        const std::vector<Sighting>& sightings = _sightings[name];
        if (std::ranges::any_of(sightings, reacts) || !tried) continue;
        const Vec2 point = sightings.front().point;
        findings.push_back(fmt::format("\"{}\" is drawn amber, but a shot at pixel {:.0f} {:.0f} does nothing to it",
                                       name, point.x, Screen::Size().y - point.y));
    }
    return findings;
}

namespace {

/// Plays route "win" up to the moment of a sighting, and then calls `watch` with the serial of the newest object.
void PlayUpTo(const Route& win, size_t taps, float seconds, const AmberCheck::Player& play,
              const std::function<void(Playthrough&, uint64_t newest)>& watch) {
    Route before = win;
    before.taps.resize(taps);
    play("when shooting what is amber", [&](Playthrough& game) {
        PlayRoute(game, before, {.maxSeconds = seconds});
        if (!game.Reloaded()) watch(game, NewestSerial());
    });
}

constexpr int kReactionFrames = static_cast<int>(kReactionSeconds * Time::kFramesPerSecond);

}  // namespace

std::vector<uint64_t> AmberCheck::Unshot(const Route& win, const Sighting& sighting, const Player& play) {
    std::vector<uint64_t> seen;
    PlayUpTo(win, sighting.taps, sighting.seconds, play, [&](Playthrough& game, uint64_t newest) {
        for (int frame = 0; frame < kReactionFrames && !game.Reloaded(); ++frame) {
            game.RunFrame();
            seen.push_back(SeenState(newest));
        }
    });
    return seen;
}

std::optional<bool> AmberCheck::Reacts(const Route& win, const Sighting& sighting, const std::vector<uint64_t>& unshot,
                                       const Player& play) {
    std::optional<bool> reacted;
    PlayUpTo(win, sighting.taps, sighting.seconds, play, [&](Playthrough& game, uint64_t newest) {
        const Ref<GameManager> manager = GameManager::Instance();
        if (!manager || !manager->CanShoot()) return;
        game.Press(sighting.point, "amber");
        reacted = false;
        // The first frame that differs settles it.
        for (size_t frame = 0; frame < unshot.size() && !*reacted; ++frame) {
            game.RunFrame();
            reacted = game.Reloaded() || SeenState(newest) != unshot[frame];
        }
    });
    return reacted;
}

uint64_t NewestSerial() {
    uint64_t newest = 0;
    for (const Ref<SceneObject> root : Scenes::Roots()) {
        for (const Ref<SceneObject> object : root->Subtree()) newest = std::max(newest, object->Serial());
    }
    return newest;
}

uint64_t SeenState(uint64_t newest) {
    uint64_t hash = 14695981039346656037u;
    uint64_t drawn = 0;
    const auto mix = [&](auto word) { hash = (hash ^ static_cast<uint64_t>(word)) * 1099511628211u; };
    const auto mixFloats = [&](const float* values, size_t count) {
        for (size_t i = 0; i < count; ++i) mix(std::bit_cast<uint32_t>(values[i]));
    };
    for (const Ref<SceneObject> root : Scenes::Roots()) {
        for (const Ref<SceneObject> object : root->Subtree(Search::Active)) {
            if (object->Serial() > newest || object->Layer() == kInterfaceLayer) continue;
            const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>();
            if (!renderer || !renderer->IsLive()) continue;
            // Serials go on growing from one run to the next in a process, so what is drawn is told apart by its turn.
            mix(++drawn);
            mixFloats(&object->WorldMatrix()[0][0], 16);
            const Color paint = renderer->Tint();
            mixFloats(&paint.r, 4);
            if (const Ref<SkinnedRenderer> skinned = object->Get<SkinnedRenderer>()) {
                DrawList list;
                skinned->Draw(list);
                for (const DrawList::Solid& solid : list.solids) {
                    for (const Mat4& bone : solid.bones) mixFloats(&bone[0][0], 16);
                }
            }
            if (const Ref<LineRenderer> line = object->Get<LineRenderer>()) {
                for (const LineRenderer::Strand& strand : line->Strands()) {
                    mix(strand.size());
                    for (const Vec3 point : strand) mixFloats(&point.x, 3);
                }
            }
        }
    }
    return hash;
}

std::string StagePath(Ref<SceneObject> thing) {
    const std::string described = Watcher::Describe(thing);
    return described.substr(0, described.find(" ("));
}

bool Joined(Ref<RigidBody> a, Ref<RigidBody> b) {
    if (!a) return false;
    return std::ranges::any_of(a->Object()->GetAll<Joint>(),
                               [&](Ref<Joint> joint) { return joint->IsEnabled() && joint->Connected() == b; });
}

std::vector<RestingOverlap> RestingOverlaps() {
    const auto still = [](Ref<Collider> collider) {
        const Ref<RigidBody> body = collider->Body();
        return !body || body->IsAsleep() ||
               (glm::length(body->Velocity()) < kRestingSpeed && glm::length(body->Spin()) < kRestingSpeed);
    };
    std::vector<RestingOverlap> findings;
    for (const Overlap& overlap : Physics::Overlaps(kRestingOverlap)) {
        if (!still(overlap.a) || !still(overlap.b)) continue;
        const Ref<RigidBody> bodyA = overlap.a->Body(), bodyB = overlap.b->Body();
        if (Joined(bodyA, bodyB) || Joined(bodyB, bodyA)) continue;
        const Ref<SceneObject> a = overlap.a->Object(), b = overlap.b->Object();
        findings.push_back(
            {a->Path() + " & " + b->Path(),
             fmt::format("{} rests {:.2f} m deep in {}", Watcher::Describe(a), overlap.depth, Watcher::Describe(b))});
    }
    return findings;
}

void MarkerLog::Look() {
    for (const Ref<HintAim> marker : Scenes::FindAll<HintAim>()) {
        auto known = std::ranges::find(_markers, marker->Serial(), &Marker::serial);
        if (known == _markers.end())
            known = _markers.insert(_markers.end(), {marker->Object()->Name(), marker->Serial()});
        known->seen |= marker->IsVisible();
    }
}

std::vector<std::string> MarkerLog::Unseen() const {
    std::vector<std::string> names;
    for (const Marker& marker : _markers) {
        if (!marker.seen) names.push_back(marker.name);
    }
    return names;
}
