#pragma once

#include "core/singleton.h"

/// A rope, a stone and two targets, who keep their bodies as the template has them.
class Stage164Singleton final : public Singleton<Stage164Singleton> {};
