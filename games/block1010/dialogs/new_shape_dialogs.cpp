/*
 * Presents a new shape in two ways, on a shared stage made of a halo and a scaled holder. The
 * popup shows the shape and destroys itself after a wait. The dialog stays until its collect
 * button is pressed, then hands the very shape on display to the controller and goes away.
 */
#include "games/block1010/dialogs/new_shape_dialogs.h"

#include "engine/motion/tweens.h"
#include "games/block1010/controller/game1010_controller.h"
#include "shell/core/audio_manager.h"
#include "shell/core/language_change_listner.h"
#include "shell/ui/widgets/effects.h"
#include "shell/ui/widgets/panels.h"

namespace {

constexpr Vec2 STAGE_SIZE{520, 520};
constexpr float POPUP_SECONDS = 2.5F;

/// A halo, and before it the place for a shape, which shows it magnified.
Node& AddStage(Node& panel, Vec2 at, float magnification) {
    Effects::AddHalo(panel, {"Halo", at, STAGE_SIZE});
    Node& shapeBg = panel.Add({"shapeBg", at});
    shapeBg.SetScale(magnification);
    return shapeBg;
}

Node& AddStars(Node& panel, Vec2 at) {
    auto& stars =
        panel.Add<Particles>({"particleStar", at, STAGE_SIZE * 0.85F}, Effects::Twinkle(Theme::COIN));
    // The stars stay inactive until the OnShow of the popup or dialog that owns them.
    stars.SetActive(false);
    return stars;
}

}  // namespace

DialogGetShapeSc::DialogGetShapeSc() : Node({"DialogGetShape"}) {
    constexpr Vec2 SIZE{620, 660};
    constexpr Vec2 STAGE_AT{0, -45};
    constexpr float CORNER = 56;
    dialogTransform = AddRounded(*this, {"dialogTransform", {}, SIZE}, Theme::WELL, CORNER);
    AddOutline(*dialogTransform, {"Frame", {}, SIZE}, Theme::PRIZE, CORNER);
    shapeBg = AddStage(*dialogTransform, STAGE_AT, 1.8F);
    particleStar = AddStars(*dialogTransform, STAGE_AT);
    dialogTransform->Add<LanguageChangeListner>({"Title", {0, 245}, {520, 90}}, "BLOCK_NEW_SHAPE",
                                                Theme::TEXT_TITLE, Theme::COIN);
}

void DialogGetShapeSc::OnShow(int shapeId, int color) {
    particleStar->SetActive(true);
    // The shape grows from 0.1 to 0.7 inside a holder scaled by 1.8, so it ends at 0.7 × 1.8 =
    // 1.26 of its own size.
    Tweens::Scale(AddShapePreview(*shapeBg, shapeId, color, 0.1F), 0.7F, 0.5F).Eased(Ease::OUT_BACK).Play();
    // The growth takes 0.5 of the 2.5 seconds, which leaves 2 seconds at full size.
    RemoveSelf();
}

Routine DialogGetShapeSc::RemoveSelf() {
    co_await Seconds(POPUP_SECONDS);
    Destroy();
}

DialogFirstShapeSc::DialogFirstShapeSc()
    : Dialog({"DialogFirstShape", {800, 1000}, "BLOCK_NEW_SHAPE", Theme::PRIZE}) {
    constexpr Vec2 STAGE_AT{0, 150};
    shapeBg = AddStage(*dialogTransform, STAGE_AT, 2.4F);
    particleStar = AddStars(*dialogTransform, STAGE_AT);
    AddText("Description", -180, 120, "BLOCK_FIRST_SHAPE_TEXT");
    AddButton(*dialogTransform, "OnClickCollect", -360, "BUTTON_COLLECT", Theme::GO,
              [this] { OnClickCollect(); });
}

void DialogFirstShapeSc::OnShow(Game1010Controller& gameController, int shapeId, int color) {
    controller = gameController;
    particleStar->SetActive(true);
    // Kept in a handle, because OnClickCollect later passes on this same node and not a copy.
    shapeObj = AddShapePreview(*shapeBg, shapeId, color, 0.6F);
    shapeObj->SetName("shapeObj");
}

// With the preview at 0.6 and the stage at 2.4, the shape is handed over at 0.6 × 2.4 = 1.44.
void DialogFirstShapeSc::OnClickCollect() {
    AudioManager::Instance().PlayClick();
    // The shape leaves the magnifying stage at the size at which it is seen.
    shapeObj->SetScale(shapeObj->Scale() * shapeBg->Scale());
    // The shape still sits inside the dialog here, so the controller must get it before Destroy is
    // called.
    controller->CollectFirstShape(*shapeObj);
    Destroy();
}
