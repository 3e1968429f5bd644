#pragma once

#include <utility>
#include <vector>

#include "platform/desktop/stand_ins/desktop_device.h"
#include "platform/desktop/stand_ins/local_adverts.h"
#include "platform/desktop/stand_ins/local_boards.h"
#include "platform/desktop/stand_ins/local_consent.h"
#include "platform/desktop/stand_ins/logged_services.h"
#include "platform/platform.h"

/// Local stand-ins for all that a phone offers. Their screens lie on the running engine's overlay, and
/// none of them uses the network. Make one for each launch, and let it outlive the engine.
class DesktopPhone {
public:
    DesktopPhone(AdMode mode, DesktopLinks links, std::vector<BoardTitle> boardTitles)
        : adverts(mode), consent(mode), boards(std::move(boardTitles)), device(std::move(links)) {}

    Platform Parts() {
        return {adverts, consent, eventAnalytics, levelAnalytics, boards, notifications, device};
    }

private:
    LocalAdverts adverts;
    LocalConsent consent;
    LoggedEventAnalytics eventAnalytics;
    LoggedLevelAnalytics levelAnalytics;
    LocalBoards boards;
    LoggedNotifications notifications;
    DesktopDevice device;
};
