/*
 * Puts the app's services on a DesktopPhone above the bare engine, and lets tests read and tap the
 * overlay by node path. `Launch` comes before the other helpers; it replaces engine and phone but
 * keeps the store, so a second launch acts as a restart of the app.
 */
#pragma once

#include "engine/ui/label.h"
#include "platform/desktop/stand_ins/desktop_phone.h"
#include "services/install_services.h"
#include "shell/core/accounts.h"
#include "shell/core/user_data.h"
#include "tests/support/engine_fixture.h"

/// The app's real services on the desktop's stand-ins.
class StandInsFixture : public EngineFixture {
protected:
    // The engine belongs to the base class and would otherwise be destroyed after the phone and
    // the lists declared here.
    ~StandInsFixture() override { engine.reset(); }

    void Launch(AdMode mode) {
        Relaunch();
        phone.emplace(
            mode, DesktopLinks{Recorder(copied), Recorder(opened)},
            std::vector<BoardTitle>{{Accounts::RANK_ZANTH, "Zanth"}, {Accounts::RANK_1010, "Blocks"}});
        UserData::InitUserData();
        // The scores are read when the services ask, so a test may change them after the launch.
        InstallServices(phone->Parts(), [this] { return bestScores; });
        Settle();
    }

    /// Lets results travel between the phone and the app.
    void Settle() { RunFrames(5); }
    bool Shows(const std::string& path) {
        const Node* node = engine->Overlay().Find(path);
        return node && node->IsActiveInTree();
    }
    std::string TextOf(const std::string& path) { return engine->Overlay().Get<Label>(path).Text(); }
    void Press(const std::string& path) {
        Tap(engine->Overlay().Get(path).WorldPosition());
        Settle();
    }

    std::optional<DesktopPhone> phone;
    BestScores bestScores;
    std::vector<std::string> copied;
    std::vector<std::string> opened;
    bool linksWork = true;

private:
    std::function<bool(const std::string&)> Recorder(std::vector<std::string>& list) {
        return [this, &list](const std::string& text) {
            list.push_back(text);
            // The text is recorded either way; `linksWork` only sets what the caller is told.
            return linksWork;
        };
    }
};
