#pragma once
// Assertions. A failed VSM_ASSERT goes to one entry point, EchecAssertion,
// which hands it to the installed handler. The run time's handler raises
// EAssertionFailed "<message> (<file>, ligne <line>)", the message being
// "Echec de l'assertion" when none is given.

#include <QtCore/QString>

namespace vsm {

// AMessage may be empty; ASite identifies the assertion in the program.
using TypeGestionnaireAssertion = void (*)(const QString& AMessage, const QString& AFichier, int ALigne,
                                           const void* ASite);

void EchecAssertion(const QString& AMessage, const char* AFichier, int ALigne, const void* ASite);

// Installs a handler (null: the run time's) and answers the previous one.
TypeGestionnaireAssertion PoserGestionnaireAssertion(TypeGestionnaireAssertion AGestionnaire);
TypeGestionnaireAssertion GestionnaireAssertion();
void GestionnaireAssertionStandard(const QString& AMessage, const QString& AFichier, int ALigne, const void* ASite);

} // namespace vsm

#define VSM_ASSERT_MSG(ACondition, AMessage)                                                                           \
    do {                                                                                                               \
        if (!(ACondition)) {                                                                                           \
            static const char vsmSiteAssertion = 0;                                                                    \
            ::vsm::EchecAssertion((AMessage), __FILE__, __LINE__, &vsmSiteAssertion);                                  \
        }                                                                                                              \
    } while (false)

#define VSM_ASSERT(ACondition) VSM_ASSERT_MSG(ACondition, QString())
