#pragma once
// The handler stack behind the message entry point, and a handler built from
// plain procedures (used by test runs and batch runs to answer messages
// without any window).

#include "core/objects/I_MessageSimple.h"
#include "core/objects/ObjetInterfacable.h"

#include <functional>
#include <vector>

namespace vsm {

// Last in, first out; each pushed handler is held until popped or until the
// stack goes. Messages raise EListError "Opération en file d'attente ou pile
// déséquilibrée" when everything was popped.
class TPileGestionMessageSimple : public TObjetInterfacable, public IPileGestionMessageSimple {
    VSM_INTERFACES(TObjetInterfacable, IPileGestionMessageSimple, IGestionMessageSimple)
public:
    // A non-null AInitial is pushed. The object frees itself at its last release.
    explicit TPileGestionMessageSimple(IGestionMessageSimple* AInitial = nullptr);
    // Releases every handler still pushed, the top one first.
    ~TPileGestionMessageSimple() override;

    // A null handler may be pushed: it answers cOui and shows nothing.
    void Empiler(IGestionMessageSimple* AGestion) override;
    void Depiler() override;
    int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                            uint8_t ABoutons, void* AControle, bool AAjusterLargeur, uint8_t AOption) override;
    void AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelai, uint8_t AGenre,
                                  uint8_t ABoutons, uint8_t AOption) override;
    // Always false: the stack does not ask its top handler.
    bool Indicateur() override { return false; }

    int NbGestions() const { return int(FPile.size()); }

private:
    // A counted copy of the top entry; raises when the stack is empty.
    IPtr<IGestionMessageSimple> Sommet() const;

    std::vector<IPtr<IGestionMessageSimple>> FPile;
};

// A handler that calls procedures; either may be empty.
class TGestionMessageSimpleCallback : public TObjetInterfacable, public IGestionMessageSimple {
    VSM_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
public:
    // (message, caption, kind) -> modal result.
    using TypeProcMessage = std::function<int32_t(const QString&, const QString&, uint8_t)>;
    // (message, caption, buttons).
    using TypeProcMessageAvecDelai = std::function<void(const QString&, const QString&, uint8_t)>;

    // The object frees itself at its last release.
    TGestionMessageSimpleCallback(TypeProcMessage AProcMessage, bool AIndicateur,
                                  TypeProcMessageAvecDelai AProcMessageAvecDelai = nullptr);

    // The message procedure's answer, cOui without one. Only the message, the
    // caption and the kind reach the procedure.
    int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                            uint8_t ABoutons, void* AControle, bool AAjusterLargeur, uint8_t AOption) override;
    // Only the message, the caption and the buttons reach the procedure.
    void AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelai, uint8_t AGenre,
                                  uint8_t ABoutons, uint8_t AOption) override;
    bool Indicateur() override { return FIndicateur; }

private:
    TypeProcMessage FProcMessage;
    TypeProcMessageAvecDelai FProcMessageAvecDelai;
    bool FIndicateur;
};

} // namespace vsm
