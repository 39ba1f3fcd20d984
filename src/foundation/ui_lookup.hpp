#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/action.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/widgets/animator.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/toggle.hpp"

/// The toolbox with which windows and views find their nodes and widgets, set them and listen to them.
/// Nothing is tested for: using a part that is not there throws a SceneError that names its path.
namespace qm::Ugui {

/// The shown node of this name anywhere in the scene; throws at once when there is none.
[[nodiscard]] Node GetTf(std::string_view name);
/// The descendant at a path, shown or not; an empty handle when there is none.
[[nodiscard]] Node GetTf(const Node& node, std::string_view path);
[[nodiscard]] Node GetGo(std::string_view name);
/// Throws at once when there is none.
[[nodiscard]] Node GetGo(const Node& node, std::string_view path);
bool TryGetTf(const Node& node, std::string_view path, Node& child);

/// Gets a component: of a node named anywhere in the scene, of a descendant, or of the node itself.
template <class T>
struct Getter {
    [[nodiscard]] Ref<T> operator()(std::string_view name) const { return GetTf(name).Get<T>(); }
    [[nodiscard]] Ref<T> operator()(const Node& node, std::string_view path) const {
        return node.Find(path).Get<T>();
    }
    [[nodiscard]] Ref<T> operator()(const Node& node) const { return node.Get<T>(); }
};

template <class T>
inline constexpr Getter<T> Gc;

// clang-format off
inline constexpr Getter<Button>       GetBtn;
inline constexpr Getter<Text>         GetTxt;
inline constexpr Getter<Slider>       GetSld;
inline constexpr Getter<Image>        GetImg;
inline constexpr Getter<Toggle>       GetTgl;
inline constexpr Getter<Dropdown>     GetDd;
inline constexpr Getter<InputField>   GetIf;
inline constexpr Getter<Animator>     GetAnm;
inline constexpr Getter<Camera>       GetCmr;
inline constexpr Getter<Mesh>         GetRdr;
inline constexpr Getter<EventTrigger> GetEt;
inline constexpr Getter<Rect>         GetRt;
// clang-format on

/// A parameter that takes a T, or the node that carries one.
template <class T>
class On {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    template <std::derived_from<T> Kind>
    On(const Ref<Kind>& component) : component_{&*component} {}
    On(const Node& node) : On{node.Get<T>()} {}
    // NOLINTEND(google-explicit-constructor)

    T* operator->() const { return component_; }

private:
    T* component_;
};

void SetActive(const Node& node, bool isActive);
void SetActive(const Node& node, std::string_view path, bool isActive);
template <class T>
void SetActive(const Ref<T>& component, bool isActive) {
    component->Owner().SetActive(isActive);
}

void SetTxt(On<Text> text, std::string_view value);
void SetTxt(const Node& node, std::string_view path, std::string_view value);
void SetImg(On<Image> image, Picture picture);
void SetImg(const Node& node, std::string_view path, Picture picture);
void SetIntrct(On<Control> control, bool isInteractable);
void SetIntrct(const Node& node, std::string_view path, bool isInteractable);
void SetEnbRdr(On<Mesh> mesh, bool isEnabled);
void SetEnbRdr(const Node& node, std::string_view path, bool isEnabled);
void SetMtlClr(On<Mesh> mesh, Color color);
void SetMtlClr(const Node& node, std::string_view path, Color color);

/// A node may carry several graphics, so its forms name the kind: `SetClr<Image>(cell, "Img", Clr::White)`.
template <class T>
void SetClr(const Ref<T>& graphic, Color color) {
    graphic->color = color;
}
template <class T>
void SetClr(const Node& node, Color color) {
    SetClr(Gc<T>(node), color);
}
template <class T>
void SetClr(const Node& node, std::string_view path, Color color) {
    SetClr(Gc<T>(node, path), color);
}

template <class T>
void SetEnbBhv(const Ref<T>& component, bool isEnabled) {
    component->SetEnabled(isEnabled);
}
template <class T>
void SetEnbBhv(const Node& node, bool isEnabled) {
    SetEnbBhv(Gc<T>(node), isEnabled);
}
template <class T>
void SetEnbBhv(const Node& node, std::string_view path, bool isEnabled) {
    SetEnbBhv(Gc<T>(node, path), isEnabled);
}

template <class T>
[[nodiscard]] bool HasCmont(const Node& node) {
    return static_cast<bool>(Gc<T>(node));
}
template <class T>
void AddCmpnt(const Node& node) {
    if (!HasCmont<T>(node)) node.Add<T>();
}
template <class T>
void DelCmpnt(const Node& node) {
    if (const auto component = Gc<T>(node)) component->Destroy();
}

/// Each click starts a punch of the button's scale and runs the action at once. Like all wiring, it adds
/// to the listeners that are there.
void SetBtnOnClk(On<Button> button, Action action);
void SetBtnOnClk(const Node& node, std::string_view path, Action action);
void DelBtnOnClk(On<Button> button);

void SetSlrOnVal(On<Slider> slider, std::function<void(float)> action);
void SetSlrOnVal(const Node& node, std::string_view path, std::function<void(float)> action);
void SetTglOnVal(On<Toggle> toggle, std::function<void(bool)> action);
void SetTglOnVal(const Node& node, std::string_view path, std::function<void(bool)> action);
void SetDdOnVal(const Node& node, std::string_view path, std::function<void(int)> action);
void SetIfOnVal(const Node& node, std::string_view path, std::function<void(const std::string&)> action);

/// Takes the screen point.
using PointerAction = std::function<void(Vec2)>;

struct EventEntry {
    PointerEventType type;
    PointerAction action;
};

[[nodiscard]] EventEntry SetEntry(PointerEventType type, PointerAction action);
void SetEtEvnt(const Node& node, PointerEventType type, PointerAction action);
void SetEtEvnt(const Node& node, std::string_view path, PointerEventType type, PointerAction action);
void DelEtEvnt(const Node& node);
void DelEtEvnt(const Node& node, std::string_view path);

/// A new copy of the template with its local placement, under `parent` or else at the root of the scene.
Node InstGo(const Prefab& prefab, const Node& parent = {});
void DstGo(const Node& node);
/// The node has no children from this moment, though they are destroyed with the frame.
void DstCld(const Node& node);

}  // namespace qm::Ugui
