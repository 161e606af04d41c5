#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/math.h"

/// How an attempt ended: by the first of `WIN` and `LOSE` to be set, or not at all.
enum class Outcome { None, Win, Lose };

const char* NameOf(Outcome outcome);

/// The command line asks for a stage, a route or a tap file that is not to be had.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A moment that the scene gives: when an object is inside a box, as a person who watches it would tap.
struct Cue {
    /// A name or a path.
    std::string watched;
    /// The middle of the box, in the world.
    Vec3 at{};
    Vec3 size{2, 2, 2};
    /// From when it is first seen inside.
    float after = 0;
};

/// One tap of a route: on an object, on a point in the world, or on a pixel.
struct Tap {
    /// Since play began. For a tap with a cue, only once the route has been played to it.
    float seconds = 0;
    /// The tap comes then instead, and is looked for from the tap before on.
    std::optional<Cue> cue;
    /// A name or a path; empty for the other kinds.
    std::string target;
    /// From the middle of the target's tap area, or else the point in the world.
    Vec3 offset{};
    /// From the top left of the picture.
    std::optional<Vec2> pixel;
    /// "file:line".
    std::string where;
};

struct Route {
    /// How long a route is played for at most, from the start tap on.
    static constexpr float kLongestRun = 60;

    std::string name;
    std::vector<Tap> taps;
    Outcome expected = Outcome::None;
    std::string where;
};

/// A stage's template, with the notes in it that only this tool reads.
struct StageFile {
    /// These throw a `BadRequest` if the file is missing, and a `DataError` if its notes are faulty.
    static StageFile Load(int number);
    static StageFile LoadFromDisk(const std::string& path);
    /// Of every template that there is: those of the play order in that order, then the others.
    static std::vector<int> AllNumbers();
    /// Lines of `seconds x y`.
    static Route ReadTapFile(const std::string& path);

    /// The class of its script: the first component, the root's before those of the objects below, whose class a
    /// stage's own source file registered. Empty if there is none. Throws if the template is faulty.
    std::string Script() const;

    const Route* FindRoute(std::string_view name) const;
    /// Like `FindRoute`, but throws if there is none.
    const Route& RequireRoute(std::string_view name) const;

    /// 0 for a file that is not named like a stage.
    int number = 0;
    std::optional<int> position;
    /// Its resource path.
    std::string path;
    std::string text;
    std::string title;
    /// The backdrop and its variant, which neighbouring positions should not both share.
    std::string setting;
    int variant = 0;
    /// "file:line" of the setting.
    std::string settingWhere;
    std::vector<Route> routes;
    /// The checks that it is excused from, with the reason for each.
    std::map<std::string, std::string> except;
};
