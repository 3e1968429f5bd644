/*
 * Covers the path of a text from locale file to label: parsing lines, choosing the language by its
 * stored code, falling back to English, and refreshing subscribed labels when the language
 * changes. LanguageTest replaces the packaged resources with a scratch folder holding two small
 * languages, so its results don't depend on the shipped texts.
 */
#include "shell/core/language_change_listner.h"
#include "shell/core/language_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAre;

using LocaleFileTest = EngineFixture;

TEST_F(LocaleFileTest, GoodLinesAreTrimmedAndBadOnesSkipped) {
    const LocaleTexts texts = ParseLocaleFile(
        "\xEF\xBB\xBF A = \"one two\" \r\n\r\nB==b\rC=c=cut\n"
        "no sign\n = value\nD = \"\"\nE=\nA=again\nLAST=ü");
    // The byte order mark, blanks and quotes are stripped, and a lone \r ends a line just as \n
    // does. A doubled sign is taken as one, a second sign cuts the value off, and the first A wins
    // over the later one.
    EXPECT_EQ(texts, (LocaleTexts{{"A", "one two"}, {"B", "b"}, {"C", "c"}, {"LAST", "ü"}}));
    // The five are the line without a sign, the one without a key, the empty D and E, and the
    // repeated A. The blank line isn't an error.
    EXPECT_EQ(log.errors.size(), 5U);
}

TEST_F(LocaleFileTest, ThePackagedEnglishFileIsWellFormed) {
    // A file that can't be read becomes empty text, which fails here instead of passing as free of
    // errors.
    EXPECT_FALSE(ParseLocaleFile(resources.Read("Locales/en/locale").value_or("")).empty());
    EXPECT_THAT(log.errors, ElementsAre());
}

class LanguageTest : public EngineFixture {
protected:
    // The pt file lacks HOME on purpose, so that looking it up has to fall back to English.
    LanguageTest() {
        folder.Write("Locales/en/locale", "PLAY = Play\nHOME = Home\n");
        folder.Write("Locales/pt/locale", "PLAY = Jogar\n");
        resources = Resources(folder.Path());
    }

    static std::string Text(const std::string& key) {
        return LanguageManager::Instance().GetLocaleString(key);
    }

    ScratchFolder folder;
};

TEST_F(LanguageTest, WhatALanguageLacksComesFromEnglish) {
    store.SetString("KEY_LANGUAGE", "pt");
    EXPECT_EQ(Text("PLAY"), "Jogar");
    EXPECT_EQ(Text("HOME"), "Home");
    EXPECT_EQ(Text("NONE"), "[Null] No locale string for key: NONE");

    // The last two codes would lead to the pt file if they were simply pasted into a path, so
    // reading "Play" shows that a code must match a language exactly.
    for (const char* code : {"fr", "", "../Locales/pt", "pt/"}) {
        store.SetString("KEY_LANGUAGE", code);
        Relaunch();
        EXPECT_EQ(Text("PLAY"), "Play") << code;
    }
}

TEST_F(LanguageTest, LabelsFollowTheLanguageWhileTheyAreSubscribed) {
    const auto addLabel = [this]() -> Label& {
        return Scene().Add<LanguageChangeListner>({"Label"}, "PLAY", 40.0F);
    };
    const Label& label = addLabel();
    const Label& unsubscribed = addLabel();
    // This label is gone before the language changes, so the change must cope with a subscriber
    // that was destroyed.
    addLabel().Destroy();
    EXPECT_EQ(label.Text(), "Play");
    LanguageManager::Instance().Unsubscribe(unsubscribed);
    RunFrames(1);

    LanguageManager::Instance().ChangeLanguage("pt");
    EXPECT_EQ(label.Text(), "Jogar");
    EXPECT_EQ(unsubscribed.Text(), "Play");

    // An empty code selects English and is stored as "en", not as the empty text.
    LanguageManager::Instance().ChangeLanguage("");
    EXPECT_EQ(label.Text(), "Play");
    EXPECT_EQ(store.GetString("KEY_LANGUAGE"), "en");
}

}  // namespace
