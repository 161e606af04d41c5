#pragma once

#include <string>

#include "platform/text/bitmap.h"
#include "platform/text/typesetter.h"

/// Captioned pictures of one size, shrunk and laid out in rows.
class ContactSheet {
public:
    ContactSheet(int columns, int shrink) : _columns(columns), _shrink(shrink) {}

    void Add(const Bitmap& picture, const std::string& caption);
    bool Save(const std::string& file) const;

private:
    int _columns;
    int _shrink;
    Typesetter _typesetter;
    std::vector<Bitmap> _cells;
};
