/*
 * Switches music and effects with one tap and shows the result as an icon. The music's state
 * stands for both: toggle and showState read isBgm alone, so the two channels have to be changed
 * together.
 */
#include "app/layers/common/SoundSwitch.h"

#include "app/Game.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace orbilune {

using namespace engine;

namespace {

void toggle(AudioUtil& audio)
{
    if (audio.isBgm()) {
        audio.muteBGMusic();
        audio.muteEffect();
    } else {
        audio.openBGMusic();
        audio.openEffect();
        audio.playBGMusic(GAME_SOUND::MENU_BG, AudioUtil::Repeat::loop);
    }
}

void showState(Game& game, ImageView& icon)
{
    const char* frame = game.audio.isBgm() ? "shengyintubiaolan.png" : "shengyintubiaohong.png";
    icon.setFrame(game.display.newSpriteFrame(frame));
}

} // namespace

void wireSoundSwitch(Game& game, Layout& layout)
{
    auto& icon = layout.get<ImageView>("sound/icon");
    showState(game, icon);
    layout.get<Widget>("sound").onTap([&game, &icon] {
        // Requested before the toggle, so it meets the old sound state.
        game.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
        toggle(game.audio);
        showState(game, icon);
    });
}

} // namespace orbilune
