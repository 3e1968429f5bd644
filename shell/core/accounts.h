#pragma once

/// Every value that ties the app to a publisher's accounts. All are placeholders, to be replaced
/// before a release.
namespace Accounts {

// Store and links
inline constexpr const char* PACKAGE_NAME = "org.example.rimfall";
inline constexpr const char* SHARE_LINK = "https://example.org/rimfall";
inline constexpr const char* PRIVACY_POLICY = "https://example.org/rimfall/privacy";
inline constexpr const char* MAIL_US = "feedback@example.org";

// Adverts: app identifiers
inline constexpr const char* ADMOB_ID = "ads.example.org/android";
inline constexpr const char* ADMOB_ID_IOS = "ads.example.org/ios";

// Adverts: test units
inline constexpr const char* ADMOB_BANNER_TEST = "ads.example.org/test/banner";
inline constexpr const char* ADMOB_INTERSTITIAL_TEST = "ads.example.org/test/interstitial";
inline constexpr const char* ADMOB_REWARDED_VIDEO_TEST = "ads.example.org/test/rewarded";
inline constexpr const char* ADMOB_OPENAD_TEST = "ads.example.org/test/app-open";

// Adverts: live units
inline constexpr const char* ADMOB_BANNER = "ads.example.org/android/banner";
inline constexpr const char* ADMOB_INTERSTITIAL = "ads.example.org/android/interstitial";
inline constexpr const char* ADMOB_REWARDED_VIDEO = "ads.example.org/android/rewarded";
inline constexpr const char* ADMOB_OPENAD = "ads.example.org/android/app-open";
inline constexpr const char* ADMOB_BANNER_IOS = "ads.example.org/ios/banner";
inline constexpr const char* ADMOB_INTER_IOS = "ads.example.org/ios/interstitial";
inline constexpr const char* ADMOB_REWARDED_IOS = "ads.example.org/ios/rewarded";
inline constexpr const char* ADMOB_OPENAD_IOS = ADMOB_OPENAD_TEST;

// Adverts: the second video network
inline constexpr const char* SECOND_VIDEO_GAME_ID = "video.example.org/android";
inline constexpr const char* SECOND_VIDEO_GAME_ID_IOS = "video.example.org/ios";
inline constexpr const char* SECOND_VIDEO_PLACEMENT = "video.example.org/rewarded";

// Level analytics. A key is 24 lowercase hexadecimal digits.
inline constexpr const char* UMENG_ID_ANDROID = "0123456789abcdef01234567";
inline constexpr const char* UMENG_ID_IOS = "";
inline constexpr const char* UMENG_CHANNEL = "example.org";

// Leaderboards
inline constexpr const char* RANK_ZANTH = "boards.example.org/zanth";
inline constexpr const char* RANK_SHOOT_2048 = "boards.example.org/vadiv-2048";
inline constexpr const char* RANK_1010 = "boards.example.org/block-puzzle";

}  // namespace Accounts
