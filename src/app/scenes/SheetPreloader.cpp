/*
 * Reads the hub scene's sheets in the background while the game keeps ticking. Each tick calls
 * `step`, which starts the next texture load unless one is still pending. The load's callback adds
 * the sprite frames, keeps the hold and clears `pending_`, so that a later tick can go on. Once
 * the whole table is requested and nothing is pending, the holds move to the game and `done` is
 * called.
 */
#include "app/scenes/SheetPreloader.h"

#include "config/Images.h"

namespace orbilune {

using namespace engine;

namespace {

struct Sheet {
    std::string_view list;
    std::string_view texture;
};

/// Of a sheet in pages, the texture of its largest page is read ahead, and the rest as it is added.
constexpr std::array<Sheet, 10> hubSheets{{
    {GAME_IMAGE::PLAYER_BULLET_FILE, GAME_IMAGE::PLAYER_BULLET_IMAGE},
    {GAME_IMAGE::PROPS_FILE, GAME_IMAGE::PROPS_ITEMS_IMAGE},
    {GAME_IMAGE::TOUCH_EFFECT_FILE, GAME_IMAGE::TOUCH_EFFECT_IMAGE},
    {"res/cui/newui/qitatishi.plist", "res/cui/newui/qitatishi.png"},
    {"res/cui/newui/tongyong.plist", "res/cui/newui/tongyong-screens.png"},
    {GAME_IMAGE::ZHUJIEMIAN_FILE, GAME_IMAGE::ZHUJIEMIAN_IMG},
    {"res/cui/newui/qitauijiemian.plist", "res/cui/newui/qitauijiemian.png"},
    {"res/animation/ui_animate.plist", "res/animation/ui_animate.pvr.ccz"},
    {GAME_IMAGE::GUIDE_FILE, GAME_IMAGE::GUIDE_IMG},
    {"res/cui/newui/huodong.plist", "res/cui/newui/huodong.png"},
}};

} // namespace

SheetPreloader::SheetPreloader(Game& game, std::function<void()> done)
    : game_(game), done_(std::move(done))
{
    setUpdate([this] { step(); });
}

void SheetPreloader::step()
{
    if (pending_)
        return;
    if (requested_ == hubSheets.size()) {
        game_.hubSheets = std::move(holds_);
        removeFromParent();
        done_();
        return;
    }

    const Sheet sheet = hubSheets[requested_++];
    pending_ = true;
    // The load can finish after this node is gone, so the callback carries a handle and does
    // nothing when that is empty.
    game_.assets.textures.loadAsync(sheet.texture, [self = Handle(*this), sheet] {
        if (!self)
            return;
        self->holds_.push_back(self->game_.display.holdSpriteFramesWithFile(sheet.list));
        self->pending_ = false;
    });
}

} // namespace orbilune
