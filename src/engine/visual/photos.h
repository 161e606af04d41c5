#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/system.h"
#include "engine/visual/camera.h"

/// Pictures of cameras that wait to be saved. The renderer takes them when it next draws.
class Photos {
public:
    struct Photo {
        Ref<Camera> camera;
        /// A PNG file, whose folder is made if need be.
        std::string path;
    };

    static void Request(Photo photo) { PerRun<Photos>()._waiting.push_back(std::move(photo)); }
    static std::vector<Photo> Take() { return std::exchange(PerRun<Photos>()._waiting, {}); }

private:
    std::vector<Photo> _waiting;
};
