#include "core/objects/I_MessageSimple.h"

#include "core/objects/DictionnaireExtensions.h"
#include "platform/rtl/Threads.h"

namespace vsm::I_MessageSimple {

IPtr<IPileGestionMessageSimple> PileGestionMessageSimple() {
    if (!EstThreadPrincipal())
        return nullptr;
    return Extension<IPileGestionMessageSimple>();
}

int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                        uint8_t ABoutons, void* AControle, bool AAjusterLargeur, uint8_t AOption) {
    const IPtr<IPileGestionMessageSimple> pile = PileGestionMessageSimple();
    if (!pile)
        return cOui;
    return pile->AfficherMessage(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur, AOption);
}

int32_t PoserQuestion(const QString& AQuestion, const QString& ATitre) {
    return AfficherMessage(true, AQuestion, ATitre, 1, 0x03, nullptr, false, 1);
}

int32_t AfficherAvertissement(const QString& AMessage) {
    return AfficherMessage(true, AMessage, QString(), 1, 0x08, nullptr, false, 3);
}

void AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelai, uint8_t AGenre,
                              uint8_t ABoutons, uint8_t AOption) {
    const IPtr<IPileGestionMessageSimple> pile = PileGestionMessageSimple();
    if (pile)
        pile->AfficherMessageAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, AOption);
}

} // namespace vsm::I_MessageSimple
