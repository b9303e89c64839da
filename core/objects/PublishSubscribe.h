#pragma once
// Events named by a path of strings. A callback subscribes to a path or to a
// prefix of it; a notification reaches the subscribers of the path and of each
// of its prefixes, deepest first. A node of the event tree can be switched
// off for a while, which silences every notification that passes through it.
//
// A path is given with its highest index H (an empty path has H = -1); an H
// beyond the list is taken as its last index. Main thread only; no locks.

#include "platform/rtl/Evenement.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace vsm {

class TPublisher;

// Called with the publisher, the rest of the path below the subscribed node
// and the notifier's argument.
using TypeCallbackNotification = TEvenement<void(TPublisher* ASender, const QStringList& AEvenement, void* AArg)>;

// One node of the event tree: one path element below its parent.
class TNoeudEvenement {
public:
    TNoeudEvenement(const QString& AContenu, TNoeudEvenement* AParent);
    // Frees the children.
    ~TNoeudEvenement();
    TNoeudEvenement(const TNoeudEvenement&) = delete;
    TNoeudEvenement& operator=(const TNoeudEvenement&) = delete;

    const QString& Contenu() const { return FContenu; }
    // Switched off while above 0.
    int32_t NbDesactivations() const { return FNbDesactivations; }
    TNoeudEvenement* Parent() const { return FParent; }
    // 0 for the root; the node of element k is at depth k + 1.
    int32_t Niveau() const { return FNiveau; }
    uint32_t HashContenu() const { return FHashContenu; }
    int NbSuffixes() const { return int(FSuffixes.size()); }
    TNoeudEvenement* Suffixe(int AIndex) const { return FSuffixes[std::size_t(AIndex)].get(); }
    int NbCallbacks() const { return int(FCallbacks.size()); }
    // The child for AContenu (exact, case-sensitive), or null.
    TNoeudEvenement* ChercherSuffixe(const QString& AContenu) const;

    // Length << 24, plus the last code unit, the second-to-last << 8 and the
    // third-to-last << 16.
    static uint32_t CalculerHash(const QString& AContenu);

private:
    friend class TPublisher;
    TNoeudEvenement* ChercherSuffixe(const QString& AContenu, uint32_t AHash) const;
    bool EstInutile() const;

    QString FContenu;
    int32_t FNbDesactivations = 0;
    TNoeudEvenement* FParent;
    int32_t FNiveau;
    uint32_t FHashContenu;
    std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes; // in creation order
    std::vector<TypeCallbackNotification> FCallbacks;        // in subscription order
};

class TPublisher {
public:
    TPublisher();
    virtual ~TPublisher();
    TPublisher(const TPublisher&) = delete;
    TPublisher& operator=(const TPublisher&) = delete;

    // Subscribes to the node of the full path, creating what is missing; false
    // when the same callback is already subscribed there.
    bool Abonner(const QStringList& AEvenement, int AHaut, const TypeCallbackNotification& ACallback);
    // Subscribes to every notification that is not silenced.
    bool AbonnerATout(const TypeCallbackNotification& ACallback);
    // Removes the callback from the node of the full path; false when it was
    // not subscribed to that very path. A node left empty is removed, with the
    // ancestors it leaves empty.
    bool Desabonner(const QStringList& AEvenement, int AHaut, const TypeCallbackNotification& ACallback);
    bool AbonnerOuDesabonner(bool AAbonner, const QStringList& AEvenement, int AHaut,
                             const TypeCallbackNotification& ACallback);
    // Removes every callback; the nodes stay.
    void ViderAbonnes();
    // Calls the subscribers of the deepest existing node of the path, then those
    // of each shorter prefix, then those subscribed to everything; nobody when
    // a node on the path is switched off. A callback that raises stops the
    // notification and the failure reaches the caller. Subscriptions changed by
    // a callback count from the next notification.
    void Notifier(const QStringList& AEvenement, int AHaut, void* AArg);
    // Switches the node of the full path off (AActiver false) or back on. Two
    // switch-offs need two switch-ons; switching on a node that is not off
    // does nothing.
    void ActivationEvenement(const QStringList& AEvenement, int AHaut, bool AActiver);

    TNoeudEvenement* Racine() const { return FRacine.get(); }
    // The node of exactly this path, or null.
    TNoeudEvenement* Noeud(const QStringList& AEvenement, int AHaut) const;

private:
    class TGardeNotification;

    // The node of the path, or the deepest existing node on it; null when
    // switch-off is respected and a node on the way is off.
    TNoeudEvenement* Chercher(const QStringList& AEvenement, int AHaut, bool AIgnorerDesactivation) const;
    // The node of the full path, created with its missing ancestors.
    TNoeudEvenement* Ajouter(const QStringList& AEvenement, int AHaut);
    // Removes a node that no longer serves, and then its parent the same way.
    // While a notification runs the removal waits for its end, so that the walk
    // towards the root never reaches a freed node.
    void Nettoyer(TNoeudEvenement* ANoeud);
    void NettoyerMaintenant(TNoeudEvenement* ANoeud);
    void TerminerNotification();

    std::unique_ptr<TNoeudEvenement> FRacine;
    int FNotificationsEnCours = 0;
    std::unordered_set<TNoeudEvenement*> FNettoyagesDifferes;
};

} // namespace vsm
