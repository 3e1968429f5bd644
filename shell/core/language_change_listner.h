#pragma once

#include <string>

#include "engine/ui/label.h"

/// A label that shows the text of a locale key, from its construction on and in whatever language
/// the player changes to.
class LanguageChangeListner : public Label {
public:
    LanguageChangeListner(const Placement& placement, std::string key, float fontSize, Rgba color = WHITE,
                          TextAlign align = TextAlign::CENTRE);

    void UpdateLanguage(const std::string& lanName);

private:
    std::string key;
};
