#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "ui/navigation/jsonviews/ITreeElement.h"

namespace Bramblewick::Jov::Core::JsonViews {

/// Parameters that are tested before a view uses them.
class IValidatedParameters {
public:
    virtual ~IValidatedParameters() = default;

    [[nodiscard]] virtual bool IsValid() const = 0;
};

class InvalidParametersException : public std::runtime_error {
public:
    explicit InvalidParametersException(const std::string& message = "The parameters are invalid.")
        : std::runtime_error(message) {}
};

/// Fills or replaces the parameters of a view. It may be empty.
template <class Parameters>
using Initializer = std::function<void(Parameters&)>;

/// The parameters of a view, for code that does not know their class.
struct ParameterObject {
    const ValueType& Type;
    void* Value;
    /// Throws `std::bad_any_cast` for a replacement of another class. An empty one gives the defaults.
    std::function<void(const std::any&)> Replace;
};

/// A piece of UI that may take parameters, and may hold child views in a container.
class View : public Component, public ITreeElement<View> {
public:
    /// Raised whenever `Initialized` is set, and so after every set-up.
    Event<View&> OnSetup;

    /// Destroys at the end of the frame.
    static void Destroy(const Ref<SceneObject>& target) { Bramblewick::Destroy(target); }
    static void DestroyChildren(const SceneObject& parent);
    /// Such actions are for an editor's previews, so the game never calls them.
    static void EditorSafeInvoke(const std::function<void()>& /*action*/) {}

    /// The nearest view above this one.
    [[nodiscard]] Ref<View> Parent() const override;
    /// The views directly in the container.
    [[nodiscard]] std::vector<Ref<View>> Children() const override;

    [[nodiscard]] virtual Ref<SceneObject> ChildContainer() const { return nullptr; }
    [[nodiscard]] virtual const ValueType* ParameterType() const { return nullptr; }
    [[nodiscard]] bool SupportsChildren() const { return static_cast<bool>(ChildContainer()); }
    [[nodiscard]] bool TakesParameters() const { return ParameterType() != nullptr; }
    [[nodiscard]] bool Initialized() const { return _initialized; }

    virtual void Setup(const Initializer<ParameterObject>& initializer) = 0;

    /// Sets the view up with these parameters in place of its own.
    void Setup(const std::same_as<std::any> auto& viewParameters) {
        Setup([&viewParameters](ParameterObject& parameters) { parameters.Replace(viewParameters); });
    }

protected:
    void SetInitialized(bool initialized);

    [[noreturn]] void RefuseParameters(const std::type_info& parameterType) const;

private:
    bool _initialized = false;
};

/// A view with parameters of class `T`. Those in its template are the defaults.
template <class T>
class ViewOf : public View {
public:
    static void Describe(Fields<ViewOf>& fields) { fields.Add("parameters", &ViewOf::_parameters); }

    [[nodiscard]] const ValueType* ParameterType() const override { return &ValueTypeOf<T>(); }

    using View::Setup;

    void Setup(const T& parameters) {
        Setup([&parameters](T& own) { own = parameters; });
    }

    void Setup(const Initializer<ParameterObject>& initializer) override {
        Setup([&initializer](T& own) {
            const auto replace = [&own](const std::any& other) {
                own = other.has_value() ? std::any_cast<T>(other) : T{};
            };
            ParameterObject erased{ValueTypeOf<T>(), &own, replace};
            if (initializer) {
                initializer(erased);
            }
        });
    }

    /// Throws `InvalidParametersException` when the parameters then fail their own test.
    void Setup(const Initializer<T>& initializer) {
        if (initializer) {
            initializer(_parameters);
        }
        if constexpr (std::derived_from<T, IValidatedParameters>) {
            if (!_parameters.IsValid()) {
                RefuseParameters(typeid(T));
            }
        }
        Setup();
        SetInitialized(true);
    }

protected:
    /// Builds the view from `_parameters`.
    virtual void Setup() = 0;

    T _parameters{};
};

} // namespace Bramblewick::Jov::Core::JsonViews
