#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"
#include "shell/core/game_callback.h"
#include "shell/ui/theme.h"
#include "shell/ui/widgets/message_dialog.h"
#include "shell/ui/widgets/slab_button.h"

struct DialogLook {
    std::string name;
    Vec2 panelSize;
    /// A locale key; empty for a title that the dialog's code writes.
    std::string titleKey{};
    Rgba ribbon = Theme::TOOL;
};

/// How a panel comes in from just outside the screen, on unscaled time.
struct Entrance {
    enum class Side { LEFT, BELOW };

    Side from;
    Vec2 to{};
    float seconds = 0.5F;
};

/// The base of every dialog: it dims and blocks the scene, and has a panel with a title ribbon, and
/// a toast of its own.
class Dialog : public Blocker {
public:
    /// Tells the dialog whom to report to.
    void SetGameCallBack(Handle<IGameCallback> cb) { gameCallback = std::move(cb); }
    void ShowMessage(const std::string& msg) { messageDialog->ShowMessage(msg); }

protected:
    explicit Dialog(const DialogLook& look);

    /// To be called from the first-frame hook.
    void SlideIn(const Entrance& entrance);

    /// A handler that acts only while `canClick` is set. The buttons made below all have one.
    Button::Handler WhileClickable(Button::Handler handler);
    /// A button with a caption, centred at height `y` in `parent`; smaller when it is a quiet one.
    SlabButton& AddButton(Node& parent, std::string name, float y, const std::string& textKey, Rgba color,
                          Button::Handler onClick);
    /// A cross on the panel's top right corner.
    void AddCloseButton(Button::Handler onClick, std::string name = "OnClickClose");
    /// A wrapping line or two of quiet text across the panel, from a locale key or, without one, empty.
    Label& AddText(std::string name, float y, float height, const std::string& textKey = "");

    /// Clicks, and destroys the dialog.
    void Close();
    /// As `Close`, and then tells the opener, who already sees the dialog gone.
    void CloseAndReport();

    Handle<Node> dialogTransform;
    Handle<Label> titleText;
    Handle<IGameCallback> gameCallback;
    /// Cleared from the moment a reward or a purchase is decided, so that a dialog settles once.
    bool canClick = true;

private:
    Handle<MessageDialog> messageDialog;
};
