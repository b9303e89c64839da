#pragma once
// A subscriber that keeps the paths it receives, below the node it subscribed to.

#include "core/objects/PublishSubscribe.h"

#include <vector>

namespace vsm::essai {

class TTemoinNotifications {
public:
    TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TTemoinNotifications::Recevoir); }
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg) {
        Chemins.push_back(AEvenement);
        Arguments.push_back(AArg);
    }
    std::vector<QStringList> Chemins;
    std::vector<void*> Arguments;
};

} // namespace vsm::essai
