#pragma once

#include "core/singleton.h"

/// While it is there, targets keep their bodies as the template has them.
class Stage79Singleton final : public Singleton<Stage79Singleton> {};
