#include "core/objects/PublishSubscribe.h"

#include <algorithm>

namespace vsm {

namespace {
// The highest index actually present in the path.
int Borner(const QStringList& AEvenement, int AHaut) { return std::clamp(AHaut, -1, int(AEvenement.size()) - 1); }
} // namespace

// TNoeudEvenement

TNoeudEvenement::TNoeudEvenement(const QString& AContenu, TNoeudEvenement* AParent)
    : FContenu(AContenu), FParent(AParent), FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(CalculerHash(AContenu)) {}

TNoeudEvenement::~TNoeudEvenement() = default;

uint32_t TNoeudEvenement::CalculerHash(const QString& AContenu) {
    const qsizetype n = AContenu.size();
    uint32_t hash = uint32_t(n) << 24;
    if (n >= 1)
        hash += AContenu[n - 1].unicode();
    if (n >= 2)
        hash += uint32_t(AContenu[n - 2].unicode()) << 8;
    if (n >= 3)
        hash += uint32_t(AContenu[n - 3].unicode()) << 16;
    return hash;
}

TNoeudEvenement* TNoeudEvenement::ChercherSuffixe(const QString& AContenu) const {
    return ChercherSuffixe(AContenu, CalculerHash(AContenu));
}

TNoeudEvenement* TNoeudEvenement::ChercherSuffixe(const QString& AContenu, uint32_t AHash) const {
    for (const auto& suffixe : FSuffixes)
        if (suffixe->FHashContenu == AHash && suffixe->FContenu == AContenu)
            return suffixe.get();
    return nullptr;
}

bool TNoeudEvenement::EstInutile() const {
    return FParent && FNbDesactivations == 0 && FCallbacks.empty() && FSuffixes.empty();
}

// TPublisher

// Counts the notifications under way and, when the outermost one ends (also
// by an exception), removes the nodes emptied while it ran.
class TPublisher::TGardeNotification {
public:
    explicit TGardeNotification(TPublisher& APublisher) : FPublisher(APublisher) { ++FPublisher.FNotificationsEnCours; }
    ~TGardeNotification() { FPublisher.TerminerNotification(); }
    TGardeNotification(const TGardeNotification&) = delete;
    TGardeNotification& operator=(const TGardeNotification&) = delete;

private:
    TPublisher& FPublisher;
};

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(QString(), nullptr)) {}

TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::Chercher(const QStringList& AEvenement, int AHaut, bool AIgnorerDesactivation) const {
    TNoeudEvenement* noeud = FRacine.get();
    for (;;) {
        if (!AIgnorerDesactivation && noeud->FNbDesactivations > 0)
            return nullptr;
        if (noeud->FNiveau == AHaut + 1)
            return noeud;
        const QString& element = AEvenement[noeud->FNiveau];
        TNoeudEvenement* suivant = noeud->ChercherSuffixe(element, TNoeudEvenement::CalculerHash(element));
        if (!suivant)
            return noeud;
        noeud = suivant;
    }
}

TNoeudEvenement* TPublisher::Ajouter(const QStringList& AEvenement, int AHaut) {
    TNoeudEvenement* noeud = Chercher(AEvenement, AHaut, true);
    while (noeud->FNiveau < AHaut + 1) {
        noeud->FSuffixes.push_back(std::make_unique<TNoeudEvenement>(AEvenement[noeud->FNiveau], noeud));
        noeud = noeud->FSuffixes.back().get();
    }
    return noeud;
}

TNoeudEvenement* TPublisher::Noeud(const QStringList& AEvenement, int AHaut) const {
    AHaut = Borner(AEvenement, AHaut);
    TNoeudEvenement* noeud = Chercher(AEvenement, AHaut, true);
    return noeud->FNiveau == AHaut + 1 ? noeud : nullptr;
}

bool TPublisher::Abonner(const QStringList& AEvenement, int AHaut, const TypeCallbackNotification& ACallback) {
    AHaut = Borner(AEvenement, AHaut);
    TNoeudEvenement* noeud = Chercher(AEvenement, AHaut, true);
    if (noeud->FNiveau == AHaut + 1 &&
        std::find(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), ACallback) != noeud->FCallbacks.end())
        return false;
    noeud = Ajouter(AEvenement, AHaut);
    noeud->FCallbacks.push_back(ACallback);
    return true;
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification& ACallback) {
    return Abonner(QStringList(), -1, ACallback);
}

bool TPublisher::Desabonner(const QStringList& AEvenement, int AHaut, const TypeCallbackNotification& ACallback) {
    // The deepest existing node on the path: unsubscribing a longer path than
    // the one subscribed reaches the subscription of its prefix.
    TNoeudEvenement* noeud = Chercher(AEvenement, Borner(AEvenement, AHaut), true);
    auto& callbacks = noeud->FCallbacks;
    const auto fin = std::remove(callbacks.begin(), callbacks.end(), ACallback);
    if (fin == callbacks.end())
        return false;
    callbacks.erase(fin, callbacks.end());
    Nettoyer(noeud);
    return true;
}

bool TPublisher::AbonnerOuDesabonner(bool AAbonner, const QStringList& AEvenement, int AHaut,
                                     const TypeCallbackNotification& ACallback) {
    return AAbonner ? Abonner(AEvenement, AHaut, ACallback) : Desabonner(AEvenement, AHaut, ACallback);
}

void TPublisher::ViderAbonnes() {
    std::vector<TNoeudEvenement*> aVisiter{FRacine.get()};
    while (!aVisiter.empty()) {
        TNoeudEvenement* noeud = aVisiter.back();
        aVisiter.pop_back();
        noeud->FCallbacks.clear();
        for (const auto& suffixe : noeud->FSuffixes)
            aVisiter.push_back(suffixe.get());
    }
}

void TPublisher::Notifier(const QStringList& AEvenement, int AHaut, void* AArg) {
    AHaut = Borner(AEvenement, AHaut);
    TNoeudEvenement* noeud = Chercher(AEvenement, AHaut, false);
    if (!noeud)
        return;
    TGardeNotification garde(*this);
    for (; noeud; noeud = noeud->FParent) {
        if (noeud->FCallbacks.empty())
            continue;
        const QStringList reste = AEvenement.mid(noeud->FNiveau, AHaut + 1 - noeud->FNiveau);
        // A callback may change the subscriptions: it works on the next notification.
        const std::vector<TypeCallbackNotification> callbacks = noeud->FCallbacks;
        for (const TypeCallbackNotification& callback : callbacks)
            callback(this, reste, AArg);
    }
}

void TPublisher::ActivationEvenement(const QStringList& AEvenement, int AHaut, bool AActiver) {
    TNoeudEvenement* noeud = Ajouter(AEvenement, Borner(AEvenement, AHaut));
    if (!AActiver)
        ++noeud->FNbDesactivations;
    else if (noeud->FNbDesactivations > 0)
        --noeud->FNbDesactivations;
    Nettoyer(noeud);
}

void TPublisher::Nettoyer(TNoeudEvenement* ANoeud) {
    if (FNotificationsEnCours > 0)
        FNettoyagesDifferes.insert(ANoeud);
    else
        NettoyerMaintenant(ANoeud);
}

void TPublisher::NettoyerMaintenant(TNoeudEvenement* ANoeud) {
    while (ANoeud && ANoeud->EstInutile()) {
        TNoeudEvenement* parent = ANoeud->FParent;
        FNettoyagesDifferes.erase(ANoeud);
        auto& freres = parent->FSuffixes;
        freres.erase(std::find_if(freres.begin(), freres.end(),
                                  [ANoeud](const std::unique_ptr<TNoeudEvenement>& f) { return f.get() == ANoeud; }));
        ANoeud = parent;
    }
}

void TPublisher::TerminerNotification() {
    if (--FNotificationsEnCours > 0)
        return;
    while (!FNettoyagesDifferes.empty()) {
        TNoeudEvenement* noeud = *FNettoyagesDifferes.begin();
        FNettoyagesDifferes.erase(FNettoyagesDifferes.begin());
        NettoyerMaintenant(noeud);
    }
}

} // namespace vsm
