/*
 * Resolves nodes by name or path and passes each setting or listener straight on to the widget
 * found there. The forms that take a path only find the node and hand over to the form that takes
 * the widget or the node, so each operation has one body to change. The step from node to widget
 * happens in the conversion to `On<T>` at the call. No result is cached, so every call searches
 * again.
 */
#include "foundation/ui_lookup.hpp"

#include "engine/platform/engine.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/run.hpp"
#include "foundation/tween_shortcuts.hpp"

namespace qm::Ugui {
namespace {

constexpr float kClickPunch = 0.1f;
constexpr float kClickPunchSeconds = 0.2f;

// Reads the path from the empty handle itself, so the error can name what was looked for.
Node Required(const Node& node) {
    if (!node) throw SceneError{"There is no node '" + node.Path() + "'"};
    return node;
}

}  // namespace

Node GetTf(std::string_view name) {
    return Required(Run::Current().GetEngine().GetWorld().Find(name));
}

// Unlike the form that takes only a name, this one passes an empty handle on, so the caller can
// test it. `GetGo` with the same arguments throws instead.
Node GetTf(const Node& node, std::string_view path) {
    return node.Find(path);
}

Node GetGo(std::string_view name) {
    return GetTf(name);
}

Node GetGo(const Node& node, std::string_view path) {
    return Required(node.Find(path));
}

bool TryGetTf(const Node& node, std::string_view path, Node& child) {
    // Overwrites `child` even when nothing is found, so a handle the caller kept there is lost.
    child = node.Find(path);
    return static_cast<bool>(child);
}

void SetActive(const Node& node, bool isActive) {
    node.SetActive(isActive);
}

void SetActive(const Node& node, std::string_view path, bool isActive) {
    node.Find(path).SetActive(isActive);
}

void SetTxt(On<Text> text, std::string_view value) {
    text->text = value;
}

void SetTxt(const Node& node, std::string_view path, std::string_view value) {
    SetTxt(node.Find(path), value);
}

void SetImg(On<Image> image, Picture picture) {
    image->picture = std::move(picture);
}

void SetImg(const Node& node, std::string_view path, Picture picture) {
    SetImg(node.Find(path), std::move(picture));
}

void SetIntrct(On<Control> control, bool isInteractable) {
    control->interactable = isInteractable;
}

void SetIntrct(const Node& node, std::string_view path, bool isInteractable) {
    SetIntrct(node.Find(path), isInteractable);
}

void SetEnbRdr(On<Mesh> mesh, bool isEnabled) {
    mesh->SetEnabled(isEnabled);
}

void SetEnbRdr(const Node& node, std::string_view path, bool isEnabled) {
    SetEnbRdr(node.Find(path), isEnabled);
}

void SetMtlClr(On<Mesh> mesh, Color color) {
    mesh->tint = color;
}

void SetMtlClr(const Node& node, std::string_view path, Color color) {
    SetMtlClr(node.Find(path), color);
}

void SetBtnOnClk(On<Button> button, Action action) {
    // Keeps the node and not `button`, which is only a raw pointer wrapped for the length of this
    // call. Wiring the same button twice makes one click punch twice and run both actions.
    button->clicked.Add([node = button->Owner(), action = std::move(action)] {
        // The punch ends at scale 1 whatever the scale was before, so a button laid out at 1.5
        // would be left at 1 after its first click.
        Tw::PunchScale(node, Vec3{kClickPunch}, Vec3{1}, kClickPunchSeconds, 1);
        CallIfSet(action);
    });
}

void SetBtnOnClk(const Node& node, std::string_view path, Action action) {
    SetBtnOnClk(node.Find(path), std::move(action));
}

// Drops every click listener, whoever added it. Call it before `SetBtnOnClk` to replace an action
// instead of adding a second one.
void DelBtnOnClk(On<Button> button) {
    button->clicked.Clear();
}

void SetSlrOnVal(On<Slider> slider, std::function<void(float)> action) {
    slider->changed.Add(std::move(action));
}

void SetSlrOnVal(const Node& node, std::string_view path, std::function<void(float)> action) {
    SetSlrOnVal(node.Find(path), std::move(action));
}

void SetTglOnVal(On<Toggle> toggle, std::function<void(bool)> action) {
    toggle->changed.Add(std::move(action));
}

void SetTglOnVal(const Node& node, std::string_view path, std::function<void(bool)> action) {
    SetTglOnVal(node.Find(path), std::move(action));
}

void SetDdOnVal(const Node& node, std::string_view path, std::function<void(int)> action) {
    GetDd(node, path)->changed.Add(std::move(action));
}

void SetIfOnVal(const Node& node, std::string_view path, std::function<void(const std::string&)> action) {
    GetIf(node, path)->changed.Add(std::move(action));
}

// Only pairs the two values; no node listens until the action is given to `SetEtEvnt`.
EventEntry SetEntry(PointerEventType type, PointerAction action) {
    return {type, std::move(action)};
}

void SetEtEvnt(const Node& node, PointerEventType type, PointerAction action) {
    GetEt(node)->On(type).Add(std::move(action));
}

void SetEtEvnt(const Node& node, std::string_view path, PointerEventType type, PointerAction action) {
    SetEtEvnt(node.Find(path), type, std::move(action));
}

// Takes no event type: listeners for one kind of event can't be removed alone here.
void DelEtEvnt(const Node& node) {
    GetEt(node)->Clear();
}

void DelEtEvnt(const Node& node, std::string_view path) {
    DelEtEvnt(node.Find(path));
}

Node InstGo(const Prefab& prefab, const Node& parent) {
    Node copy = Ic::Ins().Inst(prefab);
    if (parent) copy.SetParent(parent);
    return copy;
}

void DstGo(const Node& node) {
    Ic::Dest(node, 0);
}

void DstCld(const Node& node) {
    // Walks a copy, because `SetParent` below takes nodes out of the very list that `Children`
    // gives.
    for (const Node& child : std::vector{node.Children()}) {
        DstGo(child);
        // Destruction waits for the end of the frame, so the child is detached now. Otherwise a
        // list of 3 rows refilled with 3 new ones would count 6 until then, and a path could still
        // find an old row.
        child.SetParent({});
    }
}

}  // namespace qm::Ugui
