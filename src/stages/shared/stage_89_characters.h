#pragma once

#include "blocks/characters/enermy.h"

/// A target whom a script has mauled.
class Stage_89_Enemy final : public Enermy {
public:
    void Death();
};

/// Someone to protect whom a script has mauled. Killing objects treat him as a target, so his template must turn
/// `ShouldCallGameClearAfterDead` off and `ShouldCallGameOverAfterDead` on.
class Stage_89_Player final : public Enermy {
public:
    void Death();
};
