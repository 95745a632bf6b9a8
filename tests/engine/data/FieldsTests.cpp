/*
 * Checks how structs are turned into JSON text and back, and how typed assets are loaded from JSON
 * files. Each struct lists its members in a Describe function, and the writing, reading and
 * cloning tests work through that list, so a change to one Describe shows up in several expected
 * texts. The asset tests register their types under the names that the "type" member uses, write
 * files with WriteAsset and then load them by path.
 */
#include "engine/core/OrderedMap.h"
#include "engine/data/AssetRequest.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/Serialize.h"
#include "engine/data/TypeRegistry.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Size { Small, Large = 7 };
// The argument has no name because its type alone picks the table. Small stands without a number
// and is written as 0, while Large repeats the 7 of the enum.
EnumTable DescribeEnum(Size) {
    return {"Small", {"Large", 7}};
}

struct Lid {
    int Turns = 3;
    float Gap = 0.1f;

    static void Describe(Fields<Lid>& fields) { fields.Add("turns", &Lid::Turns).Add("gap", &Lid::Gap); }
};

struct Jar {
    int64_t Ticks = 0;
    Size JarSize = Size::Small;
    std::optional<std::string> Label;
    std::optional<std::vector<int>> Marks;
    std::shared_ptr<Lid> Top;
    OrderedMap<std::string, int> Contents;

    static void Describe(Fields<Jar>& fields) {
        // Alias belongs to the field added just before it. The reading test fills the label from
        // "title", while the written text uses "label".
        fields.Add("ticks", &Jar::Ticks).Add("size", &Jar::JarSize).Add("label", &Jar::Label).Alias("title");
        // SingleOrList accepts a bare value as a list of one, which is how "marks":"4" becomes
        // [4].
        fields.Add("marks", &Jar::Marks).SingleOrList().Add("top", &Jar::Top).Add("contents", &Jar::Contents);
    }
};

struct Shelf : Asset {
    std::vector<Jar> Jars;
    std::shared_ptr<Shelf> Next;
    Color Paint;

    static void Describe(Fields<Shelf>& fields) {
        fields.Add("jars", &Shelf::Jars).Add("next", &Shelf::Next).Add("paint", &Shelf::Paint);
    }
};

// It has no Describe of its own, yet "paint" and "next" are read into it below, so the inherited
// list serves the derived type too.
struct TallShelf : Shelf {};

TEST(FieldsTest, TheTwoFormsDifferInWhatIsAbsent) {
    // The general form writes null for an empty optional or pointer. The save form writes an empty
    // value of the member's type instead, so the missing Lid appears with its defaults 3 and 0.1.
    EXPECT_EQ(ToJson(Jar()), R"({"ticks":0,"size":0,"label":null,"marks":null,"top":null,"contents":{}})");
    EXPECT_EQ(ToJson(Jar(), JsonForm::Save),
              R"({"ticks":0,"size":0,"label":"","marks":[],"top":{"turns":3,"gap":0.1},"contents":{}})");
}

struct Crate {
    std::optional<std::string> Note;
    std::vector<std::optional<Jar>> Jars;
    bool Sealed = false;
    int Count = 0;

    static void Describe(Fields<Crate>& fields) {
        fields.Add("note", &Crate::Note).OmitNull().Add("jars", &Crate::Jars);
        fields.Add("count", &Crate::Count).Shorthand().Add("sealed", &Crate::Sealed);
    }
};

TEST(FieldsTest, TheDirectWriterGivesTheSameTextWhateverItHasLearnt) {
    Jar jar{.Ticks = INT64_MIN, .JarSize = Size::Large, .Marks = std::vector{-1, 2}, .Top = std::make_shared<Lid>()};
    jar.Contents["plums"] = 4;
    // The one default crate at the front covers an empty note; the loop adds those with text.
    std::vector<Crate> crates(1);
    // The notes probe escaping at its edges: space and ~ end the printable ASCII range, while 0x1F
    // and 0x7F lie just outside it. C3 A9 is a whole UTF-8 character and a lone C3 is one cut
    // short.
    for (const char* note : {"", "plain", ":null", "\"quoted\"", "back\\slash", "line\n", "caf\xC3\xA9", "cut\xC3",
                             " ~", "del\x7F", "unit\x1F"}) {
        crates.push_back({.Note = note, .Jars = {jar, std::nullopt, Jar()}, .Sealed = true});
    }
    for (const JsonForm form : {JsonForm::General, JsonForm::Save}) {
        JsonWriter writer(form);
        // The same writer is compared before and after Learn, so learning types may change how it
        // works but not a single byte of its output.
        EXPECT_EQ(writer.Text(crates), ToJson(crates, form));
        writer.Learn<std::optional<std::string>, std::vector<std::optional<Jar>>, Size>();
        writer.Learn<std::optional<std::vector<int>>, std::shared_ptr<Lid>>();
        EXPECT_EQ(writer.Text(crates), ToJson(crates, form));
    }
}

TEST(FieldsTest, ReadingIsExactAndForgiving) {
    // The ticks lie beyond 2^53, so a detour through a double would lose the final 1. Names match
    // in either case, the number 12 becomes text, an unknown member is skipped, and the absent
    // "turns" keeps its default 3.
    const auto jar = FromJson<Jar>(R"({"Ticks":639170496000000001,"size":"Large","title":12,"marks":"4","unknown":[],
                                       "top":{"gap":2},"contents":{"z":1,"a":2}})");
    EXPECT_EQ(ToJson(jar), R"({"ticks":639170496000000001,"size":7,"label":"12","marks":[4],)"
                           R"("top":{"turns":3,"gap":2.0},"contents":{"z":1,"a":2}})");
}

TEST(FieldsTest, ACloneSharesNothing) {
    const auto jar = FromJson<Jar>(R"({"top":{"turns":9},"marks":[1],"contents":{"a":1}})");
    const Jar clone = Clone(jar);
    EXPECT_EQ(ToJson(clone), ToJson(jar));
    // Equal text shows that the values match; different pointers show that the Lid itself was
    // copied.
    EXPECT_NE(clone.Top, jar.Top);
}

TEST(FieldsTest, BadTextNamesThePlaceAndTheCause) {
    // A place is built from member names joined by dots and list positions in brackets. 4294967296
    // is 2^32, which would wrap to 0 in a 32-bit int, and the long run of brackets must meet a
    // depth limit before it exhausts the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"marks":[1,{}]})", "marks[1]: expected a whole number but found object"},
        {R"({"top":{"turns":4294967296}})", "top.turns: 4294967296 is out of range"},
        {R"({"ticks":1e300})", "ticks: expected a whole number"},
        {"[]", "expected an object"},
        {R"({"label":)", "unexpected end of input"},
        {"{\"label\":\"\xff\"}", "UTF-8"},
        {std::string(100'000, '['), "nested deeper"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Jar>(text); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        TypeRegistry::Add<Shelf>("Shelf");
        TypeRegistry::Add<TallShelf>("TallShelf");
    }
};

TEST_F(AssetsTest, AnAssetIsOneSharedInstanceOfItsNamedType) {
    // The references form a ring: Low names High, High holds Top inline, and Top names Low again.
    // A string in "next" refers to another file, whereas an object is the asset itself.
    WriteAsset("data/Pantry/Low.json", R"({"type":"Shelf","jars":[{"size":"Large"}],"next":"High"})");
    WriteAsset("data/High.json",
               R"({"type":"TallShelf","paint":"#FF000080","next":{"name":"Top","next":"Pantry/Low"}})");

    const auto low = Assets::Load<Shelf>("Pantry/Low");

    EXPECT_EQ(low->Name(), "Low");
    EXPECT_EQ(low->Jars.at(0).JarSize, Size::Large);
    EXPECT_EQ(low->Next->Paint.ToHexRgba(), "FF000080");
    EXPECT_EQ(low->Next->Next->Name(), "Top");
    // The ring closes on the very instance being loaded, so Low must already be known when Top
    // asks for it, or loading would never end.
    EXPECT_EQ(low->Next->Next->Next, low);
    EXPECT_EQ(low->shared_from_this(), low);
    EXPECT_EQ(Assets::Find<TallShelf>("Pantry/Low"), nullptr);

    const auto request = Assets::Request<TallShelf>("High");
    // Even an asset that is already loaded is delivered by a request only once a frame has run.
    EXPECT_FALSE(request.IsDone());
    RunFrame();
    EXPECT_EQ(request.Result(), low->Next);
}

TEST_F(AssetsTest, AnAssetThatFailedToLoadIsNeverHandedOut) {
    struct Wobbly : Asset {
        void OnLoaded() override { throw std::out_of_range("no legs"); }
    };
    TypeRegistry::Add<Wobbly>("Wobbly");
    WriteAsset("data/Bad.json", R"({"type":"Wobbly"})");

    EXPECT_THROW(Assets::Load<Wobbly>("Bad"), std::out_of_range);
    // The second attempt must throw as well. An instance kept from the first would be returned
    // here without an error.
    EXPECT_THROW(Assets::Load<Wobbly>("Bad"), std::out_of_range);
}

TEST_F(AssetsTest, ABadAssetNamesItsFileAndPlace) {
    // Unlike FromJson above, asset loading refuses a member it doesn't know, so a misspelt name is
    // reported with its place.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type":"Shelve"})", R"(data/Bad.json: unknown type "Shelve")"},
        {R"({"type":"Shelf","jars":[{"lable":""}]})", R"(data/Bad.json: jars[0]: unknown member "lable")"},
        {R"({"type":"Shelf","jars":[{"size":"Huge"}]})", R"(jars[0].size: unknown value "Huge")"},
        {R"({"type":"Shelf","next":"Gone"})", "next: the asset data/Gone.json is missing"},
        {R"({"type":"Shelf","next":"../../secret"})", "leaves the asset folder"},
        {"{", "data/Bad.json: parse error at line 1"},
    };
    for (const auto& [text, message] : cases) {
        // One file name can serve all the cases because a failed load leaves nothing behind that
        // would hide the new text.
        WriteAsset("data/Bad.json", text);
        EXPECT_THAT([] { Assets::Load<Shelf>("Bad"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Bramblewick
