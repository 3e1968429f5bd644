/*
 * Checks that each move to a scene records its target, sets the right restore flag and stops
 * running tweens where it should. Games are entered by way of LoadingScene, which reads as the
 * current scene while TARGET_SCENE names the destination. TweenSurvives wraps a move and reports
 * whether an animation begun before it still reached its end.
 */
#include "shell/core/scene_controller.h"

#include <array>

#include "engine/motion/tweens.h"
#include "shell/core/user_data.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace SceneController;

class SceneControllerTest : public EngineFixture {
protected:
    SceneControllerTest() {
        // The empty body keeps the engine in this scene, so the tests can see it as the current
        // one.
        engine->RegisterScene("LoadingScene", [](Canvas&) {});
    }

    // The node hangs under the persistent root so that the scene change itself doesn't remove it.
    // The tween needs 0.1 s and the wait lasts 0.2 s, so x is 1 only if the tween was left
    // running.
    bool TweenSurvives(const std::function<void()>& go) {
        Node& node = engine->Persistent().Add({"Moved"});
        Tweens::MoveX(node, 1, 0.1F).Play();
        go();
        Wait(0.2);
        return node.Position().x == 1;
    }
};

TEST_F(SceneControllerTest, AGameIsEnteredThroughTheLoadingSceneWithItsOwnFlagSet) {
    std::array<bool, 4> flags{};
    // Each getter returns a reference into the local array, so the controller writes straight to
    // it; the array must outlive every move made here.
    const auto flag = [&](int index) { return [&flags, index]() -> bool& { return flags.at(index); }; };
    ConnectRestoreFlags({flag(0), flag(1), flag(2), flag(3)});
    EXPECT_EQ(TARGET_SCENE(), "");

    struct Case {
        void (*go)(bool);
        const char* scene;
        // The first four point at the connected flags, the last at the one UserData owns.
        const bool* restore;
    };
    for (const Case& game : std::vector<Case>{{GotoGameZanth, "GameZanth", &flags[0]},
                                              {GotoGameMerged, "GameMerged", &flags[1]},
                                              {GotoGameShoot2048, "Shoot2048", &flags[2]},
                                              {GotoGameDrop2048, "Drop2048", &flags[3]},
                                              {GotoGame1010, "Game1010", &UserData::restoreGame()}}) {
        SCOPED_TRACE(game.scene);
        // Going with true and then false shows that the flag is overwritten each time, not merely
        // switched on.
        for (const bool restore : {true, false}) {
            EXPECT_FALSE(TweenSurvives([&] { game.go(restore); }));
            EXPECT_EQ(*game.restore, restore);
        }
        EXPECT_EQ(TARGET_SCENE(), game.scene);
        EXPECT_EQ(engine->SceneName(), "LoadingScene");
    }
}

TEST_F(SceneControllerTest, OnlyTheWayToTheHubLeavesTweensRunning) {
    EXPECT_TRUE(TweenSurvives(GotoIndexScene));
    EXPECT_EQ(TARGET_SCENE(), "GameIndex");
    EXPECT_FALSE(TweenSurvives(GotoGameWaterSort));
    EXPECT_EQ(TARGET_SCENE(), "GameWaterSort");
}

}  // namespace
