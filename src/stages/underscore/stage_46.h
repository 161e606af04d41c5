#pragma once

#include "core/singleton.h"

/// While it is there, a target whose animator is off can still be killed.
class Stage_46 final : public Singleton<Stage_46> {};
