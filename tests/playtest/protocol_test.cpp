/*
 * Sends command lines to the playtest protocol and compares the one-line answers, which begin with
 * "ok" or "error". Expect sends its lines in order to one app, so a line relies on what the
 * earlier ones did. Tests of paths, presses and pictures build their nodes in a scene from
 * EmptyScene, while others look at the store, the clock or the engine afterwards to see what a
 * line really changed.
 */
#include "tools/playtest/protocol.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"
#include "tests/support/app_fixture.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr Vec2 BOX{100, 100};

class ProtocolTest : public AppFixture {
protected:
    /// Launches the app into an empty scene.
    Canvas& EmptyScene() {
        Launch();
        GetEngine().RegisterScene("Empty", [](Canvas&) {});
        GetEngine().LoadScene("Empty");
        // The canvas is fetched only after this frame, so that callers build in the new scene.
        RunFrames(1);
        // The overlay's own nodes would otherwise take part in searches and could lie over the
        // nodes of a test.
        GetEngine().Overlay().SetActive(false);
        return GetEngine().SceneCanvas();
    }

    /// Each line must get its answer; "error" stands for any error.
    void Expect(const std::vector<std::pair<std::string, std::string>>& exchanges) {
        for (const auto& [line, expected] : exchanges) {
            // Any error is shortened to "error" only where that word alone is expected. A longer
            // expectation, such as "error Cell is covered by Dim", has to match in full.
            const std::string answer = Answer(*this, line);
            EXPECT_EQ(expected == "error" && answer.starts_with("error ") ? "error" : answer, expected)
                << line;
        }
    }
};

TEST_F(ProtocolTest, TheStoreIsWrittenAndReadAcrossLaunches) {
    // The store works before any launch and keeps its values after a stop. One space ends the word
    // "text" and the rest belongs to the value, so the spaces around "two  words" return, while
    // the \r after 0.1 is dropped.
    Expect({{"get a", "error"},
            {"set a int -42", "ok"},
            {"set b float 0.1\r", "ok"},
            {"set c text  two  words ", "ok"},
            {"set d text", "ok"},
            {"set e float nan", "ok"},
            {"launch", "ok"},
            {"stop", "ok"},
            {"", "ok"},
            {"# a note", "ok"},
            {"get a", "ok -42"},
            {"get b", "ok 0.1"},
            {"get c", "ok  two  words "},
            {"get d", "ok"},
            {"get e", "ok nan"}});
    EXPECT_EQ(GetStore().GetInt("a"), -42);
    EXPECT_EQ(GetStore().GetFloat("b"), 0.1F);
}

TEST_F(ProtocolTest, ABadLineIsAnErrorAndChangesNothing) {
    // With an app running, an error comes from the line itself and not from the lack of an app.
    Launch();
    const UtcTime before = GetClock().Now();
    // The line "get k" comes after all the bad "set k" lines, so its error also shows that none of
    // them stored a value.
    for (const char* line : {"fly",
                             "wait",
                             "wait nan",
                             "wait -1",
                             "wait 1e30",
                             "wait 1s",
                             "wait 1 2",
                             "clock inf",
                             "clock 1e18",
                             "tap 1",
                             "tap 1 2 3",
                             "down 1e30 0",
                             "up now",
                             "stop it",
                             "set",
                             "set k",
                             "set k int",
                             "set k int 1.5",
                             "set k int 99999999999999999999",
                             "set k float 1e99",
                             "set k bool 1",
                             "get k",
                             "launch Nowhere",
                             "where",
                             "where /",
                             "text Nothing",
                             "press Canvas/",
                             "tree Nothing",
                             "shot",
                             "play"}) {
        EXPECT_THAT(Answer(*this, line), StartsWith("error ")) << line;
    }
    EXPECT_EQ(GetClock().Now(), before);
    EXPECT_EQ(Scene(), "LoadingScene");
}

TEST_F(ProtocolTest, AnAppRunsFromItsLaunchUntilItQuits) {
    Expect({{"scene", "error"},
            {"launch", "ok"},
            {"scene", "ok LoadingScene"},
            {"launch GameIndex", "ok"},
            {"scene", "ok GameIndex"},
            {"background", "ok"},
            {"press Canvas", "error"},
            {"foreground", "ok"}});
    EXPECT_FALSE(GetEngine().IsInBackground());

    // The app quits in a frame of the wait, which still answers ok. After that, lines that need an
    // app fail, but a stop is still accepted.
    GetEngine().Post([this] { GetEngine().Quit(); });
    Expect({{"wait 5", "ok"}, {"wait 0", "error"}, {"tap 0 0", "error"}, {"back", "error"}, {"stop", "ok"}});
}

TEST_F(ProtocolTest, TheClockMovesWithTheFramesAndAlone) {
    bool due = false;
    EmptyScene().CallAfter(1, [&due] { due = true; });
    const UtcTime start = GetClock().Now();
    // The clock line moves the time by a day without running a frame, so the timer of one second
    // does not fire. The wait takes 30 frames and the tap two, which gives 32/60 of a second. The
    // next 30 frames carry the timer past 60.
    Expect({{"wait 0.5", "ok"}, {"clock 86400", "ok"}, {"tap 0 0", "ok"}});
    EXPECT_NEAR(std::chrono::duration<double>(UtcNow() - start).count(), 86400 + 32.0 / 60, 1e-6);
    EXPECT_FALSE(due);
    Expect({{"wait 0.5", "ok"}});
    EXPECT_TRUE(due);
}

TEST_F(ProtocolTest, PathsFindTheNearestActiveNode) {
    Node& panel = EmptyScene().Add({.name = "Panel", .at = {10, -20.5F}});
    // This Item is added first but lies one level deeper, so a search for "Item" passes it over,
    // as it does the inactive one, and finds the third. A path may leave out levels:
    // Canvas/Row/Item does not mention Panel.
    panel.Add({.name = "Row"}).Add<Label>({.name = "Item", .at = {1, 1}}, "deep", 40.0F);
    panel.Add<Label>({.name = "Item"}, "hidden", 40.0F).SetActive(false);
    panel.Add<Label>({.name = "Item", .at = {-10, 0}}, "\"a\"\nb", 40.0F);
    panel.Add({.name = "Bare"});
    Expect({{"where Item", "ok 0 -20.5"},
            {"where Canvas/Row/Item", "ok 11 -19.5"},
            {"text Panel", R"(ok "a"\nb)"},
            {"text Bare", "error"},
            {"tree Panel",
             R"(ok {"name":"Panel","x":10,"y":-20.5,"children":[{"name":"Row","x":10,"y":-20.5,"children":[)"
             R"({"name":"Item","x":11,"y":-19.5,"text":"deep","children":[]}]},)"
             R"({"name":"Item","x":0,"y":-20.5,"text":"\"a\"\nb","children":[]},)"
             R"({"name":"Bare","x":10,"y":-20.5,"children":[]}]})"}});
}

TEST_F(ProtocolTest, PressReachesOnlyWhatAPlayerCould) {
    // Covers are added to the holder's parent after the holder, which puts them in front of it.
    const auto cover = [](Node& holder) -> Node& { return *holder.Parent(); };
    const std::vector<std::pair<std::string, std::function<void(Node&)>>> cases{
        {"ok", [](Node&) {}},
        {"not found", [](Node& holder) { holder.SetActive(false); }},
        {"scaled to nothing", [](Node& holder) { holder.SetScale(0); }},
        {"transparent", [](Node& holder) { holder.SetOpacity(0); }},
        {"off the screen",
         [](Node& holder) {
             holder.SetPosition({600, 0});
         }},
        {"scrolled out", [](Node& holder) { holder.SetMasking(true); }},
        {"covered by Dim", [&](Node& holder) { cover(holder).Add<Blocker>(FullScreen("Dim")); }},
        {"covered by Pad", [&](Node& holder) { cover(holder).Add<TouchArea>(FullScreen("Pad")); }},
    };
    for (const auto& [answer, arrange] : cases) {
        int clicks = 0;
        Node& holder = EmptyScene().Add({.size = BOX});
        holder
            .Add<Button>({.name = "Go", .at = {200, 0}, .size = BOX, .pivot = Anchor::TOP_RIGHT},
                         [&] { ++clicks; })
            .Add({.name = "Caption"});
        arrange(holder);
        EXPECT_THAT(Answer(*this, "press Go"), HasSubstr(answer));
        // Caption has no click of its own, so the press goes to the button around it and makes the
        // second click.
        EXPECT_THAT(Answer(*this, "press Caption"), HasSubstr(answer));
        EXPECT_EQ(clicks, answer == "ok" ? 2 : 0) << answer;
    }
}

TEST_F(ProtocolTest, ACellIsPressedThroughTheBoardsTouchAreaButNotThroughADialog) {
    Canvas& canvas = EmptyScene();
    canvas.Add({.name = "Cell", .size = BOX});
    canvas.Add<TouchArea>(FullScreen("Pad"));
    // Cell is no button and relies on the touch area above it to take the tap. For a button, the
    // same cover is an obstacle.
    Expect({{"press Cell", "ok"}});
    canvas.Add<Blocker>(FullScreen("Dim"));
    Expect({{"press Cell", "error Cell is covered by Dim"}});
}

TEST_F(ProtocolTest, APictureHasTheScreensSizeAndShowsTheSceneUpright) {
    SetScreen({540, 1170});
    EmptyScene().Add<Image>({.size = BOX, .anchor = Anchor::TOP_LEFT, .pivot = Anchor::TOP_LEFT}, "",
                            Rgba::FromHex(0xFF8000));
    const Bitmap picture = Capture();
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 1170);
    // At a width of 540 the box of 100 units covers 50 pixels, so 45 lies inside it and 55
    // outside. Finding it near row 0 shows that the picture is not upside down.
    EXPECT_EQ(picture.At(45, 45), (Pixel{255, 128, 0, 255}));
    EXPECT_NE(picture.At(55, 45), picture.At(45, 45));
    // The first path can be opened but fails when it is written to, and the second cannot be
    // opened at all.
    Expect({{"shot /dev/full", "error"}, {"shot /no/such/folder.png", "error"}});
}

}  // namespace
