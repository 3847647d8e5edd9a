#include "app/Game.h"

#include "engine/platform/Files.h"
#include "engine/platform/LargeBlocks.h"

#include <cassert>

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view storeFile = "store.json";
constexpr std::string_view systemFont = "res/fonts/arial.ttf";
constexpr std::string_view sharedStyles = "res/cui/newui/styles.json";

constexpr int stepPending = 1;
constexpr int stepDone = 0;

} // namespace

/// Whatever one input or one tick saves is committed at its end, at once, so that a crash leaves
/// the game as it was before the player's action or after it. The store waits for the profile,
/// and also holds back the flags that screens store on the way.
class Game::SaveBatch {
public:
    explicit SaveBatch(Game& game)
        : store_(game.store), dataUser_(game.dataUser_ ? &*game.dataUser_ : nullptr)
    {
        store_.hold();
        if (dataUser_)
            dataUser_->holdSaves();
    }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    ~SaveBatch()
    {
        if (dataUser_)
            dataUser_->releaseSaves();
        store_.release();
    }

private:
    KeyValueStore& store_;
    DataUser* dataUser_;
};

Game::Game(const Environment& environment, Screens screens)
    : platform(environment.platform),
      log(environment.log),
      clock(environment.clock),
      random(clock.now()),
      store(environment.files.writableFolder() / storeFile, log),
      assets(environment.files, log, systemFont, environment.delivery),
      layouts(assets, sharedStyles, environment.visibleSize),
      director(environment.visibleSize),
      display(environment.visibleSize, assets, log),
      audio(environment.audio, store, platform),
      app(*this, std::move(screens), platform == Platform::android ? environment.host : nullptr),
      files_(environment.files)
{}

Game::~Game()
{
    director.shutDown();
}

const DataTables& Game::tables()
{
    if (!tables_)
        tables_ = loadDataTables(files_, display.size);
    return *tables_;
}

DataUser& Game::dataUser()
{
    if (!dataUser_) {
        dataUser_.emplace(tables(), files_, store, log, platform, ~clock.now());
        dataUser_->onCollectionRewardOpened = [this] { events.send(RefreshIllNum{}); };
    }
    return *dataUser_;
}

bool Game::isStepPending(std::string_view key) const
{
    return store.getInt(key, stepPending) != stepDone;
}

void Game::finishStep(std::string_view key)
{
    store.setInt(key, stepDone);
    store.flush();
}

void Game::handle(const InputEvent& input)
{
    const SaveBatch batch(*this);
    phase_ = Phase::input;
    if (const auto* touch = std::get_if<TouchEvent>(&input))
        director.touch(*touch);
    else if (std::holds_alternative<BackKeyEvent>(input))
        director.backKey();
    else
        director.end();
    phase_ = Phase::idle;

    if (afterInput_.empty())
        return;
    sweep();
    for (const std::function<void()>& work : std::exchange(afterInput_, {}))
        work();
}

void Game::whenSwept(std::function<void()> work)
{
    assert(phase_ != Phase::tick);
    if (phase_ == Phase::input) {
        afterInput_.push_back(std::move(work));
        return;
    }
    sweep();
    work();
}

void Game::sweep()
{
    director.sweep();
    releaseHeld();
}

bool Game::releaseHeld()
{
    if (!assets.frames.releaseDue())
        return false;
    assets.release();
    returnFreePages();
    return true;
}

void Game::tick()
{
    const SaveBatch batch(*this);
    phase_ = Phase::tick;
    assets.textures.deliver();
    const bool wasFading = director.isFading();
    director.tick();
    phase_ = Phase::idle;
    if (assets.purgeDue()) {
        assets.purge();
        returnFreePages();
    } else if (!releaseHeld() && wasFading && !director.isFading()) {
        // By the end of a fade the scene before has gone, and the driver has set itself up for
        // what the new one draws: both leave holes in the heap.
        returnFreePages();
    }
}

} // namespace orbilune
