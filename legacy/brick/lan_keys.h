/*
 * Holds text keys as constants and builds the numbered ones by joining a fixed prefix to a decimal
 * id. Neither builder checks its id, so any int yields a key.
 */
#pragma once

#include <string>

/// The locale keys of the ball-and-brick game.
namespace LanKeys {

inline constexpr const char* LABEL_BALL_BUFF_DESC = "LABEL_BALL_BUFF_DESC";
inline constexpr const char* LABEL_DAY_NUMBER = "LABEL_DAY_NUMBER";
inline constexpr const char* LABEL_LEVEL_NUMBER = "LABEL_LEVEL_NUMBER";
inline constexpr const char* LABEL_QUEST_PREFIX = "QUEST_";
inline constexpr const char* QUEST_ACTION_PLAY = "QUEST_ACTION_PLAY";
inline constexpr const char* QUEST_ACTION_OPEN = "QUEST_ACTION_OPEN";
inline constexpr const char* QUEST_ACTION_WATCH = "QUEST_ACTION_WATCH";
inline constexpr const char* QUEST_ACTION_VOTE = "QUEST_ACTION_VOTE";
inline constexpr const char* QUEST_ACTION_SHARE = "QUEST_ACTION_SHARE";
// Here the constant's name and its value differ in spelling; the value is the key.
inline constexpr const char* MSG_ADS_NOREADY = "MESSAGE_ADS_NO_READY";
inline constexpr const char* MSG_NO_ENOUGH_COIN = "MESSAGE_NO_ENOUGH_COIN";
inline constexpr const char* MSG_SHOOT_CANCEL = "MESSAGE_SHOOT_CANCEL";
inline constexpr const char* MSG_GET_50_BALLS = "MESSAGE_GET_50_BALLS";
inline constexpr const char* MSG_LEVEL_START = "MESSAGE_LEVEL_START";

// Quest 7 gives "QUEST_7". The shared prefix cannot make this clash with a QUEST_ACTION_ key,
// because a number never starts with a letter.
inline std::string GetQuestKey(int qid) {
    return LABEL_QUEST_PREFIX + std::to_string(qid);
}

// Ball 3 gives "BALL_NAME_3".
inline std::string GetBallNameID(int bid) {
    return "BALL_NAME_" + std::to_string(bid);
}

}  // namespace LanKeys
