#pragma once

#include "foundation/singleton.hpp"
#include "model/data.hpp"

namespace qm {

/// The settings (St) manager. A change applies at once and reaches the store with the next `Save`.
class StMng : public Singleton<StMng> {
public:
    /// Applies every setting; a player who has chosen no language gets the device's.
    StMng();
    void Init() {}

    [[nodiscard]] int Bgm() const { return settings_.Bgm; }
    [[nodiscard]] int Es() const { return settings_.Es; }
    [[nodiscard]] int Se() const { return settings_.Se; }
    [[nodiscard]] St::LngTypes Lng() const { return settings_.Lng; }
    [[nodiscard]] bool IsOnHelpIc() const { return settings_.IsOnHelpIc; }
    [[nodiscard]] bool IsOnFast() const { return settings_.IsOnFast; }

    void SetBgm(int vol);
    void SetEs(int vol);
    void SetSe(int vol);
    void SetLng(St::LngTypes lt);
    void SetIsOnHelpIc(bool isOn) { settings_.SetHelpIc(isOn); }
    void SetIsOnFast(bool isOn);
    /// Applies the lightweight mode: fewer frames and no bloom.
    void Fast();

    void Save() { Data::Ins().SaveSt(); }

private:
    St& settings_ = Data::Ins().St;
};

}  // namespace qm
