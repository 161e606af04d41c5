#pragma once

// What a newcomer sees of a stage, put to the test: what looks shootable reacts, a shot anywhere on what is drawn of a
// tappable thing hits it, nothing rests inside anything else, and the hint goes through every step.

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_rect.h"
#include "playtest/stage_file.h"

class Playthrough;

/// The screen as a grid of cells, each with what is drawn frontmost at its middle: the scene as the main camera shows
/// it, without the interface, sampled rather than shaded.
class Picture {
public:
    /// Pixels on a side of a cell.
    static constexpr int kCell = 4;

    struct Cell {
        /// The object whose visual is seen there; none where only the sky is.
        Ref<SceneObject> owner;
        /// Painted in one of the colours that say "shoot me".
        bool amber = false;
        /// Painted in the colour that says "this kills".
        bool red = false;
        /// A piece of the setting that stands in front of its walls and sky, such as a clock or a shelf.
        bool dressing = false;
        float depth = 1e30f;
    };

    /// Cells by column and row, the last ones included.
    struct Cells {
        int firstColumn = 0;
        int lastColumn = std::numeric_limits<int>::max();
        int firstRow = 0;
        int lastRow = std::numeric_limits<int>::max();
    };

    /// Of what is drawn less opaque than `leastAlpha`, nothing counts: what lies behind it is seen.
    static Picture Take(float leastAlpha = 0.5f);
    /// The same, of only the cells `within`: the rest are left empty, as sky.
    static Picture Take(float leastAlpha, const Cells& within);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    const Cell& At(int column, int row) const { return _cells[static_cast<size_t>(row * _columns + column)]; }
    /// The screen point at the middle of a cell, with y upward.
    static Vec2 Middle(int column, int row);

private:
    int _columns = 0;
    int _rows = 0;
    std::vector<Cell> _cells;
};

/// What is drawn of one thing and what it carries, whether in front or behind, over the screen and a margin of cells
/// around it: what a person would see of it if nothing stood in the way and the screen were larger.
class Silhouette {
public:
    static Silhouette Of(Ref<SceneObject> thing, int margin);

    /// The screen's rectangle around all that is drawn of it, beyond the margin too; none if nothing is.
    const std::optional<UIRect>& Drawn() const { return _drawn; }
    /// Cells that it covers, within the margin too.
    int Total() const { return static_cast<int>(_covered.size()); }
    /// The picture's columns and rows from the first to the last that it covers, none if it covers none.
    Picture::Cells Cells() const;
    /// Calls `visit` for each cell that it covers, in the picture's columns and rows, which are negative or beyond
    /// the picture's own in the margin.
    void ForEach(const std::function<void(int column, int row)>& visit) const;

private:
    int _margin = 0;
    int _columns = 0;
    int _rows = 0;
    std::vector<bool> _cells;
    std::vector<size_t> _covered;
    std::optional<UIRect> _drawn;
};

/// The object of the stage that a part belongs to: the one placed by the stage's own list. None for what is not the
/// stage's, such as debris and effects.
Ref<SceneObject> PieceOf(Ref<SceneObject> part);
/// Its path within the stage.
std::string StagePath(Ref<SceneObject> thing);
/// Joined on purpose: a hand on a bough, a lever on its mount.
bool Joined(Ref<RigidBody> a, Ref<RigidBody> b);

/// What a shot on something drawn of this object should set off: its switch, or the part that bursts. None if a shot
/// there does nothing by itself.
Ref<SceneObject> ShotUnit(Ref<SceneObject> drawn);

/// A tappable thing in the picture that shots at parts of what is drawn of it miss.
struct Miss {
    /// Its path within the stage.
    std::string thing;
    std::string text;
};

/// Of what looks shootable (amber) and what is `aimedAt` now. It leaves out what the route has shot so far, which may
/// be spent: a pulled lever, a torn rope.
std::vector<Miss> MissedSilhouettes(const Picture& picture, const std::vector<Ref<SceneObject>>& aimedAt,
                                    const std::vector<Ref<SceneObject>>& used);

/// Something drawn amber, and the screen point at which a person would shoot it.
struct AmberThing {
    std::string name;
    Vec2 point{};
    Ref<SceneObject> object;
};

std::vector<AmberThing> AmberThings(const Picture& picture);
/// The objects that `AmberThings` would take for what a shot at that point hits.
std::vector<Ref<SceneObject>> ThingsShotAt(Vec2 point);

/// Every amber thing, shot where it was seen, must change something on screen that a shot at nothing would not.
class AmberCheck {
public:
    /// Plays a game from the start tap on, noting any error that it logs as `how` it was played.
    using Player = std::function<void(const std::string& how, const std::function<void(Playthrough&)>&)>;

    /// Looks at the screen just before tap `taps` of route "win", when what is `used` has been shot.
    void Sight(const Picture& picture, size_t taps, float seconds, const std::vector<Ref<SceneObject>>& used);
    /// Leaves out what route "win" shoots, since winning shows well enough what that does. Called while the things
    /// sighted are still there.
    void Forget(const std::vector<Ref<SceneObject>>& shotByRoute);
    /// A line for each amber thing that does nothing when shot at any moment at which it was seen.
    std::vector<std::string> Run(const Route& win, const Player& play);

private:
    struct Sighting {
        size_t taps;
        float seconds;
        Vec2 point;
        Ref<SceneObject> object;
    };

    /// What is seen in each frame after that moment of route "win", when nothing is shot then.
    static std::vector<uint64_t> Unshot(const Route& win, const Sighting& sighting, const Player& play);
    /// Whether a shot at the amber thing then changes what is seen; nothing if no shot is left.
    static std::optional<bool> Reacts(const Route& win, const Sighting& sighting, const std::vector<uint64_t>& unshot,
                                      const Player& play);

    std::map<std::string, std::vector<Sighting>> _sightings;
    std::vector<std::string> _order;
};

/// The serial of the newest object there is: what is made later is left out of `SeenState`.
uint64_t NewestSerial();
/// Of the pose and paint of everything drawn that is no newer than `newest`, bit for bit. Effects are left out, since a
/// shot at nothing makes them too.
uint64_t SeenState(uint64_t newest);

/// Two solid bodies that have come to rest inside each other.
struct RestingOverlap {
    /// The names of the two, which are the same on every route.
    std::string pair;
    std::string text;
};

std::vector<RestingOverlap> RestingOverlaps();

/// Notes which of a stage's hint markers have been seen.
class MarkerLog {
public:
    /// Once a frame.
    void Look();
    /// The names of those that have never shown, in the order of the stage's list.
    std::vector<std::string> Unseen() const;

private:
    struct Marker {
        std::string name;
        uint64_t serial = 0;
        bool seen = false;
    };
    std::vector<Marker> _markers;
};
