/*
 * Turns a document of nodes into live views. Setup clears the previous tree, picks the document
 * and builds it depth first: each node's template is found, instantiated under its parent's
 * container and set up before its children are built. Nodes without a usable template are skipped
 * together with their children. Errors of single views are collected on the way and thrown
 * together once the whole tree has been tried.
 */
#include "ui/navigation/jsonviews/JsonView.h"

#include "engine/core/Log.h"
#include "engine/data/Serialize.h"

namespace Bramblewick::Jov::Core::JsonViews {

namespace {

constexpr ReadOptions DefaultSerializer;

// Two errors with the messages "a" and "b" give "One or more errors occurred. (a) (b)".
std::string Summarise(const std::vector<std::exception_ptr>& errors) {
    std::string summary = "One or more errors occurred.";
    for (const std::exception_ptr& error : errors) {
        summary += " (" + MessageOf(error) + ")";
    }
    return summary;
}

} // namespace

void JsonViewNode::Describe(Fields<JsonViewNode>& fields) {
    fields.Add("ViewType", &JsonViewNode::ViewType)
        .Add("Parameters", &JsonViewNode::Parameters)
        .Add("Children", &JsonViewNode::Children);
}

void JsonViewParameters::Describe(Fields<JsonViewParameters>& fields) {
    fields.Add("Json", &JsonViewParameters::Json)
        .Add("JsonViewNode", &JsonViewParameters::JsonViewNode)
        .Add("ViewTemplateMap", &JsonViewParameters::ViewTemplateMap)
        .Add("JsonTextResource", &JsonViewParameters::JsonTextResource);
}

// The base is initialised before the member, so the summary reads the errors before they are moved
// away.
AggregateException::AggregateException(std::vector<std::exception_ptr> errors)
    : std::runtime_error(Summarise(errors)), _errors(std::move(errors)) {}

void JsonView::Describe(Fields<JsonView>& fields) {
    fields.Inherit<ViewOf>()
        .Add("configuration", &JsonView::_configuration)
        .Add("childContainer", &JsonView::_childContainer);
}

void JsonView::Setup() {
    Reset();
    BuildViewRecursive(ChildContainer(), ReadDocument());
    if (!_collectedExceptions.empty()) {
        // Leaving by a throw skips SetInitialized in ViewOf, so OnSetup is not raised for this
        // set-up. A JsonView nested in another is recorded there as one error.
        throw AggregateException(_collectedExceptions);
    }
}

void JsonView::Reset() {
    _views.clear();
    if (_childContainer) {
        DestroyChildren(*_childContainer);
    }
    for (const Ref<SceneObject>& view : std::exchange(_parentlessViews, {})) {
        Destroy(view);
    }
    _collectedExceptions.clear();
}

JsonViewNodePtr JsonView::ReadDocument() const {
    if (_parameters.JsonViewNode) {
        return _parameters.JsonViewNode;
    }
    // A non-empty Json hides the resource. With no text at all the result is null, which builds an
    // empty tree without an error.
    const bool usesResource = _parameters.Json.empty() && _parameters.JsonTextResource;
    const std::string& text = usesResource ? _parameters.JsonTextResource->Text : _parameters.Json;
    return text.empty() ? nullptr : FromJson<JsonViewNodePtr>(text);
}

void JsonView::BuildViewRecursive(const Ref<SceneObject>& parent, const JsonViewNodePtr& node) {
    const Ref<View> original = node ? FindTemplate(node->ViewType) : nullptr;
    if (!original) {
        return;
    }
    const Ref<View> view = Instantiate(original, parent);
    // Clearing the container in Reset cannot reach an object without a parent. It is listed before
    // its set-up, so that a failed view is destroyed later too.
    if (!parent) {
        _parentlessViews.emplace_back(&view->Object());
    }
    try {
        SetUpView(*view, *node);
    } catch (...) {
        HandleException(*view, std::current_exception());
        // The failed view gets no children and no entry in the map, while its siblings are still
        // built.
        return;
    }
    _views[node] = view;
    for (const JsonViewNodePtr& child : node->Children) {
        BuildViewRecursive(view->ChildContainer(), child);
    }
}

Ref<View> JsonView::FindTemplate(const std::string& viewType) const {
    if (viewType.empty()) {
        Log::Warning("View Document Node is missing View Type, skipping.");
        return nullptr;
    }
    // When the injected map yields nothing for the key, the parameters' map still gets its turn.
    Ref<SceneObject> mapped = _injectedViewTemplateMap ? _injectedViewTemplateMap->GetValue(viewType) : nullptr;
    if (!mapped && _parameters.ViewTemplateMap) {
        mapped = _parameters.ViewTemplateMap->GetValue(viewType);
    }
    if (!mapped) {
        Log::Warning("View Type {0} is mapped to no object template, skipping.", viewType);
        return nullptr;
    }
    const Ref<View> view = mapped->Get<View>();
    if (!view) {
        Log::Warning("The template mapped to View Type {0} is not a View, skipping.", viewType);
    }
    return view;
}

void JsonView::SetUpView(View& view, const JsonViewNode& node) const {
    // Left empty when the node has no parameters or the view takes none. The view is still set up
    // then, with its template's values.
    Initializer<ParameterObject> populate;
    if (!node.Parameters.IsNull() && view.TakesParameters()) {
        populate = [&](ParameterObject& parameters) {
            parameters.Type.Read(parameters.Value, node.Parameters.Value(),
                                 _parameters.CustomSerializer.value_or(DefaultSerializer));
        };
    }
    view.Setup(populate);
}

void JsonView::HandleException(const View& view, const std::exception_ptr& error) {
    SceneObject& object = view.Object();
    object.SetActive(false);
    // A view named "Card" that fails with "bad" becomes "Card (exception: bad)".
    object.SetName(object.Name() + " (exception: " + MessageOf(error) + ")");
    _collectedExceptions.push_back(error);
}

} // namespace Bramblewick::Jov::Core::JsonViews
