#pragma once

#include <string>

struct Bitmap;

/// Writes an opaque picture. Logs an error and returns false when the file cannot be written.
bool WritePng(const Bitmap& picture, const std::string& path);
