#pragma once

#include "engine/assets/template.h"
#include "engine/base/log.h"

/// The files of the assets folder, by relative path. No path can lead out of that folder.
class Resources {
public:
    /// Where a file lies on disk; `path` includes its ending. Nothing if it is not there.
    static std::optional<std::string> Locate(std::string_view path);
    /// A whole file; `path` includes its ending.
    static std::optional<std::string> ReadFile(std::string_view path);
    /// The sorted paths, less the ending, of the files with that ending in a folder and below it.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending = ".yaml");

    // From here on a path names a YAML file and leaves out ".yaml". Each file is parsed once a process.

    static bool Exists(std::string_view path);
    /// Throws a `DataError` if it is missing (reported at `askedFrom`) or malformed.
    static Data ReadData(std::string_view path, const Data& askedFrom = {});
    /// Like `ReadData`, with the file's `params`, `$` expressions, `repeat`s and `if`s worked out.
    static Data ReadUnfolded(std::string_view path, const Data& askedFrom = {});
    /// The path of a kit piece given by its bare name; any other text is taken for a path. Throws if there is none.
    static std::string FindPiece(const Data& name);

    /// By path or by a kit piece's name. A missing or faulty template logs one error and comes back empty.
    static Template LoadTemplate(std::string_view path);

    /// A RECORD read from a file. Nothing if the file is missing; a faulty one also logs an error.
    template <Record T>
    static std::optional<T> LoadRecord(std::string_view path) {
        if (!Exists(path)) return std::nullopt;
        try {
            return Read<T>(ReadUnfolded(path));
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            return std::nullopt;
        }
    }

    /// The one `T` made from the files that the engine sees, such as a cache of what they hold. Like what is parsed,
    /// it outlasts the engine, for the next engine that sees the same files. It must hold nothing of a run.
    template <class T>
    static T& Kept() {
        std::shared_ptr<void>& slot = KeptSlot(typeid(T));
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /// Makes `text` the content of a YAML file until the engine stops, or with nothing makes the file missing.
    static void Provide(std::string_view path, std::optional<std::string> text);
    /// Undoes `Provide`: the file is the one on disk again, if there is one.
    static void Withdraw(std::string_view path);

private:
    static std::shared_ptr<void>& KeptSlot(const std::type_info& type);
};
