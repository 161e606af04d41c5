/*
 * Renders each chosen screen as one PNG sheet, by driving the game to that screen and copying the
 * drawn pixels. After parsing the options, main passes entries of AllScreenShots to RenderSheet,
 * which starts a new Engine for each language and shape while one Renderer serves them all. The
 * exit code is 0 when Log has counted no error, 1 when it has, and 2 for a bad command line.
 */
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <filesystem>

#include "engine/base/log.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "screens/screen_list.h"

namespace {

/// Width over height: 3:4, 9:16 and 9:21.
constexpr std::array kShapes{3.0f / 4, 9.0f / 16, 9.0f / 21};
constexpr int kGap = 12;

const std::map<std::string, Language> kLanguages{
    {"en", Language::English}, {"zh", Language::ChineseSimplified}, {"ja", Language::Japanese}};

int WidthOf(float shape, int height) {
    return static_cast<int>(std::lround(shape * static_cast<float>(height)));
}

/// A row for each language and a column for each shape, every picture from a game of its own.
Bitmap RenderSheet(Renderer& renderer, const ScreenShot& shot, const std::vector<std::string>& languages, int height) {
    // At height 800 the pictures are 600, 450 and 343 wide, so with four gaps of 12 the sheet is
    // 1441 wide; two languages make it 12 + 2 * 812 = 1636 high.
    int sheetWidth = kGap;
    for (const float shape : kShapes) sheetWidth += WidthOf(shape, height) + kGap;
    Bitmap sheet(sheetWidth, kGap + static_cast<int>(languages.size()) * (height + kGap));
    int top = kGap;
    for (const std::string& language : languages) {
        int left = kGap;
        for (const float shape : kShapes) {
            const int width = WidthOf(shape, height);
            // The process id keeps two runs at the same time out of each other's folder.
            const std::filesystem::path scratch =
                std::filesystem::temp_directory_path() / fmt::format("quendrix-screens-{}-{}", getpid(), shot.name);
            // An earlier process with the same id may have left files here, and shot.save is
            // promised an empty folder.
            std::filesystem::remove_all(scratch);
            std::string saveFolder;
            if (shot.save) {
                std::filesystem::create_directories(scratch);
                saveFolder = shot.save(scratch).string();
            }
            {
                // The block ends the engine's life before its save folder is removed and before
                // the next engine starts.
                Engine engine({.saveFolder = saveFolder,
                               .screenWidth = width,
                               .screenHeight = height,
                               .language = kLanguages.at(language)});
                ScreenDriver driver(engine);
                shot.reach(driver);
                renderer.Draw();
                sheet.Overlay(renderer.ReadPixels(), left, top);
            }
            std::filesystem::remove_all(scratch);
            left += width + kGap;
        }
        top += height + kGap;
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = "screens";
    std::vector<std::string> only;
    std::vector<std::string> languages{"en", "zh"};
    int height = 800;
    std::vector<std::string> names;
    for (const ScreenShot& shot : AllScreenShots()) names.push_back(shot.name);

    CLI::App app("Renders the game's screens at 3:4, 9:16 and 9:21, one PNG sheet a screen.");
    app.add_option("screens", only, "Only these screens")->check(CLI::IsMember(names));
    app.add_option("--out", folder, "Where the sheets go")->capture_default_str();
    // Checking against the keys of kLanguages means that the at() in RenderSheet finds every
    // language.
    app.add_option("--lang", languages, "A row for each")->check(CLI::IsMember(kLanguages))->capture_default_str();
    app.add_option("--height", height, "Of one picture, in pixels")
        ->check(CLI::Range(200, 2800))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0, so it still
        // counts as success.
        return app.exit(error) == 0 ? 0 : 2;
    }

    Log::PrintFrom(Log::Level::Error);
    std::string current = "Start-up";
    try {
        std::filesystem::create_directories(folder);
        Renderer renderer;
        for (const ScreenShot& shot : AllScreenShots()) {
            if (!only.empty() && std::ranges::count(only, shot.name) == 0) continue;
            // Kept outside the try block so that the handler can name the screen that failed. An
            // exception ends the run, and the screens after it are not rendered.
            current = shot.name;
            const std::string path = fmt::format("{}/{}.png", folder, shot.name);
            if (WritePng(RenderSheet(renderer, shot, languages, height), path)) fmt::print("{}\n", path);
        }
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", current, failure.what());
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
}
