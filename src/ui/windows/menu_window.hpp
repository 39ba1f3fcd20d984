#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The menu: the way to the smaller windows, the backup and its code, and quitting. It stays open beneath
/// the windows that it opens.
class MenuWin final : public Singleton<MenuWin>, public Window {
public:
    MenuWin();
    void Localize() override;

private:
    void AfterOpenWindow() override;
    void ShowWeather() const;
};

}  // namespace qm
