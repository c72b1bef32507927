/*
 * Checks three things: how a tag maps to a language, how the tag is read from the locale
 * variables, and which default sans-serif face the editor leaves behind. The mapping and typeface
 * tests swap the tag source through DisplayLanguage::setSourceForTesting, so they do not depend on
 * the machine's locale. The locale test instead rewrites the real environment through
 * ScopedEnvironment, one case at a time.
 */
#include "EditorFixture.h"

#include <cstdlib>

// The display language picks the editor's texts and typeface: Japanese for a tag beginning with
// "ja", Chinese for "zh", English for anything else. Japanese and Chinese texts get a face that has
// their glyphs.

namespace
{
// The locale environment of one test, put back afterwards.
class ScopedEnvironment
{
public:
    // Each of the four variables is saved and then unset before the case's values are set, so a
    // variable the case leaves out cannot leak in from the machine running the test. The case with
    // an empty environment therefore sees none of them and must give "en".
    ScopedEnvironment (std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (auto* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        {
            const char* old = std::getenv (name);
            // An absent variable is kept as nullopt rather than an empty string, so the destructor
            // can unset it again instead of setting it to empty.
            saved.push_back ({ name, old != nullptr ? std::optional<std::string> (old) : std::nullopt });
            unsetenv (name);
        }

        for (auto [name, value] : values)
            setenv (name, value, 1);
    }

    ~ScopedEnvironment()
    {
        for (auto& [name, value] : saved)
            value ? setenv (name, value->c_str(), 1) : unsetenv (name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

juce::String defaultTypefaceName()
{
    // Asks the default look and feel which typeface it resolves for a plain 14-point font, which
    // shows the default sans-serif name the editor may have set.
    return juce::Desktop::getInstance().getDefaultLookAndFeel().getTypefaceForFont (juce::Font (14.0f))->getName();
}

// Whether the default font draws every character of the text as a glyph with an outline.
bool drawsEveryGlyph (const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (juce::Font (14.0f), text, 0.0f, 0.0f);

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
    {
        juce::Path outline;
        glyphs.getGlyph (i).createPath (outline);
        // Whitespace has no outline by nature, so only a visible character with an empty path
        // counts as missing.
        if (! glyphs.getGlyph (i).isWhitespace() && outline.isEmpty())
            return false;
    }
    // Without this check an empty arrangement, such as one made from an empty string, would pass.
    return glyphs.getNumGlyphs() > 0;
}
} // namespace

TEST (DisplayLanguage, TellsTheLanguageByTheTagsFirstTwoLetters)
{
    // "JA-JP" and "ZH" give English, so the first two letters must be lower case; any tag starting
    // with "zh", including "zh-Hant", is Chinese.
    const std::pair<const char*, DisplayLanguage::Language> cases[] = {
        { "ja-JP", DisplayLanguage::japanese }, { "ja", DisplayLanguage::japanese },     { "zh-CN", DisplayLanguage::chinese },
        { "zh-TW", DisplayLanguage::chinese },  { "zh-Hant", DisplayLanguage::chinese }, { "en-US", DisplayLanguage::english },
        { "de-DE", DisplayLanguage::english },  { "fr", DisplayLanguage::english },      { "JA-JP", DisplayLanguage::english },
        { "ZH", DisplayLanguage::english },     { "", DisplayLanguage::english },
    };

    for (auto [tag, language] : cases)
    {
        DisplayLanguage::setSourceForTesting ([tag = juce::String (tag)] { return tag; });
        EXPECT_EQ (DisplayLanguage::current(), language) << tag;
    }

    // An empty function puts back the real source, so later tests read the locale again.
    DisplayLanguage::setSourceForTesting ({});
}

TEST (DisplayLanguage, ReadsTheTagFromTheUsersLocale)
{
    // The cases fix the order of precedence: LC_ALL over LC_MESSAGES over LANG, and the first
    // entry of LANGUAGE over LANG except when LANG is "C". They also show that the encoding and
    // any @ modifier are dropped, the underscore becomes a hyphen, and "C", "POSIX" or no variable
    // give "en".
    const struct
    {
        std::initializer_list<std::pair<const char*, const char*>> environment;
        const char* tag;
    } cases[] = {
        { { { "LANG", "ja_JP.UTF-8" } }, "ja-JP" },
        { { { "LANG", "zh_TW.UTF-8" } }, "zh-TW" },
        { { { "LANG", "de_DE.UTF-8@euro" } }, "de-DE" },
        { { { "LANG", "fr" } }, "fr" },
        { { { "LANG", "C.UTF-8" } }, "en" },
        { { { "LANG", "POSIX" } }, "en" },
        { {}, "en" },
        { { { "LANG", "en_US.UTF-8" }, { "LC_MESSAGES", "ja_JP.UTF-8" } }, "ja-JP" },
        { { { "LANG", "en_US.UTF-8" }, { "LC_ALL", "zh_CN.UTF-8" }, { "LC_MESSAGES", "ja_JP.UTF-8" } }, "zh-CN" },
        { { { "LANG", "en_US.UTF-8" }, { "LANGUAGE", "ja_JP:en" } }, "ja-JP" },
        { { { "LANG", "C" }, { "LANGUAGE", "ja_JP:en" } }, "en" },
    };

    for (const auto& c : cases)
    {
        ScopedEnvironment environment (c.environment);
        EXPECT_EQ (DisplayLanguage::tag(), juce::String (c.tag)) << c.tag;
    }
}

TEST_F (EditorTest, GivesJapaneseAndChineseTextsAFaceWithTheirGlyphs)
{
    const struct
    {
        const char* tag;
        const char* typeface;
        const char* text;
    } cases[] = {
        { "ja-JP", "Noto Sans CJK JP", "サウンドデザイン : について" },
        { "zh-CN", "Noto Sans CJK SC", "声音设计 : 关于" },
        { "zh-TW", "Noto Sans CJK SC", "你想获得新版本吗？" },
    };

    // The Windows faces are not installed here; their Noto stand-ins are.
    ASSERT_FALSE (juce::Font::findAllTypefaceNames().contains ("Meiryo UI"));

    // "zh-TW" gets the simplified-Chinese face too, since every "zh" tag is simply Chinese.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.tag);
        DisplayLanguage::setSourceForTesting ([tag = juce::String (c.tag)] { return tag; });
        openEditor();
        EXPECT_EQ (defaultTypefaceName(), c.typeface);
        EXPECT_TRUE (drawsEveryGlyph (c.text));

        // The choice outlives the window.
        editor.reset();
        EXPECT_EQ (defaultTypefaceName(), c.typeface);
        // Clearing the name undoes the editor's choice, which outlives the window, so the next
        // case starts from the framework's face.
        juce::Desktop::getInstance().getDefaultLookAndFeel().setDefaultSansSerifTypefaceName ({});
    }
}

TEST_F (EditorTest, LeavesTheTypefaceAloneForOtherLanguages)
{
    const auto before = defaultTypefaceName();

    // Upper-case "JA" and "ZH-CN" count as other languages, as does an empty tag.
    for (auto* tag : { "en-US", "fr-FR", "JA", "ZH-CN", "" })
    {
        DisplayLanguage::setSourceForTesting ([tag = juce::String (tag)] { return tag; });
        openEditor();
        EXPECT_EQ (defaultTypefaceName(), before) << tag;
    }
}
