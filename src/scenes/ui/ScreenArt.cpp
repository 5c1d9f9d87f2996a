/*
 * Collects the sprites for the screens from two sources, GameIcons for the general interface
 * symbols and GameArt for the game's own shapes. The struct holds shared pointers, so copying it
 * shares the pictures instead of drawing them again.
 */
#include "scenes/ui/ScreenArt.h"

#include "scenes/icons/GameIcons.h"
#include "scenes/ui/GameArt.h"

namespace scenes {

ScreenArt ScreenArt::Draw() {
    using IconFactory = GameIcons;
    // One pixel size for both sources keeps icons equally sharp when shown at the same size.
    constexpr int kSize = 160;
    ScreenArt a;
    a.gear = IconFactory::IconSprite(Icon::Gear, kSize);
    a.sound = IconFactory::IconSprite(Icon::Sound, kSize);
    a.soundOff = IconFactory::IconSprite(Icon::SoundOff, kSize);
    a.music = IconFactory::IconSprite(Icon::Music, kSize);
    a.musicOff = IconFactory::IconSprite(Icon::MusicOff, kSize);
    a.haptics = IconFactory::IconSprite(Icon::Haptics, kSize);
    a.hapticsOff = IconFactory::IconSprite(Icon::HapticsOff, kSize);
    a.share = IconFactory::IconSprite(Icon::Share, kSize);
    a.privacy = IconFactory::IconSprite(Icon::Privacy, kSize);
    a.close = IconFactory::IconSprite(Icon::Close, kSize);
    a.gems = IconFactory::IconSprite(Icon::Gems, kSize);
    a.cells = IconFactory::IconSprite(Icon::Cells, kSize);
    // GameArt has its own Icon enum, separate from the unqualified Icon used above, so the two
    // cannot be mixed.
    a.addBucket = GameArt::IconSprite(GameArt::Icon::AddBucket, kSize);
    a.star = GameArt::IconSprite(GameArt::Icon::Star, kSize);
    a.video = GameArt::IconSprite(GameArt::Icon::Video, kSize);
    a.hand = GameArt::IconSprite(GameArt::Icon::Hand, kSize);
    a.pencil = GameArt::IconSprite(GameArt::Icon::Pencil, kSize);
    a.splotch = GameArt::IconSprite(GameArt::Icon::Splotch, kSize);
    return a;
}

}  // namespace scenes
