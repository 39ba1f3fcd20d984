#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/audio_device.hpp"

namespace qm {

/// The sound card, playing the Ogg files of the asset folder; a silent stand-in when there is none. Music is
/// streamed, and other clips are decoded on first use. A clip that cannot be read throws AssetError.
[[nodiscard]] std::unique_ptr<AudioDevice> OpenAudio(std::filesystem::path assetFolder);
/// The same, on a thread of the game's own that ends once the device is open.
[[nodiscard]] std::unique_ptr<AudioDevice> OpenAudioOnPassingThread(std::filesystem::path assetFolder);

}  // namespace qm
