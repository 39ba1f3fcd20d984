#pragma once

#include <string_view>

#include "engine/platform/audio_source.hpp"
#include "foundation/singleton.hpp"

namespace qm {

/// Audio: the weekday's tune (Bgm), the environment's sound (Es) and the sound effects (Se).
class Au : public Singleton<Au> {
public:
    Au();

    /// From 0 to 1.
    void SetBgmVol(float volume) { bgm_->SetVolume(volume); }
    void SetEsVol(float volume) { es_->SetVolume(volume); }
    void SetSeVol(float volume) { se_->SetVolume(volume); }

    void PlayBgmMon() { PlayInRain("BgmMon"); }
    void PlayBgmTeu() { PlayInRain("BgmTue"); }
    void PlayBgmWed() { PlayAlone("BgmWed"); }
    void PlayBgmThu() { PlayInRain("BgmThu"); }
    void PlayBgmFri() { PlayInRain("BgmFri"); }
    void PlayBgmSat() { PlayInRain("BgmSat"); }
    void PlayBgmSun() { PlayAlone("BgmSun"); }

    /// A tune that is already playing goes on where it is.
    void PlayBgm(const AudioClip& clip);
    /// Always from its start.
    void PlayEs(const AudioClip& clip);
    void StopEs() { es_->Stop(); }

    void PlaySeBtn() { PlaySe("SeBtn"); }
    void PlaySeBackBtn() { PlaySe("SeBackBtn"); }
    void PlaySeSwBtn() { PlaySe("SeSwBtn"); }
    void PlaySePut() { PlaySe("SePut"); }
    void PlaySeLvUp() { PlaySe("SeLvUp"); }
    void PlaySeBuy() { PlaySe("SeBuy"); }
    void PlaySeGetItem() { PlaySe("SeGetItem"); }
    void PlaySeShutter() { PlaySe("SeShutter"); }
    void PlaySeGacha() { PlaySe("SeGacha"); }
    void PlaySeUse() { PlaySe("SeUse"); }
    void PlaySeGetBalloon() { PlaySe("SeGetBalloon"); }
    void PlaySeGetBird() { PlaySe("SeGetBird"); }

private:
    void PlayInRain(std::string_view tune);
    void PlayAlone(std::string_view tune);
    void PlaySe(std::string_view effect);

    Ref<AudioSource> bgm_;
    Ref<AudioSource> es_;
    Ref<AudioSource> se_;
};

}  // namespace qm
