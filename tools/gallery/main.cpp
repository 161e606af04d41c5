/*
 * Turns command line words into subjects and photographs them onto one sheet. `Run` fixes the
 * order: subjects are chosen, multiplied by widths and clips, then used to pick the cell size that
 * the studio is built with. The studio lists further clips, and the times are applied last so that
 * they reach those clips too. The program returns 0 on success, 1 for a logged error or an
 * exception, and 2 for wrong usage.
 */
#include <CLI/CLI.hpp>
#include <set>

#include "common/contact_sheet.h"
#include "engine/assets/resources.h"
#include "gallery/studio.h"

namespace {

constexpr int kWidestSheet = 2000;
constexpr float kEffectSeconds = 0.35f;

struct Options {
    std::vector<std::string> words;
    std::string out = "gallery.png";
    // Unless both sides are positive, `Run` picks a size to suit the subjects.
    std::pair<int, int> cell{0, 0};
    int columns = 0;
    std::vector<float> seconds;
    std::vector<float> widths;
    bool allClips = false;
    std::vector<std::string> clips;
    StudioAngles angles;
};

/// Replaces each subject with one for each of the values.
template <class Value, class Apply>
void Multiply(std::vector<Subject>& subjects, const std::vector<Value>& values, Apply apply) {
    // An option that was not given must leave the subjects alone; the loop below would otherwise
    // drop them all.
    if (values.empty()) return;
    // The old list is moved out first, so `subjects` can grow during the loop. Subjects a and b
    // with widths 10 and 14 become a 10, a 14, b 10, b 14.
    for (const Subject& subject : std::exchange(subjects, {})) {
        for (const Value& value : values) {
            Subject& variant = subjects.emplace_back(subject);
            apply(variant, value);
            // A single value does not tell the variants apart, so the label stays short.
            if (values.size() > 1) variant.label += fmt::format(" {}", value);
        }
    }
}

std::vector<Subject> ChooseSubjects(const Options& options) {
    // `FindSubjects` needs a running engine. This one ends on return, before the studio starts its
    // own.
    const Engine engine;
    std::vector<Subject> subjects;
    for (const std::string& word : options.words) std::ranges::copy(FindSubjects(word), std::back_inserter(subjects));
    if (!options.words.empty()) return subjects;

    subjects = FindSubjects("kit");
    for (const char* folder : {"models/person/looks", "characters/animals"}) {
        std::ranges::copy(FindSubjects(folder), std::back_inserter(subjects));
    }
    for (Subject& effect : FindSubjects("effects")) {
        // Effects are pictured a little way in instead of at their first frame.
        effect.seconds = kEffectSeconds;
        subjects.push_back(effect);
    }
    return subjects;
}

/// Characters that share a rig share its clips, which are shown on the first of them.
void AddClips(std::vector<Subject>& subjects, const Studio& studio, bool onceForEachRig) {
    std::set<std::vector<std::string>> rigs;
    // The loop runs over a copy, because inserting into `subjects` would invalidate its iterators.
    for (const Subject& subject : std::vector(subjects)) {
        const std::vector<Subject> clips = studio.ClipsOf(subject);
        std::vector<std::string> names;
        for (const Subject& clip : clips) names.push_back(clip.clip);
        // A rig is recognised by its ordered list of clip names. `insert` reports false for a list
        // seen before, which matters only when each rig is to appear once.
        if (rigs.insert(names).second || !onceForEachRig) subjects.insert(subjects.end(), clips.begin(), clips.end());
    }
}

int Run(const Options& options) {
    std::vector<Subject> subjects = ChooseSubjects(options);
    Multiply(subjects, options.widths, [](Subject& subject, float width) { subject.frameWidth = width; });
    Multiply(subjects, options.clips, [](Subject& subject, const std::string& clip) { subject.clip = clip; });
    // One subject without a stage frame is enough to make all cells square, since the sheet has a
    // single cell size.
    const bool portrait = std::ranges::all_of(subjects, [](const Subject& subject) {
        return subject.frameWidth || subject.yaml.find("frame:") != std::string::npos;
    });
    glm::ivec2 cell(options.cell.first, options.cell.second);
    if (cell.x <= 0 || cell.y <= 0) cell = portrait ? glm::ivec2(390, 694) : glm::ivec2(280, 280);

    Studio studio(cell, options.angles);
    // Only the default selection is thinned out. A subject that was asked for by name keeps its
    // cell even when nothing shows.
    if (options.words.empty()) std::erase_if(subjects, Studio::IsBlank);
    if (options.allClips || options.words.empty()) AddClips(subjects, studio, options.words.empty());
    // This replaces the time that `ClipsOf` or the effects loop has set.
    Multiply(subjects, options.seconds, [](Subject& subject, float seconds) { subject.seconds = seconds; });

    // As many columns as fit the widest sheet: cells of 280 give 2000 / 280 = 7, and cells of 390
    // give 5. A cell wider than the sheet still gets one column.
    ContactSheet sheet(options.columns > 0 ? options.columns : std::max(kWidestSheet / cell.x, 1), 1);
    for (const Subject& subject : subjects) sheet.Add(studio.Photograph(subject), subject.label);
    if (sheet.Save(options.out)) fmt::print("{}: {} pictures\n", options.out, subjects.size());
    // The sheet can be written and the result still be 1, because a faulty subject is logged while
    // the others go on.
    return Log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Draws pieces to a labelled contact sheet. With no names: every kit piece, setting and character clip.");
    app.add_option(
        "names", options.words,
        "Pieces, folders of the assets, template files, model paths, or objects such as '{use: crate, size: 2}'");
    app.add_option("-o,--out", options.out, "The PNG file to write")->capture_default_str();
    app.add_option("--cell", options.cell, "The size of each picture, as WxH")->delimiter('x');
    app.add_option("--columns", options.columns, "Pictures in a row");
    // The list is split at commas within one argument. Without `allow_extra_args(false)` the
    // option would also swallow the names that follow it.
    app.add_option("--seconds", options.seconds, "Run this long first; 0.1,0.2,0.4 gives a strip")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--width", options.widths, "Look through stage frames of these widths")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_flag("--clips", options.allClips, "Show every clip of each character");
    app.add_option("--clip", options.clips, "Play these clips")->delimiter(',')->allow_extra_args(false);
    app.add_option("--yaw", options.angles.yaw, "Degrees that the camera is turned to the right")
        ->capture_default_str();
    app.add_option("--pitch", options.angles.pitch, "Degrees that the camera looks down")->capture_default_str();
    try {
        app.parse(argc, argv);
        Log::PrintFrom(Log::Level::Warning);
        return Run(options);
    } catch (const CLI::ParseError& usage) {
        // A request for help arrives here as well, and `exit` returns 0 for it.
        return app.exit(usage) == 0 ? 0 : 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quendrix-gallery: {}\n", failure.what());
        return 1;
    }
}
