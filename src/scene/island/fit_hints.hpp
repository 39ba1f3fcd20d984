#pragma once

#include "scene/island/panel_models.hpp"

namespace qm {

/// Where a land or an object fits, and the marks that show it.
class FitHints {
public:
    explicit FitHints(const PanelModels& models) : models_{models} {}

    /// Whether a tree or goods with this side, anchored here, would stand on free land of one height.
    [[nodiscard]] static bool CanPutEtc(int pnlId, int side);

    void OpenCanPutLd(int side) const;
    void OpenCanPutBl(int side) const;
    void Close() const;

private:
    const PanelModels& models_;
};

}  // namespace qm
