#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/service.h"
#include "shell/core/locale_file.h"

/// Hands out the texts of the player's language, with English as the fallback.
class LanguageManager : public Service<LanguageManager> {
public:
    using LanguageChanged = std::function<void(const std::string& lanKey)>;

    static constexpr const char* DEFAULT_LAN_KEY = "en";
    static constexpr const char* PREF_KEY_LAN = "KEY_LANGUAGE";
    static constexpr const char* FILE_NAME = "locale";

    LanguageManager();

    /// Installs the service at its first use.
    static LanguageManager& Instance() { return Install(); }

    /// The stored code; English unless it is a plain code of letters, digits, "-" and "_".
    static std::string GetCurrentLanguage();
    /// Stores the code, and leaves the loaded texts as they are.
    static void SetLanguage(const std::string& lan);
    /// Stores the code, loads its texts and tells the subscribers. An empty code means English.
    void ChangeLanguage(const std::string& lanKey);

    /// A key that no file has gives a text that says so.
    std::string GetLocaleString(const std::string& key) const;

    /// Calls `callback` at each change of language, until `owner` unsubscribes or dies.
    void Subscribe(Node& owner, LanguageChanged callback);
    void Unsubscribe(const Node& owner);

private:
    struct Subscription {
        Handle<Node> owner;
        LanguageChanged callback;
    };

    LocaleTexts Load(const std::string& code) const;

    std::vector<Subscription> onLanguateChangedEvent;
    LocaleTexts defaultDictionary;
    LocaleTexts localeDictionary;
};
