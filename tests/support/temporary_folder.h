/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A new, empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quendrix-test-XXXXXX") {
        // `mkdtemp` writes the chosen name over the Xs, so `_path` then names the real folder.
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    std::filesystem::path Path() const { return _path; }

private:
    std::string _path;
};
