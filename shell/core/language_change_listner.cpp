/*
 * Shows the text of a locale key and looks it up again whenever the language manager announces a
 * change.
 */
#include "shell/core/language_change_listner.h"

#include <utility>

#include "shell/core/language_manager.h"

// The base is built before the members, so the lookup reads the parameter before it is moved from.
LanguageChangeListner::LanguageChangeListner(const Placement& placement, std::string key, float fontSize,
                                             Rgba color, TextAlign align)
    : Label(placement, LanguageManager::Instance().GetLocaleString(key), fontSize, color, align),
      key(std::move(key)) {
    // The label is its own subscription's owner, so the captured pointer is not called after the
    // label dies.
    LanguageManager::Instance().Subscribe(*this, [this](const std::string& code) { UpdateLanguage(code); });
}

void LanguageChangeListner::UpdateLanguage(const std::string& /*lanName*/) {
    SetText(LanguageManager::Instance().GetLocaleString(key));
}
