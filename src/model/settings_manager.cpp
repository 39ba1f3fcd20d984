/*
 * Stores each setting in the shared St record and passes it on at once to whatever acts on it: the
 * listener's sound channels and bloom, the frame rate or the language manager.
 */
#include "model/settings_manager.hpp"

#include "foundation/device.hpp"
#include "masterdata/language_manager.hpp"
#include "model/model_listener.hpp"

namespace qm {
namespace {

using Channel = ModelListener::Channel;

constexpr int kNormalFps = 30;
constexpr int kLightweightFps = 20;

void ApplyVolume(Channel channel, int step) {
    // A step equal to `St::kFullVolume` gives 1.0 and half of it 0.5; the cast keeps the division
    // from dropping the fraction.
    ModelListener::Current().SetVolume(channel, static_cast<float>(step) / St::kFullVolume);
}

LngTypes DeviceLanguage() {
    return Ut::Lng() == SystemLanguage::Japanese ? LngTypes::Jp : LngTypes::En;
}

}  // namespace

StMng::StMng() {
    SetBgm(Bgm());
    SetEs(Es());
    SetSe(Se());
    Fast();
    SetLng(Lng() == LngTypes::None ? DeviceLanguage() : Lng());
}

void StMng::SetBgm(int vol) {
    settings_.SetBgm(vol);
    ApplyVolume(Channel::Music, vol);
}

void StMng::SetEs(int vol) {
    settings_.SetEs(vol);
    ApplyVolume(Channel::Ambience, vol);
}

void StMng::SetSe(int vol) {
    settings_.SetSe(vol);
    ApplyVolume(Channel::Effects, vol);
}

void StMng::SetLng(St::LngTypes lt) {
    settings_.SetLng(lt);
    // `None` matches neither line, so it is stored but leaves the language manager as it was.
    if (lt == LngTypes::En) Lm::SetEn();
    if (lt == LngTypes::Jp) Lm::SetJp();
}

void StMng::SetIsOnFast(bool isOn) {
    settings_.SetFast(isOn);
    Fast();
}

void StMng::Fast() {
    Ut::SetFps(IsOnFast() ? kLightweightFps : kNormalFps);
    ModelListener::Current().SetBloom(!IsOnFast());
}

}  // namespace qm
