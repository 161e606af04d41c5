#pragma once

#include <optional>
#include <string>
#include <vector>

/// One cell of the gallery.
struct Subject {
    std::string label;
    /// One object in the template format.
    std::string yaml;
    /// Names the source in errors.
    std::string file = "command line";
    /// A state for its animator to play.
    std::string clip;
    /// Game time that passes before the picture is taken.
    float seconds = 0;
    /// A setting brings no camera of its own, and is shown through a stage frame of this width.
    std::optional<float> frameWidth;
};

/// The subjects that a word on the command line stands for: a piece, a folder of the assets, a template file, a model
/// file of the assets, or an object written in braces. Needs a running engine.
std::vector<Subject> FindSubjects(const std::string& word);
