#include "app/Game.h"

#include "engine/platform/Files.h"

namespace orbilune {

using namespace engine;

namespace {

constexpr std::string_view storeFile = "store.json";
constexpr std::string_view systemFont = "res/fonts/arial.ttf";
constexpr std::string_view sharedStyles = "res/cui/newui/styles.json";

constexpr int stepPending = 1;
constexpr int stepDone = 0;

} // namespace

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
    if (const auto* touch = std::get_if<TouchEvent>(&input))
        director.touch(*touch);
    else if (std::holds_alternative<BackKeyEvent>(input))
        director.backKey();
    else
        director.end();
}

void Game::tick()
{
    assets.textures.deliver();
    director.tick();
}

} // namespace orbilune
