#include "core/objects/PileGestionMessageSimple.h"

#include "platform/rtl/Exceptions.h"

#include <utility>

namespace vsm {

namespace {
[[noreturn]] void LeverPileDesequilibree() {
    throw EListError(QStringLiteral("Opération en file d'attente ou pile déséquilibrée"));
}
} // namespace

// TPileGestionMessageSimple

TPileGestionMessageSimple::TPileGestionMessageSimple(IGestionMessageSimple* AInitial) : TObjetInterfacable(true) {
    if (AInitial)
        Empiler(AInitial);
}

TPileGestionMessageSimple::~TPileGestionMessageSimple() {
    // Handlers released here may still use the stack: take them off one by one.
    while (!FPile.empty()) {
        IPtr<IGestionMessageSimple> sommet = std::move(FPile.back());
        FPile.pop_back();
    }
}

void TPileGestionMessageSimple::Empiler(IGestionMessageSimple* AGestion) { FPile.emplace_back(AGestion); }

void TPileGestionMessageSimple::Depiler() {
    if (FPile.empty())
        LeverPileDesequilibree();
    // Off the stack before its release, which may re-enter the stack.
    IPtr<IGestionMessageSimple> sommet = std::move(FPile.back());
    FPile.pop_back();
}

IPtr<IGestionMessageSimple> TPileGestionMessageSimple::Sommet() const {
    if (FPile.empty())
        LeverPileDesequilibree();
    return FPile.back();
}

int32_t TPileGestionMessageSimple::AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre,
                                                   uint8_t AGenre, uint8_t ABoutons, void* AControle,
                                                   bool AAjusterLargeur, uint8_t AOption) {
    // The copy keeps the handler alive even if it pops itself while it runs.
    const IPtr<IGestionMessageSimple> sommet = Sommet();
    if (!sommet)
        return I_MessageSimple::cOui;
    return sommet->AfficherMessage(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur, AOption);
}

void TPileGestionMessageSimple::AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelai,
                                                         uint8_t AGenre, uint8_t ABoutons, uint8_t AOption) {
    const IPtr<IGestionMessageSimple> sommet = Sommet();
    if (sommet)
        sommet->AfficherMessageAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, AOption);
}

// TGestionMessageSimpleCallback

TGestionMessageSimpleCallback::TGestionMessageSimpleCallback(TypeProcMessage AProcMessage, bool AIndicateur,
                                                             TypeProcMessageAvecDelai AProcMessageAvecDelai)
    : TObjetInterfacable(true), FProcMessage(std::move(AProcMessage)),
      FProcMessageAvecDelai(std::move(AProcMessageAvecDelai)), FIndicateur(AIndicateur) {}

int32_t TGestionMessageSimpleCallback::AfficherMessage(bool, const QString& AMessage, const QString& ATitre,
                                                       uint8_t AGenre, uint8_t, void*, bool, uint8_t) {
    if (!FProcMessage)
        return I_MessageSimple::cOui;
    return FProcMessage(AMessage, ATitre, AGenre);
}

void TGestionMessageSimpleCallback::AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t,
                                                             uint8_t, uint8_t ABoutons, uint8_t) {
    if (FProcMessageAvecDelai)
        FProcMessageAvecDelai(AMessage, ATitre, ABoutons);
}

} // namespace vsm
