#pragma once
// A list of subscribers to one notification: each subscriber is a comparable
// delegate, added once and removed by equality; a notification calls every
// subscriber present when it starts, in the order they subscribed.

#include "platform/rtl/Evenement.h"

#include <algorithm>
#include <vector>

namespace vsm {

template <class Sig>
class TListeNotifications;

template <class... A>
class TListeNotifications<void(A...)> {
public:
    using TAbonne = TEvenement<void(A...)>;

    // False when the subscriber is null or already present.
    bool Abonner(const TAbonne& AAbonne) {
        if (!AAbonne || std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) != FAbonnes.end())
            return false;
        FAbonnes.push_back(AAbonne);
        return true;
    }
    bool Desabonner(const TAbonne& AAbonne) {
        const auto it = std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne);
        if (it == FAbonnes.end())
            return false;
        FAbonnes.erase(it);
        return true;
    }
    // A subscriber removed while the notification runs is not called any more.
    void Invoquer(A... AArgs) {
        const std::vector<TAbonne> instantane = FAbonnes;
        for (const TAbonne& abonne : instantane) {
            if (std::find(FAbonnes.begin(), FAbonnes.end(), abonne) != FAbonnes.end())
                abonne(AArgs...);
        }
    }
    int Nombre() const { return int(FAbonnes.size()); }

private:
    std::vector<TAbonne> FAbonnes;
};

} // namespace vsm
