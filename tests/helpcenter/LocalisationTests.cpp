/*
 * Checks the translated texts, the mapping of cultures to languages, the conversion of HTML for
 * labels and the tests for mail and web addresses. The current language is shared state:
 * SetLanguage loads the texts that GetString then looks up, and labels follow a change without
 * being set again. Several tests write their own language files first, at the paths the loader
 * reads.
 */
#include "engine/core/Text.h"
#include "engine/data/AssetFiles.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "helpcenter/Registration.h"
#include "helpcenter/host/JovCenterSettings.h"
#include "helpcenter/localisation/LocalisedString.h"
#include "helpcenter/localisation/StringExtension.h"
#include "helpcenter/localisation/TextFile.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick::JovCenterTool {
namespace {

using namespace testing;
using namespace StringExtension;
using LocalisationTest = EngineTest;

std::string PathOf(Language language) {
    return "data/JovCenterDefault/Localisation/" + CultureName::GetCultureName(language) + ".xml";
}

TEST_F(LocalisationTest, EveryLanguageHasEveryTextWithItsPlaceholder) {
    const auto english = Localisation::ParseTextFile(AssetFiles::ReadText(PathOf(Language::EN_US)));
    ASSERT_THAT(english, Not(IsEmpty()));
    for (const Language language : EnumValues<Language>()) {
        auto texts = Localisation::ParseTextFile(AssetFiles::ReadText(PathOf(language)));
        for (const auto& [key, original] : english) {
            SCOPED_TRACE(EnumName(language) + " " + key);
            // The index operator inserts an empty text for a missing key, so absent and empty
            // entries are both caught here. This is why the map is not const.
            EXPECT_NE(texts[key], "");
            // Format changes a text only where it finds a placeholder, so "Hi {0}" becomes "Hi §"
            // and "Hi" stays. The comparison fails when a translation has lost the placeholder or
            // has one that English lacks.
            EXPECT_EQ(Text::Format(texts[key], "§") != texts[key], Text::Contains(original, "{0}"));
        }
    }
}

TEST_F(LocalisationTest, ReadsEscapesKeepsTheFirstEntryAndSurvivesBrokenFiles) {
    WriteAsset(PathOf(Language::DE), R"(<r><s name="a">1{BR}\t\u00e4\.<i>2</i></s><s name="a">no</s><s>x</s>
        <s name="NATIVE_KEY:n">native</s></r>)");
    Localisation::SetLanguage(Language::DE);
    EXPECT_EQ(Localisation::GetString("missing"), "missing");
    EXPECT_EQ(Localisation::GetNativeString("n"), "native");

    WriteAsset(PathOf(Language::FR), R"(<r><s name="a">open</r>)");
    WriteAsset(PathOf(Language::IT), R"(<r><s name="a">\q</s></r>)");
    WriteAsset(PathOf(Language::NL), "");
    ExpectError("fr.xml");
    ExpectError("it.xml");
    // German must come first, since its texts are the ones that have to remain when the unclosed,
    // wrongly escaped and empty files follow. The empty file is expected to log no error. As
    // "missing" has no entry, the second key is looked up.
    for (const Language language : {Language::DE, Language::FR, Language::IT, Language::NL}) {
        Localisation::SetLanguage(language);
        EXPECT_EQ(Localisation::GetString("missing", "a"), "1\n\tä.2");
    }
}

TEST_F(LocalisationTest, LabelsStartInTheDevicesLanguageAndFollowChanges) {
    RegisterHelpCenterTypes();
    // Set before the label is spawned, because the label takes its first language from the device.
    Device::SetFacts({.Language = "el"});
    const auto label = Spawn(R"({"components": [{"type": "Label"}, {"type": "LocalisedString", "Key": "cancel"}]})")
                           ->Get<LocalisedString>();
    RunFrame();
    EXPECT_EQ(label->GetText(), "Ακύρωση");
    Localisation::SetLanguage(Language::RU);
    EXPECT_EQ(label->GetText(), "ОТМЕНА");
    // The text is put in capitals, the > is removed, which leaves two spaces, and the written \n
    // becomes a line break.
    label->SetText(R"(a > b\nc)");
    EXPECT_EQ(label->GetText(), "A  B\nC");
}

TEST_F(LocalisationTest, ADeviceLanguageThatTheCenterDoesNotSpeakIsStillNamed) {
    Device::SetFacts({.Language = "ja"});
    // Texts fall back to English, while the name reported for the device's language stays the real
    // one.
    EXPECT_EQ(Localisation::GetLanguageFromSystem(), Language::EN_US);
    EXPECT_EQ(Localisation::GetSystemLanguageName(), "Japanese");
}

TEST(CultureNameTest, FindsTheLanguageThatBeginsACulture) {
    // A language listed without a region, such as es, matches any region. Portuguese is listed as
    // pt-BR and matches as a whole in either case, so pt-PT gets English.
    const std::pair<const char*, Language> cases[] = {{"en-GB", Language::EN_US}, {"PT-br", Language::PT_BR},
                                                      {"pt-PT", Language::EN_US}, {"es-MX", Language::ES},
                                                      {"nb-NO", Language::NO},    {"nn-NO", Language::EN_US}};
    for (const auto& [culture, language] : cases) {
        EXPECT_EQ(CultureName::GetLanguage(culture), language) << culture;
    }
    // A bare language code is looked up differently: here PT does lead to Brazilian Portuguese.
    EXPECT_EQ(Localisation::ToLanguage("PT"), Language::PT_BR);
}

TEST(StringExtensionTest, ConvertsHtmlToRichText) {
    // Strong text turns black, list items get a bullet and attributes are dropped. A paragraph of
    // question marks vanishes, &amp;gt; is decoded twice to >, and a tag that is not closed stays
    // as text. The backslash in the third case prevents a trigraph.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<p class="a"><strong>Hi</strong></p>)", "<color=#000000>Hi</color>\r\n"},
        {"<ol start=2><li>one&nbsp;</li></ol>", "• one"},
        {"<p>?\?</p>&amp;gt;", ">"},
        {R"(<a href="x">link</a> <p)", "<a>link</a> <p"},
    };
    for (const auto& [html, richText] : cases) {
        EXPECT_EQ(ConvertHtmlTags(html), richText);
    }
}

TEST(StringExtensionTest, ChecksAddressesEvenWhenTheyAreVeryLong) {
    EXPECT_TRUE(IsValidEmail("o'neil+tag@mail.village.example"));
    EXPECT_TRUE(IsValidEmail(JovCenterSettings::DefaultSupportEmailAddress));
    // The long address fails at its last character, the costly case for a matcher that backtracks
    // or recurses per letter.
    for (const std::string& text :
         std::vector<std::string>{"", "a@b", "a@b.c", "a b@c.de", "a@b." + std::string(5000, 'c') + "!"}) {
        EXPECT_FALSE(IsValidEmail(text)) << text;
    }
    EXPECT_TRUE(JovCenterSocialSettings().Validate());
    for (const char* text : {"ftp://a.example", "a.example", "https://", "https://a b/"}) {
        EXPECT_FALSE(IsValidUri(text)) << text;
    }
}

} // namespace
} // namespace Bramblewick::JovCenterTool
