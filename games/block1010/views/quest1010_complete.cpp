/*
 * Announces a won shape group in a toast that needs no input. `OnShow` fills in the text and the
 * emblem, while `OnStart` runs the whole motion as one chain, from sliding in to destroying the
 * node. The two share no state but the child nodes.
 */
#include "games/block1010/views/quest1010_complete.h"

#include "engine/motion/tweens.h"
#include "games/block1010/data/quest1010_utils.h"
#include "shell/core/audio_manager.h"
#include "shell/core/language_change_listner.h"
#include "shell/core/layout_utils.h"
#include "shell/ui/widgets/panels.h"

namespace {

/// From the top edge of the screen to the toast's middle, both when it is in and when it is out.
constexpr float EDGE_DISTANCE = 200;
constexpr float SLIDE_SECONDS = 0.5F;
constexpr float STAY_SECONDS = 2;

}  // namespace

Quest1010Complete::Quest1010Complete() : Node({"Quest1010Complete"}) {
    constexpr Vec2 TEXT_BOX{580, 70};
    itemRect = Add<Slab>({"itemRect", {}, {940, 280}}, Theme::QUIET, 48.0F);
    emblem = itemRect->Add<QuestEmblem>({"emblem", {-336, 8}, {232, 232}});
    itemRect->Add<LanguageChangeListner>({"Title", {130, 52}, TEXT_BOX}, "BLOCK_QUEST_COMPLETE",
                                         Theme::TEXT_LARGE, Theme::COIN);
    descText = itemRect->Add<Label>({"descText", {130, -36}, TEXT_BOX}, "", Theme::TEXT_BODY);
}

void Quest1010Complete::OnShow(int gid) {
    descText->SetText(Quest1010Utils::GetQuestDesc(Shape1010Utils::GetUnlockCondition(gid)));
    emblem->ShowGroup(gid);
    emblem->ShowBursts(-60, 35);
}

void Quest1010Complete::OnStart() {
    // Positions count from the middle of the screen. With a height of 1920, `top` is 960, so the
    // toast waits at 1160 and comes to rest at 760.
    const float top = LayoutUtils::RealHeight() / 2;
    const Vec2 outside{0, top + EDGE_DISTANCE};
    itemRect->SetPosition(outside);
    // The sound comes once the toast has arrived, after 0.5 s. The toast then stays for 2 s and
    // leaves by the way it came, and only then is it removed.
    Tweens::Move(*itemRect, {0, top - EDGE_DISTANCE}, SLIDE_SECONDS)
        .AppendCallback([this] { PlaySoundEffect(); })
        .AppendInterval(STAY_SECONDS)
        .Append(Tweens::Move(*itemRect, outside, SLIDE_SECONDS))
        .Eased(Ease::OUT_BACK)
        .AppendCallback([this] { RemoveSelf(); })
        .Play();
}

void Quest1010Complete::PlaySoundEffect() {
    AudioManager::Instance().PlayComplete();
}
