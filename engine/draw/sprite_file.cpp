#include "engine/draw/sprite_file.h"

#include <charconv>

#include "engine/host/log.h"

namespace {

/// The number in an attribute of the root element, which is the first in the document; 0 without one.
float FirstAttribute(const std::string& document, const std::string& name) {
    const std::string opening = " " + name + "=\"";
    const auto at = document.find(opening);
    float number = 0;
    if (at != std::string::npos) {
        std::from_chars(document.data() + at + opening.size(), document.data() + document.size(), number);
    }
    return number;
}

}  // namespace

SpriteFile SpriteFile::Load(const Resources& resources, const std::string& sprite) {
    std::string document = resources.Read(sprite + ".svg").value_or("");
    const Vec2 size{FirstAttribute(document, "width"), FirstAttribute(document, "height")};
    if (size.x > 0 && size.y > 0) return {std::move(document), size};
    LogError("Cannot read the sprite " + sprite);
    return {};
}
