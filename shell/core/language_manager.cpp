/*
 * Loads texts from packaged locale files and answers lookups from the current language first, then
 * from English. The chosen code lives in the key-value store. ChangeLanguage writes it, reads it
 * back through the check in GetCurrentLanguage, swaps the texts and only then calls the
 * subscribers, so their lookups already see the new language.
 */
#include "shell/core/language_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/host/key_value_store.h"
#include "engine/host/resources.h"
#include "shell/core/stored_values.h"

namespace {

constexpr std::size_t LONGEST_CODE = 35;

/// The code becomes part of a path, so it may hold nothing that means something there.
bool IsPlainCode(const std::string& code) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    };
    // "zh-hans" passes; "../en" fails at its first character.
    return !code.empty() && code.size() <= LONGEST_CODE && std::ranges::all_of(code, isPlain);
}

// For "ja" this reads "Locales/ja/locale".
std::optional<std::string> ReadLocaleFile(const std::string& code) {
    return PackagedResources().Read("Locales/" + code + "/" + LanguageManager::FILE_NAME);
}

}  // namespace

// The English texts must be loaded first, because Load copies them for English itself and for a
// code without a file. If the English file is absent, they are simply empty.
LanguageManager::LanguageManager()
    : Service("LanguageManager"),
      defaultDictionary(ParseLocaleFile(ReadLocaleFile(DEFAULT_LAN_KEY).value_or(""))),
      localeDictionary(Load(GetCurrentLanguage())) {}

std::string LanguageManager::GetCurrentLanguage() {
    // A missing value falls back to English here; a value that was read but is not a plain code is
    // reported first.
    std::string code = Stored::TryReadText(PREF_KEY_LAN, DEFAULT_LAN_KEY).value_or(DEFAULT_LAN_KEY);
    if (IsPlainCode(code)) return code;
    Stored::ReportDamage(PREF_KEY_LAN);
    return DEFAULT_LAN_KEY;
}

void LanguageManager::SetLanguage(const std::string& lan) {
    Store().SetString(PREF_KEY_LAN, lan);
}

void LanguageManager::ChangeLanguage(const std::string& lanKey) {
    SetLanguage(lanKey.empty() ? DEFAULT_LAN_KEY : lanKey);
    // Read back rather than reused, so a code that fails the check loads English, and the
    // subscribers are told "en" too.
    const std::string code = GetCurrentLanguage();
    localeDictionary = Load(code);
    // A copy, since a subscriber may make or destroy labels.
    for (const Subscription& subscription : std::vector(onLanguateChangedEvent)) {
        // An earlier callback in this loop may have destroyed this owner, which the copied entry
        // shows through its handle.
        if (subscription.owner) subscription.callback(code);
    }
}

std::string LanguageManager::GetLocaleString(const std::string& key) const {
    for (const LocaleTexts* texts : {&localeDictionary, &defaultDictionary}) {
        if (const auto found = texts->find(key); found != texts->end()) return found->second;
    }
    return "[Null] No locale string for key: " + key;
}

void LanguageManager::Subscribe(Node& owner, LanguageChanged callback) {
    // Entries of dead owners are swept out here, so the list does not keep growing as labels come
    // and go. An owner that subscribes twice is called twice.
    std::erase_if(onLanguateChangedEvent, [](const Subscription& entry) { return !entry.owner; });
    onLanguateChangedEvent.push_back({owner, std::move(callback)});
}

// Removes every subscription of this owner.
void LanguageManager::Unsubscribe(const Node& owner) {
    std::erase_if(onLanguateChangedEvent,
                  [&owner](const Subscription& entry) { return entry.owner.Get() == &owner; });
}

LocaleTexts LanguageManager::Load(const std::string& code) const {
    if (code == DEFAULT_LAN_KEY) return defaultDictionary;
    const std::optional<std::string> file = ReadLocaleFile(code);
    return file ? ParseLocaleFile(*file) : defaultDictionary;
}
