#include "platform/desktop/stand_ins/look.h"

#include <utility>

namespace StandInLook {
namespace {

constexpr float CARD_CORNER = 56;
constexpr float BUTTON_CORNER = 36;
constexpr float BUTTON_HEIGHT = 130;
constexpr float LIP = 10;
constexpr float LIP_SHADE = 0.3F;

// The lip is the face's shape in a darker colour, moved 10 units down. It is added first, so that
// the face hides all of it but the lower rim. Both take the parent's size, which has to be set by
// then.
void AddSlab(Node& parent, Rgba color, float corner) {
    AddRounded(parent, {"Lip", {0, -LIP}, parent.Size()}, color.Darker(LIP_SHADE), corner);
    AddRounded(parent, {"Face", {}, parent.Size()}, color, corner);
}

}  // namespace

Image& AddRounded(Node& parent, const Placement& placement, Rgba color, float corner) {
    auto& image = parent.Add<Image>(placement, "Images/ui/round", color);
    image.SetNineSlice(corner);
    return image;
}

Node& AddCard(Node& screen, const std::string& title, float height) {
    constexpr Vec2 TAG_SIZE{310, 60};
    Node& card = screen.Add({"Card", {}, {CARD_WIDTH, height}});
    AddSlab(card, PANEL, CARD_CORNER);
    // Half the height as the corner gives round ends. The tag spans 55 to 115 below the card's top
    // and the title 135 to 230, which leaves 20 of `HEADER_HEIGHT` free.
    Image& tag = AddRounded(card, {"Tag", {0, -85}, TAG_SIZE, Anchor::TOP}, WELL, TAG_SIZE.y / 2);
    tag.Add<Label>({"Text", {}, TAG_SIZE}, "PLACEHOLDER", SMALL_TEXT, GOLD);
    card.Add<Label>(Row("Title", 135, 95), title, TITLE_TEXT);
    return card;
}

Placement Row(std::string name, float depth, float height) {
    return {std::move(name), {0, -depth}, {CONTENT_WIDTH, height}, Anchor::TOP, Anchor::TOP};
}

Label& AddParagraph(Node& card, const Placement& placement, const std::string& text) {
    auto& label = card.Add<Label>(placement, text, BODY_TEXT, SECOND_TEXT);
    label.SetWrapping(true);
    return label;
}

Button& AddTextButton(Node& card, const std::string& name, float depth, const std::string& text, Rgba color,
                      Button::Handler onClick) {
    constexpr float CAPTION_TEXT = 52;
    // Placed by its centre, unlike a `Row`, so half the height is added: a depth of 100 puts the
    // centre at 165 and the button from 100 to 230.
    auto& button =
        card.Add<Button>({name, {0, -depth - BUTTON_HEIGHT / 2}, {CONTENT_WIDTH, BUTTON_HEIGHT}, Anchor::TOP},
                         std::move(onClick));
    AddSlab(button, color, BUTTON_CORNER);
    button.Add<Label>({"Text", {}, button.Size()}, text, CAPTION_TEXT);
    return button;
}

Button& AddCloseButton(Node& card, Button::Handler onClick) {
    // Centred 85 units in from the top and right edges, so it spans 30 to 140 from each.
    auto& button =
        card.Add<Button>({"OnClickClose", {-85, -85}, {110, 110}, Anchor::TOP_RIGHT}, std::move(onClick));
    AddSlab(button, QUIET, BUTTON_CORNER);
    button.Add<Image>({"Icon", {}, {64, 64}}, "Images/icons/close");
    return button;
}

}  // namespace StandInLook
