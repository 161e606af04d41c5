#pragma once

#include "platform/text/bitmap.h"

/// Outlines over a picture of the running stage, as the main camera sees them: what kills in red, trigger zones in
/// yellow, tap areas in magenta and the rest in cyan. It only reads the scene, so that drawing them changes no run.
void DrawColliders(Bitmap& picture);
