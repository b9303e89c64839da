#include "platform/rtl/Assertions.h"

#include "platform/rtl/Exceptions.h"

#include <atomic>

namespace vsm {

namespace {
std::atomic<TypeGestionnaireAssertion>& Courant() {
    static std::atomic<TypeGestionnaireAssertion> g{&GestionnaireAssertionStandard};
    return g;
}
} // namespace

void GestionnaireAssertionStandard(const QString& AMessage, const QString& AFichier, int ALigne, const void*) {
    const QString message = AMessage.isEmpty() ? QStringLiteral("Echec de l'assertion") : AMessage;
    throw EAssertionFailed(QStringLiteral("%1 (%2, ligne %3)").arg(message, AFichier).arg(ALigne));
}

void EchecAssertion(const QString& AMessage, const char* AFichier, int ALigne, const void* ASite) {
    Courant().load()(AMessage, QString::fromUtf8(AFichier), ALigne, ASite);
}

TypeGestionnaireAssertion PoserGestionnaireAssertion(TypeGestionnaireAssertion AGestionnaire) {
    return Courant().exchange(AGestionnaire ? AGestionnaire : &GestionnaireAssertionStandard);
}

TypeGestionnaireAssertion GestionnaireAssertion() { return Courant().load(); }

} // namespace vsm
