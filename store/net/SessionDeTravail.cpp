#include "store/net/SessionDeTravail.h"

#include "core/invocation/InvocateurMultiple.h"

namespace vsm {

TNetSessionDeTravail::TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AGestionnaire,
                                           IPtr<IInterface> AInterface)
    : FGestionnaire(AGestionnaire), FInterface(std::move(AInterface)) {}

TNetSessionDeTravail::~TNetSessionDeTravail() = default;

bool TNetSessionDeTravail::PeutDebuter() { return false; }

void TNetSessionDeTravail::Diffuser() {
    if (FGestionnaire)
        FGestionnaire->Invocateur<TSessionDeTravailChangeEvent>()->Invocateur()(this);
}

void TNetSessionDeTravail::Debuter() {
    if (FActive || !PeutDebuter())
        return;
    FActive = true;
    Diffuser();
}

void TNetSessionDeTravail::Terminer() {
    if (!FActive)
        return;
    FActive = false;
    Diffuser();
}

void TInfosFichierEnregistrerSous::InitChoixImpose(const QString& ANomFichierControle) {
    FChoixUtilisateur = false;
    FInitialDir.clear();
    FNomFichierControle = ANomFichierControle;
}

void TInfosFichierEnregistrerSous::InitChoixUtilisateur(const QString& AInitialDir) {
    FChoixUtilisateur = true;
    FInitialDir = AInitialDir;
    FNomFichierControle.clear();
}

} // namespace vsm
