/*
 * Draws an item as a stack of frame, tinted shadow and picture, and lets screens restyle it
 * afterwards. addItemLook tags each layer, and the cell's later calls find the layers by those
 * tags to tint, replace or remove them. placeIn uses a further tag on the holder, so a second call
 * swaps the cell instead of stacking another. The count label is kept by pointer and made on first
 * use.
 */
#include "app/layers/common/ItemCell.h"

#include "app/Game.h"
#include "config/Fonts.h"
#include "config/Images.h"
#include "config/ItemImages.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

namespace orbilune {

using namespace engine;

namespace {

constexpr int cellTag = 7001;
constexpr int frameTag = 7002;
constexpr int shadowTag = 7003;
constexpr int pictureTag = 7004;

// Shares of a cell's side.
constexpr double pictureShare = 0.88;
constexpr double countMargin = 0.07;
constexpr double countHeight = 0.22;

constexpr double smallestCount = 18;

ImageView& addImage(Node& parent, FramePtr frame, Size size, Vec2 position)
{
    ImageView& image = parent.add<ImageView>(std::move(frame));
    image.setSize(size);
    image.setPosition(position);
    return image;
}

} // namespace

// Adds layers without removing earlier ones, so a box should get its look once. In a box of side
// 100 the frame fills it all, while shadow and picture measure 88 and are centred.
void addItemLook(Node& box, Game& game, const ItemLook& look)
{
    const Display& display = game.display;
    display.addSpriteFramesWithFile(GAME_IMAGE::PROPS_FILE);

    const Vec2 center = box.size().center();
    const Size picture = box.size() * pictureShare;
    addImage(box, display.newSpriteFrame(look.imgBase), box.size(), center).setTag(frameTag);
    if (!look.shadow.empty()) {
        Node& shadow = addImage(box, display.newSpriteFrame(look.shadow), picture, center);
        shadow.setColor(EQUIMENT_QUARITY_COLOR[look.quality]);
        shadow.setTag(shadowTag);
    }
    addImage(box, display.newSpriteFrame(look.imgShow), picture, center).setTag(pictureTag);
}

ItemCell::ItemCell(Game& game, int itemCode, double side)
    : Widget({side, side}), game_(game), itemCode_(itemCode)
{
    setName("item" + std::to_string(itemCode));
    addItemLook(*this, game, itemLook(game.tables(), itemCode));
}

ItemCell& ItemCell::placeIn(Node& holder, Game& game, int itemCode)
{
    holder.removeChildByTag(cellTag);
    const Size room = holder.size();
    auto cell = std::make_unique<ItemCell>(game, itemCode, std::min(room.width, room.height));
    cell->setPosition(room.center());
    return holder.addChild(std::move(cell), -1, cellTag);
}

void ItemCell::setCount(std::string_view text)
{
    if (!count_) {
        const double side = size().width;
        count_ = &addChild(game_.display.newBitmapLabel("", GAME_FNT::SS_FNT));
        // At side 100 the text is 22 high; at side 60 its share would be 13.2, so 18 is used.
        count_->setFontSize(std::max(side * countHeight, smallestCount));
        count_->setAnchor(anchors::bottomRight);
        count_->setPosition({side * (1 - countMargin), side * countMargin / 2});
    }
    count_->setText(text);
}

void ItemCell::setPicture(std::string_view frame, double scale)
{
    removeChildByTag(pictureTag);
    FramePtr picture = game_.display.newSpriteFrame(frame);
    // The new picture takes over the tag, so that tinting and the silhouette still reach it. A
    // colour set on the old one is not carried over.
    addChild(Display::newSprite(std::move(picture), size().center()), 0, pictureTag)
        .setScale(scale);
}

void ItemCell::showAsSilhouette()
{
    childByTag(pictureTag)->setColor(Display::COLOR_BLACK);
}

void ItemCell::setTint(Color tint)
{
    // The shadow is left out: it keeps its quality colour, and an item may have none.
    for (const int part : {frameTag, pictureTag})
        childByTag(part)->setColor(tint);
}

void ItemCell::hideShadow()
{
    removeChildByTag(shadowTag);
}

void ItemCell::showInfoOnTap(Node& host, ItemSource source)
{
    onTap([this, &host, source] {
        game_.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
        showItemInfo(game_, host, itemCode_, source);
    });
}

void ItemCell::showInfoOnTap(Node& host, const EquipmentItem& piece)
{
    // The piece is copied here, so the pop-up shows its level at the time of this call. The host
    // is only referenced and must outlive the handler.
    onTap([this, &host, piece] {
        game_.audio.playEffect(GAME_SOUND::TOUCH_EFFECT);
        showItemInfo(game_, host, piece);
    });
}

void showQualityStars(Node& holder, Game& game, int quality, std::optional<double> pitch)
{
    holder.removeAllChildren();
    const double side = holder.size().height;
    const FramePtr star = game.display.newSpriteFrame("xiaoxingxing.png");
    // With a height of 30, the centres lie at 15, 45 and 75 without a pitch, and at 15, 65 and 115
    // with a pitch of 50.
    for (int i = 0; i < quality; ++i)
        addImage(holder, star, {side, side}, {side / 2 + i * pitch.value_or(side), side / 2});
}

} // namespace orbilune
