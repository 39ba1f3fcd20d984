/*
 * Checks that the pictures and sounds which the game names can really be drawn and decoded.
 * Picture paths are gathered from the templates and from the code's own tables, merged in a set,
 * and drawn by a PictureMaker into bitmaps whose alpha bytes are then measured. Silhouettes go the
 * same way, but must come out black and without soft insides. Sounds are first asked for through
 * Au, compared with the files on disk, and then handed to a real mixer. The picture tests create a
 * display and a hidden window before anything draws.
 */
#include "foundation/resources.hpp"

#include <set>

#include <gtest/gtest.h>

#include "engine/platform/desktop/gl_window.hpp"
#include "engine/platform/desktop/sdl_audio.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/picture_maker.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/widgets/graphic.hpp"
#include "masterdata/ids/help_icon_id.hpp"
#include "masterdata/tables/object_table.hpp"
#include "masterdata/tables/tutorial_table.hpp"
#include "scene/sound.hpp"
#include "support/player.hpp"
#include "support/virtual_display.hpp"

namespace qm {
namespace {

using Paths = std::set<std::string>;

// A blueprint holds makers and not components, so each component is made just to read its path and
// dropped again. A component without a picture adds an empty path, which the caller has to take
// out.
void CollectPictures(const Blueprint& node, Paths& paths) {
    for (const ComponentMaker& make : node.components) {
        const auto component = make();
        if (const auto* image = dynamic_cast<Image*>(component.get())) paths.insert(image->picture.path);
        if (const auto* sprite = dynamic_cast<Sprite*>(component.get())) paths.insert(sprite->picture.path);
    }
    for (const Blueprint& child : node.children) CollectPictures(child, paths);
}

/// The folders below these hold only parts, which the files here include.
Paths PicturesThatTemplatesName(Assets& assets) {
    Paths paths;
    // The listing does not go down into subfolders, so each folder is named here and the
    // directories met on the way are skipped.
    for (const std::string folder : {"Scenes/", "Prfb/", "Prfb/Obj/", "Prfb/Animal/"}) {
        for (const auto& file : std::filesystem::directory_iterator{DefaultAssetFolder() / folder}) {
            if (file.is_directory()) continue;
            // Prefabs are asked for by folder and file name without the extension.
            CollectPictures(*assets.LoadPrefab(folder + file.path().stem().string()).root, paths);
        }
    }
    return paths;
}

// Paths come from the same Rs calls that the game has for them. Ids are read from whole enums and
// tables, so a new id is covered by itself, but a new tutorial or weather must be added to the
// lists here.
std::vector<Picture> PicturesThatCodeNames() {
    std::vector<Picture> pictures{Rs::LdNoneImg()};
    for (const auto& entry : ObjDef::AllList()) pictures.push_back(Rs::LdObjImg(entry.first));
    for (const DressId dress : EnumValues<DressId>()) pictures.push_back(Rs::LdDrsImg(dress));
    for (const HelpIconId icon : EnumValues<HelpIconId>()) pictures.push_back(Rs::LdIcImg(icon));
    for (const ItemId item : EnumValues<ItemId>()) {
        if (item != ItemId::None) pictures.push_back(Rs::LdItemImg(item));
    }
    for (const auto pages : {TtrDef::Ttr0, TtrDef::Ttr1, TtrDef::Ttr2, TtrDef::Ttr3, TtrDef::Ttr4,
                             TtrDef::Ttr5, TtrDef::OtherIsland}) {
        for (const TutorialItem& page : pages()) pictures.push_back(page.Img);
    }
    for (const std::string weather : {"Rain", "Snow", "Sunny"})
        pictures.push_back(Rs::LdImg("Weather/" + weather));
    return pictures;
}

/// The share of the picture that is not see-through.
float Inked(const Bitmap& bitmap) {
    float alpha = 0;
    // Starts at 3 because alpha is the fourth byte of a pixel. A half see-through pixel counts as
    // about half, and a bitmap without pixels would divide by zero.
    for (std::size_t i = 3; i < bitmap.bytes.size(); i += Bitmap::kChannels) alpha += bitmap.bytes[i] / 255.f;
    return alpha / static_cast<float>(bitmap.width * bitmap.height);
}

TEST(Resources, EveryPictureDrawsSomething) {
    const VirtualDisplay display;
    const GlWindow window{{.isHidden = true}};
    Player player{FirstLaunch(), {.pressesStart = false}};
    Assets& assets = player.GetWorld().GetAssets();
    SceneRenderer renderer;
    PictureMaker maker{assets, renderer};

    Paths paths = PicturesThatTemplatesName(assets);
    paths.erase("");
    // Counted before the code's pictures join, so that they cannot hide a template search that
    // found next to nothing.
    EXPECT_GT(paths.size(), 40);
    for (const Picture& picture : PicturesThatCodeNames()) paths.insert(picture.path);
    for (const std::string& path : paths) {
        // At 64 by 64 there are 4096 pixels, so 0.02 asks for the worth of about 82 solid ones.
        // The outer check turns an exception into a failure of this path alone, and the loop goes
        // on.
        EXPECT_NO_THROW(EXPECT_GT(Inked(maker.Make({path}, {64, 64})), 0.02f) << path) << path;
    }
}

/// Pixels that are neither clear nor solid and have no clear or solid neighbour: the inside of a shadow or
/// of something see-through, where an edge's smoothing would lie beside the clear or the solid.
int SeeThroughInside(const Bitmap& bitmap) {
    // About a tenth and nine tenths of 255; only alpha strictly between the two counts as
    // see-through.
    constexpr int kClear = 26;
    constexpr int kSolid = 229;
    const auto alpha = [&](int x, int y) {
        // Beyond the border the nearest edge pixel is repeated, so a see-through part that runs
        // off the picture still counts there.
        x = std::clamp(x, 0, bitmap.width - 1);
        y = std::clamp(y, 0, bitmap.height - 1);
        return bitmap.Pixel(x, y)[3];
    };
    int count = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            bool isInside = true;
            // Walks the 3 by 3 block around the pixel, itself included: around 5 gives x + 1, y +
            // 0. A see-through square of 10 by 10 on clear ground thus counts 8 by 8, or 64, and a
            // band two pixels wide counts nothing.
            for (int around = 0; around < 9 && isInside; ++around) {
                const int near = alpha(x + around % 3 - 1, y + around / 3 - 1);
                isInside = near > kClear && near < kSolid;
            }
            count += isInside ? 1 : 0;
        }
    }
    return count;
}

TEST(Resources, AnObjectsSilhouetteIsWhollyBlackWhereItsPictureHasShadowsAndBeams) {
    const VirtualDisplay display;
    const GlWindow window{{.isHidden = true}};
    Player player{FirstLaunch(), {.pressesStart = false}};
    SceneRenderer renderer;
    PictureMaker maker{player.GetWorld().GetAssets(), renderer};

    constexpr glm::ivec2 kCell{120, 120};
    constexpr int kLonePixels = 3;
    // The lighthouse's beams are see-through, and the tree stands on a soft shadow.
    for (const ObjId id : {ObjId::Gd_Tower2, ObjId::Tr_Coin1}) {
        // Shows that the measure does find soft insides in ordinary pictures; without this, the
        // low counts for the silhouettes below would prove little.
        EXPECT_GT(SeeThroughInside(maker.Make(Rs::LdObjImg(id), kCell)), 100) << EnumName(id);
    }
    for (const auto& entry : ObjDef::AllList()) {
        const Bitmap silhouette = maker.Make(Rs::LdObjImg(entry.first), kCell, true);
        // A part thinner than a pixel, seen slanting, may leave a lone grey pixel.
        EXPECT_LE(SeeThroughInside(silhouette), kLonePixels) << EnumName(entry.first);
        int coloured = 0;
        for (std::size_t i = 0; i < silhouette.bytes.size(); i += Bitmap::kChannels) {
            // Alpha is not looked at, so even the clear pixels must hold no colour.
            coloured += silhouette.bytes[i] + silhouette.bytes[i + 1] + silhouette.bytes[i + 2] > 0 ? 1 : 0;
        }
        EXPECT_EQ(coloured, 0) << EnumName(entry.first);
    }
}

TEST(Resources, EverySoundIsDecodedAndEveryFileIsPlayed) {
    Player player{FirstLaunch(), {.pressesStart = false}};
    for (const auto play :
         {&Au::PlayBgmMon, &Au::PlayBgmTeu, &Au::PlayBgmWed, &Au::PlayBgmThu, &Au::PlayBgmFri,
          &Au::PlayBgmSat, &Au::PlayBgmSun, &Au::PlaySeBtn, &Au::PlaySeBackBtn, &Au::PlaySeSwBtn,
          &Au::PlaySePut, &Au::PlaySeLvUp, &Au::PlaySeBuy, &Au::PlaySeGetItem, &Au::PlaySeShutter,
          &Au::PlaySeGacha, &Au::PlaySeUse, &Au::PlaySeGetBalloon, &Au::PlaySeGetBird}) {
        (Au::Ins().*play)();
    }
    const std::vector<std::string>& played = player.Host().Audio().played;
    // A set, since order and repeats do not matter in the comparison with the files.
    const Paths asked{played.begin(), played.end()};

    Paths files;
    for (const auto& file : std::filesystem::directory_iterator{DefaultAssetFolder() / "Au"}) {
        if (file.path().extension() == ".ogg") files.insert("Au/" + file.path().stem().string());
    }
    // Fails both for a file that no call above plays and for a sound that has no file. A new Play
    // method has to join the list above.
    EXPECT_EQ(asked, files);

    // Set before the mixer opens, so that SDL picks its dummy driver and no sound device is
    // needed.
    const EnvironmentVariable driver{"SDL_AUDIODRIVER", "dummy"};
    const auto mixer = OpenAudio(DefaultAssetFolder());
    // Proves that a missing file throws, without which the loop below could not tell a bad sound
    // from a good one.
    ASSERT_ANY_THROW(mixer->PlayOneShot({"Au/NoneSuch"}));
    for (const std::string& path : asked) {
        const AudioBus bus = path.starts_with("Au/Bgm") ? AudioBus::Music : AudioBus::Effects;
        EXPECT_NO_THROW(mixer->Play(bus, {path}, false)) << path;
    }
}

}  // namespace
}  // namespace qm
