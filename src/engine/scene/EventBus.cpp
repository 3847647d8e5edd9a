#include "engine/scene/EventBus.h"

namespace engine {

void EventBus::add(std::string_view name, Node& owner, std::function<void(const void*)> listener)
{
    std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
    subscriptions_.push_back(
        std::make_shared<Subscription>(Subscription{name, owner, std::move(listener)}));
}

void EventBus::deliver(std::string_view name, const void* event) const
{
    // A listener may add listeners and send events of its own.
    const auto audience = subscriptions_;
    for (const auto& subscription : audience) {
        if (subscription->name == name && subscription->owner)
            subscription->listener(event);
    }
}

} // namespace engine
