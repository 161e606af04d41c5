#include "playtest/picture_rules.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "blocks/characters/ally.h"
#include "blocks/characters/ally_human.h"
#include "blocks/characters/enermy.h"
#include "blocks/characters/target_indicator.h"
#include "blocks/characters/victim.h"
#include "core/game_manager.h"
#include "engine/device/device.h"
#include "engine/particles/blast.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/rope/rope_attachment.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite_art.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_touch_area.h"
#include "engine/visual/camera.h"
#include "engine/visual/sprite_renderer.h"
#include "framework/layers.h"
#include "playtest/aim.h"
#include "playtest/readability.h"
#include "playtest/run_rules.h"
#include "playtest/watcher.h"

namespace {

/// The display's notes that come and go.
const std::set<std::string> kPassingNotes{"TutorialTexts", "EmptyWarning", "MissingStage"};
/// Frames after the start tap by which the display of play has come in.
constexpr int kDisplaySettledFrames = 60;
/// A line of text is about so many times its font's size high, and a glyph about so many times a line wide.
constexpr float kLineHeight = 1.2f;
constexpr float kGlyphWidth = 0.5f;
/// How long what is cut by an edge at the start may take to come in: a walker on his way, not someone left standing
/// there.
constexpr int kComingInFrames = 60;
/// The share of the villain that must be drawn, uncovered, for his death to be seen.
constexpr float kDeathSeenShare = 1.0f / 3;
/// How often his death is looked at: at the moment and each quarter second of the second after. One look may miss
/// him, for the frame in which a blast's fireball stands in front.
constexpr int kDeathLookFrames = 15;
constexpr int kDeathLooks = 5;
constexpr int kDeathLooksMissable = 1;
/// A standing person's height, in metres at a scale of 1, and the least share of the picture's height he may take.
constexpr float kPersonHeight = 2.8f;
constexpr float kLeastPersonShare = 0.1f;
/// Frames between the two looks that show two things at rest inside each other.
constexpr int kRestFrames = 18;
/// Fewer cells than this of a set piece under the display, or of red on a thing, are an edge's rounding.
constexpr int kLeastCells = 4;
constexpr int kLeastRedCells = 6;
/// How near the middle of someone who dies a red thing must be for it to count as what killed him, in metres.
constexpr float kDeathTouch = 1.6f;
/// How near a thing drawn red a blast must come to show that it goes off, in metres, and how often that is looked for.
constexpr float kBlastReach = 2.5f;
constexpr int kProofFrames = 6;
/// The share of a label's area in which another may lie, for labels that only touch.
constexpr float kLabelTouch = 0.02f;
/// How far apart two labels must stand to be read as two, as a share of the picture's width: labels that butt
/// against each other read as one strip.
constexpr float kLabelGap = 0.015f;
/// The share of a label's area that may lie beyond the picture's edge.
constexpr float kLabelCut = 0.02f;
/// The share of what is seen of a thing to shoot, or of another person, that a label may cover.
constexpr float kLabelCover = 0.1f;
constexpr float kLabelOverPerson = 0.05f;
/// Of the margin beyond the screen over which a silhouette is drawn, as a share of the screen's height.
constexpr float kMarginShare = 0.5f;

std::string Pixel(Vec2 point) {
    return fmt::format("pixel {:.0f} {:.0f}", point.x, Screen::Size().y - point.y);
}

int Percent(float share) {
    return static_cast<int>(std::lround(100 * share));
}

/// A label's rectangle on screen.
std::optional<UIRect> LabelRect(Ref<SpriteRenderer> label) {
    const Ref<Camera> camera = Camera::Main();
    const SpriteArt* art = SpriteArt::Find(label->Sprite());
    if (!camera || !art) return {};
    DrawList list;
    list.eye = {camera->Object()->Position(), camera->Object()->Rotation()};
    label->Draw(list);
    if (list.cards.empty()) return {};
    const DrawList::Card& card = list.cards.front();
    const Vec2 size{card.size.x, card.size.x * art->size.y / art->size.x};
    UIRect rect{Vec2(1e30f), Vec2(-1e30f)};
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        const Vec3 seen = camera->WorldToScreen(Vec3(card.matrix * glm::vec4(corner * size * 0.5f, 0, 1)));
        rect.min = glm::min(rect.min, Vec2(seen));
        rect.max = glm::max(rect.max, Vec2(seen));
    }
    return rect;
}

float Area(const UIRect& rect) {
    return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

/// The cells of a setting's dressing that belong to a piece of it, such as a clock or a sign, rather than to a row of
/// walls and fronts that stands behind the whole stage as its backdrop does: a patch smaller than so much of the
/// screen.
constexpr float kPieceWidthShare = 0.3f;
constexpr float kPieceHeightShare = 0.2f;

/// The name of the stage placed under the game's manager, the same on every run of one template.
std::string PlacedStage() {
    const Ref<SceneObject> root = StageRoot();
    const std::vector<Ref<SceneObject>> placed = root ? root->Children() : std::vector<Ref<SceneObject>>();
    return placed.empty() ? std::string() : placed.front()->Name();
}

std::vector<bool> DressingPieces(const Picture& picture) {
    const int columns = picture.Columns(), rows = picture.Rows();
    std::vector<bool> piece(static_cast<size_t>(columns * rows));
    std::vector<bool> seen(piece.size());
    std::vector<int> patch, stack;
    for (int start = 0; start < columns * rows; ++start) {
        if (seen[static_cast<size_t>(start)] || !picture.At(start % columns, start / columns).dressing) continue;
        patch.clear();
        stack = {start};
        seen[static_cast<size_t>(start)] = true;
        glm::ivec2 low(columns, rows), high(-1);
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            patch.push_back(cell);
            const glm::ivec2 at(cell % columns, cell / columns);
            low = glm::min(low, at);
            high = glm::max(high, at);
            for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                const glm::ivec2 next = at + step;
                if (next.x < 0 || next.y < 0 || next.x >= columns || next.y >= rows) continue;
                const int index = next.y * columns + next.x;
                if (seen[static_cast<size_t>(index)] || !picture.At(next.x, next.y).dressing) continue;
                seen[static_cast<size_t>(index)] = true;
                stack.push_back(index);
            }
        }
        const glm::ivec2 size = high - low + 1;
        if (static_cast<float>(size.x) >= kPieceWidthShare * static_cast<float>(columns) ||
            static_cast<float>(size.y) >= kPieceHeightShare * static_cast<float>(rows))
            continue;
        for (const int cell : patch) piece[static_cast<size_t>(cell)] = true;
    }
    return piece;
}

}  // namespace

PictureRules::PictureRules(const StageFile& stage, const Route& route, glm::ivec2 screen, bool main, RedPromise* red)
    : _stage(stage), _route(route), _screen(screen), _main(main), _file(stage.path + ".yaml"), _red(red) {}

std::vector<std::pair<std::string, UIRect>> PictureRules::DisplayRects() {
    std::vector<std::pair<std::string, UIRect>> rects;
    const Vec2 screen = Screen::Size();
    for (const UIPlacement& placement : UICanvas::Placements()) {
        if (placement.alpha < 0.05f) continue;
        const Ref<SceneObject> object = placement.object;
        // A note that comes and goes, such as the hint's prompt or the empty magazine's warning, is not the display
        // that stands over the stage.
        const auto passing = [&](Ref<SceneObject> above) { return kPassingNotes.contains(above->Name()); };
        bool isPassing = false;
        for (Ref<SceneObject> above = object; above && !isPassing; above = above->Parent()) isPassing = passing(above);
        if (isPassing) continue;
        const Ref<UILabel> label = object->Get<UILabel>();
        const Ref<UISprite> sprite = object->Get<UISprite>();
        const bool drawn = (label && !label->Text().empty()) || (sprite && !sprite->SpriteName().empty());
        const Ref<UIWidget> widget = object->Get<UIWidget>();
        if (!widget || !(drawn || object->Get<UITouchArea>())) continue;
        UIRect local = widget->LocalRect();
        // A text's own size comes from its font, which is drawn only with a screen: take a line of its size.
        if (label && local.Size().y <= 0) {
            const float line = kLineHeight * static_cast<float>(label->FontSize());
            const float width =
                local.Size().x > 0 ? local.Size().x : kGlyphWidth * line * static_cast<float>(label->Text().size());
            local = {{local.min.x - (local.Size().x > 0 ? 0 : width * widget->Pivot().x),
                      local.min.y - line * widget->Pivot().y},
                     {local.min.x + (local.Size().x > 0 ? local.Size().x : width * (1 - widget->Pivot().x)),
                      local.min.y + line * (1 - widget->Pivot().y)}};
        }
        const UIRect rect = placement.ToScreen(local).Intersection(placement.clip);
        // A veil or a backing over the whole screen is not a part of the display that stands over the stage.
        if (rect.Empty() || Area(rect) > 0.3f * screen.x * screen.y) continue;
        rects.emplace_back(object->Name(), rect);
    }
    return rects;
}

void PictureRules::Note(const std::string& where, const std::string& what) {
    const auto finding = std::pair{where, what};
    if (std::ranges::find(_findings, finding) == _findings.end()) _findings.push_back(finding);
}

const std::string* PictureRules::UnderDisplay(Vec2 point) const {
    const auto element =
        std::ranges::find_if(_display, [&](const auto& shown) { return shown.second.Contains(point); });
    return element == _display.end() ? nullptr : &element->first;
}

std::string PictureRules::Shape() const {
    return fmt::format("{}x{}", _screen.x, _screen.y);
}

float PictureRules::InSightShare(Ref<SceneObject> thing, std::string* mostOfTheRest) const {
    const Vec2 screen = Screen::Size();
    const int margin = static_cast<int>(kMarginShare * screen.y / Picture::kCell);
    const Silhouette silhouette = Silhouette::Of(thing, margin);
    if (silhouette.Total() == 0) {
        // Nothing drawn is nothing to see, nor is what is drawn inside the picture too thin to cover a cell of it, as
        // a rope wound in to nothing; what is drawn beyond the margin is wholly out of sight.
        if (!silhouette.Drawn()) return 1;
        const Vec2 at = silhouette.Drawn()->Centre();
        if (UIRect{{}, screen}.Contains(at)) return 1;
        if (mostOfTheRest) {
            *mostOfTheRest = at.x < 0          ? "beyond the left edge"
                             : at.x > screen.x ? "beyond the right edge"
                             : at.y < 0        ? "below the bottom edge"
                                               : "above the top edge";
        }
        return 0;
    }
    const int columns = static_cast<int>(std::ceil(screen.x / Picture::kCell));
    const int rows = static_cast<int>(std::ceil(screen.y / Picture::kCell));
    std::map<std::string, int> out;
    int inside = 0;
    silhouette.ForEach([&](int column, int row) {
        if (column < 0) return void(++out["beyond the left edge"]);
        if (column >= columns) return void(++out["beyond the right edge"]);
        if (row < 0) return void(++out["below the bottom edge"]);
        if (row >= rows) return void(++out["above the top edge"]);
        if (const std::string* element = UnderDisplay(Picture::Middle(column, row)))
            return void(++out["under the display's " + *element]);
        ++inside;
    });
    if (mostOfTheRest && !out.empty())
        *mostOfTheRest = std::ranges::max_element(out, {}, &std::pair<const std::string, int>::second)->first;
    return static_cast<float>(inside) / static_cast<float>(silhouette.Total());
}

void PictureRules::InSight(Ref<SceneObject> thing, const std::string& who, const std::string& moment,
                           const std::string& where, bool mayComeIn, float least) {
    std::string rest;
    const float share = InSightShare(thing, &rest);
    if (share >= least) return;
    if (mayComeIn) {
        _coming.push_back({thing, who, where, share, rest});
        return;
    }
    // A share that rounds to the whole is not whole.
    const int percent = std::min(Percent(share), 99);
    Note(where,
         fmt::format("at {}, {}: only {}% of {} is in the picture and clear of the display; the most of the rest "
                     "is {}",
                     Shape(), moment, percent, who, rest));
}

void PictureRules::LookAtComing(bool over) {
    std::erase_if(_coming, [&](const Coming& coming) {
        if (coming.thing && coming.thing->IsActive() && InSightShare(coming.thing) >= kInSightShare) return true;
        // What is partly in the picture at the start may be on its way in, but must be in within a moment.
        const bool cut = coming.share > 0;
        if (!over && !(cut && _frame >= kComingInFrames)) return false;
        if (cut)
            Note(coming.where,
                 fmt::format("at {}, in the first frame of play: only {}% of {} is in the picture and "
                             "clear of the display, and it is not within {:.0f} s; the most of the rest is {}",
                             Shape(), Percent(coming.share), coming.who,
                             static_cast<float>(kComingInFrames) / Time::kFramesPerSecond, coming.rest));
        else
            Note(coming.where, fmt::format("at {}: {} starts out of sight ({}) and never comes wholly into the picture "
                                           "clear of the display",
                                           Shape(), coming.who, coming.rest));
        return true;
    });
}

void PictureRules::BeforeStart() {
    LabelsApart();
}

void PictureRules::LabelsApart() {
    const Ref<SceneObject> root = StageRoot();
    if (!root) return;
    // Each label, named for its person, and that person, over whom it may lie.
    struct Label {
        std::string name;
        UIRect rect;
        Ref<SceneObject> owner;
    };
    std::vector<Label> labels;
    // Of those whose person stands in the picture: one who comes in from beyond an edge is the sight rule's.
    std::vector<std::pair<std::string, UIRect>> inSight;
    const std::vector<Ref<Character>> people = StagePeople();
    for (const Ref<TargetIndicator> indicator : root->GetAllInChildren<TargetIndicator>()) {
        // A label follows the person at whose feet it was placed.
        const Vec3 at = indicator->Object()->Position();
        const auto nearest = std::ranges::min_element(
            people, {}, [&](Ref<Character> person) { return glm::distance(person->Object()->Position(), at); });
        const std::string name =
            nearest == people.end() ? "a label" : fmt::format("the label of \"{}\"", (*nearest)->Object()->Name());
        const bool seen = nearest != people.end() && InSightShare((*nearest)->Object()) >= kInSightShare;
        for (const Ref<SpriteRenderer> sprite : indicator->Object()->GetAllInChildren<SpriteRenderer>()) {
            const std::optional<UIRect> rect = LabelRect(sprite);
            if (!rect) continue;
            labels.push_back({name, *rect, nearest == people.end() ? Ref<SceneObject>() : (*nearest)->Object()});
            if (seen) inSight.emplace_back(name, *rect);
        }
    }
    // A label is read whole, so none may run off the picture.
    const UIRect screen{{}, Screen::Size()};
    for (const auto& [label, rect] : inSight) {
        const float inside = Area(rect.Intersection(screen)) / std::max(Area(rect), 1.0f);
        if (inside >= 1 - kLabelCut) continue;
        Note(_file, fmt::format("at {}, before the start: only {}% of the TARGET label, {}, is in the picture", Shape(),
                                Percent(inside), label));
    }
    const float gap = kLabelGap * screen.max.x;
    const auto grown = [&](const UIRect& rect) { return UIRect{rect.min - gap / 2, rect.max + gap / 2}; };
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const UIRect& one = labels[i].rect;
            const UIRect& other = labels[j].rect;
            const float shared = Area(one.Intersection(other));
            if (shared > kLabelTouch * std::min(Area(one), Area(other))) {
                Note(_file,
                     fmt::format("at {}, before the start: the TARGET labels, {} and {}, overlap, about {}", Shape(),
                                 labels[i].name, labels[j].name, Pixel(one.Intersection(other).Centre())));
            } else if (!grown(one).Intersection(grown(other)).Empty()) {
                Note(_file, fmt::format("at {}, before the start: the TARGET labels, {} and {}, stand less than {:.0f} "
                                        "px apart, about {}, and read as one",
                                        Shape(), labels[i].name, labels[j].name, gap,
                                        Pixel(grown(one).Intersection(grown(other)).Centre())));
            }
        }
    }
    const Picture picture = Picture::Take();
    // Nor may a label lie over another person: his label stands over him, not over his neighbour's hands.
    std::vector<int> personCells(people.size());
    std::map<std::pair<size_t, size_t>, int> overPerson;
    for (int row = 0; row < picture.Rows(); ++row) {
        for (int column = 0; column < picture.Columns(); ++column) {
            const Ref<SceneObject> owner = picture.At(column, row).owner;
            const Ref<Character> person = owner ? PersonOf(owner) : Ref<Character>();
            const auto found = std::ranges::find(people, person);
            if (!person || found == people.end()) continue;
            const size_t who = static_cast<size_t>(found - people.begin());
            ++personCells[who];
            for (size_t i = 0; i < labels.size(); ++i) {
                if (labels[i].owner != person->Object() && labels[i].rect.Contains(Picture::Middle(column, row)))
                    ++overPerson[{i, who}];
            }
        }
    }
    for (const auto& [key, cells] : overPerson) {
        const auto& [index, who] = key;
        const float share = static_cast<float>(cells) / static_cast<float>(personCells[who]);
        if (share <= kLabelOverPerson) continue;
        Note(_file, fmt::format("at {}, before the start: the TARGET label, {}, covers {}% of {}", Shape(),
                                labels[index].name, Percent(share), RoleOf(people[who])));
    }
    // What the route shoots must not be hidden behind a label.
    for (const Tap& tap : _route.taps) {
        const Ref<SceneObject> target = tap.target.empty() ? Ref<SceneObject>() : Aim::Find(tap.target);
        if (!target || !target->IsActive()) continue;
        int seen = 0;
        std::map<std::string, int> covered;
        for (int row = 0; row < picture.Rows(); ++row) {
            for (int column = 0; column < picture.Columns(); ++column) {
                const Ref<SceneObject> owner = picture.At(column, row).owner;
                if (!owner || !owner->IsWithin(target)) continue;
                ++seen;
                for (const Label& label : labels) {
                    if (label.rect.Contains(Picture::Middle(column, row))) ++covered[label.name];
                }
            }
        }
        for (const auto& [label, cells] : covered) {
            if (static_cast<float>(cells) <= kLabelCover * static_cast<float>(seen)) continue;
            Note(
                tap.where,
                fmt::format("at {}, before the start: the TARGET label, {}, covers {}% of \"{}\", which the "
                            "route shoots",
                            Shape(), label, Percent(static_cast<float>(cells) / static_cast<float>(seen)), tap.target));
        }
    }
}

void PictureRules::FirstFrame() {
    _display = DisplayRects();
    const Picture picture = Picture::Take();
    const std::string moment = "in the first frame of play";
    for (const Ref<Character> person : StagePeople()) InSight(person->Object(), RoleOf(person), moment, _file, true);
    for (const Tap& tap : _route.taps) {
        const Ref<SceneObject> target = tap.target.empty() ? Ref<SceneObject>() : Aim::Find(tap.target);
        if (target && target->IsActive())
            InSight(target, fmt::format("\"{}\", which the route shoots,", tap.target), moment, tap.where, true);
    }
    if (_main) BigEnough();
    OnlyBackdropUnderDisplay(picture, _display);
    if (_main && _red) _red->Sight(picture);
    for (const Ref<Character> person : StagePeople()) {
        const Ref<Enermy> enermy = person->Object()->Get<Enermy>();
        if (enermy && enermy->WinsWhenDead() && person->AnimatorSelf() && person->IsAlive())
            _alive.push_back(person->Object());
    }
    PeopleApart(moment);
}

void PictureRules::BeforeTap(size_t index) {
    const Tap& tap = _route.taps[index];
    const Ref<SceneObject> target = tap.target.empty() ? Ref<SceneObject>() : Aim::Find(tap.target);
    if (!target || !target->IsActive()) return;
    const std::string moment = _route.name == "win" ? fmt::format("at tap {}", index + 1)
                                                    : fmt::format("on route \"{}\", at tap {}", _route.name, index + 1);
    // What is shot is wanted whole: a control cut by an edge is cut by a sliver of its area, which a share lets
    // through.
    InSight(target, fmt::format("\"{}\"", tap.target), moment, tap.where, false, FollowsMotion() ? 1 : kInSightShare);
}

void PictureRules::AtOutcome() {
    _outcomeSeen = true;
    InTheEnd("at the outcome");
}

void PictureRules::InTheEnd(const std::string& moment) {
    if (Excused("thrown_out") || !FollowsMotion()) return;
    // The end is wanted in the picture; the result's own screen may stand over it.
    const std::vector<std::pair<std::string, UIRect>> display = std::exchange(_display, {});
    // Someone who walks out of the picture alive leaves through its edge, as an escape or a rescue is played; the
    // dead, and what is thrown, are wanted where they end.
    for (const Ref<Character> person : StagePeople()) {
        if (!IsLiving(person)) InSight(person->Object(), RoleOf(person), moment, _file, false);
    }
    // And so does what he carries out, on him or joined to him.
    const auto carried = [](Ref<SceneObject> thing) {
        if (IsLiving(PersonOf(thing))) return true;
        // A rope tied to him goes where he goes.
        if (std::ranges::any_of(thing->GetAllInChildren<RopeAttachment>(), [](Ref<RopeAttachment> tie) {
                return tie->IsHolding() && tie->Target() && IsLiving(PersonOf(tie->Target()));
            }))
            return true;
        const Ref<RigidBody> body = thing->Get<RigidBody>();
        return body && std::ranges::any_of(StagePeople(), [&](Ref<Character> person) {
                   return IsLiving(person) && std::ranges::any_of(BodiesOf(person->Object()), [&](Ref<RigidBody> limb) {
                              return Joined(body, limb) || Joined(limb, body);
                          });
               });
    };
    for (const Tap& tap : _route.taps) {
        const Ref<SceneObject> target = tap.target.empty() ? Ref<SceneObject>() : Aim::Find(tap.target);
        if (target && target->IsActive() && !carried(target))
            InSight(target, fmt::format("\"{}\", which the route shoots,", tap.target), moment, tap.where, false);
    }
    _display = display;
}

void PictureRules::BeforeTapOfAnotherRoute(size_t index) {
    _display = DisplayRects();
    BeforeTap(index);
}

void PictureRules::BigEnough() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || Excused("small_people")) return;
    const float height = Screen::Size().y;
    for (const Ref<Character> person : StagePeople()) {
        const Ref<SceneObject> object = person->Object();
        const Vec3 feet = object->Position();
        // At scale 1: a child is meant to be smaller, but the framing must show a grown person well.
        const Vec3 head = feet + Vec3(0, kPersonHeight, 0);
        const float drawn = glm::distance(Vec2(camera->WorldToScreen(feet)), Vec2(camera->WorldToScreen(head)));
        if (drawn >= kLeastPersonShare * height) continue;
        Note(_file,
             fmt::format("at {}: {} would stand {:.0f} px tall, 1/{:.1f} of the picture's height; at least 1/{:.0f} "
                         "is wanted, or an exception \"small_people\" that says why",
                         Shape(), RoleOf(person), drawn, height / drawn, 1 / kLeastPersonShare));
    }
}

void PictureRules::OnlyBackdropUnderDisplay(const Picture& picture,
                                            const std::vector<std::pair<std::string, UIRect>>& display) {
    struct Under {
        int cells = 0;
        Vec2 example{};
        std::vector<std::string> elements;
    };
    std::map<std::string, Under> under;
    const std::vector<bool> pieces = DressingPieces(picture);
    for (int row = 0; row < picture.Rows(); ++row) {
        for (int column = 0; column < picture.Columns(); ++column) {
            const Picture::Cell& cell = picture.At(column, row);
            if (!cell.owner && !pieces[static_cast<size_t>(row * picture.Columns() + column)]) continue;
            const Vec2 point = Picture::Middle(column, row);
            for (const auto& [element, rect] : display) {
                if (!rect.Contains(point)) continue;
                const Ref<SceneObject> piece = cell.owner ? PieceOf(cell.owner) : Ref<SceneObject>();
                const std::string thing = piece        ? fmt::format("\"{}\"", StagePath(piece))
                                          : cell.owner ? fmt::format("\"{}\"", StagePath(cell.owner))
                                                       : "a piece of the setting's dressing";
                Under& found = under[thing];
                if (found.cells++ == 0) found.example = point;
                if (std::ranges::find(found.elements, element) == found.elements.end())
                    found.elements.push_back(element);
            }
        }
    }
    for (const auto& [thing, found] : under) {
        if (found.cells < kLeastCells) continue;
        Note(_file, fmt::format("at {}, as play begins: {} lies under the display's {}, at {}", Shape(), thing,
                                fmt::join(found.elements, ", "), Pixel(found.example)));
    }
}

void RedPromise::Sight(const Picture& picture) {
    _stage = PlacedStage();
    std::map<uint64_t, size_t> known;
    for (int row = 0; row < picture.Rows(); ++row) {
        for (int column = 0; column < picture.Columns(); ++column) {
            const Picture::Cell& cell = picture.At(column, row);
            if (!cell.red || !cell.owner || PersonOf(cell.owner)) continue;
            const Ref<SceneObject> piece = PieceOf(cell.owner);
            if (!piece) continue;
            const auto [found, fresh] = known.try_emplace(piece->Serial(), _red.size());
            if (fresh)
                _red.push_back({StagePath(piece), StagePath(cell.owner), Picture::Middle(column, row), Screen::Size()});
            ++_red[found->second].cells;
        }
    }
    std::erase_if(_red, [](const Red& red) { return red.cells < kLeastRedCells; });
    Prove();
}

void RedPromise::Prove() {
    if (std::ranges::all_of(_red, &Red::kills) || PlacedStage() != _stage) return;
    for (const Ref<Character> person : StagePeople()) {
        if (!person->AnimatorSelf() || person->IsAlive() ||
            std::ranges::find(_deathsSeen, person->Serial()) != _deathsSeen.end())
            continue;
        _deathsSeen.push_back(person->Serial());
        ProveByDeath(person->Object());
    }
    std::vector<Vec3> blasts;
    for (const Ref<SceneObject> root : Scenes::Roots()) {
        for (const Ref<SceneObject> object : root->Subtree(Search::Active)) {
            if (object->Get<Blast>() || object->Layer() == Layers::HURT_OBJECT ||
                object->Layer() == Layers::NEW_HURT_OBJ)
                blasts.push_back(object->Position());
        }
    }
    for (Red& red : _red) {
        if (red.kills) continue;
        const Ref<SceneObject> piece = Aim::Find(red.name);
        if (piece && piece->IsActive()) red.kills = Kills(piece);
        // Where the red part itself stands, which may be far from the middle of what carries it.
        const Ref<SceneObject> part = Aim::Find(red.part);
        if (part && part->IsActive()) red.at = part->Position();
        // What goes off leaves a blast where it stood, which may outlive it.
        red.kills |=
            std::ranges::any_of(blasts, [&](Vec3 blast) { return glm::distance(blast, red.at) < kBlastReach; });
    }
}

void RedPromise::ProveByDeath(Ref<SceneObject> person) {
    const Ref<SceneObject> hips = HipOf(person);
    const Vec3 at = (hips ? hips : person)->Position();
    const std::vector<Ref<Collider>> near = Physics::CollidersWithin(at, kDeathTouch, LayerMask::All());
    for (Red& red : _red) {
        if (red.kills) continue;
        const Ref<SceneObject> piece = Aim::Find(red.name);
        // What the script kills him with may kill by no layer of its own: it is at him as he dies.
        red.kills = piece && std::ranges::any_of(
                                 near, [&](Ref<Collider> collider) { return collider->Object()->IsWithin(piece); });
    }
}

std::vector<std::string> RedPromise::Broken() const {
    std::vector<std::string> broken;
    for (const Red& red : _red) {
        if (red.kills) continue;
        broken.push_back(
            fmt::format("at {:.0f}x{:.0f}: \"{}\" is drawn red, at {} in the first frame of play, but "
                        "nothing of it kills and no blast comes from it on any run",
                        red.screen.x, red.screen.y, red.name,
                        fmt::format("pixel {:.0f} {:.0f}", red.pixel.x, red.screen.y - red.pixel.y)));
    }
    return broken;
}

void PictureRules::PeopleApart(const std::string& moment) {
    if (Excused("person_inside")) return;
    std::vector<std::string> pairs;
    std::vector<std::string> texts;
    for (const Overlap& overlap : Physics::LimbOverlaps(kPersonOverlap, kSolidLayers)) {
        const Ref<SceneObject> a = overlap.a->Object(), b = overlap.b->Object();
        const Ref<Character> personA = PersonOf(a), personB = PersonOf(b);
        // Held on purpose: a hand on a bough, a body in a noose.
        const Ref<RigidBody> bodyA = overlap.a->Body(), bodyB = overlap.b->Body();
        if (Joined(bodyA, bodyB) || Joined(bodyB, bodyA)) continue;
        // Someone who rides in what carries him, as a driver in his car, sits in it on purpose.
        if ((personA && !personB && personA->Object()->IsWithin(PieceOf(b))) ||
            (personB && !personA && personB->Object()->IsWithin(PieceOf(a))))
            continue;
        const std::string nameA = StagePath(personA ? personA->Object() : PieceOf(a) ? PieceOf(a) : a);
        const std::string nameB = StagePath(personB ? personB->Object() : PieceOf(b) ? PieceOf(b) : b);
        const std::string pair = nameA < nameB ? nameA + " & " + nameB : nameB + " & " + nameA;
        if (std::ranges::find(pairs, pair) != pairs.end()) continue;
        pairs.push_back(pair);
        texts.push_back(
            fmt::format("{} lies {:.2f} m deep in {}", Watcher::Describe(a), overlap.depth, Watcher::Describe(b)));
    }
    if (_restingPairs.empty() && _restMoment.empty()) {
        _restingPairs = pairs;
        _restTexts = texts;
        _restMoment = moment;
        _restFrame = _frame;
        return;
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (std::ranges::find(_restingPairs, pairs[i]) == _restingPairs.end()) continue;
        Note(_file, fmt::format("at {}, {}: a person is drawn inside something: {}", Shape(), _restMoment, texts[i]));
    }
    _restingPairs.clear();
    _restTexts.clear();
    _restMoment.clear();
}

void PictureRules::AfterFrame() {
    ++_frame;
    if (_frame == kDisplaySettledFrames) {
        // The display of play has come in by now, over the one shown before the start.
        const std::vector<std::pair<std::string, UIRect>> display = DisplayRects();
        OnlyBackdropUnderDisplay(Picture::Take(), display);
        for (const auto& element : display) {
            if (std::ranges::find(_display, element) == _display.end()) _display.push_back(element);
        }
    }
    if (_frame % kProofFrames == 0) {
        if (_red) _red->Prove();
        LookAtComing(false);
    }
    if (!_restMoment.empty() && _frame == _restFrame + kRestFrames) PeopleApart(_restMoment);
    for (const Ref<SceneObject> person : _alive) {
        const Ref<Character> character = person ? person->Get<Character>() : Ref<Character>();
        const bool dead = !character || !character->AnimatorSelf() || !character->IsAlive() ||
                          character->AnimatorSelf()->GetBool("Death_b");
        if (dead) _deaths.push_back({person, _frame});
    }
    std::erase_if(_alive, [&](Ref<SceneObject> person) {
        return std::ranges::any_of(_deaths, [&](const Death& death) { return death.person == person; });
    });
    LookAtDeaths();
}

void PictureRules::LookAtDeaths() {
    for (Death& death : _deaths) {
        if (death.looked >= kDeathLooks || _frame != death.frame + death.looked * kDeathLookFrames) continue;
        if (death.looked == 2 && _restMoment.empty()) PeopleApart("half a second after a death");
        ++death.looked;
        float share = 0;
        if (death.person && death.person->IsActive()) {
            // Drawn beyond the screen's edges too, so that what lies there counts as unseen.
            const Silhouette silhouette =
                Silhouette::Of(death.person, static_cast<int>(kMarginShare * Screen::Size().y / Picture::kCell));
            // Water and smoke that he is seen through do not hide him. Only the cells that he covers are looked at.
            const Picture picture = Picture::Take(kOpaque, silhouette.Cells());
            int seen = 0;
            silhouette.ForEach([&](int column, int row) {
                if (column < 0 || row < 0 || column >= picture.Columns() || row >= picture.Rows()) return;
                const Ref<SceneObject> owner = picture.At(column, row).owner;
                if (!owner || !owner->IsWithin(death.person)) return;
                if (!UnderDisplay(Picture::Middle(column, row))) ++seen;
            });
            if (silhouette.Total() > 0) share = static_cast<float>(seen) / static_cast<float>(silhouette.Total());
        }
        death.worst = std::min(death.worst, share);
        if (share >= kDeathSeenShare) ++death.seen;
        if (death.looked < kDeathLooks) continue;
        if (death.looked - death.seen <= kDeathLooksMissable) continue;
        Note(_file, fmt::format("at {}: the death of the villain \"{}\" is not seen: at {} of {} looks over the second "
                                "after it, less than {}% of him is drawn, uncovered and clear of the display (at worst "
                                "{}%)",
                                Shape(), death.person ? death.person->Name() : "?", death.looked - death.seen,
                                kDeathLooks, Percent(kDeathSeenShare), Percent(death.worst)));
    }
}

void PictureRules::AtEnd() {
    LookAtComing(true);
    if (_outcomeSeen) InTheEnd("two seconds after the outcome");
    for (Death& death : _deaths) {
        if (death.looked == 0 || death.looked >= kDeathLooks) continue;
        // The stage was left before the second was over: what was looked at stands for it.
        if (death.looked - death.seen > kDeathLooksMissable)
            Note(_file, fmt::format("at {}: the death of the villain \"{}\" is not seen (at worst {}% of him is drawn)",
                                    Shape(), death.person ? death.person->Name() : "?", Percent(death.worst)));
        death.looked = kDeathLooks;
    }
}
