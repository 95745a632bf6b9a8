/*
 * Builds trees of views from JSON documents and checks which nodes appear, which are skipped and
 * what a failure leaves behind. Build hands the document and a template map to JsonView, which
 * finds a template for each ViewType and fills in its parameters. A Card then renames its object
 * from those parameters, so NamesByLevel shows both the shape of the tree and the values that
 * arrived.
 */
#include "support/ui/navigation/NavigationTest.h"

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "ui/navigation/jsonviews/JsonView.h"

namespace Bramblewick::Jov::Core::JsonViews {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct CardParameters : IValidatedParameters {
    std::string Title;
    int Stars = 0;

    static void Describe(Fields<CardParameters>& fields) {
        fields.Add("Title", &CardParameters::Title).Add("Stars", &CardParameters::Stars);
    }
    [[nodiscard]] bool IsValid() const override { return Stars >= 0; }
};

/// Names its object after its parameters.
class Card : public ViewOf<CardParameters> {
public:
    // The Leaf template has no Body, so a Leaf has no container to put children in.
    [[nodiscard]] Ref<SceneObject> ChildContainer() const override { return Object().Find("Body"); }

private:
    // A name such as "Top5" is the title followed by the stars. A Leaf without parameters is
    // called "0".
    void Setup() override { Object().SetName(_parameters.Title + std::to_string(_parameters.Stars)); }
};

class JsonViewTest : public AsyncNavigationSystem::NavigationTest {
protected:
    JsonViewTest() {
        // The type must be registered before templates and documents use its name.
        TypeRegistry::Add<Card>("Card");
        Templates::Parse(R"({"name": "Box", "children": [{"name": "Body"}],
            "components": [{"type": "Card", "parameters": {"Title": "Box", "Stars": 5}}]})",
                         "Box");
        Templates::Parse(R"({"name": "Leaf", "components": [{"type": "Card"}]})", "Leaf");
        // Has no view component, which gives the tests a template that exists but cannot serve as
        // a node.
        Templates::Parse("{}", "Plain");
        Assets::Provide(
            "Views",
            R"({"type": "ViewTemplateMap", "keys": ["Box", "Leaf", "Plain"], "values": ["@Box", "@Leaf", "@Plain"]})");
        view =
            Spawn(R"({"name": "Root", "components": [{"type": "JsonView", "childContainer": "."}]})")->Get<JsonView>();
    }

    void Build(std::string json) {
        view->Setup(
            JsonView::Parameters{.Json = std::move(json), .ViewTemplateMap = Assets::Load<ViewTemplateMap>("Views")});
    }

    [[nodiscard]] std::vector<std::string> NamesByLevel() const {
        std::vector<std::string> names;
        for (const Ref<View>& element : ITreeElementExtensions::ElementsByLevel<View>(view)) {
            names.push_back(element->Object().Name());
        }
        return names;
    }

    Ref<JsonView> view;
};

TEST_F(JsonViewTest, FillsParametersInPlaceAndSkipsNodesThatCannotBeBuilt) {
    Build(R"({"ViewType": "Box", "Parameters": {"Title": "Top"}, "Children": [
        {"ViewType": "Box", "Children": [{"ViewType": "Leaf", "Parameters": {"Title": "Deep"}, "Children": null}]},
        {"ViewType": ""}, null, {"ViewType": "Plain"}, {"ViewType": "Unknown", "Children": [{"ViewType": "Leaf"}]},
        {"ViewType": "Leaf", "Parameters": {"Stars": 2}}]})");

    // "Top5" takes its title from the document and keeps the template's 5 stars, so parameters are
    // laid over the existing ones. The Leaf below "Unknown" is missing because a skipped node
    // takes its children with it.
    EXPECT_THAT(NamesByLevel(), ElementsAre("Root", "Top5", "Box5", "2", "Deep0"));
    EXPECT_EQ(view->Views().size(), 4);
    EXPECT_TRUE(view->Initialized());
    EXPECT_EQ(view->Children().at(0)->Parent(), view);
    // Three of the skipped nodes log a warning; the null entry is passed over silently.
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("View Document Node is missing View Type, skipping.",
                                                       HasSubstr("Plain"), HasSubstr("Unknown")));
}

TEST_F(JsonViewTest, AnInvalidNodeSparesItsSiblingsAndTheNextSetUpLeavesNothingBehind) {
    try {
        Build(R"({"ViewType": "Box", "Children": [{"ViewType": "Leaf", "Parameters": {"Stars": -1}},
            {"ViewType": "Leaf", "Children": [{"ViewType": "Leaf", "Parameters": {"Title": "Orphan"}}]}]})");
        ADD_FAILURE() << "no error";
    } catch (const AggregateException& error) {
        // The error is thrown only after the siblings are built, with the single failure inside
        // it.
        ASSERT_EQ(error.InnerExceptions().size(), 1);
        EXPECT_THROW(std::rethrow_exception(error.InnerExceptions()[0]), InvalidParametersException);
    }
    EXPECT_THAT(NamesByLevel(),
                ElementsAre("Root", "Box5",
                            "Leaf (exception: The parameters of type CardParameters passed to view Card are invalid.)",
                            "0"));
    // Its parent Leaf has no container, so this view exists in the scene without being part of the
    // tree.
    EXPECT_TRUE(Scenes::FindByName("Orphan0"));

    const auto resource = Assets::Create<TextResource>();
    resource->Text = R"({"ViewType": "Leaf"})";
    // The parameters below carry no map, so the injected one is used.
    view->InjectViewTemplateMap(Assets::Load<ViewTemplateMap>("Views"));
    view->Setup(std::any(JsonView::Parameters{.JsonTextResource = resource}));
    RunFrame();
    EXPECT_THAT(NamesByLevel(), ElementsAre("Root", "0"));
    // Counting inactive cards too proves that the earlier tree is gone, including the orphan
    // outside it.
    EXPECT_EQ(Scenes::FindAll<Card>(Inactive::Include).size(), 1);
}

} // namespace

} // namespace Bramblewick::Jov::Core::JsonViews
