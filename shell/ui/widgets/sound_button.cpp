/*
 * Keeps both icons as children and lets Refresh pick the active one and the slab's colour from the
 * stored setting.
 */
#include "shell/ui/widgets/sound_button.h"

#include "shell/core/audio_manager.h"
#include "shell/core/user_data.h"

SoundButton::SoundButton(const Placement& placement, Rgba colorWhenOn, Handler onClick)
    : SlabButton(placement, colorWhenOn, std::move(onClick)), colorWhenOn(colorWhenOn) {
    AddIcon("sound_on", "IconOn");
    AddIcon("sound_off", "IconOff").SetColor(Theme::SECOND_TEXT);
    // Refresh looks both icons up by name, so they must have been added before it runs.
    Refresh();
}

void SoundButton::Toggle() {
    UserData::SetSoundEnable(!UserData::IsSoundEnable());
    Refresh();
    AudioManager::Instance().PlayClick();
}

void SoundButton::Refresh() {
    const bool on = UserData::IsSoundEnable();
    Get("IconOn").SetActive(on);
    Get("IconOff").SetActive(!on);
    SetColor(on ? colorWhenOn : Theme::QUIET);
}
