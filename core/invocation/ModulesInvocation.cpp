#include "core/invocation/ModulesInvocation.h"

#include "core/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/invocation/SerialisateurArticle.h"
#include "core/invocation/SerialisateurParametreObject.h"
#include "core/invocation/SerialisateurParametreRaw.h"
#include "core/invocation/SerialisateurParametreRecord.h"
#include "core/invocation/SerialisateurParametreString.h"
#include "core/invocation/SerialisateurParametreTableau.h"

namespace vsm {

void DeclarerClassesInvocation() {
    const TClasseObjetSerialisable* classes[] = {
        &TSerialisateurParametre::Classe,
        &TSerialisateurParametreRaw::Classe,
        &TSerialisateurParametreString::Classe,
        &TSerialisateurParametreWideString::Classe,
        &TSerialisateurParametreObject::Classe,
        &TSerialisateurParametreInterface::Classe,
        &TSerialisateurParametreRecord::Classe,
        &TSerialisateurParametreTableau::Classe,
        &TSerialisateurParametreTableauTailleFixe::Classe,
        &TSerialisateurParametreTableauDynamique::Classe,
        &TSerialisateurParametreTableauOuvert::Classe,
        &TSerialisateurArticle::Classe,
        &TProxyServiceInvocable::Classe,
        &TProxyServiceLocal::Classe,
        &TProxyGeneriqueServiceInvocable::Classe,
    };
    for (const TClasseObjetSerialisable* c : classes)
        TObjetSerialisable::DeclarerMetaInfoClasse(c);
}

namespace {
TCompteurModule gInvocation;
constexpr char NomInvocation[] = "SerialisationGenerique";

void Initialiser() {
    if (gInvocation.Initialiser()) {
        AnnoncerInitialisation(NomInvocation);
        DeclarerClassesInvocation();
    }
}
void Finaliser() {
    if (gInvocation.Finaliser())
        AnnoncerFinalisation(NomInvocation);
}
} // namespace

const TModule ModuleInvocation = {NomInvocation, &Initialiser, &Finaliser};

} // namespace vsm
