#pragma once

#include "ui/navigation/jsonviews/View.h"
#include "ui/navigation/jsonviews/ViewMaps.h"

namespace Bramblewick::Jov::Core::JsonViews {

struct JsonViewNode;
using JsonViewNodePtr = std::shared_ptr<JsonViewNode>;

/// One view of a document.
struct JsonViewNode {
    /// The key of the view's template.
    std::string ViewType;
    /// Fills the view's parameters; those it does not name keep the template's values.
    AnyJson Parameters;
    std::vector<JsonViewNodePtr> Children;

    static void Describe(Fields<JsonViewNode>& fields);
};

/// A text kept as an asset.
class TextResource : public Asset {
public:
    static void Describe(Fields<TextResource>& fields) { fields.Add("text", &TextResource::Text); }

    std::string Text;
};

/// The document is the first that is given of `JsonViewNode`, `Json` and `JsonTextResource`.
struct JsonViewParameters {
    std::string Json;
    JsonViewNodePtr JsonViewNode;
    std::shared_ptr<JsonViews::ViewTemplateMap> ViewTemplateMap;
    std::shared_ptr<TextResource> JsonTextResource;
    /// How the nodes' parameters are read.
    std::optional<ReadOptions> CustomSerializer;

    static void Describe(Fields<JsonViewParameters>& fields);
};

/// The errors of all the views that failed in one set-up.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> errors);

    [[nodiscard]] const std::vector<std::exception_ptr>& InnerExceptions() const { return _errors; }

private:
    std::vector<std::exception_ptr> _errors;
};

/// Builds a tree of views from a document of nodes. Every set-up replaces the tree of the one before.
/// A view whose own set-up fails is left inactive while the rest is built, and an `AggregateException` follows.
class JsonView : public ViewOf<JsonViewParameters> {
public:
    using Parameters = JsonViewParameters;

    struct Configuration {
        bool EditorPreview = true;

        static void Describe(Fields<Configuration>& fields) {
            fields.Add("EditorPreview", &Configuration::EditorPreview);
        }
    };

    static void Describe(Fields<JsonView>& fields);

    using ViewOf::Setup;

    [[nodiscard]] Ref<SceneObject> ChildContainer() const override { return _childContainer; }
    /// The views that were built and set up.
    [[nodiscard]] const std::map<JsonViewNodePtr, Ref<View>>& Views() const { return _views; }

    /// It is asked ahead of the parameters' map.
    void InjectViewTemplateMap(std::shared_ptr<ViewTemplateMap> map) { _injectedViewTemplateMap = std::move(map); }
    void InjectChildContainer(Ref<SceneObject> container) { _childContainer = std::move(container); }

private:
    void Setup() override;
    void Reset();
    [[nodiscard]] JsonViewNodePtr ReadDocument() const;
    void BuildViewRecursive(const Ref<SceneObject>& parent, const JsonViewNodePtr& node);
    [[nodiscard]] Ref<View> FindTemplate(const std::string& viewType) const;
    void SetUpView(View& view, const JsonViewNode& node) const;
    void HandleException(const View& view, const std::exception_ptr& error);

    Configuration _configuration;
    Ref<SceneObject> _childContainer;
    std::shared_ptr<ViewTemplateMap> _injectedViewTemplateMap;
    std::vector<std::exception_ptr> _collectedExceptions;
    std::map<JsonViewNodePtr, Ref<View>> _views;
    /// The children of views that have no container lie outside the tree.
    std::vector<Ref<SceneObject>> _parentlessViews;
};

} // namespace Bramblewick::Jov::Core::JsonViews
