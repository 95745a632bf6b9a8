/*
 * Checks the parts that help center pages are built from: the factory that copies template
 * elements into a parent, the collection that destroys them again, and the footer bar with its
 * shared visibility and its marked-up texts. The templates come from the running help center, so
 * Start() precedes the making of a factory.
 */
#include "engine/ui/Label.h"
#include "helpcenter/elements/ElementCollection.h"
#include "helpcenter/elements/ElementFactory.h"
#include "helpcenter/elements/FooterBarElement.h"
#include "helpcenter/localisation/Localisation.h"
#include "helpcenter/screens/HelpCenterWrapper.h"
#include "support/helpcenter/HelpCenterTest.h"

namespace Bramblewick::JovCenterTool {
namespace {

using ElementKitTest = ScriptedHelpCenterTest;

TEST_F(ElementKitTest, CopiesTheTemplateOfExactlyItsClassAndClearsWhatIsStillThere) {
    Start();
    const Ref<SceneObject> list = SceneObject::Create("List");
    SceneObject::Create("Heading", list);
    ElementFactory factory(JovCenter::HelpCenter()->ElementSource());

    // A title is a text too, yet a text must not come from the title's template.
    const Ref<TextElement> text = factory.AddElement<TextElement>(*list);
    const Ref<TitleElement> title = factory.AddElement<TitleElement>(*list, 0);
    ASSERT_TRUE(text && title);
    const TextElement& made = *text.Get();
    EXPECT_EQ(typeid(made), typeid(TextElement));
    // The text was appended after the heading, at index 1; the title inserted at 0 then moved it
    // to 2.
    EXPECT_EQ(text->Object().SiblingIndex(), 2);
    EXPECT_EQ(title->Object().SiblingIndex(), 0);

    const Ref<TextElement> stranger = factory.AddElement<TextElement>(*list);
    ElementCollection elements;
    // Removing an element that was never added is allowed and leaves the count at 2.
    elements.Add(text).Add(title).Remove(stranger);
    EXPECT_EQ(elements.Count(), 2);
    // The title is destroyed without the collection's knowledge, so Clear() must pass over a dead
    // reference. The heading and the stranger are what remains in the list.
    DestroyNow(Ref(&title->Object()));
    elements.Clear();
    EXPECT_EQ(elements.Count(), 0);
    EXPECT_FALSE(text);
    EXPECT_EQ(list->ChildCount(), 2);

    ExpectError("The element source has no template for");
    EXPECT_FALSE(ElementFactory(ElementSource()).AddElement<TextElement>(*list));
    factory.Dispose();
    EXPECT_FALSE(factory.AddElement<TextElement>(*list));
}

TEST_F(ElementKitTest, OneFooterShownForGoodKeepsEveryFooterUp) {
    Start();
    const Ref<SceneObject> list = SceneObject::Create("List");
    ElementFactory factory(JovCenter::HelpCenter()->ElementSource());
    const Ref<FooterBarElement> first = factory.AddElement<FooterBarElement>(*list);
    const Ref<FooterBarElement> second = factory.AddElement<FooterBarElement>(*list);

    // Visibility is shared by all footers. While one is shown with true, hiding another has no
    // effect; after a Show(false) on either, Hide() works again, even on the first.
    first->Show(true);
    second->Hide();
    EXPECT_TRUE(second->Object().Active());
    second->Show(false);
    first->Hide();
    EXPECT_FALSE(first->Object().Active());
}

TEST_F(ElementKitTest, TheFooterKeepsTheMarkupOfItsTexts) {
    // The file must be written before Start(). Its texts are escaped once for XML, and the body's
    // "&amp;gt;" a second time: it is read as "&gt;" and displayed as ">". Bold becomes a colour
    // tag and <br> a line break.
    WriteAsset("data/JovCenterDefault/Localisation/en-us.xml", R"(<r>
        <s name="contact_us">Write to &lt;b&gt;us&lt;/b&gt;</s>
        <s name="contact_us_description">Mail &amp;gt; chat&lt;br&gt;Any time</s>
        <s name="send_email">Mail &gt; us</s></r>)");
    Start();
    Localisation::SetLanguage(Language::EN_US);
    const Ref<SceneObject> list = SceneObject::Create("List");
    const Ref<FooterBarElement> footer =
        ElementFactory(JovCenter::HelpCenter()->ElementSource()).AddElement<FooterBarElement>(*list);
    RunFrame();
    const auto textOf = [&](std::string_view part) { return footer->Object().Find(part)->Get<Label>()->Text(); };
    EXPECT_EQ(textOf("Title"), "Write to <color=#000000>us</color>");
    EXPECT_EQ(textOf("Body"), "Mail > chat\r\nAny time");
    EXPECT_EQ(textOf("Contact/Label"), "Mail > us");

    // The footer is not built again, so labels that already exist must take up the new language.
    Localisation::SetLanguage(Language::DE);
    EXPECT_EQ(textOf("Title"), "Kontakt");
    EXPECT_EQ(textOf("Contact/Label"), Localisation::GetString("send_email"));
}

} // namespace
} // namespace Bramblewick::JovCenterTool
