/*
 * Small helpers that windows and HUDs share for labels, clicks, steppers and price rows. Both
 * forms of `OnTap` end in the same click handler.
 */
#include "ui/controls.hpp"

#include "foundation/resources.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "scene/sound.hpp"

namespace qm {

void SetLabels(const Node& parent, std::initializer_list<Label> labels) {
    for (const auto& [path, text] : labels) Ugui::SetTxt(parent, path, Lm::Get(text));
}

void OnTap(const Node& button, Action action) {
    Ugui::SetBtnOnClk(button, [action = std::move(action)] {
        Au::Ins().PlaySeBtn();
        action();
    });
}

void OnTap(const Node& parent, std::string_view path, Action action) {
    OnTap(parent.Find(path), std::move(action));
}

void WireSteppers(const Node& row) {
    const Ref<Slider> slider = Ugui::GetSld(row, "Sld");
    // Each handler holds its own copy of the `Ref`, as the local is gone by the time of a click.
    // The value is read at that moment, so a drag in between counts.
    OnTap(row, "MinusBtn", [slider] { slider->SetValue(slider->Value() - 1); });
    OnTap(row, "PlusBtn", [slider] { slider->SetValue(slider->Value() + 1); });
}

void ShowPrice(const Node& row, const std::vector<ItemData>& price, std::string_view label) {
    // Capturing `label` as a view is enough because `FillChildren` calls the lambda before it
    // returns.
    FillChildren(row, price, [label](const Node& chip, const ItemData& line) {
        Ugui::SetImg(chip, "Img", Rs::LdItemImg(line.Id));
        Ugui::SetTxt(chip, label, Cvt::Long2CommaStr(line.Cnt));
    });
}

}  // namespace qm
